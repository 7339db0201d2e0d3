#pragma once
// The tokens of Visual Basic source, read one at a time from the whole text.
//
// The lexer keeps only a cursor, so a 10 MB module costs no token list, and a
// caller that tries one reading and falls back to another saves and restores
// the cursor. Line continuations (" _" at a line's end) are skipped as blanks;
// a line end that is not continued is a token of its own, as is a comment.
// Positions are 1-based lines and columns (UTF-16 units) of the whole text.

#include <QString>
#include <QStringView>

namespace vbread {

struct SourcePos {
    int line = 1;
    int column = 1;
};

// Where the reading of a call stopped, and what stood there.
struct ReadError {
    SourcePos pos;
    QString found; // what stood there and why it stops the reading
};

enum class TokenKind {
    End,        // the end of the text
    LineEnd,    // CR LF, CR or LF that is not continued
    Comment,    // ' ... or Rem ... up to the line end (not included)
    Identifier, // letters, digits, _; a type suffix ($ % & ! # @) included
    Number,     // 12, 1.5, 1E+3, &H1F, &O17, with an optional type suffix
    String,     // "..." with doubled quotes inside
    BadString,  // a string the line end or the text's end cut short
    Symbol,     // one operator or punctuation: ( ) , : := & + - = < > <> ...
};

struct Token {
    TokenKind kind = TokenKind::End;
    qsizetype begin = 0; // offset in the text
    qsizetype end = 0;   // offset after the token
    SourcePos pos;
};

class Lexer {
  public:
    explicit Lexer(QStringView text) : text_(text) {}

    struct State {
        qsizetype at = 0;
        int line = 1;
        qsizetype lineStart = 0;
        bool statementStart = true; // for Rem, which is a comment only there
    };

    // The next token; End again and again at the end.
    Token Next();
    // The next token without taking it.
    Token Peek();

    State Save() const { return state_; }
    void Restore(const State &state) { state_ = state; }
    QStringView Text() const { return text_; }
    QStringView TextOf(const Token &t) const { return text_.mid(t.begin, t.end - t.begin); }
    // Where the cursor stands now.
    SourcePos Here() const;

  private:
    void SkipBlanks();
    Token Make(TokenKind kind, qsizetype begin, qsizetype lineStart, int line);

    QStringView text_;
    State state_;
};

// The value of a String token's text (quotes off, doubled quotes single).
QString StringValue(QStringView tokenText);

// Letter-case-blind comparison of a token's text with an ASCII word.
bool Is(QStringView tokenText, const char *word);

} // namespace vbread
