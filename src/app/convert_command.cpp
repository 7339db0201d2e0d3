#include "app/convert_command.h"

#include "platform/boundedfile.h"
#include "platform/programs.h"
#include "settings/settingsfile.h"
#include "util/moduleconvert.h"
#include "util/moduletext.h"

#include <QDateTime>
#include <cstdio>
#include <new>

namespace {

const char *const kUsage = "usage: wendrel --convert [--in-place] FILE...";

void WriteLine(std::FILE *to, const QByteArray &line) {
    const QByteArray out = line + "\n";
    std::fwrite(out.constData(), 1, size_t(out.size()), to);
    std::fflush(to);
}

QList<app::CommandOption> Options(bool &inPlace) {
    return {
        {"convert",
         {},
         "convert the MsgBox calls of each FILE",
         {},
         [](const QString &) { return true; }},
        {"in-place",
         {},
         "replace each file (the original kept as FILE.bak)\ninstead of printing it",
         {},
         [&inPlace](const QString &) { return inPlace = true; }},
    };
}

int Run(const QStringList &arguments) {
    bool inPlace = false;
    const QStringList args = arguments.mid(1);
    app::ParsedCommandLine parsed;
    if (const auto error = app::ParseCommandLine(Options(inPlace), args, args, parsed)) {
        WriteLine(stderr, "wendrel: " + error->text.toUtf8() + "; " + kUsage);
        return kConvertUsage;
    }
    if (parsed.operands.isEmpty()) {
        WriteLine(stderr, QByteArray("wendrel: no file to convert; ") + kUsage);
        return kConvertUsage;
    }
    const util::ConvertStamp stamp{platform::ProgramExeName(), VersionText,
                                   QDateTime::currentDateTime()};
    int status = kConvertOk;
    for (const QString &file : parsed.operands) {
        const QByteArray shown = platform::NativePath(file);
        const platform::BoundedRead read = util::ReadModuleFile(file);
        if (!read.Ok()) {
            WriteLine(stderr,
                      "wendrel: cannot read " + shown + ": " +
                          platform::ReadErrorText(read.error, util::kMaxModuleBytes).toUtf8());
            status = kConvertFileError;
            continue;
        }
        const util::ModuleText module = util::DecodeModule(read.bytes);
        const util::ConvertedModule converted = util::ConvertModule(module.text, stamp);
        for (const util::LeftAlone &l : converted.leftAlone)
            WriteLine(stderr, shown + ':' + QByteArray::number(l.pos.line) + ':' +
                                  QByteArray::number(l.pos.column) + ": " + l.reason.toUtf8());
        // A module without a call to convert is passed on as it was read.
        const QByteArray bytes =
            converted.converted == 0 ? read.bytes : util::EncodeModule(converted.text, module);
        if (!inPlace) {
            if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) !=
                    size_t(bytes.size()) ||
                std::fflush(stdout) != 0) {
                WriteLine(stderr, "wendrel: cannot write to standard output");
                return kConvertWriteError;
            }
            continue;
        }
        if (converted.converted == 0)
            continue; // nothing changes: no copy, no write
        if (!platform::ReplaceFileAtomically(file + QStringLiteral(".bak"), read.bytes) ||
            !platform::ReplaceFileAtomically(file, bytes)) {
            WriteLine(stderr, "wendrel: cannot write " + shown + " or " + shown + ".bak");
            status = kConvertWriteError;
        }
    }
    return status;
}

} // namespace

int RunConvertCommand(const QStringList &arguments) {
    try {
        return Run(arguments);
    } catch (const std::bad_alloc &) {
        std::fputs("wendrel: out of memory\n", stderr);
        return kConvertFileError;
    }
}

app::CommandForm ConvertCommandForm() {
    static bool unused = false;
    return app::CommandForm{
        QStringLiteral("--convert"),
        QStringLiteral("wendrel --convert [--in-place] FILE..."),
        QStringLiteral("Replaces every standard MsgBox call of Visual Basic modules that can be\n"
                       "read with the Quorvel engine call the wizard writes for it; everything\n"
                       "else stays byte for byte, in the file's encoding and line ends. Each call\n"
                       "left alone is reported on standard error as FILE:LINE:COL: reason."),
        Options(unused),
        {{QString::number(kConvertOk), "every file was converted"},
         {QString::number(kConvertUsage), "a bad option, or no file"},
         {QString::number(kConvertFileError), "a file could not be read"},
         {QString::number(kConvertWriteError), "a converted file could not be written"}}};
}
