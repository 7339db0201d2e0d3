#include "platform/boundedfile.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace platform {

namespace {

// File systems whose "regular files" are views of the kernel: sizes are made
// up, reads may never end (/proc/self/pagemap) or wait for events (/proc/kmsg).
bool IsPseudoFileSystem(int fd) {
    struct statfs fs {};
    if (fstatfs(fd, &fs) != 0)
        return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x9fa0UL:     // proc
    case 0x62656572UL: // sysfs
    case 0x64626720UL: // debugfs
    case 0x74726163UL: // tracefs
    case 0x73636673UL: // securityfs
    case 0x62656570UL: // configfs
    case 0xde5e81e4UL: // efivarfs
    case 0x27e0ebUL:   // cgroup
    case 0x63677270UL: // cgroup2
    case 0xcafe4a11UL: // bpf
        return true;
    default:
        return false;
    }
}

// A lone low surrogate U+DC80..U+DCFF stands for one raw byte of a file name.
bool IsEscapedByte(const QString &path, qsizetype i) {
    const char16_t c = path[i].unicode();
    return c >= 0xDC80 && c <= 0xDCFF && (i == 0 || !path[i - 1].isHighSurrogate());
}

ReadError FromErrno(int code) {
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        return ReadError::NotFound;
    case ELOOP:
        return ReadError::SymlinkLoop;
    case EACCES:
    case EPERM:
        return ReadError::NoPermission;
    case EAGAIN:
        return ReadError::WouldBlock;
    case ENOMEM:
        return ReadError::OutOfMemory;
    case EISDIR:
        return ReadError::NotRegular;
    default:
        return ReadError::ReadFailed;
    }
}

struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

BoundedRead ReadBoundedFile(const QString &path, qint64 maxBytes, OverLimit mode) {
    BoundedRead result;
    if (path.isEmpty()) {
        result.error = ReadError::NotFound;
        return result;
    }
    const QByteArray native = NativePath(path);
    Descriptor file;
    // Non-blocking: opening a pipe without a writer, or a terminal, returns at once.
    do
        file.fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (file.fd < 0 && errno == EINTR);
    if (file.fd < 0) {
        result.error = FromErrno(errno);
        return result;
    }
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) {
        result.error = FromErrno(errno);
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.error = ReadError::NotRegular;
        return result;
    }
    if (IsPseudoFileSystem(file.fd)) {
        result.error = ReadError::PseudoFile;
        return result;
    }
    if (maxBytes < 0)
        maxBytes = 0;

    try {
        // The reported size is a hint for the first allocation only.
        const qint64 hint = st.st_size > 0 ? std::min<qint64>(st.st_size, maxBytes) : 0;
        result.bytes.reserve(qsizetype(hint) + 1);
        constexpr qint64 kChunk = 64 * 1024;
        // One byte beyond the cap tells a file of exactly maxBytes from a longer one.
        const qint64 want = maxBytes + 1;
        while (result.bytes.size() < want) {
            const qint64 room = std::min(kChunk, want - result.bytes.size());
            const qsizetype at = result.bytes.size();
            result.bytes.resize(at + qsizetype(room));
            ssize_t got;
            do
                got = ::read(file.fd, result.bytes.data() + at, size_t(room));
            while (got < 0 && errno == EINTR);
            if (got < 0) {
                const int code = errno;
                result.bytes.clear();
                result.error = FromErrno(code);
                return result;
            }
            result.bytes.resize(at + qsizetype(got));
            if (got == 0)
                break;
        }
    } catch (const std::bad_alloc &) {
        result.bytes = QByteArray();
        result.error = ReadError::OutOfMemory;
        return result;
    }
    if (result.bytes.size() > maxBytes) {
        if (mode == OverLimit::Refuse) {
            result.bytes = QByteArray();
            result.error = ReadError::TooLarge;
            return result;
        }
        result.bytes.truncate(qsizetype(maxBytes));
        result.truncated = true;
    }
    return result;
}

QString ReadErrorText(ReadError error, qint64 maxBytes) {
    switch (error) {
    case ReadError::None:
        return QStringLiteral("read");
    case ReadError::NotFound:
        return QStringLiteral("not found");
    case ReadError::SymlinkLoop:
        return QStringLiteral("a loop of symbolic links");
    case ReadError::NotRegular:
        return QStringLiteral("not a regular file");
    case ReadError::PseudoFile:
        return QStringLiteral("a system file that cannot be read as a whole");
    case ReadError::NoPermission:
        return QStringLiteral("not readable (permission denied)");
    case ReadError::TooLarge:
        return QStringLiteral("larger than %1 bytes").arg(maxBytes);
    case ReadError::WouldBlock:
        return QStringLiteral("not ready to be read");
    case ReadError::OutOfMemory:
        return QStringLiteral("too large for the memory available");
    case ReadError::ReadFailed:
        break;
    }
    return QStringLiteral("unreadable");
}

QString PathFromArgument(const char *argument) {
    const QByteArrayView bytes(argument);
    QString out;
    out.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        // The longest run that decodes cleanly, then one stray byte.
        qsizetype end = i;
        while (end < bytes.size()) {
            const auto b = static_cast<unsigned char>(bytes[end]);
            int length = b < 0x80           ? 1
                         : (b >> 5) == 0x6  ? 2
                         : (b >> 4) == 0xE  ? 3
                         : (b >> 3) == 0x1E ? 4
                                            : 0;
            if (length == 0 || end + length > bytes.size())
                break;
            // Valid exactly when it survives a round trip (overlong forms,
            // surrogates and stray continuation bytes do not).
            if (QString::fromUtf8(bytes.sliced(end, length)).toUtf8() != bytes.sliced(end, length))
                break;
            end += length;
        }
        out += QString::fromUtf8(bytes.sliced(i, end - i));
        if (end < bytes.size()) {
            out += QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes[end])));
            ++end;
        }
        i = end;
    }
    return out;
}

QByteArray NativePath(const QString &path) {
    QByteArray out;
    out.reserve(path.size());
    qsizetype i = 0;
    while (i < path.size()) {
        qsizetype end = i;
        while (end < path.size() && !IsEscapedByte(path, end))
            ++end;
        out += path.sliced(i, end - i).toUtf8();
        if (end < path.size()) {
            out += char(path[end].unicode() - 0xDC00);
            ++end;
        }
        i = end;
    }
    return out;
}

bool ReplaceFileAtomically(const QString &path, const QByteArray &bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

} // namespace platform
