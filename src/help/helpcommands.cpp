#include "help/helpcommands.h"

#include "platform/programs.h"
#include "platform/winhelp.h"
#include "util/fontdialog.h"

namespace help {

void ShowHelp(unsigned command, long data) {
    if (command == platform::HELP_PARTIALKEY) {
        WinHelp(nullptr, ProgramHelpFile(), platform::HELP_INDEX, 0);
        WinHelp(nullptr, ProgramHelpFile(), platform::HELP_PARTIALKEY, QString());
        return;
    }
    WinHelp(nullptr, ProgramHelpFile(), command, QVariant::fromValue<qlonglong>(data));
}

void ShowAbout(bool splash, int timeMs, QWidget *owner) {
    Q_UNUSED(splash);
    Q_UNUSED(timeMs);
    Q_UNUSED(owner);
}

QString AboutIconFile() {
    return platform::ProgramDirectory() + QStringLiteral("Quorvel.ico");
}

QString OssiferFile() {
    return platform::ProgramDirectory() + QStringLiteral("ossifer.exe");
}

bool OssiferExists() {
    return false;
}

void StartOssifer() {}

void StartClipboardViewer() {}

} // namespace help
