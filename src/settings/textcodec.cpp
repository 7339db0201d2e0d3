/*
 * Turns raw settings bytes into text in two stages: PrepareSettingsBytes settles the byte-order
 * mark, then DecodeSettingsLine picks an encoding for each piece between line ends.
 * DecodeSettingsBytes runs both stages over a whole file. UTF-16 input goes through UTF-8 first,
 * so one line splitter serves every form.
 */
#include "settings/textcodec.h"

namespace settings {

namespace {

// The row 0x80..0x9F, where Windows-1252 differs from Latin-1.
constexpr char16_t kRow80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

// UTF-16 text as UTF-8. Qt's own decoder lets unpaired surrogates through,
// which UTF-8 cannot carry; they become U+FFFD here, once, so the text read is
// the text that is written back.
QByteArray Utf16ToUtf8(QByteArrayView bytes, bool bigEndian) {
    const qsizetype units = bytes.size() / 2;
    // An odd last byte gets a unit of its own: 5 bytes give 2 units plus 1. The buffer starts
    // uninitialized, so every slot must be written below.
    QString text(units + (bytes.size() % 2), Qt::Uninitialized);
    QChar *out = text.data();
    const auto unit = [&](qsizetype i) {
        // The unsigned casts stop bytes from 0x80 up being sign-extended. Little endian 41 00
        // gives hi 0x00, lo 0x41, "A".
        const auto hi = static_cast<unsigned char>(bytes[2 * i + (bigEndian ? 0 : 1)]);
        const auto lo = static_cast<unsigned char>(bytes[2 * i + (bigEndian ? 1 : 0)]);
        return char16_t((hi << 8) | lo);
    };
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t c = unit(i);
        if (QChar::isHighSurrogate(c) && i + 1 < units && QChar::isLowSurrogate(unit(i + 1))) {
            out[i] = QChar(c);
            out[i + 1] = QChar(unit(i + 1));
            // The low half is already written; visited again, it would count as unpaired and
            // become U+FFFD.
            ++i;
        } else {
            out[i] = QChar::isSurrogate(c) ? QChar(QChar::ReplacementCharacter) : QChar(c);
        }
    }
    if (bytes.size() % 2)
        out[units] = QChar(QChar::ReplacementCharacter);
    return text.toUtf8();
}

} // namespace

QString DecodeWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Byte 0x80 takes entry 0, U+20AC; 0xE9 lies outside the row and stays U+00E9.
        out[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kRow80[b - 0x80]) : QChar(char16_t(b));
    }
    return text;
}

QString DecodeSettingsLine(QByteArrayView line) {
    // Overlong forms, encoded surrogates and cut sequences are not UTF-8.
    return line.isValidUtf8() ? QString::fromUtf8(line) : DecodeWindows1252(line);
}

SettingsLineBytes PrepareSettingsBytes(const QByteArray &file) {
    const QByteArrayView view(file);
    if (view.startsWith("\xEF\xBB\xBF"))
        return {file, 3};
    if (view.startsWith("\xFF\xFE"))
        return {Utf16ToUtf8(view.sliced(2), false), 0};
    if (view.startsWith("\xFE\xFF"))
        return {Utf16ToUtf8(view.sliced(2), true), 0};
    return {file, 0};
}

QString DecodeSettingsBytes(const QByteArray &bytes) {
    const SettingsLineBytes prepared = PrepareSettingsBytes(bytes);
    const QByteArrayView view = QByteArrayView(prepared.bytes).sliced(prepared.start);
    QString text;
    text.reserve(view.size());
    qsizetype start = 0;
    // Splitting before decoding is sound because no UTF-8 multi-byte sequence contains a CR or LF
    // byte.
    for (qsizetype i = 0; i < view.size(); ++i) {
        const char c = view[i];
        if (c != '\r' && c != '\n')
            continue;
        text += DecodeSettingsLine(view.sliced(start, i - start));
        // CR LF counts as two ends with an empty line between, so both characters are kept.
        text += QChar(char16_t(c));
        start = i + 1;
    }
    // The text after the last line end, possibly empty.
    text += DecodeSettingsLine(view.sliced(start));
    return text;
}

} // namespace settings
