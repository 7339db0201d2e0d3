#pragma once
// `wendrel --quorvel ...`: a message box for shell scripts.
#include "app/commandline.h"
#include "engine/quorvel_settings.h"
#include "engine/run_options.h"

#include <QStringList>
#include <optional>

// Exit statuses of the command besides the buttons' codes (1..7, 0 for a close
// without a code), the usage error 64 and the missing display 69.
inline constexpr int kExitTimeout = 124;  // --timeout closed the box, as timeout(1) reports
inline constexpr int kExitNoMessage = 66; // EX_NOINPUT: the message could not be read

// What the command's arguments ask for.
struct QuorvelInvocation {
    QuorvelSettings settings = QuorvelSettings::Capture();
    engine::RunOptions run;
    VbInteger type = 0;
    QString title;
    QString message;               // the MESSAGE argument
    bool messageFromStdin = false; // MESSAGE is "-"
    QString textFile;              // --text-file, in the byte-keeping form
    bool textFileGiven = false;
    bool zoneGiven = false; // any --zone option
    bool print = false;
    bool wantHelp = false;
    bool wantVersion = false;
};

struct QuorvelParse {
    std::optional<QuorvelInvocation> invocation; // none: error holds the one line
    QString error;
    QStringList warnings; // lines for standard error; the command goes on
};

// Parses the command's own arguments (after "--quorvel"); pathArgs are the same
// arguments in the form that keeps a file name's bytes. Needs no display.
QuorvelParse ParseQuorvelCommand(const QStringList &args, const QStringList &pathArgs);

// Shows the message the arguments describe and returns the exit status (the
// return code of the button, 64 for a bad option or value, 69 when no display
// can be opened). Takes main()'s arguments and makes the application itself,
// only when a message is shown; Qt never sees the arguments.
int RunQuorvelCommand(int argc, char **argv);

// The --help text, its option part made from the same table the parser uses.
QString QuorvelCommandUsage();

// The command as --help, the manual page and the shell completion describe it.
app::CommandForm QuorvelCommandForm();
