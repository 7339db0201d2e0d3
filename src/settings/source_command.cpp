#include "settings/source_command.h"

#include "platform/programs.h"

#include "generator/literal.h"
#include "generator/source.h"
#include "settings/factory.h"
#include "settings/settingsfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <cstdio>

namespace {

const char *const kUsage = "usage: wendrel --source standard|engine [--settings FILE]";

int Fail(int status, const QString &message) {
    const QByteArray line = "wendrel: " + message.toUtf8() + "\n";
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
    return status;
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

int RunSourceCommand(const QStringList &arguments) {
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
    if (!haveFile)
        file = SettingsFile();

    const QFileInfo info(file);
    if (!info.exists())
        return Fail(kSourceFileError, QStringLiteral("settings file not found: %1").arg(file));
    WizardState state;
    if (!LoadDesignAsAtStartup(file, state))
        return Fail(kSourceFileError, QStringLiteral("cannot read settings file: %1").arg(file));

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
