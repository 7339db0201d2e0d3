// The message editor's rules in twips: placement, the button row, the font
// and the text handed back.
#include "dialogs/form3dmessageedit.h"
#include "testutil.h"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

// Checks the editor's layout, font and text rules as plain functions, with no dialog open.
// MessageEditorRect places the window from the field's position and KeepInsideScreen corrects that
// rectangle against a screen; MessageEditButtonRow lays out the buttons from the row and button
// sizes. MessageEditorFont and EditedMessageText take their inputs as arguments too, so the tests
// here need no set-up and can run in any order.
TEST(MessageEditorPlacement, BottomIs690BelowTheFieldAnd50FurtherRightAndWider) {
    // Field at left 1000, bottom 3000; width (+820 done) 5000; height 2500.
    EXPECT_EQ(MessageEditorRect(1000, 3000, 5000, 2500), QRect(1050, 1190, 5050, 2500));
    // The bottom is checked as y plus height because QRect::bottom() gives one less. Top 1190 plus
    // height 2500 is 3690, which is 690 below 3000.
    const QRect r = MessageEditorRect(1000, 3000, 5000, 2500);
    EXPECT_EQ(r.y() + r.height(), 3000 + 690);
    // 32-bit hand-over values: a field far right on a wide screen.
    EXPECT_EQ(MessageEditorRect(40000, 20000, 9000, 6000), QRect(40050, 14690, 9050, 6000));
}

struct ScreenCase {
    const char *what;
    QRect window;
    QRect expected;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the case by its
// description instead of its raw bytes.
void PrintTo(const ScreenCase &c, std::ostream *os) {
    *os << c.what;
}

class KeepInside : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(KeepInside, MovesTheEditorBackOntoTheScreen) {
    const QRect screen(0, 0, 12000, 9000);
    EXPECT_EQ(KeepInsideScreen(GetParam().window, screen), GetParam().expected) << GetParam().what;
}

// An editor that sticks out is moved by the overhang and keeps its size: 9000 + 5050 = 14050 is
// 2050 past 12000, so left becomes 6950. Only one larger than the screen is cut down, here from
// 20000 x 9500 to 12000 x 9000 at the corner.
INSTANTIATE_TEST_SUITE_P(
    Edges, KeepInside,
    ::testing::Values(
        ScreenCase{"inside", {1050, 1190, 5050, 2500}, {1050, 1190, 5050, 2500}},
        ScreenCase{"past the right", {9000, 1000, 5050, 2500}, {6950, 1000, 5050, 2500}},
        ScreenCase{"past the bottom", {100, 8000, 5050, 2500}, {100, 6500, 5050, 2500}},
        ScreenCase{"above the top", {100, -800, 5050, 2500}, {100, 0, 5050, 2500}},
        ScreenCase{"left of the screen", {-300, 100, 5050, 2500}, {0, 100, 5050, 2500}},
        ScreenCase{"larger than the screen", {-10, -10, 20000, 9500}, {0, 0, 12000, 9000}}),
    testutil::PrintedName());

TEST(MessageEditorPlacement, ScreenOffsetIsHonoured) {
    // A second screen to the right, with a panel at its top.
    const QRect screen(12000, 450, 12000, 8550);
    // The limits are the screen's own left and top, not zero: 11000 moves to 12000 and 0 moves to
    // 450, while the size stays.
    EXPECT_EQ(KeepInsideScreen({11000, 0, 5000, 2000}, screen), QRect(12000, 450, 5000, 2000));
}

TEST(MessageEditorButtons, DesignRowCentresOkAndSpacesTheOthersBy150) {
    const auto row = MessageEditButtonRow(5655, 495, 855, 330);
    // centre 2827.5 -> 2828 and half of 855 -> 428 (halves to even); top 82.5 -> 82.
    const int lefts[5] = {390, 1395, 2400, 3406, 4411};
    // OK starts at 2828 - 428 = 2400, and the buttons to its left step back by 855 + 150 = 1005.
    // Cancel is measured from the centre, 2828 + 428 + 150 = 3406, not from OK's edge, which would
    // give 3405; Help follows 1005 later.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(row[i], QRect(lefts[i], 82, 855, 330)) << i;
    }
    // Read left to right: Clear, Undo, OK, Cancel, Help.
    for (int i = 0; i + 1 < 5; ++i)
        EXPECT_LT(row[i].x(), row[i + 1].x());
}

TEST(MessageEditorButtons, EvenSizesRoundNothing) {
    const auto row = MessageEditButtonRow(6000, 500, 900, 300);
    // Centre 3000 less half of 900 is 2550, and (500 - 300) / 2 is 100.
    EXPECT_EQ(row[2], QRect(2550, 100, 900, 300));
    EXPECT_EQ(row[1].x(), 2550 - 900 - 150);
    EXPECT_EQ(row[0].x(), 2550 - 2 * (900 + 150));
    EXPECT_EQ(row[3].x(), 3000 + 450 + 150);
    // 3600 is Cancel's left edge from the line above.
    EXPECT_EQ(row[4].x(), 3600 + 900 + 150);
}

TEST(MessageEditorFontRule, EngineFontOverTheDesignFont) {
    QFont design(QStringLiteral("DejaVu Sans"), 10);
    struct Case {
        QString name;
        double size;
        bool notBold, italic;
        QString family;
        double points;
    };
    const Case cases[] = {
        {"", 0, false, false, "DejaVu Sans", 10}, // nothing set: the design font, bold
        {"DejaVu Serif", 14, true, true, "DejaVu Serif", 14},
        {"", 9.75, true, false, "DejaVu Sans", 9.75},
    };
    // Name and size fall back separately: an empty name keeps the design family even when a size
    // is given, as with 9.75, and size 0 keeps the design's 10 points. Weight and slant come from
    // the flags in each case.
    for (const Case &c : cases) {
        const QFont f = MessageEditorFont(design, c.name, c.size, c.notBold, c.italic);
        EXPECT_EQ(f.family(), c.family) << c.name.toStdString();
        EXPECT_DOUBLE_EQ(f.pointSizeF(), c.points);
        EXPECT_EQ(f.bold(), !c.notBold);
        EXPECT_EQ(f.italic(), c.italic);
    }
    // The original platform's names stand for ours.
    EXPECT_NE(MessageEditorFont(design, "MS Sans Serif", 8, false, false).family(),
              "MS Sans Serif");
}

TEST(MessageEditorText, LineBreaksGoBackInTheFormTheyCameIn) {
    struct Case {
        QString box, original, expected;
    };
    // The box holds \n, and the break found in the second string decides what is handed back:
    // \r\n, \n or \r. A second string without any break gives \r\n, and "||" is left in the text
    // as it stands.
    const Case cases[] = {
        {"a\nb", "a\r\nb", "a\r\nb"}, {"a\nb", "a\nb", "a\nb"},
        {"a\nb", "a\rb", "a\rb"},     {"one||two\nthree", "one||two", "one||two\r\nthree"},
        {"", "x\r\ny", ""},           {"a\nb\nc", "", "a\r\nb\r\nc"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EditedMessageText(c.box, c.original), c.expected) << c.box.toStdString();
}

} // namespace
