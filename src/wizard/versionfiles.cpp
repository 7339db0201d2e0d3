/*
 * Keeps two one-line text files in step with the program's version text and date, in developer
 * mode only. Each file's first line is read and compared, and the file is rewritten only when that
 * line is missing or differs.
 */
#include "wizard/versionfiles.h"

#include "platform/boundedfile.h"
#include "platform/pathlookup.h"
#include "settings/settingsfile.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// A version line is a few characters; a larger file is not ours to read whole.
constexpr qint64 kMaxVersionFileBytes = 4096;

void WriteOneLine(const QString &path, const QString &value) {
    // A failed write leaves the old file as it was.
    platform::ReplaceFileAtomically(path, (value + QStringLiteral("\r\n")).toUtf8());
}

void KeepUpToDate(const QString &path, const QString &value) {
    // A name taken by something other than a regular file is left alone; a name not there at all
    // goes on and is created.
    if (platform::IsEntryOf(path, platform::EntryKind::AnyName) &&
        !platform::IsEntryOf(path, platform::EntryKind::RegularFile))
        return;
    bool found = false;
    const QString line = ReadFirstLine(path, found);
    if (!found || line != value)
        WriteOneLine(path, value);
}

} // namespace

QString ReadFirstLine(const QString &path, bool &found) {
    const platform::BoundedRead read =
        platform::ReadBoundedFile(path, kMaxVersionFileBytes, platform::OverLimit::Truncate);
    found = read.Ok();
    if (!found)
        return {};
    const QString text = QString::fromUtf8(read.bytes);
    // "1.2\r\n" gives "1.2"; an empty file gives an empty line with found still true.
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return end < 0 ? text : text.left(end);
}

void RecordVersionFiles(const QString &folder, bool developerMode) {
    if (!developerMode)
        return;
    // The name is appended directly, so folder must end in a separator.
    KeepUpToDate(folder + QStringLiteral("MsgVer.Txt"), VersionText);
    KeepUpToDate(folder + QStringLiteral("MsgVerDt.Txt"), VersionDate);
}
