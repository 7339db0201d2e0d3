#include "platform/programs.h"

#include "platform/pathlookup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <unistd.h>

namespace platform {
namespace {

QString WithSlash(QString dir) {
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

// A plain file name: no folder part, not "." or "..". Only such names are
// looked up in the search folders.
bool IsPlainName(const QString &name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != u"." && name != u"..";
}

// The search folders: the program folder, then each absolute PATH entry.
// Empty and relative entries would mean the current folder, which is not a
// place the program takes files or programs from.
QStringList SearchFolders() {
    QStringList folders{ProgramDirectory()};
    const QStringList entries =
        qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString &entry : entries)
        if (QDir::isAbsolutePath(entry))
            folders.append(WithSlash(QDir::cleanPath(entry)));
    return folders;
}

// Files that came with the program from a platform that ignored letter case
// may differ in case from the name asked for; only the program folder is
// searched that way (it is small, and PATH folders are not ours).
QString CaseInsensitiveMatch(const QString &folder, const QString &name) {
    return FindIgnoringCase(folder, name, EntryKind::RegularFile);
}

template <typename Accept> QString Search(const QString &fileName, Accept accept) {
    if (!IsPlainName(fileName))
        return {};
    const QStringList folders = SearchFolders();
    for (qsizetype i = 0; i < folders.size(); ++i) {
        QString path = folders[i] + fileName;
        if (accept(QFileInfo(path)))
            return path;
        if (i == 0) {
            path = CaseInsensitiveMatch(folders[i], fileName);
            if (!path.isEmpty() && accept(QFileInfo(path)))
                return path;
        }
    }
    return {};
}

bool IsExistingFile(const QFileInfo &info) {
    return info.isFile();
}

bool IsExecutableFile(const QFileInfo &info) {
    return info.isFile() && info.isExecutable();
}

// A full path names a program only inside the program folder or a PATH folder.
bool InSearchFolder(const QString &path) {
    const QString dir = WithSlash(QFileInfo(path).absolutePath());
    return SearchFolders().contains(dir);
}

// The running executable's full path; empty without an application object.
QString ExecutablePath() {
    if (!QCoreApplication::instance())
        return {};
    const QString path = QCoreApplication::applicationFilePath();
#ifdef Q_OS_LINUX
    // Qt gives no path at all when the file's name is not valid UTF-8, and the
    // program folder would become "/". The link to the running executable
    // still names it: its invalid bytes read as U+FFFD, so the name shows
    // instead of vanishing, and a folder whose name is valid is still found.
    if (path.isEmpty()) {
        char target[4096];
        const ssize_t size = ::readlink("/proc/self/exe", target, sizeof target);
        if (size > 0 && size < static_cast<ssize_t>(sizeof target))
            return QString::fromUtf8(target, size);
    }
#endif
    return path;
}

} // namespace

QString ProgramDirectory() {
    if (!QCoreApplication::instance())
        return WithSlash(QDir::fromNativeSeparators(QDir::currentPath()));
    return WithSlash(QDir::fromNativeSeparators(QFileInfo(ExecutablePath()).path()));
}

QString ProgramExeName() {
    return QFileInfo(ExecutablePath()).completeBaseName().toUpper();
}

QString FindFileOnSearchPath(const QString &fileName) {
    if (QDir::isAbsolutePath(fileName)) {
        // A full path (such as the program folder's own files) is its own answer.
        const QString clean = QDir::cleanPath(fileName);
        if (QFileInfo(clean).isFile())
            return clean;
        // The program folder's own files match in any letter case, as by name.
        const QFileInfo info(clean);
        if (WithSlash(info.absolutePath()) == ProgramDirectory()) {
            const QString match = CaseInsensitiveMatch(ProgramDirectory(), info.fileName());
            if (!match.isEmpty() && QFileInfo(match).isFile())
                return match;
        }
        return {};
    }
    return Search(fileName, IsExistingFile);
}

bool StartProgram(const QString &program, const QStringList &arguments, int windowState) {
    // X11 and Wayland have no show state for another process's first window, so
    // the state is only a hint; there is nothing portable to pass it through.
    Q_UNUSED(windowState);
    QString path;
    if (QDir::isAbsolutePath(program)) {
        const QString clean = QDir::cleanPath(program);
        if (InSearchFolder(clean) && IsExecutableFile(QFileInfo(clean)))
            path = clean;
    } else {
        path = Search(program, IsExecutableFile);
    }
    if (path.isEmpty())
        return false;
    // The program runs by its full path with the arguments as a list: no shell
    // ever reads the name or the arguments.
    return QProcess::startDetached(path, arguments, ProgramDirectory());
}

} // namespace platform
