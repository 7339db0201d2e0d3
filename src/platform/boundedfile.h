#pragma once
// The one way the program reads a file that comes from outside: a settings
// file, an icon, a help file, and whatever a dialog lets the user pick.
//
// Such a file may be anything a path can name: a named pipe or a terminal that
// blocks the first read, a device or a /proc file that never ends (and may
// claim any size, or none), a symbolic link loop, a file that grows while it
// is read. The reader opens without blocking, takes only regular files on real
// file systems, and enforces its size cap while reading, never trusting the
// size the file system reports.

#include <QByteArray>
#include <QString>

namespace platform {

enum class ReadError {
    None,
    NotFound,     // nothing by that name
    SymlinkLoop,  // too many levels of symbolic links
    NotRegular,   // a folder, a pipe, a device, a socket
    PseudoFile,   // a regular file of /proc, /sys and the like: endless or blocking
    NoPermission, // not readable for this user
    TooLarge,     // more than the cap, in OverLimit::Refuse mode
    WouldBlock,   // the file answered that a read would have to wait
    OutOfMemory,  // the bytes could not be held
    ReadFailed,   // any other error of the operating system
};

// What to do with a file longer than the cap.
enum class OverLimit {
    Refuse,   // the read fails with TooLarge
    Truncate, // the first maxBytes bytes are returned, with `truncated` set
};

struct BoundedRead {
    QByteArray bytes;
    ReadError error = ReadError::None;
    bool truncated = false;
    bool Ok() const { return error == ReadError::None; }
};

// Reads at most maxBytes bytes of the file at path (see above).
BoundedRead ReadBoundedFile(const QString &path, qint64 maxBytes,
                            OverLimit mode = OverLimit::Refuse);

// A short lower-case phrase for a message: "not found", "a symbolic link loop",
// "larger than 1048576 bytes", ...
QString ReadErrorText(ReadError error, qint64 maxBytes = 0);

// Replaces the file at `path` with `bytes` atomically: a temporary file
// beside it, then a rename. A write that fails in any way leaves the old file
// exactly as it was and returns false.
bool ReplaceFileAtomically(const QString &path, const QByteArray &bytes);

// File names are bytes. A name from the command line that is not valid UTF-8
// (an old Latin-1 "caf\xe9.ini") keeps each stray byte as a lone surrogate
// U+DC80 + byte, which no decoded name can contain, so NativePath gives back
// exactly the bytes the user typed. (Qt's own decoding replaces such bytes
// with U+FFFD and the name no longer finds its file.) A valid UTF-8 name is
// the same text either way.
QString PathFromArgument(const char *argument);
QByteArray NativePath(const QString &path);

} // namespace platform
