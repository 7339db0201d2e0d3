#include "app/source_command.h"

#include "app/commandline.h"

#include "platform/boundedfile.h"
#include "platform/programs.h"
#include "wendrel_version.h"

#include "engine/quorvel_settings.h"
#include "generator/source.h"
#include "generator/targets.h"
#include "model/linemarks.h"
#include "settings/settingsfile.h"
#include "settings/startup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>
#include <new>

namespace {

const char *const kUsage =
    "usage: wendrel --source standard|engine|shell|vbscript|module [--settings FILE]";

int Fail(int status, const QByteArray &message) {
    const QByteArray line = "wendrel: " + message + "\n";
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
    return status;
}

int Fail(int status, const QString &message) {
    return Fail(status, message.toUtf8());
}

// The name as the user typed it: bytes that are not UTF-8 come back as they were.
QByteArray Shown(const QString &path) {
    return platform::NativePath(path);
}

// Writes the text to standard output; the exit status.
int Print(const QString &text) {
    // Raw bytes: the CR LF line ends must reach the reader untouched.
    const QByteArray bytes = text.toUtf8();
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()) ||
        std::fflush(stdout) != 0)
        return Fail(kSourceInternalError, QStringLiteral("cannot write to standard output"));
    return kSourceOk;
}

// What the options set.
struct SourceArguments {
    QString kind, file;
    bool haveKind = false, haveFile = false;
    bool wantHelp = false, wantVersion = false;
};

// "--source --help": no kind starts with dashes, so the selector's value is
// read as the option it spells.
bool AnswerFirst(SourceArguments &a, const QString &v) {
    if (v == u"--help" || v == u"-h")
        return a.wantHelp = true;
    if (v == u"--version")
        return a.wantVersion = true;
    return false;
}

QList<app::CommandOption> Options(SourceArguments &a) {
    return {
        {"source",
         "KIND",
         "standard: a call of the standard MsgBox; engine: a call\nof the Quorvel engine; "
         "shell: the engine design as a\nPOSIX shell command; vbscript: the standard call as\n"
         "VBScript; module: the Quorvel module for LibreOffice\nBasic",
         {},
         [&a](const QString &v) {
             if (AnswerFirst(a, v))
                 return true;
             if (a.haveKind)
                 return false;
             a.kind = v;
             return a.haveKind = true;
         },
         false,
         {"standard", "engine", "shell", "vbscript", "module"}},
        {"settings",
         "FILE",
         "the settings file to read (default: the one the wizard\nwould load)",
         {},
         [&a](const QString &v) {
             if (a.haveFile || v.isEmpty())
                 return false;
             a.file = v;
             return a.haveFile = true;
         },
         true},
        {"help",
         {},
         "show this text and exit",
         {},
         [&a](const QString &) { return a.wantHelp = true; }},
        {"version",
         {},
         "show the version (\"wendrel " WENDREL_VERSION_TEXT "\") and exit",
         {},
         [&a](const QString &) { return a.wantVersion = true; }},
    };
}

QString Usage();

int Run(const QStringList &arguments) {
    SourceArguments a;
    const QList<app::CommandOption> options = Options(a);
    QString &kind = a.kind;
    QString &file = a.file;
    const bool &haveFile = a.haveFile;
    const QStringList args = arguments.mid(1);
    app::ParsedCommandLine parsed;
    const auto usage = QString::fromLatin1(kUsage);
    if (const auto error = app::ParseCommandLine(options, args, args, parsed)) {
        if (error->kind == app::CommandLineError::Kind::UnknownOption)
            return Fail(kSourceUsageError,
                        QStringLiteral("unknown option \"%1\"; ").arg(error->argument) + usage);
        return Fail(kSourceUsageError, usage);
    }
    if (a.wantHelp || a.wantVersion)
        return Print(a.wantHelp ? Usage() : QStringLiteral("wendrel " WENDREL_VERSION_TEXT "\n"));
    if (!parsed.operands.isEmpty())
        return Fail(kSourceUsageError,
                    QStringLiteral("unknown option \"%1\"; ").arg(parsed.operands.first()) + usage);
    if (kind != u"standard" && kind != u"engine" && kind != u"shell" && kind != u"vbscript" &&
        kind != u"module")
        return Fail(kSourceUsageError,
                    QStringLiteral("unknown source kind \"%1\"; ").arg(kind) + usage);
    // The module is the same for every design: no settings file is read for it.
    if (kind == u"module")
        return Print(GenerateBasicModule());
    // The command only reads: finding the file makes no folder, probe or copy.
    if (!haveFile)
        file = SettingsFileForReading();

    settings::IniDocument document;
    platform::ReadError why = platform::ReadError::None;
    switch (settings::LoadIniFile(file, document, &why)) {
    case settings::IniLoadResult::Loaded:
        break;
    case settings::IniLoadResult::Missing:
        // Without --settings the file is the wizard's own, which only the
        // wizard's first run makes: say how to get one.
        return Fail(kSourceFileError,
                    "settings file not found: " + Shown(file) +
                        (haveFile ? QByteArray()
                                  : QByteArray("; run the wizard (wendrel) once to save a design, "
                                               "or pass --settings FILE")));
    case settings::IniLoadResult::Unreadable:
        // Running out of memory is no fault of the file.
        return Fail(why == platform::ReadError::OutOfMemory ? kSourceInternalError
                                                            : kSourceFileError,
                    "cannot read settings file: " + Shown(file) + ": " +
                        platform::ReadErrorText(why, settings::kMaxSettingsFileBytes).toUtf8());
    }
    WizardState state;
    LoadDesignAsAtStartup(document, state);
    document = settings::IniDocument();

    SourceRequest request;
    // The sample display hands the generators the message with its marks turned into breaks.
    request.message = TranslateLineMarks(state.message, true);
    request.title = state.title;
    request.options = state.options;
    // The engine settings as the load left them, as the wizard's would be.
    request.settings = QuorvelSettings::Capture();
    request.exeName = platform::ProgramExeName();
    request.versionText = VersionText;
    request.moment = QDateTime::currentDateTime();
    const QString text = kind == u"engine"     ? GenerateEngineCall(request)
                         : kind == u"shell"    ? GenerateShellCall(request)
                         : kind == u"vbscript" ? GenerateVbScriptCall(request)
                                               : GenerateStandardCall(request);
    return Print(text);
}

} // namespace

app::CommandForm SourceCommandForm() {
    static SourceArguments unused;
    return app::CommandForm{
        QStringLiteral("--source"),
        QStringLiteral("wendrel --source standard|engine|shell|vbscript|module [--settings FILE]"),
        QStringLiteral("Prints the Visual Basic source the wizard puts on the clipboard for the\n"
                       "design saved in a settings file: a call of the standard MsgBox, or of the\n"
                       "Quorvel engine with its settings. The file is only read; the text goes to\n"
                       "standard output as UTF-8 with CR LF line ends. No display is needed.\n"
                       "shell prints the engine design as a POSIX shell command (LF line ends),\n"
                       "vbscript the standard call as pure-ASCII VBScript, and module the\n"
                       "LibreOffice Basic module that runs pasted engine calls (LF line ends)."),
        Options(unused),
        {{QString::number(kSourceOk), "the source was printed"},
         {QString::number(kSourceUsageError), "a bad or missing option"},
         {QString::number(kSourceFileError), "the settings file is missing or unreadable"},
         {QString::number(kSourceInternalError),
          "out of memory, or standard output could not be written"}}};
}

namespace {

QString Usage() {
    const app::CommandForm form = SourceCommandForm();
    return "Usage: " + form.synopsis + u'\n' + form.description + QStringLiteral("\n\n") +
           app::OptionsHelp(form.options) + u'\n' + app::ExitStatusHelp(form.exitStatus);
}

} // namespace

int RunSourceCommand(const QStringList &arguments) {
    try {
        return Run(arguments);
    } catch (const std::bad_alloc &) {
        // Whatever ran out (a huge message through the generators, say), the
        // answer is a line and a status, never an abort. Nothing is allocated
        // to say it.
        std::fputs("wendrel: out of memory\n", stderr);
        std::fflush(stderr);
        return kSourceInternalError;
    }
}
