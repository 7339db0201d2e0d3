#include "app/message_input.h"

#include "platform/boundedfile.h"

#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace app {

QString DecodeMessageBytes(const QByteArray &bytes) {
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(view);
    // A NUL would end the text for every C string the platform passes it to.
    text.replace(QChar(0), QChar(QChar::ReplacementCharacter));
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u'\n' || text[end - 1] == u'\r'))
        --end;
    text.truncate(end);
    return text;
}

MessageRead ReadMessageFromDescriptor(int fd, qint64 maxBytes, const QString &what) {
    MessageRead r;
    QByteArray bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // The two are one code on Linux, two on some other systems.
            if (errno == EAGAIN || (EWOULDBLOCK != EAGAIN && errno == EWOULDBLOCK)) {
                // A descriptor left non-blocking by whoever opened it: wait
                // for the writer as a blocking read would.
                pollfd p{fd, POLLIN, 0};
                if (::poll(&p, 1, -1) >= 0 || errno == EINTR)
                    continue;
            }
            r.error = QStringLiteral("cannot read the message from %1: %2")
                          .arg(what, QString::fromLocal8Bit(std::strerror(errno)));
            return r;
        }
        if (n == 0)
            break;
        // An endless source (/dev/zero, a stream that never stops) ends here.
        if (bytes.size() + n > maxBytes) {
            r.error =
                QStringLiteral("the message on %1 is larger than %2 bytes").arg(what).arg(maxBytes);
            return r;
        }
        bytes.append(chunk, n);
    }
    r.text = DecodeMessageBytes(bytes);
    return r;
}

MessageRead ReadMessageFromFile(const QString &path, qint64 maxBytes) {
    MessageRead r;
    const platform::BoundedRead read = platform::ReadBoundedFile(path, maxBytes);
    if (!read.Ok()) {
        r.error = QStringLiteral("cannot read the message file %1: %2")
                      .arg(QString::fromUtf8(platform::NativePath(path)),
                           platform::ReadErrorText(read.error, maxBytes));
        return r;
    }
    r.text = DecodeMessageBytes(read.bytes);
    return r;
}

} // namespace app
