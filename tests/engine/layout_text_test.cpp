// Line breaks, the message and button font rules, caption and minimum width.
#include "engine/layout.h"

#include <QFont>
#include <gtest/gtest.h>
#include <testutil.h>

namespace {
using namespace engine;

// The name becomes the suffix of the generated test's name, so it must be unique in the list and
// hold only letters, digits and underscores; GoogleTest rejects blanks or punctuation there.
struct BreakCase {
    const char *name;
    QString input;
    QString expected;
};

// Its cases register under the Messages/ prefix, so the plain TEST with the same suite name below
// can use another fixture class without a clash.
class LineBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaks, BecomeSingleCarriageReturns) {
    EXPECT_EQ(testutil::U8(NormaliseLineBreaks(GetParam().input)),
              testutil::U8(GetParam().expected));
}

// A CR takes in the LFs right behind it, and an LF with no CR before it counts by itself. In
// LfLfCr the two LFs come first and give one CR each, then the CR adds its own: three in all.
INSTANTIATE_TEST_SUITE_P(
    Messages, LineBreaks,
    ::testing::Values(BreakCase{"NoBreaks", "plain text", "plain text"}, BreakCase{"Empty", "", ""},
                      BreakCase{"CrLf", "one\r\ntwo\r\nthree", "one\rtwo\rthree"},
                      BreakCase{"Lf", "one\ntwo\nthree", "one\rtwo\rthree"},
                      BreakCase{"LoneCr", "one\rtwo", "one\rtwo"},
                      // An LF before a CR is a break of its own: an empty line between.
                      BreakCase{"LfCr", "one\n\rtwo", "one\r\rtwo"},
                      BreakCase{"CrLfCr", "one\r\n\rtwo", "one\r\rtwo"},
                      BreakCase{"TwoLf", "one\n\ntwo", "one\r\rtwo"},
                      BreakCase{"TwoCrLf", "one\r\n\r\ntwo", "one\r\rtwo"},
                      // LFs following a CR all merge into it.
                      BreakCase{"CrLfLf", "one\r\n\ntwo", "one\rtwo"},
                      // A run of LFs between two CRs merges into the first.
                      BreakCase{"CrLfLfCrLf", "one\r\n\n\r\ntwo", "one\r\rtwo"},
                      BreakCase{"LfLfCr", "one\n\n\rtwo", "one\r\r\rtwo"},
                      BreakCase{"Leading", "\r\nx", "\rx"}, BreakCase{"Trailing", "x\n", "x\r"},
                      BreakCase{"OnlyLf", "\n", "\r"}, BreakCase{"PlusKept", "+a\n+", "+a\r+"}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST(LineBreaks, CrLfAndLfGiveTheSameLines) {
    EXPECT_EQ(NormaliseLineBreaks("a\r\nb\r\nc"), NormaliseLineBreaks("a\nb\nc"));
}

// The design font starts as the opposite of what is expected, not bold but italic, so the test
// fails if either switch is applied only when True. The alignment 1 is the one passed in, kept
// because the settings name none.
TEST(MessageFont, DefaultsMakeTheDesignFontBoldAndKeepItsAlignment) {
    QFont design("Sans", 8);
    design.setBold(false);
    design.setItalic(true);
    const MessageFont mf = MessageFontFor(design, 1, MessageFontSettings{});
    EXPECT_TRUE(mf.font.bold()); // NotBold False means bold, always applied
    EXPECT_FALSE(mf.font.italic());
    EXPECT_EQ(mf.font.family(), design.family());
    EXPECT_EQ(mf.font.pointSizeF(), 8);
    EXPECT_EQ(mf.alignment, 1);
    EXPECT_EQ(mf.font3D, 0);
}

// Each setting differs from the design value, so none can pass by being ignored. 12.5 is exact in
// both float and double, which lets the size be compared without a tolerance.
TEST(MessageFont, SettingsOverrideEveryAttribute) {
    MessageFontSettings s;
    s.alignment = 2;
    s.fontName = "Serif";
    s.fontSize = 12.5f;
    s.fontNotBold = VbTrue;
    s.fontItalic = VbTrue;
    s.font3D = 3;
    const MessageFont mf = MessageFontFor(QFont("Sans", 8), 0, s);
    EXPECT_EQ(mf.alignment, 2);
    EXPECT_EQ(mf.font.family(), "Serif");
    EXPECT_DOUBLE_EQ(mf.font.pointSizeF(), 12.5);
    EXPECT_FALSE(mf.font.bold());
    EXPECT_TRUE(mf.font.italic());
    EXPECT_EQ(mf.font3D, 3);
}

// Unlike the message font, a button's bold survives a False NotBold: the switches only act when
// True.
TEST(ButtonFont, FalseSwitchesLeaveTheFontAlone) {
    QFont current("Sans", 8);
    current.setBold(true);
    ButtonFontSettings s;
    s.fontName = "   "; // blank: keeps the font name
    const ButtonFont bf = ButtonFontFor(current, s);
    EXPECT_EQ(bf.font, current);
    EXPECT_EQ(bf.font3D, 2);

    // The same settings object goes on, so the blank name has to be replaced too before the family
    // can change.
    s.fontNotBold = VbTrue;
    s.fontItalic = VbTrue;
    s.fontSize = 10;
    s.fontName = "Serif";
    const ButtonFont changed = ButtonFontFor(current, s);
    EXPECT_FALSE(changed.font.bold());
    EXPECT_TRUE(changed.font.italic());
    EXPECT_EQ(changed.font.pointSizeF(), 10);
    EXPECT_EQ(changed.font.family(), "Serif");
}

// No3D wins over any number, so 3 gives 0; otherwise 0 stands for the default style 2, and other
// numbers pass through.
TEST(ButtonFont, ThreeDStyle) {
    struct Case {
        VbInteger font3D;
        VbBoolean no3D;
        int expected;
    };
    for (const Case &c : {Case{0, VbFalse, 2}, Case{1, VbFalse, 1}, Case{4, VbFalse, 4},
                          Case{0, VbTrue, 0}, Case{3, VbTrue, 0}})
        EXPECT_EQ(ButtonFont3DFor(c.font3D, c.no3D), c.expected)
            << "Font3D " << c.font3D << " No3D " << c.no3D;
}

TEST(Caption, FallsBackToTheApplicationTitleThenTheExeName) {
    EXPECT_EQ(CaptionFor("Title", "App", "WENDREL"), "Title");
    EXPECT_EQ(CaptionFor("", "App", "WENDREL"), "App");
    EXPECT_EQ(CaptionFor("", "", "WENDREL"), "WENDREL");
}

// With 120 twips a character, 100 characters count as 78 and give 9360, the same as exactly 78 do,
// while 10 give 1200.
TEST(MinimumWidth, CountsAtMost78TitleCharacters) {
    EXPECT_EQ(MinimumWidthFor(QString(100, 'x'), 120, false), 78 * 120);
    EXPECT_EQ(MinimumWidthFor(QString(78, 'x'), 120, false), 78 * 120);
    EXPECT_EQ(MinimumWidthFor("Ten chars!", 120, false), 1200);
    EXPECT_EQ(MinimumWidthFor("", 120, false), 0);
    // Without a title bar the title does not widen the window.
    EXPECT_EQ(MinimumWidthFor(QString(100, 'x'), 120, true), 0);
}

} // namespace
