/*
 * Decides from the command line what the program does and runs it. RunProgram decodes the
 * arguments and asks ChooseProgramForm for a choice; help, version and usage errors are printed at
 * once, a command form runs through its row in CommandModes, and an empty command line opens the
 * wizard. An application object is created only after the choice is made, so the printed answers
 * work without a display. RunWithoutDisplay gives the forms that need no window a core
 * application.
 */
#include "app/program.h"

#include "app/commandline.h"
#include "app/convert_command.h"
#include "app/exitstatus.h"
#include "app/import_command.h"
#include "app/manpage.h"
#include "app/quorvel_command.h"
#include "app/source_command.h"
#include "platform/application.h"
#include "platform/boundedfile.h"
#include "wendrel_version.h"
#include "wizard/wizard.h"

#include <QTextStream>
#include <cstdio>

namespace app {

namespace {

// With selectorIsOption set, "--source=standard" matches as well as "--source". "--sources"
// matches neither way, because the equals sign is part of the prefix.
bool Selects(const CommandMode &mode, const QString &arg) {
    return arg == mode.selector || (mode.selectorIsOption && arg.startsWith(mode.selector + u'='));
}

// The forms that need no display run with a core application. Qt gets the
// program's name only; the arguments keep file names whose bytes are not UTF-8.
template <int (*Run)(const QStringList &)> int RunWithoutDisplay(int argc, char **argv) {
    // The application object must stay alive until Run returns. The command is a template
    // argument, so each instance is a plain function of argc and argv that fits the CommandMode
    // table.
    const auto app = platform::OpenCoreApplication(argv[0]);
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments << platform::PathFromArgument(argv[k]);
    return Run(arguments);
}

void Print(std::FILE *stream, const QString &text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

const QList<CommandMode> &CommandModes() {
    // ProgramChoice refers to a row by its index, and the row order is also the order of the forms
    // in --help and the manual page.
    static const QList<CommandMode> modes = {
        {QStringLiteral("--quorvel"), false, RunQuorvelCommand, QuorvelCommandForm},
        {QStringLiteral("--source"), true, RunWithoutDisplay<RunSourceCommand>, SourceCommandForm},
        {QStringLiteral("--import"), false, RunWithoutDisplay<RunImportCommand>, ImportCommandForm},
        {QStringLiteral("--convert"), false, RunWithoutDisplay<RunConvertCommand>,
         ConvertCommandForm},
    };
    return modes;
}

ProgramChoice ChooseProgramForm(const QStringList &args, const QList<CommandMode> &modes) {
    using Kind = ProgramChoice::Kind;
    if (args.isEmpty())
        return {Kind::Wizard};
    const QString &first = args.first();
    // Help and version count only as the first word; after a selector they belong to that form.
    if (first == u"--help" || first == u"-h")
        return {Kind::Help};
    if (first == u"--version")
        return {Kind::Version};
    // The outer loop runs over the arguments, so the earliest selector on the command line wins
    // whatever the table order. A "--" ends the search, and words after it are never taken as
    // selectors.
    for (qsizetype i = 0; i < args.size() && args[i] != u"--"; ++i)
        for (qsizetype m = 0; m < modes.size(); ++m) {
            if (!Selects(modes[m], args[i]))
                continue;
            // A selector that is itself an option may follow others, so "--settings F --source
            // standard" picks row 1. The remaining selectors must come first: "foo --import" is
            // refused with a message that names foo and says that --import comes first.
            if (i == 0 || modes[m].selectorIsOption)
                return {Kind::Mode, m};
            return {Kind::UsageError, -1,
                    QStringLiteral("unknown argument \"%1\" (%2 comes first; see wendrel --help)")
                        .arg(first, modes[m].selector)};
        }
    // The wizard takes no arguments: a word Qt or another program would take
    // ("-platform offscreen", "--bogus") is a mistake worth saying, not one
    // to open the window over.
    return {Kind::UsageError, -1,
            QStringLiteral("unknown argument \"%1\"; the wizard takes no arguments (see "
                           "wendrel --help)")
                .arg(first)};
}

QString VersionLine() {
    // Adjacent literals are joined at compile time, so WENDREL_VERSION_TEXT has to expand to a
    // string literal.
    return QStringLiteral("wendrel " WENDREL_VERSION_TEXT "\n");
}

QString ProgramUsage() {
    // RunProgram calls this before any application object exists, so it uses the page text without
    // menus.
    const ManPageText page = WendrelManPageText();
    QString out = QStringLiteral("Usage: ") + page.synopsis + u'\n';
    for (const CommandForm &form : page.forms)
        out += QStringLiteral("       ") + form.synopsis + u'\n';
    out += QStringLiteral("       wendrel --help | --version\n\n");
    out += page.description + QStringLiteral("\n\n");
    QStringList helps;
    for (const CommandForm &form : page.forms)
        helps << QStringLiteral("wendrel %1 --help").arg(form.selector);
    out +=
        QStringLiteral("The options of each form: %1.\n\n").arg(helps.join(QStringLiteral(", ")));
    out += QStringLiteral("Files:\n");
    for (const auto &[path, meaning] : page.files) {
        out += QStringLiteral("  ") + path + u'\n';
        for (const QString &line : meaning.split(u'\n'))
            out += QStringLiteral("      ") + line + u'\n';
    }
    out += u'\n' + ExitStatusHelp(page.exitStatus);
    out += QStringLiteral("wendrel --quorvel also exits with the code of the button that closed "
                          "its box\n(1 to 7) or 124 for --timeout.\n");
    out +=
        QStringLiteral("\nThe manual page, man wendrel, also lists the wizard's keys and menus.\n");
    return out;
}

int RunProgram(int argc, char **argv) {
    QStringList args;
    // This decoding serves only the choice and its error message. The chosen form receives the raw
    // argv, so a file name that does not decode cleanly is not damaged here.
    for (int k = 1; k < argc; ++k)
        args << QString::fromLocal8Bit(argv[k]);
    const ProgramChoice choice = ChooseProgramForm(args, CommandModes());
    switch (choice.kind) {
    case ProgramChoice::Kind::Help:
        Print(stdout, ProgramUsage());
        return kExitOk;
    case ProgramChoice::Kind::Version:
        Print(stdout, VersionLine());
        return kExitOk;
    case ProgramChoice::Kind::UsageError:
        Print(stderr, QStringLiteral("wendrel: ") + choice.error + u'\n');
        return kExitUsage;
    case ProgramChoice::Kind::Mode:
        // The index comes from a search of this same static list, so it is in range.
        return CommandModes()[choice.mode].run(argc, argv);
    case ProgramChoice::Kind::Wizard:
        break;
    }
    // Qt gets the program's name only, so nothing on the command line is
    // taken as a Qt option.
    const auto app = platform::OpenGuiApplication(argv[0]);
    // The object must outlive the wizard, which runs on it; a null result means there is no window
    // to open, and the status says so.
    if (!app)
        return kExitNoDisplay;
    return RunWizard(*app);
}

} // namespace app
