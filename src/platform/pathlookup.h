#pragma once
// Finding a file by a name that may differ from it in letter case. Names from
// the original platform (help files, icons, files that came with the program)
// were written without regard to case, and often upper-cased, while this file
// system tells case apart.
//
// Names are bytes (see PathFromArgument and NativePath in boundedfile.h): a
// name that is not valid UTF-8 finds its file as well. A look-up only asks the
// file system about names (stat, lstat, readdir) and never opens a file, which
// could block on a pipe or a device.

#include <QString>

namespace platform {

// Which entries count as found.
enum class EntryKind {
    RegularFile, // a regular file, also at the end of symbolic links
    Existing,    // anything at the end of symbolic links: a file, a folder, a pipe, a device
    AnyName,     // any name in a folder, a dangling symbolic link or a loop of links too
};

// True when path names an entry of that kind.
bool IsEntryOf(const QString &path, EntryKind kind);

// The path name stands for, part by part: each part as written when that
// fits, otherwise the first entry of its folder (in one fixed order, so every
// run makes the same choice) whose name differs from it only in letter case.
// Every part but the last must be a folder (or a link to one), the last an
// entry of the given kind. An absolute name is walked from the root; a
// relative one from folder, or from the current folder when folder is empty.
// "." and ".." are taken as written. Empty when some part has no match, or
// the name has no part at all.
QString FindIgnoringCase(const QString &folder, const QString &name, EntryKind kind);

// The current folder, decoded as PathFromArgument decodes a name.
QString CurrentFolder();

// folder and name joined by one '/'.
QString JoinPath(const QString &folder, const QString &name);

} // namespace platform
