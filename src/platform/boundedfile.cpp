#include "platform/boundedfile.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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

namespace {

WriteFaultHook &FaultHook() {
    static WriteFaultHook hook;
    return hook;
}

WriteFailureHandler &FailureHandler() {
    static WriteFailureHandler handler;
    return handler;
}

// Files whose last write failed and was reported: their episode is open.
QSet<QString> &OpenEpisodes() {
    static QSet<QString> episodes;
    return episodes;
}

WriteResult &LastFailure() {
    static WriteResult failure;
    return failure;
}

// The injected errno for a step, or 0.
int Injected(WriteStep step) {
    const WriteFaultHook &hook = FaultHook();
    return hook ? hook(step) : 0;
}

QString ErrnoText(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

struct Temporary {
    QByteArray name;
    int fd = -1;
    ~Temporary() {
        if (fd >= 0)
            ::close(fd);
        if (!name.isEmpty())
            ::unlink(name.constData());
    }
};

WriteResult Succeeded(const QString &path) {
    WriteResult result;
    result.path = path;
    return result;
}

WriteResult Failed(const QString &path, WriteStep step, int code, const QString &reason = {}) {
    WriteResult result;
    result.path = path;
    result.step = step;
    result.code = code;
    result.reason = reason.isEmpty() ? ErrnoText(code) : reason;
    return result;
}

// The name that receives the bytes: the path itself, or the regular file a
// link leads to. Fills `st` with the target's status when it exists.
WriteResult FindTarget(const QString &path, LinkPolicy links, QByteArray &target, bool &exists,
                       struct stat &st) {
    target = NativePath(path);
    exists = false;
    if (target.isEmpty())
        return Failed(path, WriteStep::Check, ENOENT);
    if (::lstat(target.constData(), &st) != 0) {
        if (errno == ENOENT)
            return Succeeded(path);
        return Failed(path, WriteStep::Check, errno);
    }
    if (S_ISLNK(st.st_mode)) {
        if (links == LinkPolicy::PlainFileOnly)
            return Failed(path, WriteStep::Check, ELOOP, QStringLiteral("a symbolic link"));
        // Written through only to a regular file that is there: a dangling
        // link would create a file wherever it points, a loop has no end.
        char *resolved = ::realpath(target.constData(), nullptr);
        if (!resolved) {
            const int code = errno;
            return Failed(path, WriteStep::Check, code,
                          code == ENOENT  ? QStringLiteral("a symbolic link to nothing")
                          : code == ELOOP ? QStringLiteral("a loop of symbolic links")
                                          : QString());
        }
        target = QByteArray(resolved);
        std::free(resolved);
        if (::lstat(target.constData(), &st) != 0)
            return Failed(path, WriteStep::Check, errno);
    }
    if (!S_ISREG(st.st_mode))
        return Failed(path, WriteStep::Check, EISDIR, QStringLiteral("not a regular file"));
    exists = true;
    return Succeeded(path);
}

// A temporary name beside the target, made with O_EXCL so it is new.
bool CreateTemporary(const QByteArray &target, mode_t mode, Temporary &temp, int &code) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash >= 0 ? target.first(slash + 1) : QByteArray();
    const QByteArray base = slash >= 0 ? target.sliced(slash + 1) : target;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = folder + '.' + base + ".tmp-" +
                                QByteArray::number(QRandomGenerator::global()->generate(), 36);
        if (const int injected = Injected(WriteStep::Create)) {
            code = injected;
            return false;
        }
        const int fd =
            ::open(name.constData(),
                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
        if (fd >= 0) {
            temp.fd = fd;
            temp.name = name;
            return true;
        }
        if (errno != EEXIST && errno != EINTR) {
            code = errno;
            return false;
        }
    }
    code = EEXIST;
    return false;
}

void NoteFailure(const WriteResult &failure) {
    LastFailure() = failure;
    if (OpenEpisodes().contains(failure.path))
        return;
    OpenEpisodes().insert(failure.path);
    if (const WriteFailureHandler handler = FailureHandler())
        handler(failure);
}

} // namespace

WriteResult WriteFileAtomically(const QString &path, const QByteArray &bytes, LinkPolicy links) {
    QByteArray target;
    bool exists = false;
    struct stat st {};
    WriteResult result = FindTarget(path, links, target, exists, st);
    Temporary temp;
    int code = 0;
    if (result.Ok() && !CreateTemporary(target, exists ? (st.st_mode & 07777) : 0666, temp, code))
        result = Failed(path, WriteStep::Create, code);
    if (result.Ok() && exists) {
        // The replacement keeps the old file's permissions (the creation mask
        // may have narrowed them) and, where allowed, its owner.
        ::fchmod(temp.fd, st.st_mode & 07777);
        if (::geteuid() == 0) {
            [[maybe_unused]] const int ignored = ::fchown(temp.fd, st.st_uid, st.st_gid);
        }
    }
    // Every byte, however the system splits the writes.
    qsizetype done = 0;
    while (result.Ok() && done < bytes.size()) {
        ssize_t wrote;
        if (const int injected = Injected(WriteStep::Write)) {
            errno = injected;
            wrote = -1;
        } else {
            wrote = ::write(temp.fd, bytes.constData() + done, size_t(bytes.size() - done));
        }
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            result = Failed(path, WriteStep::Write, wrote < 0 ? errno : ENOSPC);
        else
            done += wrote;
    }
    if (result.Ok()) {
        // A file system that cannot flush a file (EINVAL) has nothing to lose.
        const int injected = Injected(WriteStep::Flush);
        const int flushed = injected ? (errno = injected, -1) : ::fsync(temp.fd);
        if (flushed != 0 && errno != EINVAL)
            result = Failed(path, WriteStep::Flush, errno);
    }
    if (result.Ok()) {
        // Delayed errors of a network file system arrive at the close; the
        // descriptor is gone after the call whatever it answers.
        const int injected = Injected(WriteStep::Close);
        const int closed = injected ? (::close(temp.fd), errno = injected, -1) : ::close(temp.fd);
        temp.fd = -1;
        if (closed != 0 && errno != EINTR)
            result = Failed(path, WriteStep::Close, errno);
    }
    if (result.Ok()) {
        const int injected = Injected(WriteStep::Rename);
        const int renamed =
            injected ? (errno = injected, -1) : ::rename(temp.name.constData(), target.constData());
        if (renamed != 0)
            result = Failed(path, WriteStep::Rename, errno);
        else
            temp.name.clear(); // it is the file now
    }
    if (result.Ok()) {
        // The rename itself reaches the disk with the folder.
        const qsizetype slash = target.lastIndexOf('/');
        const QByteArray folder =
            slash > 0 ? target.first(slash) : QByteArray(slash == 0 ? "/" : ".");
        const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
        OpenEpisodes().remove(path);
        return result;
    }
    NoteFailure(result);
    return result;
}

WriteResult RefuseWrite(const QString &path, const QString &reason) {
    WriteResult result = Failed(path, WriteStep::Check, 0, reason);
    NoteFailure(result);
    return result;
}

bool ReplaceFileAtomically(const QString &path, const QByteArray &bytes, LinkPolicy links) {
    return WriteFileAtomically(path, bytes, links).Ok();
}

WriteFailureHandler SetWriteFailureHandler(WriteFailureHandler handler) {
    WriteFailureHandler old = std::move(FailureHandler());
    FailureHandler() = std::move(handler);
    return old;
}

WriteResult LastWriteFailure() {
    return LastFailure();
}

void ReportWriteFailureAgain(const WriteResult &failure) {
    if (const WriteFailureHandler handler = FailureHandler())
        handler(failure);
}

WriteFaultHook SetWriteFaultHookForTesting(WriteFaultHook hook) {
    WriteFaultHook old = std::move(FaultHook());
    FaultHook() = std::move(hook);
    return old;
}

} // namespace platform
