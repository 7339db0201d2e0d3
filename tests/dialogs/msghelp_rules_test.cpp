// The help setup dialog's rules over plain values: the command list, what
// each command leaves usable, OK's checks, Browse's start folder and the
// places of the bottom row and the labels.
#include "dialogs/form3dmsghelp.h"

#include <gtest/gtest.h>

namespace {

// The expected numbers stand in entry order, so moving an entry fails here even if each keeps its
// own number. Two numbers occur twice: 3 at entries 1 and 2, 5 at entries 7 and 8.
TEST(MsgHelpRules, TheListHoldsTheCommandsInOrder) {
    const int commands[kHelpCommandCount] = {0, 3, 3, 1, 0x105, 2, 4, 5, 5, 8, 9, 0x101, 0x102};
    for (int i = 0; i < kHelpCommandCount; ++i) {
        EXPECT_EQ(HelpCommandOf(i), commands[i]) << HelpCommandEntries()[i].name;
    }
    EXPECT_STREQ(HelpCommandEntries()[3].name, "Help_Context [Numeric Data is the index number]");
    // An index just outside the list on either side gives 0, the same number as the first entry,
    // so a combo box index of -1 (no selection) needs no check beforehand.
    EXPECT_EQ(HelpCommandOf(-1), 0);
    EXPECT_EQ(HelpCommandOf(kHelpCommandCount), 0);
}

// The way back from number to entry is not one to one: entry 2 gives 3, and 3 gives entry 1. A
// shared number therefore comes back as the first entry that holds it.
TEST(MsgHelpRules, ASavedCommandSelectsTheFirstEntryWithItsNumber) {
    struct Case {
        int command;
        int entry;
    };
    const Case cases[] = {
        {3, 1},     // Contents, never Index
        {5, 7},     // SetIndex, never SetContents
        {1, 3},     // Context
        {0x105, 4}, // PartialKey
        {2, 5},     {4, 6}, {8, 9}, {9, 10}, {0x101, 11}, {0x102, 12}, {0, 0}, // none
        {7, 0}, // a number no entry has: None
        {-1, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HelpCommandEntryFor(c.command), c.entry) << "command " << c.command;
}

// Usable does not mean required. Command 4 leaves every field open here, yet OK accepts it with
// file and data both empty, as the next test shows.
TEST(MsgHelpRules, EachCommandLeavesItsFieldsUsable) {
    struct Case {
        int command;
        HelpFieldsEnabled enabled;
    };
    const Case cases[] = {
        {0, {false, false, false}},  {3, {true, true, false}}, {1, {true, true, true}},
        {0x105, {true, true, true}}, {4, {true, true, true}},  {0x101, {true, true, true}},
    };
    for (const Case &c : cases) {
        const HelpFieldsEnabled e = HelpFieldsEnabledFor(c.command);
        EXPECT_EQ(e, c.enabled) << "command " << c.command << ": " << e.commands << e.fileAndCaption
                                << e.data;
    }
}

TEST(MsgHelpRules, OkRefusesAMissingFileOrContextDataThatIsNoNumber) {
    struct Case {
        int command;
        const char *file;
        const char *data;
        HelpEntryFault fault;
    };
    // The file is judged before the data, so command 1 with both wrong reports MissingFile. Its
    // data may have blanks around the number and may be hexadecimal, as in &H10, but may not be
    // empty or all blanks.
    const Case cases[] = {
        {3, "", "", HelpEntryFault::MissingFile},
        {0x105, "   ", "word", HelpEntryFault::MissingFile}, // blanks are no name
        {2, "", "", HelpEntryFault::MissingFile},
        {1, "", "12a", HelpEntryFault::MissingFile}, // the file is asked for first
        {1, "q.hlp", "12a", HelpEntryFault::NonNumericData},
        {1, "q.hlp", "  ", HelpEntryFault::NonNumericData},
        {1, "q.hlp", "", HelpEntryFault::NonNumericData},
        {1, "q.hlp", "12", HelpEntryFault::None},
        {1, "q.hlp", " 1082 ", HelpEntryFault::None},
        {1, "q.hlp", "&H10", HelpEntryFault::None},
        {0x101, "", "", HelpEntryFault::None}, // Help_Key does without a file
        {4, "", "", HelpEntryFault::None},
        {5, "", "x", HelpEntryFault::None},
        {0, "", "", HelpEntryFault::None},
        {0x105, "missing.hlp", "", HelpEntryFault::None}, // existence is not checked here
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CheckHelpEntries(c.command, c.file, c.data), c.fault)
            << c.command << " \"" << c.file << "\" \"" << c.data << "\"";
    }
}

// The centre is rounded before the buttons are placed. For 7815, 3907.5 becomes 3908, and 3908 +
// 137.5 = 4045.5 gives 4046; an unrounded centre would give 4045. The outer buttons then stand
// 1130 from their rounded neighbours: 2916 - 1130 = 1786.
TEST(MsgHelpRules, TheBottomRowIsCentredWithHalvesToEven) {
    struct Case {
        int clientWidth;
        HelpButtonRow row;
    };
    const Case cases[] = {
        // centre 3908 (3907.5); Cancel 4045.5 -> 4046, OK 2915.5 -> 2916
        {7815, {1786, 2916, 4046, 5176}},
        // centre 3915; Cancel 4052.5 -> 4052, OK 2922.5 -> 2922
        {7830, {1792, 2922, 4052, 5182}},
    };
    for (const Case &c : cases) {
        // With buttons 855 wide and 1130 from one left edge to the next, 275 is left between them.
        // Half of that, 137.5, is where the halves in the cases come from.
        const HelpButtonRow r = HelpButtonRowFor(c.clientWidth, 855);
        EXPECT_EQ(r, c.row) << c.clientWidth << ": " << r.test << " " << r.ok << " " << r.cancel
                            << " " << r.help;
    }
}

// The top is the field's top, plus half the height difference, plus 30: 240 + 22.5 + 30 = 292.5,
// which gives 292. In the last case 301 - 255 = 46 halves evenly, so nothing is rounded.
TEST(MsgHelpRules, ALabelSitsCentredOnItsFieldAndThirtyTwipsLower) {
    EXPECT_EQ(HelpLabelTopFor(240, 300, 255), 292);   // 292.5
    EXPECT_EQ(HelpLabelTopFor(720, 300, 255), 772);   // 772.5
    EXPECT_EQ(HelpLabelTopFor(1680, 300, 255), 1732); // 1732.5
    EXPECT_EQ(HelpLabelTopFor(100, 301, 255), 153);   // 153
}

} // namespace
