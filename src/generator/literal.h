#pragma once
// Turning texts into Visual Basic source that rebuilds them exactly.

#include <QString>
#include <QStringList>

// The longest source line Visual Basic's editor accepts, in characters
// (UTF-16 units) without the line end. Every line the converters below write
// stays within it: a longer text goes on in continuation lines (V = V & ...).
inline constexpr qsizetype kMaxSourceLine = 1023;

// Whether the character can stand as it is in a line of generated source:
// not a control character (the tab aside), a direction or other format mark,
// a line or paragraph separator (which editors take for a line end) or a
// surrogate on its own.
bool StandsInSource(char32_t c);

// The text made fit for a comment of generated source: every character that
// cannot stand in source, the tab included, becomes "?", and a surrogate on
// its own becomes U+FFFD, so the comment stays one line of valid text.
QString SourceCommentText(const QString &text);

// The line's text pieces and quote marks ("\""), alternating, starting and
// ending with a text piece (pieces may be empty): q quotes give 2q + 1 elements.
QStringList SplitAtQuotes(const QString &line);

// The assignment lines (each: tab, statement, lineEnd) that build `message`
// in `variable`. Line breaks become Chr$(13), double quotes Chr$(34) lines,
// other control characters below 32 Chr$(n) pieces and every other character
// that cannot stand in source (StandsInSource) ChrW$(n) pieces; a line that would pass
// kMaxSourceLine goes on in further `variable = variable & ...` lines.
QString ConvertMessageLiteral(const QString &message, const QString &variable,
                              const QString &lineEnd, const QString &quote, const QString &tab);
// The same lines appended to `out`, which grows at most once; and the room
// they can take (never less than what is appended), for a caller that builds
// a longer text around them in one buffer.
void AppendMessageLiteral(QString &out, const QString &message, const QString &variable,
                          const QString &lineEnd, const QString &quote, const QString &tab);
qsizetype MessageLiteralRoom(const QString &message, const QString &variable,
                             const QString &lineEnd, const QString &quote, const QString &tab);

// The assignment lines that build `title` in `variable`.
QString ConvertTitleLiteral(const QString &title, const QString &variable, const QString &lineEnd,
                            const QString &quote, const QString &tab);

// Any other text value (a caption, a font name, a file name, help data) as a
// Visual Basic string expression that compiles and evaluates to exactly the
// value: a quoted literal with embedded quotes doubled, what cannot stand in
// source joined in as Chr$(n) below 32 and ChrW$(n) above (e.g.
// "a""b" & Chr$(10) & "c" & ChrW$(8232)); "" for an empty value.
// The expression is one piece of text, whatever its length.
QString VbStringExpression(const QString &value, const QString &quote = QStringLiteral("\""));

// The lines that assign `value` to `variable`: `tab variable = <expression>`
// as VbStringExpression writes it, and when that line would pass
// kMaxSourceLine, continued in `tab variable = variable & <rest>` lines.
QString VbAssignmentLines(const QString &value, const QString &variable, const QString &lineEnd,
                          const QString &quote, const QString &tab);

// The texts the assignment lines of ConvertMessageLiteral and
// ConvertTitleLiteral evaluate to, which is what a pasted call shows: a
// message that needs pieces has each CR LF... run folded to one CR and its
// blank pieces (spaces only, between quotes or breaks) left out; a title loses
// its blank pieces between quotes. Forms of the design that do not go through
// Visual Basic literals start from these, so they show what pasted code shows.
QString MessageLiteralValue(const QString &message);
QString TitleLiteralValue(const QString &title);
