/*
 * Turns a font and a text into widths and heights in twips for layout code. Callers go through
 * Measurer(), which hands out the installed measurer or, without one, the screen's. The screen
 * measurer works in pixels, with Qt's font metrics or the long-text helpers, and converts to twips
 * as its last step. The fixed one ignores the font and multiplies character and line counts by its
 * two constants.
 */
#include "platform/textmetrics.h"

#include "platform/linebreaks.h"
#include "platform/longtext.h"
#include "platform/twips.h"
#include "platform/vbnum.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {
namespace {

// Measured values become whole twips as every computed position does: halves
// to the even number; absurd sizes saturate instead of overflowing.
int ToTwips(double twips) {
    const std::int64_t t = vb::Round(twips);
    // Clamped while still 64 bits wide, so the cast cannot overflow; a negative measure becomes 0.
    return static_cast<int>(std::clamp<std::int64_t>(t, 0, std::numeric_limits<int>::max()));
}

class ScreenTextMeasurer : public TextMeasurer {
  public:
    int TextWidth(const QFont &font, const QString &text) const override {
        if (IsLongText(text))
            return ToTwips(LongTextWidth(font, text) * TwipsPerPixelX());
        QFontMetricsF fm(font);
        qreal widest = 0;
        for (const QString &line : SplitLines(text))
            widest = std::max(widest, fm.horizontalAdvance(line));
        return ToTwips(widest * TwipsPerPixelX());
    }

    int TextHeight(const QFont &font, const QString &text) const override {
        QFontMetricsF fm(font);
        return ToTwips(fm.height() * SplitLines(text).size() * TwipsPerPixelY());
    }

    int WrappedTextHeight(const QFont &font, const QString &text, int widthTwips) const override {
        QFontMetricsF fm(font);
        const QString lines = ToLineFeeds(text);
        // At least one pixel, so a zero or negative width still gives a usable rectangle to wrap
        // in.
        qreal widthPx = std::max(1.0, double(widthTwips) / TwipsPerPixelX());
        if (IsLongText(lines)) {
            // Paragraph by paragraph, as the message's view paints it.
            const qreal h = WrapLongText(font, lines, int(std::ceil(widthPx))).Height();
            return ToTwips(std::max(h, fm.height()) * TwipsPerPixelY());
        }
        QRectF r = fm.boundingRect(QRectF(0, 0, widthPx, 1e7), Qt::TextWordWrap, lines);
        // Empty text still takes the height of one line.
        qreal h = std::max(r.height(), fm.height());
        return ToTwips(h * TwipsPerPixelY());
    }
};

const ScreenTextMeasurer screenMeasurer;
// Only the pointer is kept, so an installed measurer must outlive its use here.
const TextMeasurer *installed = nullptr;

} // namespace

const TextMeasurer &Measurer() {
    return installed ? *installed : screenMeasurer;
}

void SetMeasurer(const TextMeasurer *measurer) {
    installed = measurer;
}

int FixedTextMeasurer::TextWidth(const QFont &, const QString &text) const {
    qsizetype widest = 0;
    for (const QString &line : SplitLines(text))
        widest = std::max(widest, line.size());
    return static_cast<int>(widest) * charWidth_;
}

int FixedTextMeasurer::TextHeight(const QFont &, const QString &text) const {
    return static_cast<int>(SplitLines(text).size()) * lineHeight_;
}

int FixedTextMeasurer::WrappedTextHeight(const QFont &, const QString &text, int widthTwips) const {
    // Greedy word wrap, as a label does: a word that does not fit starts a new
    // line; a word longer than the whole width is broken wherever it must be.
    const qsizetype perLine = std::max<qsizetype>(1, widthTwips / std::max(1, charWidth_));
    int lines = 0;
    for (const QString &line : SplitLines(text)) {
        qsizetype used = 0;
        int count = 1;
        for (const QString &word : line.split(' ')) {
            qsizetype len = word.size();
            // The 1 is the space before the word, which the first word on a line does not need.
            qsizetype need = used == 0 ? len : used + 1 + len;
            if (need <= perLine) {
                used = need;
                continue;
            }
            if (used > 0)
                ++count;
            // With 10 characters per line, "abc" and then a 25-letter word: the word leaves the
            // first line (count 2), sheds 10 twice (count 4), and its last 5 letters start the
            // fourth line's used length.
            while (len > perLine) {
                len -= perLine;
                ++count;
            }
            used = len;
        }
        // An empty line splits into one empty word, which fits, so it still counts as 1.
        lines += count;
    }
    return lines * lineHeight_;
}

} // namespace platform
