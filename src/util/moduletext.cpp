/*
 * Decodes a module strictly as UTF-8, falls back to Windows-1252, and records which one it was, so
 * that EncodeModule can write the same form again. ModuleText carries that choice between the two;
 * ReadModuleFile supplies the bytes and enforces the size cap.
 */
#include "util/moduletext.h"

#include "settings/textcodec.h"

#include <QHash>
#include <QStringDecoder>
#include <cstdio>
#include <new>

namespace util {

ModuleText DecodeModule(const QByteArray &bytes) {
    ModuleText m;
    QByteArrayView body(bytes);
    if (body.startsWith("\xEF\xBB\xBF")) {
        m.byteOrderMark = true;
        body = body.sliced(3);
    }
    // Stateless makes a sequence cut off at the end count as an error, so such a file falls back
    // to Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(body);
    if (!utf8.hasError()) {
        m.text = std::move(text);
        return m;
    }
    // The whole of `bytes` is decoded here, so the three bytes of a mark become text and must not
    // be added again.
    m.byteOrderMark = false;
    m.windows1252 = true;
    m.text = settings::DecodeWindows1252(bytes);
    return m;
}

QByteArray EncodeModule(const QString &text, const ModuleText &like) {
    if (!like.windows1252)
        return (like.byteOrderMark ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + text.toUtf8();
    // The code page's own table, read back from its decoder, so every byte
    // the file held comes out as it went in.
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            t.insert(settings::DecodeWindows1252(QByteArrayView(&byte, 1)).at(0).unicode(), byte);
        }
        return t;
    }();
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text)
        out += table.value(c.unicode(), '?');
    return out;
}

platform::BoundedRead ReadModuleFile(const QString &path) {
    if (path != QLatin1String("-"))
        return platform::ReadBoundedFile(path, kMaxModuleBytes);
    platform::BoundedRead r;
    try {
        char buffer[65536];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
            // Tested before appending, so the bytes held never pass the cap.
            if (r.bytes.size() + qint64(n) > kMaxModuleBytes) {
                r.error = platform::ReadError::TooLarge;
                r.bytes.clear();
                return r;
            }
            r.bytes.append(buffer, qsizetype(n));
        }
        // fread returns 0 both at the end and on a failure; ferror tells them apart.
        if (std::ferror(stdin))
            r.error = platform::ReadError::ReadFailed;
    } catch (const std::bad_alloc &) {
        r.bytes.clear();
        r.error = platform::ReadError::OutOfMemory;
    }
    return r;
}

} // namespace util
