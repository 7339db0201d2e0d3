#include "generator/literal.h"

#include <algorithm>
#include <limits>

namespace {

const QChar kCr(13);
const QChar kLf(10);
const QChar kQuote('"');

// The characters at i that a literal cannot hold as they stand, and that are
// written as Chr$(n) or ChrW$(n) pieces instead: 0 when the character (a
// surrogate pair counts as one) stands in source as it is, else the number of
// code units to write as pieces (a lone surrogate is one, a pair two). `units`
// is the length of the character at i either way.
qsizetype PiecesAt(QStringView s, qsizetype i, qsizetype &units) {
    const char16_t u = s[i].unicode();
    units = 1;
    if (u >= 32 && u < 127)
        return 0;
    if (QChar::isHighSurrogate(u) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
        units = 2;
        return StandsInSource(QChar::surrogateToUcs4(u, s[i + 1].unicode())) ? 0 : 2;
    }
    if (QChar::isSurrogate(u))
        return 1;
    return StandsInSource(u) ? 0 : 1;
}

// Empty or spaces only: such a piece is not reproduced in the generated text.
bool IsBlankPiece(QStringView piece) {
    for (QChar c : piece)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

// Writes the assignment lines of one variable, each within kMaxSourceLine
// characters: terms ("text" runs and Chr$(n)) joined by " & "; when the next
// term does not fit, the line ends and a continuation line (V = V & ...) goes
// on. A run is cut between characters only, so a doubled quote, a Chr$(n)
// and a surrogate pair always stay whole. When every term fits, the lines are
// exactly those of one unbroken line.
class LineWriter {
  public:
    LineWriter(QString &out, const QString &quote, const QString &lineEnd,
               qsizetype limit = kMaxSourceLine)
        : out_(out), quote_(quote), lineEnd_(lineEnd), limit_(limit) {}

    // `opening` starts the first line, `continuation` (V = V) every further
    // one; joined says whether the opening already holds a term (V = V), so
    // that the next term needs " & " before it.
    void Begin(QStringView opening, bool joined, QStringView continuation) {
        continuation_ = continuation;
        Open(opening, joined);
    }
    void End() { out_ += lineEnd_; }

    // Chr$(n) for a control character below 32, ChrW$(n) for any other code
    // unit: Chr$ above 127 would give the reader's code page character, not this one.
    void Chr(QChar c) {
        const char16_t code = c.unicode();
        char digits[5];
        int count = 0;
        for (char16_t rest = code; count == 0 || rest > 0; rest /= 10)
            digits[count++] = static_cast<char>('0' + rest % 10);
        const bool wide = code >= 32;
        MakeRoom((wide ? 7 : 6) + count);
        Join();
        out_ += wide ? QLatin1String("ChrW$(") : QLatin1String("Chr$(");
        while (count > 0)
            out_ += QLatin1Char(digits[--count]);
        out_ += QLatin1Char(')');
        ++terms_;
    }

    // A run of characters a literal can hold; doubleQuotes writes an embedded
    // quote as two. An empty run is the empty literal.
    void Run(QStringView run, bool doubleQuotes) {
        qsizetype i = 0;
        const qsizetype n = run.size();
        if (n == 0) {
            MakeRoom(2 * quote_.size());
            Join();
            out_ += quote_;
            out_ += quote_;
            ++terms_;
        }
        while (i < n) {
            const qsizetype firstUnit = UnitWidth(run, i, doubleQuotes);
            if (Room() < firstUnit && terms_ > 0)
                Continue();
            const qsizetype room = Room();
            Join();
            out_ += quote_;
            qsizetype taken = 0;
            if (!doubleQuotes) {
                // Plain characters are one column each: take what fits at once.
                qsizetype k = std::min(n - i, std::max<qsizetype>(room, 1));
                if (i + k < n && k > 0 && run[i + k - 1].isHighSurrogate() &&
                    run[i + k].isLowSurrogate())
                    k = k > 1 ? k - 1 : 2;
                out_ += run.mid(i, k);
                i += k;
            } else {
                while (i < n) {
                    const qsizetype w = UnitWidth(run, i, true);
                    if (taken > 0 && taken + w > room)
                        break;
                    if (run[i] == kQuote) {
                        out_ += kQuote;
                        out_ += kQuote;
                        ++i;
                    } else {
                        out_ += run.mid(i, w);
                        i += w;
                    }
                    taken += w;
                }
            }
            out_ += quote_;
            ++terms_;
        }
    }

  private:
    // Columns left on the line for the characters of a new quoted term.
    qsizetype Room() const {
        return limit_ - (out_.size() - lineStart_) - (joined_ ? 3 : 0) - 2 * quote_.size();
    }
    // Characters written for the unit at i: a surrogate pair is one unit of
    // two, a doubled quote two columns for one character.
    static qsizetype UnitWidth(QStringView run, qsizetype i, bool doubleQuotes) {
        if (run[i].isHighSurrogate() && i + 1 < run.size() && run[i + 1].isLowSurrogate())
            return 2;
        return doubleQuotes && run[i] == kQuote ? 2 : 1;
    }
    void MakeRoom(qsizetype width) {
        if (terms_ > 0 && out_.size() - lineStart_ + (joined_ ? 3 : 0) + width > limit_)
            Continue();
    }
    void Continue() {
        End();
        Open(continuation_, true);
    }
    void Open(QStringView opening, bool joined) {
        lineStart_ = out_.size();
        out_ += opening;
        joined_ = joined;
        terms_ = 0;
    }
    void Join() {
        if (joined_)
            out_ += QLatin1String(" & ");
        joined_ = true;
    }

    QString &out_;
    const QString &quote_;
    const QString &lineEnd_;
    const qsizetype limit_;
    QStringView continuation_;
    qsizetype lineStart_ = 0;
    qsizetype terms_ = 0;
    bool joined_ = false;
};

// Writes the piece as terms: quoted runs and Chr$(n) or ChrW$(n) for the
// characters a literal cannot hold. doubleQuotes writes an embedded quote as
// two (message and title pieces never hold one).
void WriteExpression(LineWriter &w, QStringView piece, bool doubleQuotes) {
    qsizetype i = 0;
    const qsizetype n = piece.size();
    while (i < n) {
        qsizetype units = 0;
        if (const qsizetype pieces = PiecesAt(piece, i, units)) {
            for (qsizetype k = 0; k < pieces; ++k)
                w.Chr(piece[i + k]);
            i += units;
            continue;
        }
        const qsizetype runStart = i;
        while (i < n && PiecesAt(piece, i, units) == 0)
            i += units;
        w.Run(piece.mid(runStart, i - runStart), doubleQuotes);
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

// A piece line: V = V & <piece> and, when a line break follows, & Chr$(13);
// continued on further V = V & ... lines when it is too long for one.
void AppendPieceLine(QString &out, const LineParts &p, QStringView piece, bool literal,
                     bool breakFollows) {
    LineWriter w(out, p.delimiter, p.lineEnd);
    w.Begin(p.head, true, p.head);
    if (literal)
        WriteExpression(w, piece, false);
    if (breakFollows)
        w.Chr(kCr);
    w.End();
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

// Room for the continuation lines a text of `size` characters can need: one
// line head, line end and the joining quotes for about every 900 characters.
qsizetype ContinuationReserve(qsizetype size, qsizetype headSize) {
    return (size / 900 + 1) * (headSize + 12);
}

} // namespace

bool StandsInSource(char32_t c) {
    if (c == 9)
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

QString SourceCommentText(const QString &text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype units = 0;
        const qsizetype pieces = PiecesAt(text, i, units);
        if (pieces == 0 && text[i] != QLatin1Char('\t'))
            out += QStringView(text).mid(i, units);
        else if (QChar::isSurrogate(text[i].unicode()) && pieces == 1)
            out += QChar(QChar::ReplacementCharacter);
        else
            out += QLatin1Char('?');
        i += units - 1;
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

namespace {

// What a message holds that the lines must write as more than its characters.
struct MessageCounts {
    qsizetype quotes = 0;
    qsizetype breaks = 0;
    qsizetype controls = 0;
};

MessageCounts CountMessage(const QString &message) {
    MessageCounts n;
    for (qsizetype i = 0, units = 1; i < message.size(); i += units) {
        const QChar c = message[i];
        units = 1;
        if (c == kQuote)
            ++n.quotes;
        else if (c == kCr)
            ++n.breaks;
        else
            n.controls += PiecesAt(message, i, units);
    }
    return n;
}

qsizetype MessageRoom(const QString &message, const MessageCounts &n, const LineParts &parts,
                      const QString &variable, const QString &lineEnd, const QString &quote,
                      const QString &tab) {
    if (n.quotes + n.breaks + n.controls == 0)
        return tab.size() + variable.size() + 3 + message.size() + 2 * quote.size() +
               lineEnd.size() + ContinuationReserve(message.size(), parts.head.size());
    // The longest text these counts can give.
    const qsizetype pieceLines = 2 * n.quotes + n.breaks + 1;
    const qsizetype controlText = n.controls * (17 + 2 * quote.size());
    return message.size() + parts.start.size() + n.quotes * parts.quote.size() +
           pieceLines * (parts.head.size() + lineEnd.size() + 2 * quote.size() + 14) + controlText +
           ContinuationReserve(message.size() + controlText, parts.head.size());
}

} // namespace

qsizetype MessageLiteralRoom(const QString &message, const QString &variable,
                             const QString &lineEnd, const QString &quote, const QString &tab) {
    const LineParts parts = MakeLineParts(variable, lineEnd, quote, tab, 3);
    return MessageRoom(message, CountMessage(message), parts, variable, lineEnd, quote, tab);
}

void AppendMessageLiteral(QString &out, const QString &message, const QString &variable,
                          const QString &lineEnd, const QString &quote, const QString &tab) {
    const MessageCounts n = CountMessage(message);
    const LineParts parts = MakeLineParts(variable, lineEnd, quote, tab, 3);
    // Room for all of it at once, so a large message is written without
    // regrowing (and so copying) the buffer.
    const qsizetype room =
        out.size() + MessageRoom(message, n, parts, variable, lineEnd, quote, tab);
    if (out.capacity() < room)
        out.reserve(room);
    if (n.quotes + n.breaks + n.controls == 0) {
        // One literal; a message too long for one line goes on in V = V & "..."
        // lines, every character kept (no piece rule applies here).
        const QString opening = tab + variable + QLatin1String(" = ");
        LineWriter w(out, quote, lineEnd);
        w.Begin(opening, false, parts.head);
        w.Run(message, false);
        w.End();
        return;
    }
    out += parts.start;
    // A carriage return swallows the whole run of line feeds after it: the
    // multi-line box writes CR LF, and CR LF LF is still one break.
    const qsizetype size = message.size();
    qsizetype start = 0;
    for (;;) {
        const qsizetype cr = message.indexOf(kCr, start);
        const qsizetype end = cr < 0 ? size : cr;
        AppendMessageLine(out, parts, QStringView(message).mid(start, end - start), cr >= 0);
        if (cr < 0)
            break;
        start = cr + 1;
        while (start < size && message[start] == kLf)
            ++start;
    }
}

QString ConvertMessageLiteral(const QString &message, const QString &variable,
                              const QString &lineEnd, const QString &quote, const QString &tab) {
    QString out;
    AppendMessageLiteral(out, message, variable, lineEnd, quote, tab);
    return out;
}

QString ConvertTitleLiteral(const QString &title, const QString &variable, const QString &lineEnd,
                            const QString &quote, const QString &tab) {
    QString out;
    const LineParts parts = MakeLineParts(variable, lineEnd, quote, tab, 2);
    out.reserve(title.size() * 2 + 64 + ContinuationReserve(title.size() * 2, parts.head.size()));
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
    QString out;
    out.reserve(value.size() + 8);
    const QString lineEnd;
    // One expression, never broken: the limit is out of reach.
    LineWriter w(out, quote, lineEnd, std::numeric_limits<qsizetype>::max() / 2);
    w.Begin(QStringView(), false, QStringView());
    if (value.isEmpty())
        w.Run(value, true);
    else
        WriteExpression(w, value, true);
    return out;
}

QString VbAssignmentLines(const QString &value, const QString &variable, const QString &lineEnd,
                          const QString &quote, const QString &tab) {
    QString out;
    const QString opening = tab + variable + QLatin1String(" = ");
    const QString continuation = opening + variable;
    out.reserve(opening.size() + value.size() + 16 +
                ContinuationReserve(value.size() * 2, continuation.size()));
    LineWriter w(out, quote, lineEnd);
    w.Begin(opening, false, continuation);
    if (value.isEmpty())
        w.Run(value, true);
    else
        WriteExpression(w, value, true);
    w.End();
    return out;
}

namespace {

// A line's quote-separated pieces, the blank ones left out.
QString WithoutBlankPieces(QStringView line) {
    QString out;
    qsizetype start = 0;
    for (;;) {
        const qsizetype q = line.indexOf(kQuote, start);
        const QStringView piece = line.mid(start, (q < 0 ? line.size() : q) - start);
        if (!IsBlankPiece(piece))
            out += piece;
        if (q < 0)
            return out;
        out += kQuote;
        start = q + 1;
    }
}

} // namespace

QString MessageLiteralValue(const QString &message) {
    bool pieces = false;
    for (qsizetype i = 0, units = 1; i < message.size() && !pieces; i += units)
        pieces = message[i] == kQuote || message[i] == kCr || PiecesAt(message, i, units) > 0;
    if (!pieces)
        return message;
    QString out;
    qsizetype start = 0;
    for (;;) {
        const qsizetype cr = message.indexOf(kCr, start);
        const qsizetype end = cr < 0 ? message.size() : cr;
        out += WithoutBlankPieces(QStringView(message).mid(start, end - start));
        if (cr < 0)
            return out;
        out += kCr;
        start = cr + 1;
        while (start < message.size() && message[start] == kLf)
            ++start;
    }
}

QString TitleLiteralValue(const QString &title) {
    return WithoutBlankPieces(title);
}
