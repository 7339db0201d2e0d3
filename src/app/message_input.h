#pragma once
// The message of `wendrel --quorvel` when it comes from standard input ("-")
// or from a file (--text-file): read within a size cap, decoded as UTF-8.

#include <QByteArray>
#include <QString>
#include <optional>

namespace app {

// The largest message read from standard input or a file, in bytes.
inline constexpr qint64 kMaxMessageBytes = 1024 * 1024;

// The text of message bytes: UTF-8, every invalid sequence and every NUL
// replaced by U+FFFD, a leading byte-order mark dropped, and the line breaks
// at the end dropped (as the shell's $(...) does), so `echo text |` gives
// "text".
QString DecodeMessageBytes(const QByteArray &bytes);

struct MessageRead {
    QString text;
    QString error; // one line for the user when the message could not be read
    bool Ok() const { return error.isEmpty(); }
};

// Reads the file descriptor to its end, at most maxBytes bytes; more is an
// error, not a cut message. `what` names the source in the error line.
MessageRead ReadMessageFromDescriptor(int fd, qint64 maxBytes, const QString &what);

// Reads a file through the program's bounded reader: a regular file only
// (never a pipe or a device that could block), at most maxBytes bytes.
MessageRead ReadMessageFromFile(const QString &path, qint64 maxBytes);

} // namespace app
