// Window size, label and icon placement, and the 3D text panel, with fixed
// text metrics so every twip can be stated.
#include "engine/layout.h"
#include "platform/textmetrics.h"

#include <QFont>
#include <gtest/gtest.h>
#include <testutil.h>

namespace {
using namespace engine;

// Every character 100 twips wide; the line height is chosen per case.
MessageLayoutInput InputFor(const QString &message, int lineHeight, int iconSlot,
                            bool noButtons = false, int referenceWidth = 9600) {
    static const QFont font;
    auto measurer = std::make_shared<platform::FixedTextMeasurer>(100, lineHeight);
    MessageLayoutInput in;
    in.message = message;
    in.measuredWidth = measurer->TextWidth(font, message);
    in.lineHeight = lineHeight;
    in.wrappedHeight = [measurer, message](int w) {
        return measurer->WrappedTextHeight(font, message, w);
    };
    in.referenceWidth = referenceWidth;
    in.iconSlot = iconSlot;
    in.noButtons = noButtons;
    in.screenHeight = 7200;
    return in;
}

// Twelve four-letter words: 5900 twips on one line, two lines at 5760.
const QString kTwelveWords = "abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd abcd";

struct LayoutCase {
    const char *name;
    QString message;
    int lineHeight;
    int iconSlot;
    bool noButtons;
    int minimumWidth;
    // Expected, computed by hand.
    int width, height, labelWidth, labelHeight;
    double labelLeft, labelTop;
    QPoint icon;
};

class MessageLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MessageLayoutTable, SizesAndPlacesAsComputedByHand) {
    const LayoutCase &c = GetParam();
    MessageLayoutInput in = InputFor(c.message, c.lineHeight, c.iconSlot, c.noButtons);
    in.minimumWidth = c.minimumWidth;
    const MessageLayout r = LayOutMessage(in);
    EXPECT_EQ(r.width, c.width);
    EXPECT_EQ(r.height, c.height);
    EXPECT_EQ(r.innerWidth, c.width);
    EXPECT_EQ(r.innerHeight, c.height);
    EXPECT_EQ(r.labelWidth, c.labelWidth);
    EXPECT_EQ(r.labelHeight, c.labelHeight);
    EXPECT_DOUBLE_EQ(r.labelLeft, c.labelLeft);
    EXPECT_DOUBLE_EQ(r.labelTop, c.labelTop);
    EXPECT_EQ(r.hasIcon, c.iconSlot != 0);
    if (c.iconSlot != 0) {
        EXPECT_EQ(r.iconPos, c.icon);
    }
    EXPECT_FALSE(r.scroll);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, MessageLayoutTable,
    ::testing::Values(
        // Short message: the minimum 5000 x 2000; label top 622.5 is kept as a
        // fraction; the icon's y rounds 722.5 to 722 (half to even).
        LayoutCase{"ShortWithIcon", "Hello", 200, 16, false, 0, 5000, 2000, 500, 200, 2250, 622.5,
                   QPoint(885, 482)},
        // Wrapped at 5760 (60 % of VGA's 9600) into two lines: label width + 2020
        // wide, label height + 1555 high.
        LayoutCase{"WrappedWithIcon", kTwelveWords, 300, 32, false, 0, 7780, 2155, 5760, 600, 1010,
                   500, QPoint(265, 560)},
        // Without an icon the side margins are 500: label width + 1100.
        LayoutCase{"WrappedNoIcon", kTwelveWords, 300, 0, false, 0, 6860, 2155, 5760, 600, 550, 500,
                   QPoint()},
        // Tall label, buttons: 1200 + 1555.
        LayoutCase{"TallWithButtons", kTwelveWords, 600, 64, false, 0, 7780, 2755, 5760, 1200, 1010,
                   500, QPoint(265, 860)},
        // The same without buttons: 355 twips less high, label centred 50 higher.
        LayoutCase{"TallNoButtons", kTwelveWords, 600, 64, true, 0, 7780, 2400, 5760, 1200, 1010,
                   550, QPoint(265, 910)},
        // The empty message still gets one line's height and the minimum size.
        LayoutCase{"Empty", "", 200, 0, false, 0, 5000, 2000, 0, 200, 2500, 622.5, QPoint()},
        // A title wider than the minimum widens the window.
        LayoutCase{"TitleMinimum", "Hello", 200, 0, false, 7800, 7800, 2000, 500, 200, 3650, 622.5,
                   QPoint()},
        // Without buttons the icon follows the label's middle too.
        LayoutCase{"IconNoButtons", "Hi", 100, 48, true, 0, 5000, 2000, 200, 100, 2400, 900,
                   QPoint(960, 710)}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST(IconPlacement, CentresInTheLeftMarginAndNeverGoesAbove120) {
    EXPECT_EQ(PlaceIcon(2250, 622.5, 200, 480, 480), QPoint(885, 482));
    EXPECT_EQ(PlaceIcon(100, 0, 100, 480, 480), QPoint(-190, 120));
    // Halves go to the even number, not down: 723.5 -> 724, then 484; 885.5 -> 886.
    EXPECT_EQ(PlaceIcon(2251, 623.5, 200, 480, 480), QPoint(886, 484));
}

TEST(MessageLayout, VgaSizingWrapsAt5760WhateverTheScreen) {
    const int wideScreen = 19200; // 1280 pixels at 15 twips per pixel
    const MessageLayout vga =
        LayOutMessage(InputFor(kTwelveWords, 200, 0, false, ReferenceWidth(true, wideScreen)));
    EXPECT_EQ(vga.labelWidth, 5760);
    EXPECT_EQ(vga.labelHeight, 400);
    const MessageLayout screen =
        LayOutMessage(InputFor(kTwelveWords, 200, 0, false, ReferenceWidth(false, wideScreen)));
    EXPECT_EQ(screen.labelWidth, 5900); // 60 % of 19200 is 11520: no wrap
    EXPECT_EQ(screen.labelHeight, 200);
    EXPECT_EQ(MessageWidthFor(12000, 19200), 11520);
    EXPECT_EQ(MessageWidthFor(5760, 9600), 5760);
}

TEST(MessageLayout, TallerThanTheScreenScrollsAndKeepsTheButtonsOnScreen) {
    QStringList lines;
    for (int i = 0; i < 100; ++i)
        lines << "line";
    MessageLayoutInput in = InputFor(lines.join(QChar(13)), 200, 16);
    const MessageLayout r = LayOutMessage(in);
    EXPECT_TRUE(r.scroll);
    EXPECT_EQ(r.textHeight, 20000);
    EXPECT_EQ(r.height, 7200);
    EXPECT_EQ(r.labelHeight, 7200 - 1555);
    EXPECT_DOUBLE_EQ(r.labelTop, 500);
    const ButtonPlacement b = PlaceButtons({r.innerWidth, r.innerHeight, kButtonHeight, 1});
    EXPECT_LE(b.top + kButtonHeight, 7200);
    // Everything else stays as for any message: the width rule is unchanged.
    EXPECT_EQ(r.width, 5000);

    in.screenHeight = 0; // uncapped: the old arithmetic
    EXPECT_EQ(LayOutMessage(in).height, 20000 + 1555);
}

TEST(MessageLayout, InnerSizeIsTheOuterSizeLessTheFrame) {
    MessageLayoutInput in = InputFor("Hello", 200, 0);
    in.frameWidth = 10;
    in.frameHeight = 300;
    const MessageLayout r = LayOutMessage(in);
    EXPECT_EQ(r.width, 5000);
    EXPECT_EQ(r.innerWidth, 4990);
    EXPECT_EQ(r.innerHeight, 1700);
    EXPECT_DOUBLE_EQ(r.labelLeft, (4990 - 500) / 2.0);
    EXPECT_DOUBLE_EQ(r.labelTop, (1700 - 555 - 200) / 2.0);
}

TEST(Panel3D, TooLongMessageWarnsWithTheExactTextAndKeepsTheLabel) {
    const Panel3DDecision d = ShowTextIn3D(QString(300, 'm'), 2, 0);
    EXPECT_TRUE(d.warn);
    EXPECT_FALSE(d.showPanel);
    EXPECT_EQ(testutil::U8(d.warningText),
              "The 300 character Message is too long to display using a 3D Font by 44 characters, "
              "and would be truncated by 256 characters.  This a ThreeD.Vbx SSPanel restriction.");
    EXPECT_EQ(testutil::U8(d.warningTitle),
              "Can't display entire Message - Will use a non-3D Font");
    EXPECT_EQ(d.warningIcon, 48);
}

TEST(Panel3D, FittingMessageGoesToThePanelWithMiddleAlignment) {
    for (auto [alignment, panel] : {std::pair{0, 1}, std::pair{1, 4}, std::pair{2, 7}}) {
        const Panel3DDecision d = ShowTextIn3D(QString(256, 'm'), 4, alignment);
        EXPECT_FALSE(d.warn);
        EXPECT_TRUE(d.showPanel);
        EXPECT_EQ(d.panelCaption.size(), 256);
        EXPECT_EQ(d.panelAlignment, panel) << "alignment " << alignment;
    }
    const Panel3DDecision plain = ShowTextIn3D(QString(300, 'm'), 0, 0);
    EXPECT_FALSE(plain.warn);
    EXPECT_FALSE(plain.showPanel);
}

TEST(FatalMessage, TextAndTitle) {
    EXPECT_EQ(testutil::U8(MeasureFailureText(70000)),
              "The message is 70000 characters long.  Can't handle it.  Will End.");
    EXPECT_EQ(testutil::U8(ErrorTitle(6, "Overflow")), " 6 - Overflow");
}

} // namespace
