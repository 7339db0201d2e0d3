/*
 * Runs the convert command: the arguments are parsed against a small option table, then the files
 * are converted one after another. Reasons for calls left alone go to standard error before a
 * file's result is printed or put in place, and they do not change the exit status. A file that
 * fails is skipped and the rest still run, but a failing standard output ends the command.
 */
#include "app/convert_command.h"

#include "platform/boundedfile.h"
#include "platform/programs.h"
#include "settings/settingsfile.h"
#include "util/moduleconvert.h"

#include <QDateTime>
#include <cstdio>
#include <new>

namespace {

const char *const kUsage = "usage: wendrel --convert [--in-place] FILE...";

// Text and line end go out in a single write, flushed at once so that messages appear as the work
// proceeds.
void WriteLine(std::FILE *to, const QByteArray &line) {
    const QByteArray out = line + "\n";
    std::fwrite(out.constData(), 1, size_t(out.size()), to);
    std::fflush(to);
}

// The table keeps a reference to inPlace, which must outlive it. The assignment also yields true,
// so the option is accepted.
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
    // Only the program name is dropped; "--convert" stays and is accepted by its own table entry,
    // which does nothing.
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
    // Taken once before the loop, so the files of one run share the same time.
    const util::ConvertStamp stamp{platform::ProgramExeName(), VersionText,
                                   QDateTime::currentDateTime()};
    // A later failure overwrites an earlier one: an unwritable file followed by an unreadable one
    // ends as kConvertFileError.
    int status = kConvertOk;
    for (const QString &file : parsed.operands) {
        const QByteArray shown = platform::NativePath(file);
        const util::FileConversion c = util::ConvertFile(file, stamp);
        if (!c.read) {
            WriteLine(stderr, "wendrel: cannot read " + shown + ": " + c.readError.toUtf8());
            status = kConvertFileError;
            continue;
        }
        for (const util::LeftAlone &l : c.module.leftAlone)
            WriteLine(stderr, shown + ':' + QByteArray::number(l.pos.line) + ':' +
                                  QByteArray::number(l.pos.column) + ": " + l.reason.toUtf8());
        if (inPlace) {
            if (!util::ReplaceWithBackup(file, c)) {
                WriteLine(stderr, "wendrel: cannot write " + shown + " or " + shown + ".bak");
                status = kConvertWriteError;
            }
            continue;
        }
        // The flush belongs to the check, since fwrite may only fill the buffer and a full disk
        // then shows up at the flush. Several files follow one another with no separator.
        if (std::fwrite(c.bytes.constData(), 1, size_t(c.bytes.size()), stdout) !=
                size_t(c.bytes.size()) ||
            std::fflush(stdout) != 0) {
            WriteLine(stderr, "wendrel: cannot write to standard output");
            return kConvertWriteError;
        }
    }
    return status;
}

} // namespace

int RunConvertCommand(const QStringList &arguments) {
    try {
        return Run(arguments);
    } catch (const std::bad_alloc &) {
        // A fixed text, because WriteLine would need memory for its copy. Files replaced before
        // this point stay replaced.
        std::fputs("wendrel: out of memory\n", stderr);
        return kConvertFileError;
    }
}

app::CommandForm ConvertCommandForm() {
    // Static because the returned options still refer to it after this function ends; Run uses a
    // flag of its own.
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
