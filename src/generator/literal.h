#pragma once
// Turning texts into Visual Basic source that rebuilds them exactly.

#include <QString>
#include <QStringList>

// The longest source line Visual Basic's editor accepts, in characters
// (UTF-16 units) without the line end. Every line the converters below write
// stays within it: a longer text goes on in continuation lines (V = V & ...).
inline constexpr qsizetype kMaxSourceLine = 1023;

// The line's text pieces and quote marks ("\""), alternating, starting and
// ending with a text piece (pieces may be empty): q quotes give 2q + 1 elements.
QStringList SplitAtQuotes(const QString &line);

// The assignment lines (each: tab, statement, lineEnd) that build `message`
// in `variable`. Line breaks become Chr$(13), double quotes Chr$(34) lines,
// other control characters Chr$(n) pieces; a line that would pass
// kMaxSourceLine goes on in further `variable = variable & ...` lines.
QString ConvertMessageLiteral(const QString &message, const QString &variable,
                              const QString &lineEnd, const QString &quote, const QString &tab);

// The assignment lines that build `title` in `variable`.
QString ConvertTitleLiteral(const QString &title, const QString &variable, const QString &lineEnd,
                            const QString &quote, const QString &tab);

// Any other text value (a caption, a font name, a file name, help data) as a
// Visual Basic string expression that compiles and evaluates to exactly the
// value: a quoted literal with embedded quotes doubled, control characters
// joined in as Chr$(n) (e.g. "a""b" & Chr$(10) & "c"); "" for an empty value.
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
