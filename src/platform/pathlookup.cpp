/*
 * Resolves a name to an existing path by walking it one part at a time from a starting folder.
 * FindIgnoringCase tries each part as written, and lists the folder through FolderEntries only
 * when that fails. IsFolder judges the parts on the way and IsEntryOf the last one.
 */
#include "platform/pathlookup.h"

#include "platform/boundedfile.h"

#include <QDir>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

bool IsFolder(const QString &path) {
    struct stat st {};
    return ::stat(NativePath(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The names in a folder, each as its bytes decode, sorted so that the same
// name wins on every run whatever order the file system lists them in.
QStringList FolderEntries(const QString &folder) {
    QStringList names;
    DIR *dir = ::opendir(NativePath(folder).constData());
    // A folder that cannot be opened gives an empty list, which the look-up treats as no match.
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.append(PathFromArgument(entry->d_name));
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

bool IsEntryOf(const QString &path, EntryKind kind) {
    const QByteArray native = NativePath(path);
    struct stat st {};
    if (::stat(native.constData(), &st) == 0)
        return kind != EntryKind::RegularFile || S_ISREG(st.st_mode);
    // stat follows links and so fails on a dangling one; lstat looks at the link itself.
    return kind == EntryKind::AnyName && ::lstat(native.constData(), &st) == 0;
}

QString FindIgnoringCase(const QString &folder, const QString &name, EntryKind kind) {
    // Empty parts are dropped, so "a//b/" walks as "a", then "b".
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QString();
    QString current = name.startsWith(QLatin1Char('/')) ? QStringLiteral("/")
                      : folder.isEmpty()                ? CurrentFolder()
                                                        : folder;
    for (qsizetype p = 0; p < parts.size(); ++p) {
        const bool last = p + 1 == parts.size();
        auto fits = [&](const QString &path) {
            return last ? IsEntryOf(path, kind) : IsFolder(path);
        };
        QString next = JoinPath(current, parts[p]);
        if (!fits(next)) {
            next.clear();
            for (const QString &entry : FolderEntries(current)) {
                // The kind is checked too, so a file "Docs" does not hide a folder "DOCS" when
                // "docs" must be a folder.
                if (entry.compare(parts[p], Qt::CaseInsensitive) == 0 &&
                    fits(JoinPath(current, entry))) {
                    next = JoinPath(current, entry);
                    break;
                }
            }
            if (next.isEmpty())
                return QString();
        }
        // The choice is final: if a later part fails, no other spelling of this one is tried.
        current = next;
    }
    return current;
}

QString CurrentFolder() {
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        // The buffer doubles from 4096 bytes while the path is too long; past 1 MiB, or on another
        // error, Qt's answer is used.
        if (errno != ERANGE || buffer.size() > (1u << 20))
            return QDir::currentPath();
        buffer.resize(buffer.size() * 2);
    }
    return PathFromArgument(buffer.data());
}

QString JoinPath(const QString &folder, const QString &name) {
    // The root already ends in a slash, so "/" and "usr" give "/usr".
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace platform
