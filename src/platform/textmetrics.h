#pragma once
// Text measurement in a font, in twips. Layout code measures only through this
// interface, so tests can install fixed metrics and state exact numbers.

#include <QFont>
#include <QString>

namespace platform {

class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // Width of the text's widest line, twips.
    virtual int TextWidth(const QFont &font, const QString &text) const = 0;
    // Height of the text: one line height per line (CR, LF or CR LF ends a line).
    virtual int TextHeight(const QFont &font, const QString &text) const = 0;
    // Height of the text wrapped at the given width, twips (word wrap of a label).
    virtual int WrappedTextHeight(const QFont &font, const QString &text, int widthTwips) const = 0;
};

// The measurer in force: the screen's font metrics unless a test installed one.
const TextMeasurer &Measurer();
// Installs a measurer (not owned); nullptr restores the screen's metrics.
void SetMeasurer(const TextMeasurer *measurer);

// Fixed metrics for tests: every character is charWidth wide, every line lineHeight high.
class FixedTextMeasurer : public TextMeasurer {
  public:
    FixedTextMeasurer(int charWidth, int lineHeight)
        : charWidth_(charWidth), lineHeight_(lineHeight) {}
    int TextWidth(const QFont &font, const QString &text) const override;
    int TextHeight(const QFont &font, const QString &text) const override;
    int WrappedTextHeight(const QFont &font, const QString &text, int widthTwips) const override;

  private:
    int charWidth_;
    int lineHeight_;
};

} // namespace platform
