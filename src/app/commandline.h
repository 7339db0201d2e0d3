#pragma once
// The command-line forms' options: one table per command gives the parser its
// options (QCommandLineParser, which needs no application object, so --help and
// errors are answered without a display) and the option part of --help.
//
// Options are long (--name, --name VALUE or --name=VALUE). Everything else is
// an operand, also when it starts with a single dash ("-5 degrees", or a text
// that spells a Qt option), and "--" ends the options.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace app {

struct CommandOption {
    QString name;      // without the dashes: "ok"
    QString valueName; // "CAPTION"; empty for an option without a value
    // The --help description, lines separated by "\n"; empty when the option
    // is described together with the one before it ("--ok, --cancel CAPTION").
    QString help;
    QString heading; // starts a section of --help ("Message text:") when set
    // Takes the value; false when the value is not acceptable.
    std::function<bool(const QString &value)> apply;
    // The value names a file: it is taken in the form that keeps every byte.
    bool namesFile = false;
    // The values a shell's completion offers for the option (none: any text).
    QStringList choices = {};
};

// One command form as --help, the manual page and the shell completion
// describe it, all from this one value.
struct CommandForm {
    QString selector;    // the argument that picks the form: "--quorvel"
    QString synopsis;    // "wendrel --quorvel [OPTION]... MESSAGE"
    QString description; // lines; a blank line separates paragraphs
    QList<CommandOption> options;
    // Exit statuses and what each means ("124", "--timeout closed the box").
    QList<std::pair<QString, QString>> exitStatus;
    QStringList examples = {}; // lines of sample commands and their comments
};

struct ParsedCommandLine {
    QStringList operands;
};

struct CommandLineError {
    enum class Kind { UnknownOption, MissingValue, UnexpectedValue, BadValue };
    Kind kind;
    QString argument; // the argument as given ("--frob=1", "--ok")
    QString text;     // the one-line message: "unknown option --frob (see --help)"
};

// Parses the command's own arguments (without the program name) and applies
// each option's value in command-line order. args are the texts; pathArgs the
// same arguments in the form for file names (see PathFromArgument). Returns
// the first error: an unknown option, a missing or unexpected value, or a
// value the option does not accept.
std::optional<CommandLineError> ParseCommandLine(const QList<CommandOption> &options,
                                                 const QStringList &args,
                                                 const QStringList &pathArgs,
                                                 ParsedCommandLine &parsed);

// The rows the options are described in: [first, end) of the options, an
// option with an empty description joining the row of the one before it.
QList<std::pair<qsizetype, qsizetype>> OptionRows(const QList<CommandOption> &options);

// The option lines of --help: sections, names, values and descriptions.
QString OptionsHelp(const QList<CommandOption> &options);
// The "Exit status:" part of --help, one status a row.
QString ExitStatusHelp(const QList<std::pair<QString, QString>> &statuses);

} // namespace app
