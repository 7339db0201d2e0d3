#pragma once
// What one run of the program is: the wizard, one of the command forms, or an
// answer (--help, --version, a usage error) that needs no display. Decided from
// the arguments alone, before any application object exists, because Qt would
// take options of its own from them and the wizard's needs a display.
#include "app/commandline.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace app {

// A command form, picked by one argument.
struct CommandMode {
    QString selector; // "--quorvel"
    // The selector is itself one of the form's options ("--source KIND", also
    // "--source=KIND"), so the form's other options may come before it. A
    // plain selector comes first.
    bool selectorIsOption = false;
    // Runs the form on main()'s arguments; returns the exit status.
    std::function<int(int argc, char **argv)> run;
    // The form as --help, the manual page and the shell completion describe it.
    std::function<CommandForm()> form = {};
};

// Every command form, in the order --help and the manual page list them. A new
// form is one row.
const QList<CommandMode> &CommandModes();

struct ProgramChoice {
    enum class Kind { Wizard, Help, Version, Mode, UsageError };
    Kind kind = Kind::Wizard;
    qsizetype mode = -1; // the row of CommandModes() for Kind::Mode
    QString error = {};  // the one line for Kind::UsageError, without "wendrel: "
};

// args are the arguments without the program's name.
ProgramChoice ChooseProgramForm(const QStringList &args, const QList<CommandMode> &modes);

// The whole program: main() in one call.
int RunProgram(int argc, char **argv);

// `wendrel --help` and `wendrel --version`.
QString ProgramUsage();
QString VersionLine();

} // namespace app
