#include "generator/literal.h"

namespace {

const QChar kCr(13);
const QChar kLf(10);
const QChar kQuote('"');

// A character that a Visual Basic literal cannot hold as it stands: every
// control character except the tab (a line feed inside a literal would end
// the source line, others are invisible and often eaten by the editor).
bool NeedsChr(QChar c) {
    return c.unicode() < 32 && c.unicode() != 9;
}

// Empty or spaces only: such a piece is not reproduced in the generated text.
bool IsBlankPiece(QStringView piece) {
    for (QChar c : piece)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

void AppendChr(QString &out, QChar c) {
    out += QLatin1String("Chr$(");
    out += QString::number(c.unicode());
    out += QLatin1Char(')');
}

// Writes the piece as an expression: quoted runs and Chr$(n) for the
// characters a literal cannot hold, joined by " & ". doubleQuotes writes an
// embedded quote as two (message and title pieces never hold one).
void AppendExpression(QString &out, QStringView piece, const QString &quote, bool doubleQuotes) {
    bool first = true;
    qsizetype i = 0;
    const qsizetype n = piece.size();
    while (i < n) {
        if (!first)
            out += QLatin1String(" & ");
        first = false;
        if (NeedsChr(piece[i])) {
            AppendChr(out, piece[i]);
            ++i;
            continue;
        }
        out += quote;
        const qsizetype runStart = i;
        while (i < n && !NeedsChr(piece[i]))
            ++i;
        if (!doubleQuotes) {
            out += piece.mid(runStart, i - runStart);
        } else {
            for (qsizetype k = runStart; k < i; ++k) {
                if (piece[k] == kQuote)
                    out += kQuote;
                out += piece[k];
            }
        }
        out += quote;
    }
}

// The fixed parts of the lines that build one variable, made once per text
// so that each written line is a few appends.
struct LineParts {
    QString start; // tab, V = "", line end
    QString head;  // tab, V = V
    QString quote; // the whole quote line
    QString lineEnd;
    QString delimiter; // the quote character of literals
};

LineParts MakeLineParts(const QString &variable, const QString &lineEnd, const QString &quote,
                        const QString &tab, int quoteTabs) {
    LineParts p;
    p.start = tab + variable + QLatin1String(" = ") + quote + quote + lineEnd;
    p.head = tab + variable + QLatin1String(" = ") + variable;
    p.quote = p.head + QLatin1String(" & Chr$(34)") + tab.repeated(quoteTabs) +
              QLatin1String("'Double quote") + lineEnd;
    p.lineEnd = lineEnd;
    p.delimiter = quote;
    return p;
}

// A piece line: V = V & <piece> and, when a line break follows, & Chr$(13).
void AppendPieceLine(QString &out, const LineParts &p, QStringView piece, bool literal,
                     bool breakFollows) {
    out += p.head;
    if (literal) {
        out += QLatin1String(" & ");
        AppendExpression(out, piece, p.delimiter, false);
    }
    if (breakFollows)
        out += QLatin1String(" & Chr$(13)");
    out += p.lineEnd;
}

// One line of text split at its quotes, written element by element; the last
// piece carries the line's break when one follows.
void AppendMessageLine(QString &out, const LineParts &p, QStringView line, bool breakFollows) {
    qsizetype start = 0;
    for (;;) {
        const qsizetype q = line.indexOf(kQuote, start);
        const QStringView piece = line.mid(start, (q < 0 ? line.size() : q) - start);
        const bool literal = !IsBlankPiece(piece);
        if (q < 0) {
            if (literal || breakFollows)
                AppendPieceLine(out, p, piece, literal, breakFollows);
            return;
        }
        if (literal)
            AppendPieceLine(out, p, piece, true, false);
        out += p.quote;
        start = q + 1;
    }
}

} // namespace

QString TranslateLineMarks(const QString &text, bool towardBreaks) {
    const qsizetype n = text.size();
    const QChar *r = text.constData();
    const QChar *const e = r + n;
    QString out;
    if (towardBreaks) {
        // "||" and "\\" never overlap each other, so one pass equals the two
        // replacements done one after the other. The result is never longer.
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

QStringList SplitAtQuotes(const QString &line) {
    QStringList elements;
    qsizetype start = 0;
    for (;;) {
        const qsizetype q = line.indexOf(kQuote, start);
        if (q < 0) {
            elements.append(line.mid(start));
            return elements;
        }
        elements.append(line.mid(start, q - start));
        elements.append(QString(kQuote));
        start = q + 1;
    }
}

QString ConvertMessageLiteral(const QString &message, const QString &variable,
                              const QString &lineEnd, const QString &quote, const QString &tab) {
    qsizetype quotes = 0, breaks = 0, controls = 0;
    for (QChar c : message) {
        if (c == kQuote)
            ++quotes;
        else if (c == kCr)
            ++breaks;
        else if (NeedsChr(c))
            ++controls;
    }
    QString out;
    if (quotes + breaks + controls == 0) {
        out += tab + variable + QLatin1String(" = ") + quote + message + quote + lineEnd;
        return out;
    }
    const LineParts parts = MakeLineParts(variable, lineEnd, quote, tab, 3);
    // Room for the longest text these counts can give, so a large message is
    // written without regrowing the buffer.
    const qsizetype pieceLines = 2 * quotes + breaks + 1;
    out.reserve(message.size() + parts.start.size() + quotes * parts.quote.size() +
                pieceLines * (parts.head.size() + lineEnd.size() + 2 * quote.size() + 14) +
                controls * (16 + 2 * quote.size()));
    out += parts.start;

    // A carriage return swallows the whole run of line feeds after it: the
    // multi-line box writes CR LF, and CR LF LF is still one break.
    QString joined(message.size(), Qt::Uninitialized);
    QChar *w = joined.data();
    const QChar *r = message.constData();
    const QChar *const e = r + message.size();
    while (r < e) {
        const QChar c = *r++;
        *w++ = c;
        if (c == kCr)
            while (r < e && *r == kLf)
                ++r;
    }
    joined.truncate(w - joined.constData());

    qsizetype start = 0;
    for (;;) {
        const qsizetype cr = joined.indexOf(kCr, start);
        const qsizetype end = cr < 0 ? joined.size() : cr;
        AppendMessageLine(out, parts, QStringView(joined).mid(start, end - start), cr >= 0);
        if (cr < 0)
            break;
        start = cr + 1;
    }
    return out;
}

QString ConvertTitleLiteral(const QString &title, const QString &variable, const QString &lineEnd,
                            const QString &quote, const QString &tab) {
    QString out;
    const LineParts parts = MakeLineParts(variable, lineEnd, quote, tab, 2);
    out.reserve(title.size() * 2 + 64);
    out += parts.start;
    qsizetype start = 0;
    for (;;) {
        const qsizetype q = title.indexOf(kQuote, start);
        const QStringView piece = QStringView(title).mid(start, (q < 0 ? title.size() : q) - start);
        if (!IsBlankPiece(piece))
            AppendPieceLine(out, parts, piece, true, false);
        if (q < 0)
            break;
        out += parts.quote;
        start = q + 1;
    }
    return out;
}

QString VbStringExpression(const QString &value, const QString &quote) {
    if (value.isEmpty())
        return quote + quote;
    QString out;
    out.reserve(value.size() + 8);
    AppendExpression(out, value, quote, true);
    return out;
}
