/*
 * Splits a line of Visual Basic into coloured pieces and applies them to the preview's document.
 * Qt calls highlightBlock for a block of text, ScanVbLine reads it once from left to right, and
 * each token's kind picks a format from the table the constructor filled. Tokens do not overlap,
 * and text that needs no colour, such as ordinary names and operators, yields none. No state is
 * kept between lines.
 */
#include "wizard/previewhighlighter.h"

#include <QColor>
#include <QFont>
#include <QSet>

namespace {

// The words of the language the generated source and typical code around it use.
const QSet<QString> &Keywords() {
    // Built on the first call and shared afterwards. Entries must be lower case, because the
    // scanner lowers a word before looking it up. Rem is absent since the scanner turns it into a
    // comment before the lookup.
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const char *w :
             {"and",     "as",       "boolean",  "byval",    "byref",  "call",     "case",
              "const",   "currency", "declare",  "dim",      "do",     "double",   "each",
              "else",    "elseif",   "end",      "eqv",      "erase",  "error",    "exit",
              "false",   "for",      "function", "global",   "gosub",  "goto",     "if",
              "imp",     "in",       "integer",  "is",       "let",    "lib",      "like",
              "long",    "loop",     "me",       "mod",      "new",    "next",     "not",
              "nothing", "on",       "option",   "optional", "or",     "preserve", "private",
              "public",  "redim",    "resume",   "return",   "select", "set",      "single",
              "static",  "step",     "stop",     "string",   "sub",    "then",     "to",
              "true",    "type",     "until",    "variant",  "wend",   "while",    "with",
              "xor"})
            set.insert(QString::fromLatin1(w));
        return set;
    }();
    return words;
}

// Digits are left out here but allowed by IsWordChar, so the 1 in x1 belongs to the name while a
// leading digit starts a number.
bool IsWordStart(QChar c) {
    return c.isLetter() || c == u'_';
}
bool IsWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}
// The type characters a name or number may end with.
bool IsTypeChar(QChar c) {
    return c == u'$' || c == u'%' || c == u'&' || c == u'!' || c == u'#' || c == u'@';
}
bool IsHexDigit(QChar c) {
    return c.isDigit() || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

} // namespace

QList<VbToken> ScanVbLine(const QString &line) {
    QList<VbToken> tokens;
    const int n = int(line.size());
    int i = 0;
    // Every branch either moves i forward or leaves the loop, which is what guarantees an end; a
    // new branch must do the same.
    while (i < n) {
        const QChar c = line[i];
        if (c == u'"') {
            int j = i + 1;
            while (j < n) {
                if (line[j] == u'"') {
                    // A doubled quote is skipped as a pair, so it does not close the literal. In
                    // "a""b" the pair at 2 and 3 moves j to 4, the quote at 5 closes, and the
                    // token has length 6. A literal left open runs to the end of the line.
                    if (j + 1 < n && line[j + 1] == u'"') {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            tokens.append({VbTokenKind::String, i, j - i});
            i = j;
        } else if (c == u'\'') {
            // An apostrophe inside a string does not get here, because the string branch has
            // already consumed it.
            tokens.append({VbTokenKind::Comment, i, n - i});
            break;
        } else if (IsWordStart(c)) {
            int j = i + 1;
            while (j < n && IsWordChar(line[j]))
                ++j;
            const QString word = line.mid(i, j - i).toLower();
            // Tested before the keywords, and only when a blank or the end of the line follows, so
            // Rem$ is read as a name.
            if (word == u"rem" && (j == n || line[j].isSpace())) {
                tokens.append({VbTokenKind::Comment, i, n - i});
                break;
            }
            // The suffix decides before the lookup: Error$ stays plain though "error" is in the
            // set. Consuming the suffix also stops the & of Count& from being read as the start of
            // a hexadecimal number.
            if (j < n && IsTypeChar(line[j]))
                ++j; // Chr$ and the like are names, not keywords
            else if (Keywords().contains(word))
                tokens.append({VbTokenKind::Keyword, i, j - i});
            i = j;
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && line[i + 1].isDigit())) {
            // A leading point counts only before a digit, so .5 is a number while the point in
            // Form.Name is passed over.
            int j = i;
            while (j < n && (line[j].isDigit() || line[j] == u'.'))
                ++j;
            // The e joins the number only if a digit, or a sign and a digit, follows; in 2e it is
            // left to be read as a word.
            if (j < n && (line[j] == u'e' || line[j] == u'E') && j + 1 < n &&
                (line[j + 1].isDigit() || ((line[j + 1] == u'-' || line[j + 1] == u'+') &&
                                           j + 2 < n && line[j + 2].isDigit()))) {
                // Skips the e and the character after it, sign or first digit, both already
                // checked to exist. In 1E-5 j goes from 1 to 3 and the loop ends at 4.
                j += 2;
                while (j < n && line[j].isDigit())
                    ++j;
            }
            if (j < n && IsTypeChar(line[j]))
                ++j;
            tokens.append({VbTokenKind::Number, i, j - i});
            i = j;
        } else if (c == u'&' && i + 2 < n &&
                   (line[i + 1] == u'H' || line[i + 1] == u'h' || line[i + 1] == u'O' ||
                    line[i + 1] == u'o') &&
                   IsHexDigit(line[i + 2])) {
            // The prefix picks the digits accepted, 0 to 7 for octal. In &HFF& the digits end at 4
            // and the closing type character makes the length 5.
            const bool hex = line[i + 1] == u'H' || line[i + 1] == u'h';
            int j = i + 2;
            while (j < n && (hex ? IsHexDigit(line[j]) : (line[j] >= u'0' && line[j] <= u'7')))
                ++j;
            if (j < n && IsTypeChar(line[j]))
                ++j;
            tokens.append({VbTokenKind::Number, i, j - i});
            i = j;
        } else {
            // Blanks, operators and a lone & are stepped over without a token.
            ++i;
        }
    }
    return tokens;
}

// The formats are set only here, so a highlighter keeps the colours of the background it was built
// with.
VbHighlighter::VbHighlighter(QTextDocument *document, const QColor &background)
    : QSyntaxHighlighter(document) {
    // The preview follows the desktop's palette; its colours are chosen for the
    // lightness of the background they are read on.
    const bool dark = background.lightnessF() < 0.5;
    // The kind's numeric value is the index into formats_, so a new VbTokenKind needs both a
    // larger array and a format here.
    formats_[int(VbTokenKind::Keyword)].setForeground(dark ? QColor(130, 170, 255)
                                                           : QColor(0, 0, 160));
    formats_[int(VbTokenKind::Keyword)].setFontWeight(QFont::Bold);
    formats_[int(VbTokenKind::String)].setForeground(dark ? QColor(255, 160, 130)
                                                          : QColor(128, 0, 0));
    formats_[int(VbTokenKind::Comment)].setForeground(dark ? QColor(120, 210, 120)
                                                           : QColor(0, 112, 0));
    formats_[int(VbTokenKind::Comment)].setFontItalic(true);
    formats_[int(VbTokenKind::Number)].setForeground(dark ? QColor(230, 150, 230)
                                                          : QColor(128, 0, 128));
}

QTextCharFormat VbHighlighter::Format(VbTokenKind kind) const {
    // Hands out a copy of the format highlightBlock uses, so changing it does not alter the
    // colouring.
    return formats_[int(kind)];
}

void VbHighlighter::highlightBlock(const QString &text) {
    // Token positions count from the start of the block, as setFormat expects, so they pass
    // through unchanged.
    for (const VbToken &t : ScanVbLine(text))
        setFormat(t.start, t.length, formats_[int(t.kind)]);
}
