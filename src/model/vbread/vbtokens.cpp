/*
 * Cuts Visual Basic source into tokens on demand. Next skips blanks and continued line ends, lets
 * the first character choose the kind, moves state_.at past the token and has Make close it there,
 * so the cursor must be moved before Make is called. Progress sits in state_, which is why Peek
 * can undo a read by putting a copy back. StringValue and Is then work on the text of a token
 * already cut.
 */
#include "model/vbread/vbtokens.h"

namespace vbread {

namespace {

// A no-break space and a byte order mark count as blanks, so a mark at the head of the text yields
// no token.
bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == QChar(0xA0) || c == QChar(0xFEFF);
}

bool IsLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

bool IsIdentStart(QChar c) {
    return c.isLetter();
}

bool IsIdentPart(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool IsHexDigit(QChar c) {
    return IsDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool IsTypeSuffix(QChar c) {
    return c == u'$' || c == u'%' || c == u'&' || c == u'!' || c == u'#' || c == u'@';
}

} // namespace

bool Is(QStringView tokenText, const char *word) {
    return tokenText.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// Index 0 is skipped unread, so the text must start with its quote. For "a""b" (6 units) end
// becomes 5: a is copied, the quote at 2 is copied and its twin at 3 skipped, then b, giving a"b.
QString StringValue(QStringView tokenText) {
    QString out;
    out.reserve(tokenText.size());
    // Without the opening quote, and without the closing one when it is there.
    qsizetype end = tokenText.size();
    // A lone quote is an opening one, hence at least 2 units before a closing one is taken off.
    if (end >= 2 && tokenText.back() == u'"')
        --end;
    for (qsizetype i = 1; i < end; ++i) {
        out += tokenText[i];
        if (tokenText[i] == u'"' && i + 1 < end && tokenText[i + 1] == u'"')
            ++i;
    }
    return out;
}

SourcePos Lexer::Here() const {
    return {state_.line, int(state_.at - state_.lineStart) + 1};
}

Token Lexer::Make(TokenKind kind, qsizetype begin, qsizetype lineStart, int line) {
    Token t;
    t.kind = kind;
    t.begin = begin;
    t.end = state_.at;
    t.pos = {line, int(begin - lineStart) + 1};
    return t;
}

void Lexer::SkipBlanks() {
    const qsizetype n = text_.size();
    qsizetype &i = state_.at;
    for (;;) {
        while (i < n && IsBlank(text_[i]))
            ++i;
        // " _" (or "_" alone on a line) and only blanks up to the line end:
        // the statement goes on in the next line.
        if (i < n && text_[i] == u'_' && (i == state_.lineStart || IsBlank(text_[i - 1]))) {
            // k looks ahead while the cursor stays: if anything but blanks follows the underscore,
            // it is no continuation and is left for Next to read.
            qsizetype k = i + 1;
            while (k < n && IsBlank(text_[k]))
                ++k;
            if (k == n) {
                i = k;
                return;
            }
            if (IsLineEnd(text_[k])) {
                if (text_[k] == u'\r' && k + 1 < n && text_[k + 1] == u'\n')
                    ++k;
                i = k + 1;
                ++state_.line;
                state_.lineStart = i;
                // The next line may open with blanks or be continued itself, so the scan starts
                // over.
                continue;
            }
        }
        return;
    }
}

Token Lexer::Peek() {
    const State saved = state_;
    const Token t = Next();
    state_ = saved;
    return t;
}

Token Lexer::Next() {
    SkipBlanks();
    const qsizetype n = text_.size();
    qsizetype &i = state_.at;
    // Taken after SkipBlanks, so a token after a continuation is placed on its own line.
    const qsizetype begin = i;
    const qsizetype lineStart = state_.lineStart;
    const int line = state_.line;
    const bool statementStart = state_.statementStart;
    // Cleared up front; the branches after which a statement can start set it again.
    state_.statementStart = false;
    if (i >= n) {
        state_.statementStart = true;
        return Make(TokenKind::End, begin, lineStart, line);
    }
    const QChar c = text_[i];
    if (IsLineEnd(c)) {
        ++i;
        if (c == u'\r' && i < n && text_[i] == u'\n')
            ++i;
        // Made before the line count moves on, so the line end belongs to the line it closes.
        Token t = Make(TokenKind::LineEnd, begin, lineStart, line);
        ++state_.line;
        state_.lineStart = i;
        state_.statementStart = true;
        return t;
    }
    const auto toLineEnd = [&] {
        while (i < n && !IsLineEnd(text_[i]))
            ++i;
    };
    if (c == u'\'') {
        toLineEnd();
        state_.statementStart = true;
        return Make(TokenKind::Comment, begin, lineStart, line);
    }
    if (c == u'"') {
        ++i;
        for (;;) {
            // The line end is not taken, so it still comes as a token of its own after the broken
            // string.
            if (i >= n || IsLineEnd(text_[i]))
                return Make(TokenKind::BadString, begin, lineStart, line);
            if (text_[i] == u'"') {
                if (i + 1 < n && text_[i + 1] == u'"') {
                    i += 2;
                    continue;
                }
                ++i;
                return Make(TokenKind::String, begin, lineStart, line);
            }
            ++i;
        }
    }
    if (IsIdentStart(c)) {
        while (i < n && IsIdentPart(text_[i]))
            ++i;
        // Rem counts only as a whole word at a statement's start: Remark or x.Rem stays an
        // identifier.
        if (statementStart && i - begin == 3 && Is(text_.mid(begin, 3), "rem") &&
            (i >= n || IsBlank(text_[i]) || IsLineEnd(text_[i]))) {
            toLineEnd();
            state_.statementStart = true;
            return Make(TokenKind::Comment, begin, lineStart, line);
        }
        // "a&b" joins; only $ % ! # @ and a lone & before a blank are suffixes.
        if (i < n && IsTypeSuffix(text_[i]) &&
            (text_[i] != u'&' || i + 1 >= n || IsBlank(text_[i + 1])))
            ++i;
        return Make(TokenKind::Identifier, begin, lineStart, line);
    }
    if (IsDigit(c) || (c == u'.' && i + 1 < n && IsDigit(text_[i + 1]))) {
        while (i < n && IsDigit(text_[i]))
            ++i;
        if (i < n && text_[i] == u'.') {
            ++i;
            while (i < n && IsDigit(text_[i]))
                ++i;
        }
        if (i < n &&
            (text_[i] == u'e' || text_[i] == u'E' || text_[i] == u'd' || text_[i] == u'D')) {
            qsizetype k = i + 1;
            if (k < n && (text_[k] == u'+' || text_[k] == u'-'))
                ++k;
            // Without a digit the letter is no exponent: 1E+3 is one token, while 1Else gives the
            // number 1 and the identifier Else.
            if (k < n && IsDigit(text_[k])) {
                i = k;
                while (i < n && IsDigit(text_[i]))
                    ++i;
            }
        }
        if (i < n && IsTypeSuffix(text_[i]))
            ++i;
        return Make(TokenKind::Number, begin, lineStart, line);
    }
    // Without a hex digit after &H the ampersand stays a symbol: &Hi gives & and Hi.
    if (c == u'&' && i + 2 < n && (text_[i + 1] == u'h' || text_[i + 1] == u'H') &&
        IsHexDigit(text_[i + 2])) {
        i += 2;
        while (i < n && IsHexDigit(text_[i]))
            ++i;
        if (i < n && (text_[i] == u'&' || text_[i] == u'%'))
            ++i;
        return Make(TokenKind::Number, begin, lineStart, line);
    }
    if (c == u'&' && i + 2 < n && (text_[i + 1] == u'o' || text_[i + 1] == u'O') &&
        text_[i + 2] >= u'0' && text_[i + 2] <= u'7') {
        i += 2;
        while (i < n && text_[i] >= u'0' && text_[i] <= u'7')
            ++i;
        return Make(TokenKind::Number, begin, lineStart, line);
    }
    ++i;
    if (i < n) {
        const QChar d = text_[i];
        if ((c == u':' && d == u'=') || (c == u'<' && (d == u'>' || d == u'=')) ||
            (c == u'>' && d == u'='))
            ++i;
    }
    // A lone colon parts statements, so Rem may follow it; := is 2 units long and leaves the flag
    // off.
    if (c == u':')
        state_.statementStart = i - begin == 1;
    return Make(TokenKind::Symbol, begin, lineStart, line);
}

} // namespace vbread
