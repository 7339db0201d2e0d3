// WinHelp and its viewer: every command, one window per file, pop-ups, and
// help used while a modal dialog waits for an answer.
#include "help/helpviewer.h"
#include "help/winhelp.h"
#include "platform/winhelp.h"

#include "common/testutil.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>
#include <gtest/gtest.h>

using namespace help;
using namespace platform;

namespace {

// The three topics lie in this order, so their indexes 0, 1 and 2 belong to the context numbers
// 10, 20 and 30; tests use both kinds of number. There are six different keywords: contents,
// second, beta, shared, alpha and alphabet. Only "shared" names two topics, and only alpha and
// alphabet begin with "al". The list counts expected below rest on this text, so a topic or
// keyword added here changes them.
const char kFixture[] = R"(WENDREL-HELP 1
title: Fixture Help
contents: 10

== 10 Contents
keywords: contents
Start here. See [[20]].

== 20 Second
keywords: second; beta; shared

Second topic.

== 30 Third
keywords: alpha; alphabet; shared
Third topic.
)";

// Replaces a file that already has this name, which the tests use to repair or revise a help file
// in place. The QFile goes out of scope on return and so flushes and closes, and a WinHelp call
// right after it reads the whole text.
QString WriteFile(const QString &dir, const QString &name, const QByteArray &text) {
    const QString path = dir + "/" + name;
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(text);
    return path;
}

// Gives each test its own copy of the fixture file and takes every help window down afterwards.
// The windows are found by file name through HelpViewerFor and don't belong to the test object, so
// one left open would still be there for the next test.
class WinHelpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = testutil::ScratchDir("winhelp");
        file_ = WriteFile(dir_, "Fixture.hlp", kFixture);
    }
    void TearDown() override {
        CloseAllHelpWindows();
        QApplication::processEvents(); // lets closed windows go
        // processEvents() called outside an event loop doesn't deliver the deletions that
        // deleteLater() posts, so they are sent by hand. It comes last because closing and event
        // handling may post such deletions themselves.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Looks the window up on every call and keeps no pointer, so a test sees null before the first
    // command and again after a quit.
    HelpViewer *Viewer() const { return HelpViewerFor(file_); }

    QString dir_;
    QString file_;
};

// One WinHelp call and what it must leave behind. The result and the title are independent: an
// unknown context gives 0 and still shows the contents, while HELP_SETINDEX gives 1 and shows
// nothing.
struct CommandCase {
    const char *name;
    unsigned command;
    // A variant, because the same command takes a number or a text: HELP_CONTEXT is tried with 20
    // and with " 30 ".
    QVariant data;
    int result;
    const char *title;  // topic shown afterwards, nullptr: no viewer
    const char *search; // text of the search dialog, nullptr: none open
};

class WinHelpCommandTest : public WinHelpTest, public ::testing::WithParamInterface<CommandCase> {};

// Runs one command on a help system with no window open, so whatever is visible afterwards comes
// from that command alone. Cases without a title end early, since the search dialog can only be
// asked for through a viewer.
TEST_P(WinHelpCommandTest, ResultAndTopicShown) {
    const CommandCase &c = GetParam();
    EXPECT_EQ(c.result, WinHelp(nullptr, file_, c.command, c.data));
    HelpViewer *viewer = Viewer();
    if (!c.title) {
        EXPECT_EQ(nullptr, viewer);
        return;
    }
    ASSERT_NE(nullptr, viewer);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(c.title, testutil::U8(viewer->CurrentTitle()));
    HelpSearchDialog *search = viewer->SearchDialog();
    if (c.search) {
        ASSERT_NE(nullptr, search);
        EXPECT_TRUE(search->isVisible());
        EXPECT_EQ(c.search, testutil::U8(search->SearchBox()->text()));
    } else {
        // A dialog that exists but is hidden counts as not open.
        EXPECT_TRUE(!search || !search->isVisible());
    }
}

// Some rows differ only slightly. "abc" is no number and opens nothing, while 999 is a number
// without a topic and falls back to the contents. "shared" belongs to two topics and the first in
// the file wins. "alp" only begins keywords, so the search opens with it, but "alphabet" is a
// whole keyword and goes straight to its topic. A macro list with one unknown macro is refused
// before its first macro runs, hence no window. The names become part of the test names, so they
// must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Commands, WinHelpCommandTest,
    ::testing::Values(
        CommandCase{"Context", HELP_CONTEXT, 20, 1, "Second", nullptr},
        CommandCase{"ContextAsText", HELP_CONTEXT, QString(" 30 "), 1, "Third", nullptr},
        CommandCase{"ContextUnknown", HELP_CONTEXT, 999, 0, "Contents", nullptr},
        CommandCase{"ContextNotANumber", HELP_CONTEXT, QString("abc"), 0, nullptr, nullptr},
        CommandCase{"Contents", HELP_CONTENTS, 0, 1, "Contents", nullptr},
        CommandCase{"ContentsEmptyText", HELP_INDEX, QString(), 1, "Contents", nullptr},
        CommandCase{"ForceFile", HELP_FORCEFILE, 0, 1, "Contents", nullptr},
        CommandCase{"Key", HELP_KEY, QString("BETA"), 1, "Second", nullptr},
        CommandCase{"KeyShared", HELP_KEY, QString("shared"), 1, "Second", nullptr},
        CommandCase{"KeyUnknown", HELP_KEY, QString("gamma"), 0, "Contents", "gamma"},
        CommandCase{"PartialKeyEmpty", HELP_PARTIALKEY, QString(), 1, "Contents", ""},
        CommandCase{"PartialKeyText", HELP_PARTIALKEY, QString("alp"), 1, "Contents", "alp"},
        CommandCase{"PartialKeyExact", HELP_PARTIALKEY, QString("alphabet"), 1, "Third", nullptr},
        CommandCase{"SetIndexShowsNothing", HELP_SETINDEX, 30, 1, nullptr, nullptr},
        CommandCase{"MacroJump", HELP_COMMAND, QString("JumpContext(30)"), 1, "Third", nullptr},
        CommandCase{"MacroKeyword", HELP_COMMAND, QString("jumpkeyword(\"beta\")"), 1, "Second",
                    nullptr},
        CommandCase{"MacroSearch", HELP_COMMAND, QString("JumpContents(); Search()"), 1, "Contents",
                    ""},
        CommandCase{"MacroUnknown", HELP_COMMAND, QString("ExecProgram(\"sh\", 0)"), 0, nullptr,
                    nullptr},
        CommandCase{"MacroListWithUnknown", HELP_COMMAND,
                    QString("JumpContents(); ExecFile(\"rm\")"), 0, nullptr, nullptr},
        CommandCase{"MacroMalformed", HELP_COMMAND, QString("JumpContext(30"), 0, nullptr, nullptr},
        CommandCase{"UnknownCommand", 0x0ABC, 0, 0, nullptr, nullptr}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(WinHelpTest, UnknownContextShowsContentsWithANote) {
    EXPECT_EQ(0, WinHelp(nullptr, file_, HELP_CONTEXT, 4711));
    ASSERT_NE(nullptr, Viewer());
    EXPECT_NE(-1, Viewer()->CurrentNote().indexOf("4711"));
    // The note has to reach the page the user reads as well as the viewer's own record. 4711
    // appears nowhere in the fixture, so finding it can only mean the note.
    EXPECT_NE(-1, Viewer()->Browser()->toPlainText().indexOf("4711"));
    // The next topic shown drops the note.
    EXPECT_EQ(1, WinHelp(nullptr, file_, HELP_CONTEXT, 20));
    EXPECT_TRUE(Viewer()->CurrentNote().isEmpty());
}

// Four kinds of unusable name, each tried with eight commands: a path that doesn't exist, a file
// that isn't help text, a null name and one of blanks only.
TEST_F(WinHelpTest, MissingOrUnreadableFileGivesZero) {
    const QString missing = dir_ + "/Nowhere.hlp";
    // The length is given because the last byte is zero; without it QByteArray would stop there
    // and drop that byte.
    const QString binary = WriteFile(dir_, "Binary.hlp", QByteArray("\x3f\x5f\x03\x00", 4));
    for (const QString &file : {missing, binary, QString(), QString("  ")}) {
        for (unsigned command : {HELP_CONTEXT, HELP_CONTENTS, HELP_SETINDEX, HELP_CONTEXTPOPUP,
                                 HELP_FORCEFILE, HELP_KEY, HELP_COMMAND, HELP_PARTIALKEY}) {
            // HELP_COMMAND gets a macro that works on a good file. With the number 10 it could
            // give 0 because of the macro text, and the test would say nothing about the file.
            EXPECT_EQ(0,
                      WinHelp(nullptr, file, command,
                              command == HELP_COMMAND ? QVariant("JumpContents()") : QVariant(10)))
                << testutil::U8(file) << " command " << command;
        }
        // Closing what is not open succeeds.
        EXPECT_EQ(1, WinHelp(nullptr, file, HELP_QUIT, 0));
    }
    // HELP_CONTEXTPOPUP was among the commands, so a file that can't be read must not leave an
    // empty pop-up behind.
    EXPECT_EQ(nullptr, ActiveHelpPopup());
}

TEST_F(WinHelpTest, UnreadableFileIsReportedInTheHelpWindow) {
    const QString binary = WriteFile(dir_, "Binary.hlp", QByteArray("\x3f\x5f\x03\x00", 4));
    EXPECT_EQ(0, WinHelp(nullptr, binary, HELP_CONTEXT, 10));
    HelpViewer *viewer = HelpViewerFor(binary);
    ASSERT_NE(nullptr, viewer);
    // The window is there to explain the failure, but it holds no topic, which -1 stands for.
    // Hence a result of 0 together with a viewer that isn't null.
    EXPECT_EQ(-1, viewer->CurrentTopic());
    EXPECT_NE(-1, viewer->Browser()->toPlainText().indexOf("binary"));
    // Once the file is repaired the same window shows it.
    WriteFile(dir_, "Binary.hlp", kFixture);
    EXPECT_EQ(1, WinHelp(nullptr, binary, HELP_CONTEXT, 20));
    // The same pointer shows that the window was filled again and not replaced by a second one.
    EXPECT_EQ(viewer, HelpViewerFor(binary));
    EXPECT_EQ("Second", testutil::U8(viewer->CurrentTitle()));
}

// The path decides which window is used: a second command on the same file reuses its window,
// while another file with the same text gets its own.
TEST_F(WinHelpTest, OneWindowPerFileAndQuitClosesIt) {
    const QString other = WriteFile(dir_, "Other.hlp", kFixture);
    ASSERT_EQ(1, WinHelp(nullptr, file_, HELP_CONTENTS, 0));
    HelpViewer *first = Viewer();
    ASSERT_EQ(1, WinHelp(nullptr, file_, HELP_CONTEXT, 30));
    EXPECT_EQ(first, Viewer());
    ASSERT_EQ(1, WinHelp(nullptr, other, HELP_CONTENTS, 0));
    EXPECT_NE(first, HelpViewerFor(other));

    EXPECT_EQ(1, WinHelp(nullptr, file_, HELP_QUIT, 0));
    EXPECT_EQ(nullptr, Viewer());
    // The pointer is still used after the quit, so HELP_QUIT has to hide the window and leave its
    // deletion for later. Viewer() must already be null by then, even though the object still
    // exists.
    EXPECT_FALSE(first->isVisible());
    EXPECT_NE(nullptr, HelpViewerFor(other));
    // Asking again after the quit opens a fresh window.
    ASSERT_EQ(1, WinHelp(nullptr, file_, HELP_CONTENTS, 0));
    EXPECT_NE(nullptr, Viewer());
}

TEST_F(WinHelpTest, NamesFromTheOriginalPlatformAreFound) {
    // The help setup dialog stores names upper-cased, with backslashes.
    QString upper = QDir::toNativeSeparators(file_).toUpper();
    // toNativeSeparators() leaves slashes alone where they are the native separator, so they are
    // replaced here. A path such as /tmp/a/Fixture.hlp becomes \TMP\A\FIXTURE.HLP.
    upper.replace('/', '\\');
    EXPECT_EQ(QFileInfo(file_).canonicalFilePath(), ResolveHelpPath(upper));
    EXPECT_EQ(1, WinHelp(nullptr, upper, HELP_CONTEXT, 20));
    // Both spellings must lead to one window, so the lookup has to go by the resolved file and not
    // by the text of the name.
    EXPECT_EQ(Viewer(), HelpViewerFor(upper));
    EXPECT_TRUE(ResolveHelpPath(dir_ + "/NOWHERE.HLP").isEmpty());
}

// HELP_SETINDEX opens no window, so the chosen topic has to be remembered between calls until
// HELP_CONTENTS asks for it. The number 999 has no topic and is refused; 30 then takes the place
// of the 10 named in the file's header.
TEST_F(WinHelpTest, SetIndexChangesTheContentsTopic) {
    EXPECT_EQ(0, WinHelp(nullptr, file_, HELP_SETINDEX, 999));
    EXPECT_EQ(1, WinHelp(nullptr, file_, HELP_SETINDEX, 30));
    EXPECT_EQ(1, WinHelp(nullptr, file_, HELP_CONTENTS, 0));
    EXPECT_EQ("Third", testutil::U8(Viewer()->CurrentTitle()));
}

// The path is 10, by the link to 20, by browsing to 30, then back to 20 and 10. Browsing must be
// recorded like a followed link, or the first step back would not lead to 20.
TEST_F(WinHelpTest, LinksBackAndBrowse) {
    ASSERT_EQ(1, WinHelp(nullptr, file_, HELP_CONTENTS, 0));
    HelpViewer *viewer = Viewer();
    // The number in a topic link is the index in the file, not the context: index 1 is context 20.
    emit viewer->Browser()->anchorClicked(QUrl("topic:1"));
    EXPECT_EQ(20u, viewer->CurrentContext());
    // Anything but the viewer's own two link kinds is ignored.
    emit viewer->Browser()->anchorClicked(QUrl("file:///etc/passwd"));
    // Index 99 lies past the three topics. Neither refused link may enter the history, or two
    // steps back would not be enough to reach 10.
    emit viewer->Browser()->anchorClicked(QUrl("topic:99"));
    EXPECT_EQ(20u, viewer->CurrentContext());
    viewer->BrowseBy(1);
    EXPECT_EQ(30u, viewer->CurrentContext());
    EXPECT_TRUE(viewer->GoBack());
    EXPECT_TRUE(viewer->GoBack());
    EXPECT_EQ(10u, viewer->CurrentContext());
    EXPECT_FALSE(viewer->GoBack());
}

TEST_F(WinHelpTest, SearchDialogFiltersAndGoesToTheTopic) {
    ASSERT_EQ(1, WinHelp(nullptr, file_, HELP_PARTIALKEY, QString()));
    HelpSearchDialog *search = Viewer()->SearchDialog();
    ASSERT_NE(nullptr, search);
    // "shared" stands in two topics but is listed once, which makes six entries and not seven.
    EXPECT_EQ(6, search->KeywordList()->count());
    QTest::keyClicks(search->SearchBox(), "sh");
    // "second" also begins with s, so it takes the second letter to leave "shared" alone.
    ASSERT_EQ(1, search->KeywordList()->count());
    EXPECT_EQ("shared", testutil::U8(search->KeywordList()->item(0)->text()));
    ASSERT_EQ(2, search->TopicList()->count());
    // The topics are listed in file order, so row 0 is Second and row 1 is Third. Choosing row 1
    // shows that the selection counts and not just the first match.
    search->TopicList()->setCurrentRow(1);
    EXPECT_TRUE(search->GoToSelected());
    EXPECT_EQ("Third", testutil::U8(Viewer()->CurrentTitle()));
    QTest::keyClicks(search->SearchBox(), "zz");
    EXPECT_EQ(0, search->KeywordList()->count());
    // With no keyword left there is no topic to go to, and the call must say so instead of using
    // an earlier selection.
    EXPECT_FALSE(search->GoToSelected());
}

TEST_F(WinHelpTest, PopupClosesOnEscOrClick) {
    EXPECT_EQ(1, WinHelp(nullptr, file_, HELP_CONTEXTPOPUP, 30));
    HelpPopup *popup = ActiveHelpPopup();
    ASSERT_NE(nullptr, popup);
    // Topic() gives the index, and context 30 is at index 2.
    EXPECT_EQ(2, popup->Topic());
    EXPECT_NE(-1, popup->Text().indexOf("Third topic."));
    EXPECT_EQ(nullptr, Viewer()); // a pop-up needs no help window
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_EQ(nullptr, ActiveHelpPopup());

    // No topic has the number 31. The result is 0, yet a pop-up still appears and names the
    // number, much as an unknown HELP_CONTEXT leaves a note in the viewer.
    EXPECT_EQ(0, WinHelp(nullptr, file_, HELP_CONTEXTPOPUP, 31));
    popup = ActiveHelpPopup();
    ASSERT_NE(nullptr, popup);
    EXPECT_NE(-1, popup->Text().indexOf("31"));
    QTest::mouseClick(popup, Qt::LeftButton);
    EXPECT_EQ(nullptr, ActiveHelpPopup());
}

TEST_F(WinHelpTest, HelpOnHelpNeedsNoFile) {
    EXPECT_EQ(1, WinHelp(nullptr, QString(), HELP_HELPONHELP, QString()));
    HelpViewer *viewer = HelpOnHelpViewer();
    ASSERT_NE(nullptr, viewer);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ("How to Use Help", testutil::U8(viewer->CurrentTitle()));
    // The text of this topic goes through the same reader as a file, so a mistake in it would show
    // up as a note.
    EXPECT_TRUE(viewer->File().notes.isEmpty()) << testutil::U8(viewer->File().notes.join("\n"));
    // HELP_QUIT without a file closes every help window.
    ASSERT_EQ(1, WinHelp(nullptr, file_, HELP_CONTENTS, 0));
    EXPECT_EQ(1, WinHelp(nullptr, QString(), HELP_QUIT, 0));
    EXPECT_EQ(nullptr, HelpOnHelpViewer());
    EXPECT_EQ(nullptr, Viewer());
}

// The window is already open when the file changes, so a viewer that kept its first reading would
// fail twice: it would not know context 40, and it would show the old title for 20.
TEST_F(WinHelpTest, FileChangedOnDiskIsReadAgain) {
    ASSERT_EQ(1, WinHelp(nullptr, file_, HELP_CONTEXT, 20));
    QByteArray changed(kFixture);
    changed.replace("== 20 Second", "== 20 Second, revised");
    changed += "== 40 Fourth\nNew.\n";
    WriteFile(dir_, "Fixture.hlp", changed);
    EXPECT_EQ(1, WinHelp(nullptr, file_, HELP_CONTEXT, 40));
    EXPECT_EQ(1, WinHelp(nullptr, file_, HELP_CONTEXT, 20));
    EXPECT_EQ("Second, revised", testutil::U8(Viewer()->CurrentTitle()));
}

// Types into the search box through the window system, the way a real key
// press arrives: Qt drops such events for a window a modal window blocks.
void TypeThroughWindow(HelpSearchDialog *search, const QString &text) {
    // A key sent to a window goes to the widget that has the focus in it, so the search box must
    // have it first.
    search->SearchBox()->setFocus();
    for (QChar c : text)
        QTest::keyClick(search->windowHandle(), c.toLatin1());
}

// exec() doesn't return until the dialog closes, so the steps run in a callback prepared
// beforehand. What they find is kept in local variables and compared once exec() is over.
TEST_F(WinHelpTest, HelpOpenedInsideAModalDialogTakesTyping) {
    QDialog dialog;
    dialog.setWindowTitle("Modal");
    QString typedDirect, typedThroughWindow;
    bool answered = false;
    testutil::WhenModalActive([&](QWidget *modal) {
        EXPECT_EQ(&dialog, modal);
        EXPECT_EQ(1, WinHelp(modal, file_, HELP_PARTIALKEY, QString()));
        HelpSearchDialog *search = Viewer()->SearchDialog();
        // A plain ASSERT would only leave the callback, with the dialog still open and exec()
        // waiting forever. So the failure is recorded and the dialog closed by hand.
        if (!search) {
            ADD_FAILURE() << "the partial key opened no search dialog";
            modal->close();
            return;
        }
        // These keys go straight to the widget, while the next one goes through the window.
        // Comparing the two texts tells a search box that doesn't work from a window the dialog
        // blocks.
        QTest::keyClicks(search->SearchBox(), "al");
        typedDirect = search->SearchBox()->text();
        TypeThroughWindow(search, "p");
        typedThroughWindow = search->SearchBox()->text();
        answered = true;
        modal->close();
    });
    dialog.exec();
    // Stays false when no search dialog appeared, and stops the test before the lines below use
    // one.
    ASSERT_TRUE(answered);
    EXPECT_EQ("al", testutil::U8(typedDirect));
    EXPECT_EQ("alp", testutil::U8(typedThroughWindow));
    EXPECT_EQ(2, Viewer()->SearchDialog()->KeywordList()->count());

    // The help window outlives the dialog and lets go of it.
    QApplication::processEvents();
    ASSERT_NE(nullptr, Viewer());
    EXPECT_TRUE(Viewer()->isVisible());
    EXPECT_EQ(nullptr, Viewer()->windowHandle()->transientParent());
    // One more letter, sent through the window, turns "alp" into "alph": the window still takes
    // keys once the dialog is gone.
    TypeThroughWindow(Viewer()->SearchDialog(), "h");
    EXPECT_EQ("alph", testutil::U8(Viewer()->SearchDialog()->SearchBox()->text()));
}

// One letter is typed at each stage: "s" under the outer dialog, "h" under the inner one, "a"
// after the inner one has closed. A letter lost to blocking shows which stage failed, since the
// texts should read "s", "sh" and "sha".
TEST_F(WinHelpTest, HelpOpenedBeforeAModalDialogStaysUsable) {
    ASSERT_EQ(1, WinHelp(nullptr, file_, HELP_PARTIALKEY, QString()));
    HelpSearchDialog *search = Viewer()->SearchDialog();
    QDialog outer;
    QString typedOuter, typedInner;
    testutil::WhenModalActive([&](QWidget *modal) {
        TypeThroughWindow(search, "s");
        typedOuter = search->SearchBox()->text();
        // A second modal dialog on top of the first one.
        QDialog inner(modal);
        testutil::WhenModalActive([&](QWidget *innerModal) {
            TypeThroughWindow(search, "h");
            typedInner = search->SearchBox()->text();
            innerModal->close();
        });
        inner.exec();
        // Lets the end of the inner dialog be handled before the next key. The outer one is still
        // modal here, so the help window must go back to working under it.
        QApplication::processEvents();
        TypeThroughWindow(search, "a");
        modal->close();
    });
    outer.exec();
    EXPECT_EQ("s", testutil::U8(typedOuter));
    EXPECT_EQ("sh", testutil::U8(typedInner));
    EXPECT_EQ("sha", testutil::U8(search->SearchBox()->text()));
    QApplication::processEvents();
    EXPECT_EQ(nullptr, Viewer()->windowHandle()->transientParent());
}

// Saves two pictures for a person to look at. They aren't compared with anything; the test fails
// only if a command gives 0, the viewer is missing or a picture can't be saved.
TEST_F(WinHelpTest, ScreenshotOfTheShippedHelpFile) {
    QString source = qEnvironmentVariable("WENDREL_SOURCE_DIR");
    if (source.isEmpty())
        source = QStringLiteral(QT_TESTCASE_SOURCEDIR "/..");
    const QString shipped = source + "/resources/Quorvel.hlp";
    ASSERT_EQ(1, WinHelp(nullptr, shipped, HELP_CONTEXT, 1082));
    HelpViewer *viewer = HelpViewerFor(shipped);
    ASSERT_NE(nullptr, viewer);
    // A set size keeps the picture independent of the size the window opens with.
    viewer->resize(640, 560);
    QApplication::processEvents();
    const QString dir = testutil::ArtifactsDir() + "/help";
    QDir().mkpath(dir);
    EXPECT_TRUE(viewer->grab().save(dir + "/viewer-1082.png"));
    ASSERT_EQ(1, WinHelp(nullptr, shipped, HELP_PARTIALKEY, QString("qrv_h")));
    QApplication::processEvents();
    EXPECT_TRUE(viewer->SearchDialog()->grab().save(dir + "/search.png"));
}

} // namespace
