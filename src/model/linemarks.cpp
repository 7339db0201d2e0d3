#include "model/linemarks.h"

namespace {
const QChar kCr(13);
const QChar kLf(10);
} // namespace

QString TranslateLineMarks(const QString &text, bool towardBreaks) {
    const qsizetype n = text.size();
    const QChar *r = text.constData();
    const QChar *const e = r + n;
    QString out;
    if (towardBreaks) {
        // "||" and "\\" never overlap each other, so one pass equals the two
        // replacements done one after the other. The result is never longer.
        // A text without marks is returned as it is, shared rather than
        // copied: a long message is the wizard's largest piece of memory.
        const QChar *p = r;
        while (p + 1 < e && !(p[1] == p[0] && (*p == QLatin1Char('|') || *p == QLatin1Char('\\'))))
            ++p;
        if (p + 1 >= e)
            return text;
        out.resize(n);
        QChar *w = out.data();
        while (r < e) {
            const QChar c = *r++;
            if (r < e && *r == c && (c == QLatin1Char('|') || c == QLatin1Char('\\'))) {
                *w++ = c == QLatin1Char('|') ? kCr : kLf;
                ++r;
            } else {
                *w++ = c;
            }
        }
        out.truncate(w - out.constData());
    } else {
        qsizetype breaks = 0;
        for (const QChar *p = r; p < e; ++p)
            breaks += (*p == kCr || *p == kLf);
        if (breaks == 0)
            return text;
        out.resize(n + breaks);
        QChar *w = out.data();
        while (r < e) {
            const QChar c = *r++;
            if (c == kCr) {
                *w++ = QLatin1Char('|');
                *w++ = QLatin1Char('|');
            } else if (c == kLf) {
                *w++ = QLatin1Char('\\');
                *w++ = QLatin1Char('\\');
            } else {
                *w++ = c;
            }
        }
    }
    return out;
}
