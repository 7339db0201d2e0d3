#include "settings/source_command.h"

#include <QTextStream>

int RunSourceCommand(const QStringList &) {
    QTextStream(stderr) << "wendrel: --source is not built yet\n";
    return 2;
}
