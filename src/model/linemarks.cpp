#include "model/linemarks.h"

namespace {
const QChar kCr(13);
const QChar kLf(10);
} // namespace

QString TranslateLineMarks(QString text, bool towardBreaks) {
    const qsizetype n = text.size();
    if (towardBreaks) {
        // "||" and "\\" never overlap each other, so one pass equals the two
        // replacements done one after the other. The result is never longer,
        // so it is written over the text itself (copied first only when
        // shared), and a text without marks is returned as it is: a long
        // message is the wizard's largest piece of memory.
        const auto isPair = [](QChar c, QChar next) {
            return next == c && (c == QLatin1Char('|') || c == QLatin1Char('\\'));
        };
        const QChar *const r = text.constData();
        qsizetype at = 0;
        while (at + 1 < n && !isPair(r[at], r[at + 1]))
            ++at;
        if (at + 1 >= n)
            return text;
        QChar *const d = text.data();
        qsizetype w = at;
        for (qsizetype i = at; i < n;) {
            const QChar c = d[i++];
            if (i < n && isPair(c, d[i])) {
                d[w++] = c == QLatin1Char('|') ? kCr : kLf;
                ++i;
            } else {
                d[w++] = c;
            }
        }
        text.truncate(w);
        return text;
    }
    const qsizetype marked = MarkedLength(text);
    if (marked == n)
        return text;
    QString out;
    out.reserve(marked);
    AppendWithLineMarks(out, text);
    return out;
}

qsizetype MarkedLength(QStringView text) {
    qsizetype length = text.size();
    for (const QChar c : text)
        length += !LineMarkOf(c).isNull();
    return length;
}

void AppendWithLineMarks(QString &out, QStringView text) {
    const qsizetype start = out.size();
    out.resize(start + MarkedLength(text));
    QChar *w = out.data() + start;
    for (const QChar c : text) {
        const QChar mark = LineMarkOf(c);
        if (mark.isNull()) {
            *w++ = c;
        } else {
            *w++ = mark;
            *w++ = mark;
        }
    }
}
