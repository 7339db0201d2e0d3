// System menu, frame style, the help button's calls and the About text.
#include "engine/about.h"
#include "engine/behaviour.h"

#include <QDate>
#include <gtest/gtest.h>
#include <testutil.h>

namespace {
using namespace engine;

TEST(SystemMenu, ItemsByTitleCancelAndModality) {
    using L = QList<SystemMenuItem>;
    const SystemMenuItem move{"&Move", true, SC_MOVE};
    // A greyed item also loses its command and carries 0 instead of SC_MOVE.
    const SystemMenuItem greyedMove{"&Move", false, 0};
    const SystemMenuItem close{"&Close", true, SC_CLOSE};
    // The arguments are title, Cancel button and system modality, in that order. Cancel alone
    // decides whether Close is there, and modality only greys Move.
    EXPECT_EQ(RebuildSystemMenu(true, false, false), L({move}));       // YesNo
    EXPECT_EQ(RebuildSystemMenu(true, true, false), L({move, close})); // OKCancel
    EXPECT_EQ(RebuildSystemMenu(true, false, true), L({greyedMove}));  // system modal
    EXPECT_EQ(RebuildSystemMenu(true, true, true), L({greyedMove, close}));
    EXPECT_TRUE(RebuildSystemMenu(false, true, false).isEmpty()); // no title, no menu
    // Closing from the system menu returns Cancel's code. Without a Cancel button there is no code
    // at all, which is not the same as 0.
    EXPECT_EQ(SystemCloseCode(true), 2);
    EXPECT_EQ(SystemCloseCode(false), std::nullopt);
}

TEST(FrameStyle, TitledUntitledAndCtl3D) {
    // Stands for the bits that the function does not own and must pass through.
    const std::uint32_t visible = 0x10000000; // other bits stay as they are
    // A titled frame without the 3D look loses DS_MODALFRAME and WS_THICKFRAME if they were set.
    // WS_CAPTION already contains WS_BORDER and WS_DLGFRAME, so naming them adds no further bits.
    EXPECT_EQ(FrameStyleFor(visible | DS_MODALFRAME | WS_THICKFRAME, false, false),
              visible | WS_BORDER | WS_CAPTION | WS_DLGFRAME | WS_SYSMENU);
    // Without a title the caption and system menu bits are cleared, and the 3D flag in the next
    // call makes no difference.
    EXPECT_EQ(FrameStyleFor(visible | WS_CAPTION | WS_SYSMENU, true, false), visible);
    EXPECT_EQ(FrameStyleFor(visible | WS_CAPTION | WS_SYSMENU, true, true), visible);
    // Starting from 0 proves that the function sets all four styles itself.
    EXPECT_EQ(FrameStyleFor(0, false, true),
              DS_MODALFRAME | WS_THICKFRAME | WS_CAPTION | WS_SYSMENU);
}

struct HelpCase {
    const char *name;
    int command;
    QString file;
    QVariant data;
    // Whether the help file exists is passed in, so the cases need no file on disk.
    bool exists;
    QList<HelpCall> calls;
    // True in exactly those rows whose list of calls is empty.
    bool beep;
};

class HelpTable : public ::testing::TestWithParam<HelpCase> {};

TEST_P(HelpTable, Calls) {
    const HelpCase &c = GetParam();
    const HelpPlan plan = PlanHelpCall(c.command, c.file, c.data, c.exists);
    EXPECT_EQ(plan.beepWithoutCall, c.beep);
    // Must stop the test on a mismatch, because the loop below indexes plan.calls by the expected
    // size.
    ASSERT_EQ(plan.calls.size(), c.calls.size());
    for (qsizetype i = 0; i < c.calls.size(); ++i) {
        EXPECT_EQ(testutil::U8(plan.calls[i].file), testutil::U8(c.calls[i].file));
        EXPECT_EQ(plan.calls[i].command, c.calls[i].command);
        // QVariant can treat numbers of different types as equal, so the type is checked apart
        // from the value. A 64-bit 1023 would pass the value check alone.
        EXPECT_EQ(plan.calls[i].data.typeId(), c.calls[i].data.typeId()) << i;
        EXPECT_EQ(plan.calls[i].data, c.calls[i].data) << i;
    }
}

const QString kFile = "/opt/app/Quorvel.hlp";
// Holds a string that is empty, not an invalid QVariant; the type check keeps the two apart.
const QVariant kEmptyText = QVariant(QString());
// The command decides what becomes of the data. Quit replaces 1023 with 0, and help on help
// replaces "x" with an empty text. Texts are trimmed, so " Fonts " is looked up as "Fonts".
// Command 261 needs the extra call with 3 only for a text; the number 5 goes out in a single call.
// 1e12 does not fit a qint32, whose largest value is 2147483647, so no call is made.
INSTANTIATE_TEST_SUITE_P(
    Help, HelpTable,
    ::testing::Values(
        HelpCase{"NoCommand", 0, kFile, 1023, true, {}, true},
        // Quitting and help on help need no file.
        HelpCase{"Quit", 2, kFile, 1023, false, {{kFile, 2, QVariant(qint32(0))}}, false},
        HelpCase{"HelpOnHelp", 4, "", "x", false, {{"", 4, kEmptyText}}, false},
        HelpCase{"BlankFile", 1, "   ", 1023, true, {}, true},
        HelpCase{"MissingFile", 1, kFile, 1023, false, {}, true},
        HelpCase{"Context", 1, kFile, 1023, true, {{kFile, 1, QVariant(qint32(1023))}}, false},
        // A text that reads as a number is a context number.
        HelpCase{
            "NumericText", 1, kFile, " 1023 ", true, {{kFile, 1, QVariant(qint32(1023))}}, false},
        HelpCase{"EmptyData", 1, kFile, QVariant(), true, {{kFile, 1, QVariant(qint32(0))}}, false},
        HelpCase{"Keyword",
                 257,
                 kFile,
                 " Fonts ",
                 true,
                 {{kFile, 257, QVariant(QString("Fonts"))}},
                 false},
        // The search opens the contents first.
        HelpCase{"PartialKey",
                 261,
                 kFile,
                 "find me",
                 true,
                 {{kFile, 3, kEmptyText}, {kFile, 261, QVariant(QString("find me"))}},
                 false},
        HelpCase{
            "PartialKeyNumber", 261, kFile, 5, true, {{kFile, 261, QVariant(qint32(5))}}, false},
        HelpCase{"ContextTooLarge", 1, kFile, 1e12, true, {}, true}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST(About, TitledTextStartsWithAnEmptyLine) {
    const AboutText a = BuildAboutText(false, 2026);
    EXPECT_EQ(testutil::U8(a.title), "Quorvel, Version 3.04, June 1995");
    const QStringList lines = a.text.split(QChar(13));
    // The text ends with a separator, so split yields one more, empty entry at index 9. ASSERT
    // guards the fixed indexes used below.
    ASSERT_EQ(lines.size(), 10); // empty, 7 contact lines, notice, and the end
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "Quillfen");
    EXPECT_TRUE(lines[8].endsWith("2026"));
    EXPECT_EQ(lines[9], "");
    // Lines are parted by character 13 alone; a pair of 13 and 10 would leave a 10 at the start of
    // the following lines.
    EXPECT_FALSE(a.text.contains(QChar(10)));
    EXPECT_FALSE(a.text.contains("Version"));
}

TEST(About, TitleLessTextCarriesTheProductLine) {
    const AboutText a = BuildAboutText(true, 1999);
    const QStringList lines = a.text.split(QChar(13));
    // Two more than the titled text: the product line in front, and an empty line at index 9
    // between the contact lines and the notice.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], "Quorvel, Version 3.04");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Quillfen");
    EXPECT_EQ(lines[9], "");
    EXPECT_TRUE(lines[10].endsWith("1999"));
    // The title is built even when no title is shown, and does not depend on that flag.
    EXPECT_EQ(a.title, BuildAboutText(false, 1999).title);
}

TEST(About, FollowsTheNoTitleSettingAndTheCurrentYear) {
    QuorvelSettings settings;
    settings.NoTitle = VbTrue;
    const int year = QDate::currentDate().year();
    EXPECT_EQ(BuildAboutText(settings).text, BuildAboutText(true, year).text);
    settings.NoTitle = VbFalse;
    EXPECT_EQ(BuildAboutText(settings).text, BuildAboutText(false, year).text);
}

// The About display's geometry in twips: the design's places for a text that
// fits its label, and everything below the label's top moved down by what a
// taller text needs (the icon by half of it, in whole twips).
TEST(About, LayoutGrowsWithItsText) {
    struct Case {
        int textHeight;
        int height, labelHeight, buttonTop, separatorTop, iconTop;
    };
    // 1965 is the label's design height, and up to it nothing moves. A text of 1966 needs 1 more,
    // of which the icon's half is 0 in whole twips, so it stays at 907; 1967 needs 2 and moves it
    // to 908. At 2565 the extra is 600: the height becomes 3320 + 600 = 3920 and the icon's top
    // 907 + 300 = 1207.
    const Case cases[] = {
        {0, 3320, 1965, 2362, 2187, 907},     {1965, 3320, 1965, 2362, 2187, 907},
        {1966, 3321, 1966, 2363, 2188, 907},  {1967, 3322, 1967, 2364, 2189, 908},
        {2565, 3920, 2565, 2962, 2787, 1207},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.textHeight);
        const AboutLayout a = LayOutAbout(c.textHeight);
        EXPECT_EQ(a.width, 5340);
        EXPECT_EQ(a.height, c.height);
        // Only the label's height follows the text. It spans 997 to 4197 and the button 1997 to
        // 3197, so both are centred on 2597.
        EXPECT_EQ(a.label, QRect(997, 180, 3200, c.labelHeight));
        EXPECT_EQ(a.button.topLeft(), QPoint(1997, c.buttonTop));
        EXPECT_EQ(a.button.width(), 1200);
        EXPECT_EQ(a.separatorTop, c.separatorTop);
        EXPECT_EQ(a.icon, QPoint(250, c.iconTop));
    }
}

} // namespace
