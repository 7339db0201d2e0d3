#include "platform/longtext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QRect>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {
namespace {

// Characters that need no shaping beyond the font's kerning: Latin letters,
// digits and punctuation. A line of anything else (tabs, other scripts,
// combining marks, pairs of surrogates, a character the font lacks) is
// measured in full.
constexpr char16_t kSimpleEnd = 0x0250;

class Advances {
  public:
    explicit Advances(const QFont &font) : fm_(font), raw_(QRawFont::fromFont(font)) {}

    // The line's width from its glyphs' kerned advances (a tenth of the time
    // of a full measure, and the same figure for such a line), or nothing
    // when the line needs the full measure.
    std::optional<qreal> Quick(QStringView line) const {
        if (!raw_.isValid())
            return std::nullopt;
        for (const QChar c : line) {
            const char16_t u = c.unicode();
            if (u >= kSimpleEnd || u < 0x20 || (u >= 0x7F && u < 0xA0))
                return std::nullopt;
        }
        const QList<quint32> glyphs = raw_.glyphIndexesForString(line.toString());
        if (glyphs.contains(0u))
            return std::nullopt;
        qreal w = 0;
        for (const QPointF &advance :
             raw_.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances))
            w += advance.x();
        return w;
    }

    qreal Exact(QStringView line) const { return fm_.horizontalAdvance(line.toString()); }

  private:
    QFontMetricsF fm_;
    QRawFont raw_;
};

// Rounding of the quick figure: a line this close to the width is measured
// in full before it is taken to fit.
constexpr qreal kQuickMargin = 1.0;

template <typename Each> void ForEachLine(const QString &text, Each each) {
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i <= n; ++i) {
        if (i == n || text[i] == u'\n' || text[i] == u'\r') {
            each(start, i - start);
            if (i + 1 < n && text[i] == u'\r' && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
}

int WrappedLines(const QFont &font, QStringView paragraph, qreal width) {
    QTextLayout layout(paragraph.toString(), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return std::max(1, lines);
}

} // namespace

qreal LongTextWidth(const QFont &font, const QString &text) {
    const Advances advances(font);
    struct Line {
        qsizetype start, length;
        qreal estimate;
    };
    // Lines the quick figure cannot take are measured in full; of the others,
    // the widest by the quick figure, in full too.
    constexpr qsizetype kMeasured = 64;
    QList<Line> estimated;
    qreal widest = 0;
    ForEachLine(text, [&](qsizetype start, qsizetype length) {
        const QStringView line = QStringView(text).mid(start, length);
        if (const auto e = advances.Quick(line))
            estimated.append({start, length, *e});
        else
            widest = std::max(widest, advances.Exact(line));
    });
    const auto byEstimate = [](const Line &a, const Line &b) { return a.estimate > b.estimate; };
    const qsizetype measured = std::min(kMeasured, estimated.size());
    std::partial_sort(estimated.begin(), estimated.begin() + measured, estimated.end(), byEstimate);
    for (qsizetype i = 0; i < measured; ++i)
        widest = std::max(
            widest, advances.Exact(QStringView(text).mid(estimated[i].start, estimated[i].length)));
    return widest;
}

qreal WrappedParagraphs::Height() const {
    const int lines = LineCount();
    return lines == 0 ? 0 : lines * pitch_ - (pitch_ - lineHeight_);
}

void WrappedParagraphs::Paint(QPainter &painter, const QStyle &style, const QRect &area,
                              const QRect &clip, int flags, const QPalette &palette, bool enabled,
                              int role) const {
    if (LineCount() == 0 || pitch_ <= 0)
        return;
    // The first paragraph whose lines reach the clip's top.
    const int topLine = std::max(0, int(std::floor((clip.top() - area.top()) / pitch_)));
    auto it = std::upper_bound(firstLine_.begin(), firstLine_.end() - 1, topLine);
    qsizetype p = std::max<qsizetype>(0, (it - firstLine_.begin()) - 1);
    const qsizetype paragraphs = start_.size() - 1;
    for (; p < paragraphs; ++p) {
        const qreal top = area.top() + firstLine_[p] * pitch_;
        if (top > clip.bottom())
            break;
        const int lines = firstLine_[p + 1] - firstLine_[p];
        const int height = int(std::ceil(lines * pitch_));
        const qsizetype from = start_[p];
        const qsizetype length = start_[p + 1] - from - 1; // without its line feed
        style.drawItemText(&painter, QRect(area.left(), int(std::floor(top)), area.width(), height),
                           flags, palette, enabled, text_.mid(from, std::max<qsizetype>(0, length)),
                           QPalette::ColorRole(role));
    }
}

namespace {
WrappedParagraphs &Kept() {
    static WrappedParagraphs kept;
    return kept;
}
} // namespace

void ForgetLongText() {
    Kept() = WrappedParagraphs();
}

const WrappedParagraphs &WrapLongText(const QFont &font, const QString &text, int width) {
    WrappedParagraphs &last = Kept();
    // A view a few pixels wider than the width the text was measured at (the
    // slack a label keeps for its last word) shows the measured lines: they
    // all fit, and the text is not laid out a second time.
    constexpr int kWiderBy = 8;
    if (width >= last.width_ && width <= last.width_ + kWiderBy && last.font_ == font &&
        last.text_.size() == text.size() &&
        (last.text_.constData() == text.constData() || last.text_ == text))
        return last;
    WrappedParagraphs r;
    r.text_ = text;
    r.font_ = font;
    r.width_ = width;
    const QFontMetricsF fm(font);
    // A line's height and the step to the next as the whole text's layout
    // has them (its lines' heights are rounded, the font's figures are not).
    const QRectF room(0, 0, 1e6, 1e6);
    r.lineHeight_ = fm.boundingRect(room, Qt::TextWordWrap, QStringLiteral("x")).height();
    r.pitch_ =
        fm.boundingRect(room, Qt::TextWordWrap, QStringLiteral("x\nx")).height() - r.lineHeight_;
    const Advances advances(font);
    int lines = 0;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && text[i] != u'\n')
            continue;
        const QStringView paragraph = QStringView(text).mid(start, i - start);
        r.start_.append(start);
        r.firstLine_.append(lines);
        const auto quick = advances.Quick(paragraph);
        const bool fits =
            (quick && *quick <= width - kQuickMargin) || advances.Exact(paragraph) <= width;
        lines += fits ? 1 : WrappedLines(font, paragraph, width);
        start = i + 1;
    }
    r.start_.append(n + 1);
    r.firstLine_.append(lines);
    r.start_.squeeze();
    r.firstLine_.squeeze();
    last = std::move(r);
    return last;
}

} // namespace platform
