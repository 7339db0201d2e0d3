// The captions dialog's rules without a window: the layout in twips, the
// bevel-width menu's checks, and which settings OK writes back.
#include "dialogs/form3dcaptions.h"
#include "engine_settings.h"
#include "testutil.h"

#include <gtest/gtest.h>

namespace {

TEST(CaptionsLayoutTest, TheDesignSizeGivesTheseTwips) {
    const CaptionsLayout l = LayOutCaptions(kCaptionsClientWidth, kCaptionsClientHeight);
    EXPECT_EQ(l.centre, 2790);
    EXPECT_EQ(l.heading, QRect(0, 0, 5580, 420));
    EXPECT_EQ(l.commands, QRect(0, 4545, 5580, 1095));
    EXPECT_EQ(l.font3D, QRect(0, 3930, 5580, 615));
    EXPECT_EQ(l.whichCommand, QRect(0, 420, 5580, 3510));
    // Default, OK | Cancel, Help around the centre, 350 apart; the font
    // command spans the row, 12 twips above its design top.
    EXPECT_EQ(l.commandForForm[0], QRect(265, 600, 1000, 375));
    EXPECT_EQ(l.commandForForm[1], QRect(1615, 600, 1000, 375));
    EXPECT_EQ(l.commandForForm[2], QRect(2965, 600, 1000, 375));
    EXPECT_EQ(l.commandForForm[3], QRect(4315, 600, 1000, 375));
    EXPECT_EQ(l.selectFont, QRect(265, 108, 5050, 375));
    // Rows 475 apart; the buttons (1095 x 1.2 wide) centred on the row, where
    // (450 - 375) / 2 = 37.5 rounds to the even 38.
    for (int i = 0; i < kCaptionRows; ++i) {
        const int top = 80 + 475 * i;
        EXPECT_EQ(l.textPanel[i], QRect(3040, top, 2290, 450)) << "row " << i;
        EXPECT_EQ(l.leftButton[i], QRect(150, top + 38, 1314, 375)) << "row " << i;
        EXPECT_EQ(l.rightButton[i], QRect(1576, top + 38, 1314, 375)) << "row " << i;
    }
    // Every row fits inside its panel, and the columns do not overlap.
    EXPECT_LE(l.textPanel[6].bottom(), l.whichCommand.height());
    EXPECT_LT(l.leftButton[0].right(), l.rightButton[0].left());
    EXPECT_LT(l.rightButton[0].right(), l.textPanel[0].left());
}

TEST(CaptionsLayoutTest, HeadingsAreCentredOverTheirColumnRoundingHalvesToEven) {
    EXPECT_EQ(HeadingLeft(150, 1314, 600), 507);
    EXPECT_EQ(HeadingLeft(1576, 1314, 915), 1776); // 1775.5
    EXPECT_EQ(HeadingLeft(1576, 1314, 913), 1776); // 1776.5
    EXPECT_EQ(HeadingLeft(3040, 2290, 2400), 2985);
}

struct BevelCase {
    int working;
    bool defaultChecked;
    int numberChecked; // -1: none
    int effective;
};

void PrintTo(const BevelCase &c, std::ostream *os) {
    *os << "working " << c.working;
}

class BevelMenuTest : public ::testing::TestWithParam<BevelCase> {};

TEST_P(BevelMenuTest, CheckedItemAndEffectiveWidth) {
    const BevelCase &c = GetParam();
    const BevelMenuChecks checks = BevelMenuAtLoad(c.working, QRV_DefaultBevelWidth);
    EXPECT_EQ(checks.defaultChecked, c.defaultChecked);
    for (int i = 0; i < kBevelItems; ++i)
        EXPECT_EQ(checks.number[i], i == c.numberChecked) << "item " << i;
    EXPECT_EQ(EffectiveBevelWidth(c.working), c.effective);
}

INSTANTIATE_TEST_SUITE_P(Widths, BevelMenuTest,
                         ::testing::Values(BevelCase{-1, false, 0, 0}, BevelCase{-7, false, 0, 0},
                                           BevelCase{0, true, -1, 2}, BevelCase{2, true, -1, 2},
                                           BevelCase{1, false, 1, 1}, BevelCase{10, false, 10, 10},
                                           // No item stands for it: nothing is checked.
                                           BevelCase{11, false, -1, 11}),
                         testutil::PrintedName());

TEST(BevelMenuTest, ItemCaptionsAndTheWidthsTheyStandFor) {
    EXPECT_EQ(BevelWidthDefaultCaption(), "&Default [2]");
    const char *captions[kBevelItems] = {"&Zero", "&1", "",   "&3", "&4",  "&5",
                                         "&6",    "&7", "&8", "&9", "&Ten"};
    for (int i = 0; i < kBevelItems; ++i)
        EXPECT_EQ(BevelWidthItemCaption(i), QString::fromLatin1(captions[i])) << "item " << i;
    EXPECT_EQ(BevelWidthOfItem(0), -1);
    EXPECT_EQ(BevelWidthOfItem(7), 7);
}

// One working value changed from what the engine holds.
struct WriteCase {
    const char *setting;
    void (*change)(QuorvelSettings &);
};

const WriteCase kWriteCases[] = {
    {"QRV_UD_OK", [](QuorvelSettings &s) { s.UD_OK = "&Go"; }},
    {"QRV_UD_No", [](QuorvelSettings &s) { s.UD_No.clear(); }},
    {"QRV_Commands_FontSize", [](QuorvelSettings &s) { s.Commands_FontSize = 11; }},
    {"QRV_Commands_FontName", [](QuorvelSettings &s) { s.Commands_FontName = "MS Sans Serif"; }},
    {"QRV_Commands_FontNotBold",
     [](QuorvelSettings &s) {
         s.Commands_FontNotBold = VbBool(s.Commands_FontNotBold == VbFalse);
     }},
    {"QRV_Commands_FontItalic",
     [](QuorvelSettings &s) { s.Commands_FontItalic = VbBool(s.Commands_FontItalic == VbFalse); }},
    {"QRV_Commands_Font3D", [](QuorvelSettings &s) { s.Commands_Font3D = 1; }},
    {"QRV_Commands_No3D",
     [](QuorvelSettings &s) { s.Commands_No3D = VbBool(s.Commands_No3D == VbFalse); }},
    {"QRV_BevelWidth", [](QuorvelSettings &s) { s.BevelWidth = -1; }},
};

class CaptionsApplyTest : public testutil::EngineSettingsTest {};

TEST_F(CaptionsApplyTest, TheDifferingSettingArrivesAndTheRestStay) {
    for (const WriteCase &c : kWriteCases) {
        testutil::DistinctSettings().Apply();
        const QuorvelSettings before = QuorvelSettings::Capture();
        engine::SettingsCopy copy(CaptionsEditedSettings());
        c.change(copy.working);
        QuorvelSettings expected = copy.working;
        // The message font is not this dialog's: an edit of it is not written.
        copy.working.FontName = "Not this dialog's";
        copy.working.Font3D = 3;
        EXPECT_TRUE(copy.ApplyChanged()) << c.setting;
        EXPECT_EQ(QuorvelSettings::Capture(), expected) << c.setting;
        EXPECT_EQ(QRV_FontName, before.FontName) << c.setting;
        EXPECT_EQ(QRV_Font3D, before.Font3D) << c.setting;
        EXPECT_FALSE(copy.ApplyChanged()) << c.setting << " written twice";
    }
}

TEST_F(CaptionsApplyTest, AnUnchangedValueWritesNothingAndTrueReadsAsAnyTrue) {
    testutil::DistinctSettings().Apply();
    // A settings file may hold 1 for true; the working copy's true is the same choice.
    QRV_Commands_FontNotBold = 1;
    QRV_Commands_No3D = 1;
    const QuorvelSettings before = QuorvelSettings::Capture();
    engine::SettingsCopy copy(CaptionsEditedSettings());
    copy.working.Commands_FontNotBold = VbTrue;
    copy.working.Commands_No3D = VbTrue;
    EXPECT_FALSE(copy.ApplyChanged());
    EXPECT_EQ(QuorvelSettings::Capture(), before);
    EXPECT_EQ(QRV_Commands_FontNotBold, 1);
}

} // namespace
