#include "engine/quorvel_command.h"

#include <QTextStream>

int RunQuorvelCommand(const QStringList &) {
    QTextStream(stderr) << "quorvel: not built yet\n";
    return 64;
}
