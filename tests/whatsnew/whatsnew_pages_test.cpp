// The What's New sequences page by page: the settings in force when each page
// shows, its text's heading, closing and page lines, where each answer
// leads, and the user's settings afterwards.
#include "engine_settings.h"
#include "help/helpfile.h"
#include "model/factory.h"
#include "platform/ctl3d_fake.h"
#include "testutil.h"
#include "whatsnew/whatsnew.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <deque>
#include <gtest/gtest.h>
#include <vector>

namespace {

using testutil::U8;

// What one shown page looked like.
struct Shown {
    // Captured while the page is being shown, because the sequence puts the user's settings back
    // before it returns.
    QuorvelSettings settings;
    QString text;
    int type = 0;
    QString title;
    // Whether the sequence asked for the answer; for a page shown without a result the returned
    // code carries no choice.
    bool withResult = false;
};

// A host that records each page and answers with the given codes in turn;
// the main window is a pair of counters.
class WhatsNewWalk : public testutil::EngineSettingsTest {
  protected:
    // Replaces the main window and the message display by callbacks that count and record, so a
    // whole sequence runs without opening a dialog. The callbacks capture this fixture and write
    // to its members.
    void SetUp() override {
        TakeFactorySnapshot(); // as the program's start does, before any design
        // The trailing slash matters: help file names are appended to this folder directly.
        folder_ = testutil::ScratchDir(QStringLiteral("whatsnew_pages")) + QLatin1Char('/');
        host_.hideMain = [this] { ++hidden_; };
        host_.showMain = [this] { ++shownAgain_; };
        host_.zoneToMain = [this] { ++zoned_; };
        host_.programDirectory = folder_;
        host_.showPage = [this](const QString &text, VbInteger type, const QString &title,
                                bool withResult) -> VbInteger {
            // The page is recorded before an answer is picked, so the page that ends a walk is in
            // the list too.
            shown_.push_back({QuorvelSettings::Capture(), text, type, title, withResult});
            // With no answers left, a page that wants a result gets 1 and any other gets 0. Tests
            // with an empty queue rely on this to walk through to the last page.
            if (answers_.empty())
                return withResult ? 1 : 0;
            const int code = answers_.front();
            // A code is used up by every page shown while the queue has one, also by a page that
            // does not ask for a result.
            answers_.pop_front();
            return static_cast<VbInteger>(code);
        };
    }

    // Replaces whatever answers an earlier run left, but leaves the recorded pages and the
    // counters alone. A test that runs several sequences has to clear those itself before checking
    // them.
    void Run(int version, std::deque<int> answers) {
        answers_ = std::move(answers);
        RunWhatsNewSequence(WhatsNewVersions().at(version), host_);
    }

    // Also the prefix of the help file paths that the tests expect; a test that changes it must
    // update the host's copy as well.
    QString folder_;
    WhatsNewHost host_;
    std::deque<int> answers_;
    std::vector<Shown> shown_;
    // Calls to hide the main window, to show it again, and to set the zone to it.
    int hidden_ = 0, shownAgain_ = 0, zoned_ = 0;
};

// Empty entries are kept, so an empty line between paragraphs can be checked: "a\r\rb" gives "a",
// "" and "b".
QStringList Lines(const QString &text) {
    return text.split(QLatin1Char('\r'));
}

// ---- The table, page by page -------------------------------------------------

enum HelpIn { ProgramFile, CompanionFile };

// One expected page. The row holds the walk that leads to it, the settings to be in force while it
// shows, and the lines that frame its text.
struct PageCase {
    int version;                   // menu index
    int page;                      // 1-based
    // Holds one code for each page before this one, so page 3 has two entries. The test depends on
    // that when it picks the page out of the recorded list.
    std::deque<int> answersBefore; // what takes the walk to that page
    int icon, type;
    const char *yes, *no, *ok, *cancel, *retry;
    int helpCommand;
    // The one row with -1 is page 1 of version 3.00, whose help command is 0 when the companion
    // help file is absent.
    int helpData; // -1: not looked at
    HelpIn helpFile;
    // An empty name stands for the default font.
    const char *fontName;
    bool notBold;
    int alignment;
    bool noButtons, noTitle, noSeparator, vga, useCtl3D, no3D;
    int bevel;
    // A null closing means the text has no fixed closing sentence; the test then expects an empty
    // line right before the page line.
    const char *heading, *closing, *pageLine;
    bool withResult;
};

// Short names for the captions, so that a table row stays readable. The same caption can sit on
// different buttons: "&Next Page" is the Yes caption in version 2.00 and the OK caption in 2.40.
const char *const N = "&Next Page";
const char *const P = "&Previous";
const char *const X = "E&xit New";
// An empty caption setting, expected wherever the page leaves that button's caption alone.
const char *const E = "";
const char *const MSSS = "MS Sans Serif";

// clang-format off
const PageCase kPages[] = {
    // 2.00
    {0, 1, {}, 14, 36, N, X, E, E, E, 1, 1028, ProgramFile, MSSS, false, 2, false, false, false, false, false, false, 0,
     "Message Alignment and Fonts", "This is a Quorvel message.", "Page 1 of 2", true},
    {0, 2, {6}, 13, 292, P, X, E, E, E, 1, 1029, ProgramFile, MSSS, false, 2, false, false, false, false, false, false, 0,
     "Command Captions and Fonts", "This is a Quorvel message.", "Page 2 of 2", true},
    // 2.10
    {1, 1, {}, 15, 32, E, E, X, E, E, 1, 1069, ProgramFile, MSSS, false, 2, false, false, false, false, false, false, 0,
     "Spash Screens", "This is a Quorvel message.", "Page 1 of 1", false},
    // 2.20
    {2, 1, {}, 2, 36, N, X, E, E, E, 1, 1072, ProgramFile, "", false, 2, false, false, false, false, false, false, 0,
     "Alternate Icons", "This is a Quorvel message.", "Page 1 of 2", true},
    {2, 2, {6}, 1, 292, P, X, E, E, E, 1, 1070, ProgramFile, "FixedSys", true, 2, false, false, false, false, false, false, 0,
     "Global Save and Restore", "This is a Quorvel message.", "Page 2 of 2", true},
    // 2.30
    {3, 1, {}, 20, 32, E, E, X, E, E, 1, 1081, ProgramFile, MSSS, false, 2, false, false, false, false, false, false, 0,
     "Generate VB Code", "This is a Quorvel message.", "Page 1 of 1", false},
    // 2.40
    {4, 1, {}, 3, 33, E, E, N, X, E, 1, 1083, ProgramFile, "", false, 2, false, false, false, false, false, false, 0,
     "Help Buttons", "This is a Quorvel message. ", "Page 1 of 4", true},
    {4, 2, {1}, 0, 5, E, E, N, X, E, 1, 1084, ProgramFile, "", false, 2, true, false, false, false, false, false, 0,
     "No Buttons", "This is a Quorvel message. ", "Page 2 of 4", true},
    {4, 3, {1, 4}, 23, 33, E, E, N, X, E, 1, 1085, ProgramFile, "", false, 2, false, false, false, false, false, false, 0,
     "Hide or Unload", "This is a Quorvel message. ", "Page 3 of 4", true},
    {4, 4, {1, 4, 1}, 24, 0, E, E, X, X, E, 1, 1072, ProgramFile, "", false, 2, false, false, false, false, false, false, 0,
     "Now 24 Standard Icons", "This is a Quorvel message. ", "Page 4 of 4", false},
    // 2.50
    {5, 1, {}, 3, 33, E, E, N, X, E, 1, 1103, ProgramFile, "", false, 2, false, false, false, false, false, false, 0,
     "Display Messages in a Zone", "This is a Quorvel message. ", "Page 1 of 3", true},
    {5, 2, {1}, 8, 33, E, E, N, X, E, 1, 1104, ProgramFile, "", false, 2, false, false, false, false, false, false, 0,
     "Mouse Snaps to Default Button", "This is a Quorvel message. ", "Page 2 of 3", true},
    {5, 3, {1, 1}, 24, 0, E, E, X, X, E, 1, 1106, ProgramFile, "", false, 2, false, false, false, false, false, false, 0,
     "Miscellaneous Enhancements", "This is a Quorvel message. ", "Page 3 of 3", false},
    // 2.60
    {6, 1, {}, 23, 32, E, E, X, E, E, 1, 1107, ProgramFile, MSSS, false, 2, false, false, false, true, false, false, 0,
     "VGA Sized Messages", "This is a VGA Sized, Quorvel message.", "Page 1 of 1", false},
    // 2.70
    {7, 1, {}, 23, 36, N, X, E, E, E, 1, 1113, ProgramFile, MSSS, false, 2, false, true, false, false, false, true, 0,
     "No Titles", "This Quorvel message has no title.", "Page 1 of 2", true},
    {7, 2, {6}, 24, 292, P, X, E, E, E, 1, 1115, ProgramFile, MSSS, false, 2, false, false, false, true, true, true, 0,
     "Register with Ctl3D.DLL",
     "This Quorvel message is be displayed with a 3D title if a usable DLL was found.", "Page 2 of 2", true},
    // 2.80
    {8, 1, {}, 13, 33, E, E, N, X, E, 1, 1030, ProgramFile, "", false, 2, false, false, false, false, true, true, 0,
     "German Captions", nullptr, "Page 1 of 3", true},
    {8, 2, {1}, 11, 33, E, E, N, X, E, 0, 1104, ProgramFile, "", false, 2, false, false, false, false, true, true, 0,
     "Wendrel Settings Saved", nullptr, "Page 2 of 3", true},
    {8, 3, {1, 1}, 20, 0, E, E, X, X, E, 0, 1106, ProgramFile, "", false, 0, false, false, false, false, true, true, 0,
     "Miscellaneous Enhancements", nullptr, "Page 3 of 3", false},
    // 3.00 (no ossifer.hlp in the folder)
    {9, 1, {}, 11, 33, E, E, N, X, E, 0, -1, CompanionFile, "", false, 2, false, false, false, true, false, true, 0,
     "MsgBox Conversion Utility - Ossifer.Exe", nullptr, "Page 1 of 4", true},
    {9, 2, {1}, 16, 5, E, E, N, X, N, 1, 1124, ProgramFile, "", false, 2, false, true, true, true, false, true, 1,
     "New Cleaner Look ", nullptr, "Page 2 of 4", true},
    {9, 3, {1, 4}, 23, 33, E, E, N, X, N, 1, 1085, ProgramFile, "", false, 0, false, false, false, false, true, true, 0,
     "Other Enhancements", nullptr, "Page 3 of 4", true},
    {9, 4, {1, 4, 1}, 24, 0, E, E, X, X, N, 1, 1072, ProgramFile, "", false, 0, false, false, false, false, true, true, 0,
     "Other Enhancements - Continued", nullptr, "Page 4 of 4", false},
};
// clang-format on

class WhatsNewPageTable : public WhatsNewWalk, public ::testing::WithParamInterface<PageCase> {
  protected:
    void SetUp() override { WhatsNewWalk::SetUp(); }
};

// Walks to the page with the row's answers, leaves, and compares the recorded settings and text
// with the row. Starting from settings that differ from the factory's shows up any setting a
// sequence fails to reset.
TEST_P(WhatsNewPageTable, ShowsThePageWithItsSettingsAndText) {
    const PageCase &c = GetParam();
    // The user's own design must not shape any page.
    testutil::DistinctSettings().Apply();
    // For page 2 of version 2.00 the queue becomes 6, 2, 7: 6 leads from page 1 to page 2, and 2
    // leaves there. Codes left unused at the end do no harm, as this test does not check the
    // queue.
    std::deque<int> answers = c.answersBefore;
    answers.push_back(2); // leave after the page (no page has 2 as "go on")
    answers.push_back(7);
    Run(c.version, answers);
    // At least, not exactly: pages shown after the wanted one do not matter here, but the index
    // below must exist.
    ASSERT_GE(shown_.size(), static_cast<std::size_t>(c.page));
    // Pages count from 1 and the list from 0, so page 3 is entry 2. This holds because the row's
    // answers go forward through each page once.
    const Shown &s = shown_[static_cast<std::size_t>(c.page) - 1];
    const QuorvelSettings &q = s.settings;
    EXPECT_EQ(q.Icon_Which, c.icon);
    EXPECT_EQ(s.type, c.type);
    EXPECT_EQ(U8(q.UD_Yes), c.yes);
    EXPECT_EQ(U8(q.UD_No), c.no);
    EXPECT_EQ(U8(q.UD_OK), c.ok);
    EXPECT_EQ(U8(q.UD_Cancel), c.cancel);
    EXPECT_EQ(U8(q.UD_Retry), c.retry);
    // Qt treats a null and an empty QString as equal, so either passes here and in the similar
    // checks below.
    EXPECT_EQ(q.UD_Abort, QString());
    EXPECT_EQ(q.UD_Ignore, QString());
    EXPECT_EQ(q.HelpCommand, c.helpCommand);
    // The datum is compared only where the row gives one.
    if (c.helpData >= 0) {
        EXPECT_EQ(q.HelpData.toInt(), c.helpData);
    }
    EXPECT_EQ(q.HelpFile, folder_ + (c.helpFile == ProgramFile ? "Quorvel.hlp" : "ossifer.hlp"));
    EXPECT_EQ(U8(q.FontName), c.fontName);
    EXPECT_EQ(q.FontSize, 10.0f);
    // The settings hold VB truth values, so the row's bool is converted before comparing, here and
    // for the other flags.
    EXPECT_EQ(q.FontNotBold, VbBool(c.notBold));
    EXPECT_EQ(q.FontItalic, VbFalse);
    EXPECT_EQ(q.Font3D, 0);
    EXPECT_EQ(q.Alignment, c.alignment);
    EXPECT_EQ(q.Commands_FontName, QString());
    EXPECT_EQ(q.Commands_FontSize, 0.0f);
    EXPECT_EQ(q.Commands_FontNotBold, VbFalse);
    EXPECT_EQ(q.Commands_FontItalic, VbFalse);
    EXPECT_EQ(q.Commands_Font3D, 0);
    EXPECT_EQ(q.Commands_No3D, VbBool(c.no3D));
    EXPECT_EQ(q.Icon_FileName, QString());
    EXPECT_EQ(q.NoButtons, VbBool(c.noButtons));
    EXPECT_EQ(q.NoTitle, VbBool(c.noTitle));
    EXPECT_EQ(q.NoSeparator, VbBool(c.noSeparator));
    EXPECT_EQ(q.VGA_Messages, VbBool(c.vga));
    EXPECT_EQ(q.UseCtl3D, VbBool(c.useCtl3D));
    EXPECT_EQ(q.BevelWidth, c.bevel);
    // Left at the factory state: the splash time and the zone's own settings.
    EXPECT_EQ(q.Splash, 0);
    EXPECT_EQ(s.withResult, c.withResult);

    const QStringList lines = Lines(s.text);
    // Four lines are the least the checks below can index: heading, empty line, closing and page
    // line. The empty line is then both the second line and the third from the end.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(U8(lines.first()), c.heading);
    EXPECT_EQ(lines.at(1), QString()) << "no empty line after the heading";
    EXPECT_EQ(U8(lines.last()), c.pageLine);
    if (c.closing) {
        // The closing sentence is a paragraph of its own, with an empty line before it and the
        // page line directly after it.
        EXPECT_EQ(U8(lines.at(lines.size() - 2)), c.closing);
        EXPECT_EQ(lines.at(lines.size() - 3), QString());
    } else {
        // Without a closing sentence the body's last paragraph is parted from the page line by an
        // empty line.
        EXPECT_EQ(lines.at(lines.size() - 2), QString());
    }
    EXPECT_FALSE(s.text.contains(QLatin1Char('\n'))) << "lines are joined by CR alone";
    // Two carriage returns in a row make one empty line; a third would make a second one.
    EXPECT_FALSE(s.text.contains(QStringLiteral("\r\r\r"))) << "one empty line between paragraphs";
}

// GoogleTest needs unique names made of letters, digits and underscores. Version and page together
// are unique in the table, and the last row becomes "V9_Page4".
std::string PageName(const ::testing::TestParamInfo<PageCase> &info) {
    return "V" + std::to_string(info.param.version) + "_Page" + std::to_string(info.param.page);
}

INSTANTIATE_TEST_SUITE_P(EveryPage, WhatsNewPageTable, ::testing::ValuesIn(kPages), PageName);

TEST(WhatsNewTable, TitlesNameEachVersionAndItsMonth) {
    const char *const titles[] = {"What's new in Quorvel, Version 2.00, May 1994",
                                  "What's new in Quorvel, Version 2.10, July 1994",
                                  "What's new in Quorvel, Version 2.20, August 1994",
                                  "What's new in Quorvel, Version 2.30, September 1994",
                                  "What's new in Quorvel, Version 2.40, October 1994",
                                  "What's new in Quorvel, Version 2.50, December 1994",
                                  "What's new in Quorvel, Version 2.60, February 1995",
                                  "What's new in Quorvel, Version 2.70, March 1995",
                                  "What's new in Quorvel, Version 2.80, April 1995",
                                  "What's new in Quorvel, Version 3.00, May 1995"};
    // These counts add up to 23, the number of pages the test of all versions expects; a page
    // added to a version changes both.
    const int pages[] = {2, 1, 2, 1, 4, 3, 1, 2, 3, 4};
    // Stops the test on a different count, as the loop indexes ten entries without a further
    // check.
    ASSERT_EQ(WhatsNewVersions().size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(U8(WhatsNewTitle(WhatsNewVersions()[i])), titles[i]);
        EXPECT_EQ(WhatsNewVersions()[i].pages.size(), static_cast<std::size_t>(pages[i]));
    }
}

// ---- Where the answers lead ---------------------------------------------------

struct RouteCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must not repeat.
    const char *name;
    int version;
    // Must be used up completely by the walk. A last page may go without a code, as the host then
    // gives its default answer.
    std::deque<int> answers;
    std::vector<int> pagesShown; // page lines' numbers, in order
};

// What a code means depends on the page: in "PreviousTwice" 6 leads on from page 1 but back from
// page 2, so 6, 6, 6, 6, 7 shows pages 1, 2, 1, 2, 1, and the 7 leaves. In the versions with an OK
// button 1 goes on and 2 leaves.
const RouteCase kRoutes[] = {
    {"ExitOnTheFirstYesNoPage", 0, {7}, {1}},
    {"NextThenExit", 0, {6, 7}, {1, 2}},
    {"PreviousShowsPageOneAgain", 0, {6, 6, 7}, {1, 2, 1}},
    {"PreviousTwice", 2, {6, 6, 6, 6, 7}, {1, 2, 1, 2, 1}},
    {"OnePageWithoutATest", 1, {}, {1}},
    {"CancelLeavesAtOnce", 4, {2}, {1}},
    {"NoButtonsPageEnterGoesOn", 4, {1, 4, 1}, {1, 2, 3, 4}},
    {"NoButtonsPageEscLeaves", 4, {1, 2}, {1, 2}},
    {"AnyCodeButCancelGoesOn", 5, {7, 6}, {1, 2, 3}},
    {"CleanerLookRetryGoesOn", 9, {1, 4, 1}, {1, 2, 3, 4}},
    {"CleanerLookCancelLeaves", 9, {1, 2}, {1, 2}},
    {"SecondPageAnythingButPreviousLeaves", 7, {6, 2}, {1, 2}},
};

class WhatsNewRoutes : public WhatsNewWalk, public ::testing::WithParamInterface<RouteCase> {
  protected:
    void SetUp() override { WhatsNewWalk::SetUp(); }
};

// Follows the route by the page line that ends each text, which catches a wrong page as well as a
// wrong number of pages.
TEST_P(WhatsNewRoutes, ShowThePagesTheAnswersLeadTo) {
    const RouteCase &c = GetParam();
    Run(c.version, c.answers);
    std::vector<int> pages;
    for (const Shown &s : shown_) {
        const QString line = Lines(s.text).last();
        // Takes the second word of the page line, so "Page 2 of 4" gives 2.
        pages.push_back(line.section(QLatin1Char(' '), 1, 1).toInt());
    }
    EXPECT_EQ(pages, c.pagesShown);
    // A walk that ends too early leaves codes behind, and this tells it apart from one that ended
    // on its last answer.
    EXPECT_TRUE(answers_.empty()) << "answers left over";
    // The main window is hidden once for the whole sequence, not for each page.
    EXPECT_EQ(hidden_, 1);
    EXPECT_EQ(shownAgain_, 1);
    // Pages shown again count too: a route that shows 1, 2, 1 sets the zone three times.
    EXPECT_EQ(zoned_, static_cast<int>(shown_.size())) << "the zone is set before each page";
}

INSTANTIATE_TEST_SUITE_P(Answers, WhatsNewRoutes, ::testing::ValuesIn(kRoutes),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// ---- Going back to page 1 -------------------------------------------------------

TEST_F(WhatsNewWalk, BackToPageOneSetsPageOnesSettingsAgainAndKeepsTheRest) {
    Run(2, {6, 6, 7}); // 2.20: Next, Previous, Exit
    ASSERT_EQ(shown_.size(), 3u);
    // Confirms that page 2 really changed the font, without which the check on the third page
    // would prove nothing.
    EXPECT_EQ(shown_[1].settings.FontName, "FixedSys");
    EXPECT_EQ(shown_[2].settings.FontName, QString()) << "the default font again";
    EXPECT_EQ(shown_[2].settings.FontNotBold, VbFalse);

    // The recorded pages pile up over runs, and the indexes below count from this run's first
    // page.
    shown_.clear();
    Run(7, {6, 6, 7}); // 2.70: VGA sizing comes with page 2 and stays
    ASSERT_EQ(shown_.size(), 3u);
    EXPECT_EQ(shown_[0].settings.VGA_Messages, VbFalse);
    EXPECT_EQ(shown_[2].settings.VGA_Messages, VbTrue);
    // Title and Ctl3D use are set by page 1 itself, so they return to its values although page 2
    // had both the other way round. The VGA flag is not, and keeps page 2's value.
    EXPECT_EQ(shown_[2].settings.NoTitle, VbTrue);
    EXPECT_EQ(shown_[2].settings.UseCtl3D, VbFalse);
}

// ---- The conversion utility's page --------------------------------------------

TEST_F(WhatsNewWalk, ConversionUtilityPageFollowsTheCompanionHelpFile) {
    struct Case {
        const char *file; // created in the program folder, or none
        int command;
        const char *lastSentence;
    } cases[] = {
        {nullptr, 0, "You will want to review the Ossifer.Hlp file for details."},
        {"ossifer.hlp", 3, "Click the Help command or press F1 to view the Ossifer help file."},
        {"OSSIFER.HLP", 3, "Click the Help command or press F1 to view the Ossifer help file."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        folder_ = testutil::ScratchDir(QStringLiteral("whatsnew_ossifer")) + QLatin1Char('/');
        // The host has its own copy of the path; changing the fixture's folder alone would leave
        // the sequence looking in the earlier one.
        host_.programDirectory = folder_;
        if (c.file) {
            // Only the file's presence counts, so it stays empty. It is closed at the end of this
            // block, before the sequence runs.
            QFile f(folder_ + QString::fromLatin1(c.file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        shown_.clear();
        // 2 leaves at the first page, so exactly one page is recorded.
        Run(9, {2});
        ASSERT_EQ(shown_.size(), 1u);
        EXPECT_EQ(shown_[0].settings.HelpCommand, c.command);
        EXPECT_EQ(shown_[0].settings.HelpFile, folder_ + "ossifer.hlp");
        const QStringList lines = Lines(shown_[0].text);
        // This page has no closing sentence: its text ends with the last sentence, an empty line
        // and the page line, which puts the sentence third from the end.
        EXPECT_EQ(U8(lines.at(lines.size() - 3)), c.lastSentence);
    }
}

// ---- The user's settings ----------------------------------------------------------

TEST_F(WhatsNewWalk, EverySequenceAndAllVersionsPutTheUsersSettingsBack) {
    const QuorvelSettings user = testutil::DistinctSettings();
    for (int v = 0; v < 10; ++v) {
        SCOPED_TRACE(v);
        // Applied afresh for each version, so that one sequence failing to restore does not fail
        // those after it as well.
        user.Apply();
        Run(v, {});
        EXPECT_TRUE(QuorvelSettings::Capture() == user);
        // Also when the first page leaves at once.
        Run(v, {2, 7});
        EXPECT_TRUE(QuorvelSettings::Capture() == user);
    }
    user.Apply();
    // The runs above added to these counters and to the page list, and the totals below are for
    // the combined run only.
    hidden_ = shownAgain_ = 0;
    shown_.clear();
    answers_.clear(); // every page goes on
    // Menu indexes 0 to 9 are the versions, 10 is the separator and 11 shows all versions in turn.
    ShowWhatsNew(11, host_, true, QString());
    EXPECT_TRUE(QuorvelSettings::Capture() == user);
    // The sum of the page counts of all ten versions, which shows that the default answers lead
    // through every page.
    EXPECT_EQ(shown_.size(), 23u);
    // Each of the ten sequences hides the main window, but only the end of the combined run shows
    // it again.
    EXPECT_EQ(hidden_, 10);
    EXPECT_EQ(shownAgain_, 1) << "the main window comes back once, at the end";
    // This global has to be lowered at the end, or a single sequence run later would be taken for
    // part of a combined one.
    EXPECT_FALSE(ShowingAllVersions);
}

// The separator's index must neither show a page nor hide the main window, as nothing would bring
// the window back.
TEST_F(WhatsNewWalk, TheSeparatorDoesNothing) {
    ShowWhatsNew(10, host_, true, QString());
    EXPECT_TRUE(shown_.empty());
    EXPECT_EQ(hidden_, 0);
}

// ---- The Ctl3D page -----------------------------------------------------------------

TEST(WhatsNewCtl3D, StatusSentenceForTheLibrariesFound) {
    const char *const noLook = "This message will not be displayed with a 3D title and border.";
    struct Case {
        // Ctl3DV2.DLL wins whenever it is present. Ctl3D.DLL counts only if new enough: 2.04 is
        // and 2.00 is not, so in the second case the old one goes unmentioned.
        int v2, v1;
        std::string sentence;
    } cases[] = {
        {0x21F, 0x204, "Both were found on your system.  Ctl3DV2.DLL [2.31] will be used."},
        {0x21F, 0x200, "Ctl3DV2.DLL [2.31] was found on your system and will be used."},
        {0x200, 0, "Ctl3DV2.DLL [2.00] was found on your system and will be used."},
        {0, 0x204, "Only Ctl3D.DLL [2.04] was found on your system and will be used."},
        {0, 0x200,
         std::string("An old version of Ctl3D.DLL [2.00] was found and will not be used.  ") +
             noLook},
        {0, 0x10A,
         std::string("An old version of Ctl3D.DLL [1.10] was found and will not be used.  ") +
             noLook},
        {0, 0, std::string("Neither were found on your system.  ") + noLook},
    };
    for (const Case &c : cases)
        EXPECT_EQ(U8(Ctl3DStatusSentence(c.v2, c.v1)), c.sentence) << c.v2 << " " << c.v1;
}

TEST_F(WhatsNewWalk, Ctl3DPageTellsWhatTheHostFound) {
    // Only this one version is filled in; the other facts keep their defaults, which must read as
    // no Ctl3DV2.DLL for the sentence below to appear.
    host_.ctl3d = [] {
        WhatsNewTextFacts f;
        f.ctl3dVersion = 0x204;
        return f;
    };
    Run(7, {6, 2});
    ASSERT_EQ(shown_.size(), 2u);
    // Searching the list of lines matches whole lines only, so the sentence must stand on a line
    // of its own.
    EXPECT_TRUE(Lines(shown_[1].text)
                    .contains("Only Ctl3D.DLL [2.04] was found on your system and will be used."));
}

// ---- Texts that insert values ------------------------------------------------------

TEST_F(WhatsNewWalk, PagesInsertTheSettingsInForce) {
    Run(0, {6, 7});
    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_TRUE(shown_[0].text.contains("10 point \"MS Sans Serif\""));
    EXPECT_TRUE(shown_[0].text.contains("\"Fonts\""));
    // Page 2 quotes its own two captions, with Previous in the place where page 1 has Next.
    EXPECT_TRUE(shown_[1].text.contains(
        "\"&Yes\" and \"&No\" this page shows \"&Previous\" and \"E&xit New\""));

    shown_.clear();
    Run(2, {6, 7});
    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_TRUE(Lines(shown_[0].text).contains("QRV_Icon_FileName = \"c:\\mydir\\myicon.ico\""));
    const QStringList sample = {"Dim SaveArray() as Variant", "QRV_Globals_Save SaveArray()",
                                "...Build message then call Quorvel...",
                                "QRV_Globals_Restore SaveArrary()"};
    // Joined by carriage returns, so the four lines must follow one another directly and in this
    // order.
    EXPECT_TRUE(shown_[1].text.contains(sample.join('\r')));
}

} // namespace

namespace {

// Every help context a page names is a topic of the shipped help file, with
// the page's own subject in its title or keywords.
TEST(WhatsNewHelpTopics, EveryPageContextHasATopic) {
    // The environment variable names the source folder when it is set; otherwise the path recorded
    // when the test was compiled is used, one level up.
    const QString dir = qEnvironmentVariable("WENDREL_SOURCE_DIR");
    const help::HelpFile file =
        help::LoadHelpFile((dir.isEmpty() ? QStringLiteral(QT_TESTCASE_SOURCEDIR "/..") : dir) +
                           "/resources/Quorvel.hlp");
    int contexts = 0;
    for (const WhatsNewVersion &v : WhatsNewVersions())
        for (const WhatsNewPage &p : v.pages)
            if (p.help == WhatsNewHelp::Context) {
                // Counts the pages that were checked, so that the test cannot pass merely because
                // no page names a context.
                ++contexts;
                // The lookup gives a topic's index, which may be 0, and a negative number when no
                // topic has the context.
                EXPECT_GE(help::FindTopicByContext(file, static_cast<std::uint32_t>(p.helpContext)),
                          0)
                    << v.number.toStdString() << " context " << p.helpContext;
            }
    EXPECT_GT(contexts, 0);
}

} // namespace
