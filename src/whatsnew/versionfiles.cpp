#include "whatsnew/versionfiles.h"

#include "platform/boundedfile.h"
#include "settings/settingsfile.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <sys/stat.h>

namespace {

// A version line is a few characters; a larger file is not ours to read whole.
constexpr qint64 kMaxVersionFileBytes = 4096;

// Whether nothing, or a plain file of its own, has the name: a symbolic link
// (even to a regular file), a folder or a pipe is not the program's to replace.
bool NameIsFree(const QString &path) {
    struct stat st {};
    if (::lstat(platform::NativePath(path).constData(), &st) != 0)
        return errno == ENOENT;
    return S_ISREG(st.st_mode);
}

void KeepUpToDate(const QString &path, const QString &value) {
    if (!NameIsFree(path))
        return;
    bool found = false;
    const QString line = ReadFirstLine(path, found);
    // PlainFileOnly: a link put there since the check is still never written through.
    if (!found || line != value)
        platform::WriteFileAtomically(path, (value + QStringLiteral("\r\n")).toUtf8(),
                                      platform::LinkPolicy::PlainFileOnly);
}

} // namespace

QString ReadFirstLine(const QString &path, bool &found) {
    const platform::BoundedRead read =
        platform::ReadBoundedFile(path, kMaxVersionFileBytes, platform::OverLimit::Truncate);
    found = read.Ok();
    if (!found)
        return {};
    const QString text = QString::fromUtf8(read.bytes);
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return end < 0 ? text : text.left(end);
}

void RecordVersionFiles(const QString &folder, bool developerMode) {
    if (!developerMode)
        return;
    KeepUpToDate(folder + QStringLiteral("MsgVer.Txt"), VersionText);
    KeepUpToDate(folder + QStringLiteral("MsgVerDt.Txt"), VersionDate);
}
