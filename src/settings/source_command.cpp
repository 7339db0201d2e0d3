#include "settings/source_command.h"

#include "platform/boundedfile.h"
#include "platform/programs.h"

#include "generator/literal.h"
#include "generator/source.h"
#include "settings/factory.h"
#include "settings/settingsfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>
#include <new>

namespace {

const char *const kUsage = "usage: wendrel --source standard|engine [--settings FILE]";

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

// "--name VALUE" or "--name=VALUE"; false when the argument is another option.
bool TakeOption(const QStringList &args, qsizetype &i, const QString &name, QString &value,
                bool &missing) {
    const QString &arg = args[i];
    if (arg == name) {
        missing = i + 1 >= args.size();
        if (!missing)
            value = args[++i];
        return true;
    }
    if (arg.startsWith(name + u'=')) {
        value = arg.mid(name.size() + 1);
        missing = false;
        return true;
    }
    return false;
}

} // namespace

namespace {

int Run(const QStringList &arguments) {
    QString kind, file;
    bool haveKind = false, haveFile = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString value;
        bool missing = false;
        if (TakeOption(arguments, i, QStringLiteral("--source"), value, missing)) {
            if (missing || haveKind)
                return Fail(kSourceUsageError, QString::fromLatin1(kUsage));
            kind = value;
            haveKind = true;
        } else if (TakeOption(arguments, i, QStringLiteral("--settings"), value, missing)) {
            if (missing || haveFile || value.isEmpty())
                return Fail(kSourceUsageError, QString::fromLatin1(kUsage));
            file = value;
            haveFile = true;
        } else {
            return Fail(kSourceUsageError,
                        QStringLiteral("unknown option \"%1\"; ").arg(arguments[i]) +
                            QString::fromLatin1(kUsage));
        }
    }
    if (kind != u"standard" && kind != u"engine")
        return Fail(kSourceUsageError, QStringLiteral("unknown source kind \"%1\"; ").arg(kind) +
                                           QString::fromLatin1(kUsage));
    // The command only reads: finding the file makes no folder, probe or copy.
    if (!haveFile)
        file = SettingsFileForReading();

    settings::IniDocument document;
    platform::ReadError why = platform::ReadError::None;
    switch (settings::LoadIniFile(file, document, &why)) {
    case settings::IniLoadResult::Loaded:
        break;
    case settings::IniLoadResult::Missing:
        return Fail(kSourceFileError, "settings file not found: " + Shown(file));
    case settings::IniLoadResult::Unreadable:
        return Fail(kSourceFileError,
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
    request.exeName = platform::ProgramExeName();
    request.versionText = VersionText;
    request.moment = QDateTime::currentDateTime();
    const QString text =
        kind == u"engine" ? GenerateEngineCall(request) : GenerateStandardCall(request);

    // Raw bytes: the CR LF line ends must reach the reader untouched.
    const QByteArray bytes = text.toUtf8();
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()) ||
        std::fflush(stdout) != 0)
        return Fail(kSourceFileError, QStringLiteral("cannot write to standard output"));
    return kSourceOk;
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
        return kSourceFileError;
    }
}
