#include "platform/longtext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QRect>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <malloc.h>
#include <optional>
#include <vector>

namespace platform {
namespace {

// Characters that need no shaping beyond the font's kerning: Latin letters,
// digits and punctuation. A line of anything else (tabs, other scripts,
// combining marks, pairs of surrogates, a character the font lacks) is
// measured in full.
constexpr char16_t kSimpleEnd = 0x0250;

// The printable ASCII characters, the characters of most logs.
constexpr char16_t kAsciiFirst = 0x20;
constexpr char16_t kAsciiEnd = 0x7F;
constexpr int kAscii = kAsciiEnd - kAsciiFirst;

class Advances {
  public:
    explicit Advances(const QFont &font) : fm_(font), raw_(QRawFont::fromFont(font)) {}

    // The line's width from its glyphs' kerned advances (a tenth of the time
    // of a full measure, and the same figure for such a line), or nothing
    // when the line needs the full measure.
    std::optional<qreal> Quick(QStringView line) const {
        if (!raw_.isValid() || line.size() > std::numeric_limits<int>::max())
            return std::nullopt;
        bool ascii = true;
        for (const QChar c : line) {
            const char16_t u = c.unicode();
            if (u >= kSimpleEnd || u < 0x20 || (u >= 0x7F && u < 0xA0))
                return std::nullopt;
            ascii = ascii && u < kAsciiEnd;
        }
        if (ascii && AsciiTable())
            return AsciiWidth(line);
        // One buffer for every line: a log of many thousand lines is measured
        // without an allocation per line.
        const int n = int(line.size());
        if (glyphs_.size() < size_t(n)) {
            glyphs_.resize(size_t(n));
            advances_.resize(size_t(n));
        }
        int count = n;
        if (!raw_.glyphIndexesForChars(line.data(), n, glyphs_.data(), &count) || count != n)
            return std::nullopt;
        if (std::find(glyphs_.begin(), glyphs_.begin() + n, 0u) != glyphs_.begin() + n)
            return std::nullopt;
        if (!raw_.advancesForGlyphIndexes(glyphs_.data(), advances_.data(), n,
                                          QRawFont::KernedAdvances))
            return std::nullopt;
        qreal w = 0;
        for (int i = 0; i < n; ++i)
            w += advances_[size_t(i)].x();
        return w;
    }

    qreal Exact(QStringView line) const { return fm_.horizontalAdvance(line.toString()); }

  private:
    // The font kerns pair by pair: each glyph's advance is changed by the
    // glyph after it. So a line of printable ASCII has the same kerned width
    // from a table of the 95 advances and the 95 x 95 pair adjustments, which
    // is made once per measure of a long text (95 short queries of the font).
    // False when the font lacks one of the characters.
    bool AsciiTable() const {
        if (asciiState_ == Table::Unknown) {
            asciiState_ = Table::Missing;
            quint32 glyph[kAscii];
            QChar chars[kAscii];
            for (int c = 0; c < kAscii; ++c)
                chars[c] = QChar(char16_t(kAsciiFirst + c));
            int count = kAscii;
            QPointF plain[kAscii];
            if (!raw_.glyphIndexesForChars(chars, kAscii, glyph, &count) || count != kAscii ||
                std::find(glyph, glyph + kAscii, 0u) != glyph + kAscii ||
                !raw_.advancesForGlyphIndexes(glyph, plain, kAscii, QRawFont::SeparateAdvances))
                return false;
            asciiAdvance_.resize(kAscii);
            asciiKern_.resize(size_t(kAscii) * kAscii);
            // Glyph a before every glyph b in one query: a's advance at each
            // even place is changed by the b after it.
            quint32 pairs[2 * kAscii];
            QPointF kerned[2 * kAscii];
            for (int a = 0; a < kAscii; ++a) {
                asciiAdvance_[size_t(a)] = plain[a].x();
                for (int b = 0; b < kAscii; ++b) {
                    pairs[2 * b] = glyph[a];
                    pairs[2 * b + 1] = glyph[b];
                }
                if (!raw_.advancesForGlyphIndexes(pairs, kerned, 2 * kAscii,
                                                  QRawFont::KernedAdvances))
                    return false;
                for (int b = 0; b < kAscii; ++b)
                    asciiKern_[size_t(a) * kAscii + size_t(b)] = kerned[2 * b].x() - plain[a].x();
            }
            asciiState_ = Table::Made;
        }
        return asciiState_ == Table::Made;
    }

    qreal AsciiWidth(QStringView line) const {
        qreal w = 0;
        const qsizetype n = line.size();
        for (qsizetype i = 0; i < n; ++i) {
            const size_t c = size_t(line[i].unicode() - kAsciiFirst);
            w += asciiAdvance_[c];
            if (i + 1 < n)
                w += asciiKern_[c * kAscii + size_t(line[i + 1].unicode() - kAsciiFirst)];
        }
        return w;
    }

    QFontMetricsF fm_;
    QRawFont raw_;
    mutable std::vector<quint32> glyphs_;
    mutable std::vector<QPointF> advances_;
    enum class Table { Unknown, Made, Missing };
    mutable Table asciiState_ = Table::Unknown;
    mutable std::vector<qreal> asciiAdvance_;
    mutable std::vector<qreal> asciiKern_;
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

void ReturnFreedMemory() {
    malloc_trim(0);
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
    // Room for every paragraph at once: no list doubles and copies itself
    // on the way (a log of 300 000 lines would pass its size twice).
    const qsizetype paragraphs = text.count(u'\n') + 1;
    r.start_.reserve(paragraphs + 1);
    r.firstLine_.reserve(paragraphs + 1);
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
    last = std::move(r);
    return last;
}

} // namespace platform
