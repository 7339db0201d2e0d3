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
#include <functional>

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

// ---- The one way the program writes a file -----------------------------------
//
// The file is replaced atomically: a temporary file beside it receives every
// byte (each write checked to its last byte, a short write continued), is
// flushed to the disk and closed, each step's result checked, and only then
// renamed over the old name. A failure at any step removes the temporary file
// and leaves the old file byte for byte as it was: a full disk never empties
// a file.

// How a name that is a symbolic link is treated.
enum class LinkPolicy {
    // The link's target is replaced, when it is a regular file; a dangling
    // link, a loop or a link to anything else is refused.
    ReplaceTarget,
    // Any name that is not itself a regular file is refused.
    PlainFileOnly,
};

// The steps of a replacement, for the failure's description and for tests.
enum class WriteStep { Check, Create, Write, Flush, Close, Rename };

struct WriteResult {
    QString path; // the name the caller gave
    WriteStep step = WriteStep::Check;
    int code = 0;   // errno of the failed step; 0 for success
    QString reason; // a short phrase: "No space left on device", "a symbolic link", ...
    bool Ok() const { return reason.isEmpty(); }
};

WriteResult WriteFileAtomically(const QString &path, const QByteArray &bytes,
                                LinkPolicy links = LinkPolicy::ReplaceTarget);
// The same, answering only whether the file now holds the bytes.
bool ReplaceFileAtomically(const QString &path, const QByteArray &bytes,
                           LinkPolicy links = LinkPolicy::ReplaceTarget);

// Who tells the user that a file could not be written. A failure is handed
// over once for each failure episode of a file: the first failure after a
// success (or after the start); repeated failures of the same file stay
// quiet until a write of it succeeds again. Returns the handler it replaces.
using WriteFailureHandler = std::function<void(const WriteResult &)>;
WriteFailureHandler SetWriteFailureHandler(WriteFailureHandler handler);
// A write the caller gives up before it starts (a file it could not read and
// so must not replace): reported as a failure of the Check step, with the
// same once-per-episode rule. Returns the failure.
WriteResult RefuseWrite(const QString &path, const QString &reason);
// The last failed write of this process.
WriteResult LastWriteFailure();
// Hands the failure to the handler again, for a caller that must say more
// than once (an exit that stays open because its save failed).
void ReportWriteFailureAgain(const WriteResult &failure);

// A fault seam for tests: called before each step's system call; a non-zero
// answer makes that call fail with that errno. Returns the hook it replaces.
using WriteFaultHook = std::function<int(WriteStep)>;
WriteFaultHook SetWriteFaultHookForTesting(WriteFaultHook hook);

// File names are bytes. A name from the command line that is not valid UTF-8
// (an old Latin-1 "caf\xe9.ini") keeps each stray byte as a lone surrogate
// U+DC80 + byte, which no decoded name can contain, so NativePath gives back
// exactly the bytes the user typed. (Qt's own decoding replaces such bytes
// with U+FFFD and the name no longer finds its file.) A valid UTF-8 name is
// the same text either way.
QString PathFromArgument(const char *argument);
QByteArray NativePath(const QString &path);

} // namespace platform
