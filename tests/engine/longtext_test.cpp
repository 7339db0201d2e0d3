// A long message is measured and painted paragraph by paragraph; the figures
// and the pixels must be those of the whole text laid out at once, or the
// scrolled message would be cut short, overlap, or wrap elsewhere.
#include "engine/messagelabel.h"
#include "platform/longtext.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

struct LongTextCase {
    const char *name;
    const char *lines; // repeated until the text is long
};

const LongTextCase kCases[] = {
    {"ShortLogLines", "line 1 of the log\nline 22 of the log\nline 333 of the log\n"},
    {"ParagraphsThatWrap",
     "A paragraph of many plain words that is far wider than the box it is shown in, "
     "so that it wraps into several lines.\nshort\n"},
    {"EmptyLines", "one\n\n\ntwo\n"},
    {"OneWordLongerThanTheWidth",
     "Averyveryveryveryveryveryveryveryveryveryveryveryverylongword x\n"},
    {"Tabs", "col\tcol\tcol\nx\ty\n"},
    // Pairs the font kerns, in lines of every length around the width.
    {"KernedPairs",
     "AVAWAY To Ta We Yo LT\nAVAWAY To Ta We Yo LT AV Wa Te\n"
     "AVAWAY To Ta We Yo LT AV Wa Te Yv AT\nAVAWAY To Ta We Yo LT AV Wa Te Yv AT Fa\n"
     "AVAWAY To Ta We Yo LT AV Wa Te Yv AT Fa P. r, y.\n"},
    {"OtherScripts", "Ελληνικά γράμματα και λέξεις\nCafé naïve façade\n"},
};

QString LongText(const char *lines) {
    QString text;
    while (!platform::IsLongText(text))
        text += QString::fromUtf8(lines);
    text.chop(1); // no line feed at the end
    return text;
}

QFont MessageFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

constexpr int kWidth = 240;

class LongTextMeasure : public ::testing::TestWithParam<LongTextCase> {};

TEST_P(LongTextMeasure, HeightIsTheWholeTextsWrappedHeight) {
    const QString text = LongText(GetParam().lines);
    const QFont font = MessageFont();
    const QFontMetricsF fm(font);
    const qreal whole = fm.boundingRect(QRectF(0, 0, kWidth, 1e7), Qt::TextWordWrap, text).height();
    EXPECT_NEAR(platform::WrapLongText(font, text, kWidth).Height(), whole, 0.5);
}

TEST_P(LongTextMeasure, WidthIsTheWidestLine) {
    const QString text = LongText(GetParam().lines);
    const QFont font = MessageFont();
    const QFontMetricsF fm(font);
    qreal widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    EXPECT_NEAR(platform::LongTextWidth(font, text), widest, 0.5);
}

// Rendered at a scroll position far down the text, the label that paints by
// paragraphs shows the same pixels as a label that lays out all the text.
TEST_P(LongTextMeasure, PaintsThePixelsOfTheWholeText) {
    const QString text = LongText(GetParam().lines);
    QLabel whole;
    engine::MessageLabel byParagraphs(nullptr);
    int height = 0;
    for (QLabel *label : {&whole, static_cast<QLabel *>(&byParagraphs)}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setMargin(0);
        label->setFont(MessageFont());
        label->setText(text);
        height = int(platform::WrapLongText(label->font(), text, kWidth).Height()) + 1;
        label->resize(kWidth, height);
    }
    for (const int top : {0, height / 2, height - 300}) {
        const QRegion shown(0, top, kWidth, 300);
        QImage a(kWidth, 300, QImage::Format_ARGB32), b(kWidth, 300, QImage::Format_ARGB32);
        a.fill(Qt::white);
        b.fill(Qt::white);
        whole.render(&a, QPoint(), shown, QWidget::DrawChildren);
        byParagraphs.render(&b, QPoint(), shown, QWidget::DrawChildren);
        EXPECT_TRUE(a == b) << "at " << top << " of " << height;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, LongTextMeasure, ::testing::ValuesIn(kCases),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

} // namespace
