#pragma once
// A text too long to be laid out whole at every measure and paint (a log of
// tens of thousands of lines in a message): its paragraphs wrapped each on its
// own, so that a view lays out and paints only those it shows. Each paragraph
// wraps into the same lines as it does inside the whole text, and they stack
// as the lines of the whole text do (the font's leading between lines), so
// the measured height is the one the whole text would have.

#include <QFont>
#include <QList>
#include <QString>

class QPainter;
class QRect;
class QStyle;
class QPalette;

namespace platform {

// From this many characters on, a text is measured and painted by paragraphs.
inline constexpr qsizetype kLongTextChars = 16384;

inline bool IsLongText(const QString &text) {
    return text.size() >= kLongTextChars;
}

// The widest line of the text (LF, CR or CR LF ends a line) in pixels. A
// per-character estimate picks the lines that may be the widest, and only
// those are measured in full.
qreal LongTextWidth(const QFont &font, const QString &text);

// The paragraphs (LF-separated) of a text wrapped at a width, in lines.
class WrappedParagraphs {
  public:
    // Pixels from one line's top to the next.
    qreal LinePitch() const { return pitch_; }
    qreal LineHeight() const { return lineHeight_; }
    int LineCount() const { return firstLine_.isEmpty() ? 0 : firstLine_.last(); }
    // The height of the whole text: every line, the leading between them.
    qreal Height() const;
    // Paints the paragraphs that reach into `clip`, the text's top left at
    // `area`'s, each aligned in `area`'s width as a label aligns its text.
    void Paint(QPainter &painter, const QStyle &style, const QRect &area, const QRect &clip,
               int flags, const QPalette &palette, bool enabled, int role) const;

  private:
    friend const WrappedParagraphs &WrapLongText(const QFont &, const QString &, int);
    QString text_;
    QFont font_;
    int width_ = -1;
    qreal pitch_ = 0;
    qreal lineHeight_ = 0;
    // Per paragraph: where it starts in the text and the number of lines
    // before it; one entry more at the end (the text's length, all lines).
    QList<qsizetype> start_;
    QList<int> firstLine_;
};

// The text wrapped at `width` pixels in `font`: the last result is kept, so a
// measure and the paints that follow lay the text out once.
const WrappedParagraphs &WrapLongText(const QFont &font, const QString &text, int width);
// Lets go of the kept result (and the text it holds) once no view shows it.
void ForgetLongText();
// Hands the memory freed since a long text's copies went back to the system.
// The allocator keeps freed blocks below its mapping threshold (which rises
// as large blocks are freed) for reuse; after a long message that is tens of
// megabytes the process would otherwise hold until it ends.
void ReturnFreedMemory();

} // namespace platform
