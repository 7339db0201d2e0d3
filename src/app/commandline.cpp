/*
 * Reads a command line in two passes and prints the same option table as help. The first pass
 * sorts the arguments into options and operands, reports unknown names and missing or unexpected
 * values before a single value is applied, and rewrites the list for QCommandLineParser. The
 * second takes the values back from the parser and hands them to the table's apply functions. The
 * passes meet by position: the k-th option the parser found is the k-th occurrence recorded. For
 * the help, OptionRows groups the options and OptionsHelp lays the rows out.
 */
#include "app/commandline.h"

#include <QCommandLineParser>
#include <QHash>

namespace app {

namespace {

// Options and exit statuses share this column, so both parts of --help line up.
constexpr int kDescriptionColumn = 23;

// The pointer goes into the caller's list, so it holds only while that list lives unchanged; null
// when no option has the name.
const CommandOption *Find(const QList<CommandOption> &options, QStringView name) {
    for (const CommandOption &o : options)
        if (o.name == name)
            return &o;
    return nullptr;
}

} // namespace

// pathArgs must run parallel to args, as values are looked up there by the same index. On a bad
// value the options before it have already been applied, while parsed is filled only on success.
std::optional<CommandLineError> ParseCommandLine(const QList<CommandOption> &options,
                                                 const QStringList &args,
                                                 const QStringList &pathArgs,
                                                 ParsedCommandLine &parsed) {
    using Kind = CommandLineError::Kind;
    // The parser would take any argument with a leading dash for an option, so
    // the operands go after a "--" of our own. Which argument is an operand
    // follows from the table: the one after a value-taking option is its value.
    QStringList normalised{QStringLiteral("wendrel")};
    // Each option as it occurs: where its value is among the arguments.
    struct Occurrence {
        int argument; // index in args of the value, or of "--name=value"
        bool inlined; // the value follows "=" in the same argument
    };
    QList<Occurrence> occurrences;
    QList<int> operands;
    bool optionsEnded = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        // The first "--" is dropped and ends the options; a second one is an operand like any
        // other text.
        if (optionsEnded || !arg.startsWith(QLatin1String("--")) || arg == QLatin1String("--")) {
            if (!optionsEnded && arg == QLatin1String("--"))
                optionsEnded = true;
            else
                operands << i;
            continue;
        }
        const qsizetype eq = arg.indexOf(u'=');
        // For "--ok=Yes" eq is 4, so two characters from index 2 give "ok"; without "=" the length
        // -1 takes the rest.
        const QString name = arg.mid(2, eq > 0 ? eq - 2 : -1);
        const CommandOption *option = Find(options, name);
        if (!option)
            return CommandLineError{Kind::UnknownOption, arg,
                                    QStringLiteral("unknown option --%1 (see --help)").arg(name)};
        if (option->valueName.isEmpty() && eq > 0)
            return CommandLineError{Kind::UnexpectedValue, arg,
                                    QStringLiteral("option --%1 takes no value").arg(name)};
        normalised << arg;
        // The next argument is the value whatever it looks like: "--ok --cancel" gives ok the text
        // "--cancel". "--ok=" counts as an empty value, not a missing one.
        if (!option->valueName.isEmpty() && eq < 0) {
            if (i + 1 >= args.size())
                return CommandLineError{
                    Kind::MissingValue, arg,
                    QStringLiteral("option --%1 needs a value (%2)").arg(name, option->valueName)};
            normalised << args[++i];
        }
        // i has already moved on to a separate value here, so the index points at the value
        // itself, or at the whole "--name=value".
        occurrences << Occurrence{i, eq > 0};
    }
    normalised << QStringLiteral("--");
    for (int i : operands)
        normalised << args[i];

    QCommandLineParser parser;
    for (const CommandOption &o : options)
        parser.addOption(o.valueName.isEmpty() ? QCommandLineOption(o.name)
                                               : QCommandLineOption(o.name, o.help, o.valueName));
    if (!parser.parse(normalised))
        return CommandLineError{Kind::UnknownOption, QString(), parser.errorText()};

    // The values in command-line order, so a later option overrides an earlier one.
    const QStringList found = parser.optionNames();
    QHash<QString, int> seen;
    for (qsizetype k = 0; k < found.size() && k < occurrences.size(); ++k) {
        const QString &name = found[k];
        // Not null: the parser knows only names registered from this table.
        const CommandOption *option = Find(options, name);
        QString value;
        if (!option->valueName.isEmpty()) {
            // The parser keeps values per name, so a counter per name picks the right one: "--ok A
            // --ok B" applies A, then B.
            value = parser.values(name).value(seen[name]++);
            if (option->namesFile) {
                // The same value in the form that keeps a file name's bytes.
                const Occurrence &at = occurrences[k];
                const QString &raw = pathArgs.value(at.argument);
                // Cut at the first "=", so a file name may contain more: "--name=a=b" gives "a=b".
                value = at.inlined ? raw.mid(raw.indexOf(u'=') + 1) : raw;
            }
        }
        if (!option->apply(value))
            return CommandLineError{Kind::BadValue, QStringLiteral("--") + name,
                                    QStringLiteral("bad value \"%1\" for --%2 (expected %3)")
                                        .arg(value, name, option->valueName)};
    }
    parsed.operands = parser.positionalArguments();
    return std::nullopt;
}

// Help texts "a", "", "b" give the rows {0, 2} and {2, 3}. The first option opens a row even if
// its help is empty.
QList<std::pair<qsizetype, qsizetype>> OptionRows(const QList<CommandOption> &options) {
    QList<std::pair<qsizetype, qsizetype>> rows;
    for (qsizetype i = 0; i < options.size();) {
        qsizetype end = i + 1;
        while (end < options.size() && options[end].help.isEmpty())
            ++end;
        rows.append({i, end});
        i = end;
    }
    return rows;
}

QString OptionsHelp(const QList<CommandOption> &options) {
    QString out;
    for (const auto &[i, end] : OptionRows(options)) {
        // One row: the options described together, then their description.
        if (!options[i].heading.isEmpty())
            out += (out.isEmpty() ? QString() : QStringLiteral("\n")) + options[i].heading + u'\n';
        QStringList names;
        for (qsizetype k = i; k < end; ++k)
            names << QStringLiteral("--") + options[k].name;
        QString left = QStringLiteral("  ") + names.join(QStringLiteral(", "));
        // The value name comes from the row's last option, while heading and help come from its
        // first.
        if (!options[end - 1].valueName.isEmpty())
            left += u' ' + options[end - 1].valueName;
        const QStringList lines = options[i].help.split(u'\n');
        const QString indent(kDescriptionColumn, u' ');
        // Up to 21 characters fit beside the description, which leaves at least two spaces; a
        // longer left part gets a line of its own.
        if (left.size() < kDescriptionColumn - 1) {
            out += left.leftJustified(kDescriptionColumn) + lines.first() + u'\n';
        } else {
            out += left + u'\n' + indent + lines.first() + u'\n';
        }
        for (qsizetype k = 1; k < lines.size(); ++k)
            out += indent + lines[k] + u'\n';
    }
    return out;
}

QString ExitStatusHelp(const QList<std::pair<QString, QString>> &statuses) {
    if (statuses.isEmpty())
        return {};
    QString out = QStringLiteral("Exit status:\n");
    const QString indent(kDescriptionColumn, u' ');
    for (const auto &[status, meaning] : statuses) {
        const QStringList lines = meaning.split(u'\n');
        out += (QStringLiteral("  ") + status).leftJustified(kDescriptionColumn) + lines.first() +
               u'\n';
        for (qsizetype k = 1; k < lines.size(); ++k)
            out += indent + lines[k] + u'\n';
    }
    return out;
}

} // namespace app
