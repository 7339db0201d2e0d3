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
        while (i < n && !NeedsChr(piece[i])) {
            if (doubleQuotes && piece[i] == kQuote)
                out += kQuote;
            out += piece[i];
            ++i;
        }
        out += quote;
    }
}

void AppendQuoteLine(QString &out, const QString &variable, const QString &lineEnd,
                     const QString &tab, int tabs) {
    out += tab;
    out += variable;
    out += QLatin1String(" = ");
    out += variable;
    out += QLatin1String(" & Chr$(34)");
    for (int k = 0; k < tabs; ++k)
        out += tab;
    out += QLatin1String("'Double quote");
    out += lineEnd;
}

void AppendStartLine(QString &out, const QString &variable, const QString &lineEnd,
                     const QString &quote, const QString &tab) {
    out += tab;
    out += variable;
    out += QLatin1String(" = ");
    out += quote;
    out += quote;
    out += lineEnd;
}

// One line of text split at its quotes, written element by element; the last
// piece carries the line's break when one follows.
void AppendMessageLine(QString &out, QStringView line, bool breakFollows, const QString &variable,
                       const QString &lineEnd, const QString &quote, const QString &tab) {
    qsizetype start = 0;
    for (;;) {
        const qsizetype q = line.indexOf(kQuote, start);
        const QStringView piece = line.mid(start, (q < 0 ? line.size() : q) - start);
        if (q >= 0) {
            if (!IsBlankPiece(piece)) {
                out += tab + variable + QLatin1String(" = ") + variable + QLatin1String(" & ");
                AppendExpression(out, piece, quote, false);
                out += lineEnd;
            }
            AppendQuoteLine(out, variable, lineEnd, tab, 3);
            start = q + 1;
            continue;
        }
        const bool literal = !IsBlankPiece(piece);
        if (literal || breakFollows) {
            out += tab + variable + QLatin1String(" = ") + variable;
            if (literal) {
                out += QLatin1String(" & ");
                AppendExpression(out, piece, quote, false);
            }
            if (breakFollows)
                out += QLatin1String(" & Chr$(13)");
            out += lineEnd;
        }
        return;
    }
}

} // namespace

QString TranslateLineMarks(const QString &text, bool towardBreaks) {
    QString out;
    const qsizetype n = text.size();
    out.reserve(towardBreaks ? n : n + n / 8);
    if (towardBreaks) {
        // "||" and "\\" never overlap each other, so one pass equals the two
        // replacements done one after the other.
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = text[i];
            if (i + 1 < n && c == QLatin1Char('|') && text[i + 1] == QLatin1Char('|')) {
                out += kCr;
                ++i;
            } else if (i + 1 < n && c == QLatin1Char('\\') && text[i + 1] == QLatin1Char('\\')) {
                out += kLf;
                ++i;
            } else {
                out += c;
            }
        }
    } else {
        for (QChar c : text) {
            if (c == kCr)
                out += QLatin1String("||");
            else if (c == kLf)
                out += QLatin1String("\\\\");
            else
                out += c;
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
    bool piecewise = false;
    for (QChar c : message)
        if (c == kQuote || NeedsChr(c)) {
            piecewise = true;
            break;
        }
    QString out;
    if (!piecewise) {
        out += tab + variable + QLatin1String(" = ") + quote + message + quote + lineEnd;
        return out;
    }
    out.reserve(message.size() * 2 + 64);
    AppendStartLine(out, variable, lineEnd, quote, tab);

    // A carriage return swallows the whole run of line feeds after it: the
    // multi-line box writes CR LF, and CR LF LF is still one break.
    QString joined;
    joined.reserve(message.size());
    for (qsizetype i = 0; i < message.size(); ++i) {
        joined += message[i];
        if (message[i] == kCr)
            while (i + 1 < message.size() && message[i + 1] == kLf)
                ++i;
    }

    qsizetype start = 0;
    for (;;) {
        const qsizetype cr = joined.indexOf(kCr, start);
        const qsizetype end = cr < 0 ? joined.size() : cr;
        AppendMessageLine(out, QStringView(joined).mid(start, end - start), cr >= 0, variable,
                          lineEnd, quote, tab);
        if (cr < 0)
            break;
        start = cr + 1;
    }
    return out;
}

QString ConvertTitleLiteral(const QString &title, const QString &variable, const QString &lineEnd,
                            const QString &quote, const QString &tab) {
    QString out;
    out.reserve(title.size() * 2 + 64);
    AppendStartLine(out, variable, lineEnd, quote, tab);
    qsizetype start = 0;
    for (;;) {
        const qsizetype q = title.indexOf(kQuote, start);
        const QStringView piece = QStringView(title).mid(start, (q < 0 ? title.size() : q) - start);
        if (!IsBlankPiece(piece)) {
            out += tab + variable + QLatin1String(" = ") + variable + QLatin1String(" & ");
            AppendExpression(out, piece, quote, false);
            out += lineEnd;
        }
        if (q < 0)
            break;
        AppendQuoteLine(out, variable, lineEnd, tab, 2);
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
