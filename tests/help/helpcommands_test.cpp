// The help and About commands and the two programs the File menu starts.
#include "engine/about.h"
#include "engine/form3dmsgbox.h"
#include "engine/quorvel.h"
#include "engine_settings.h"
#include "help/helpcommands.h"
#include "model/factory.h"
#include "platform/clipboardviewer.h"
#include "platform/programs.h"
#include "platform/sscommand.h"
#include "platform/winhelp.h"
#include "testutil.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

namespace {

// help_ is a member, so each test gets a new recorder. Its list of calls is how the tests learn
// which owner, file, command and data ShowHelp passed on.
class ShowHelpTest : public ::testing::Test {
  protected:
    testutil::HelpRecorder help_;
};

TEST_F(ShowHelpTest, OneCallOnTheProgramsHelpFileWithoutOwner) {
    struct Case {
        unsigned command;
        long data;
    };
    const Case cases[] = {{platform::HELP_CONTEXT, 1023},
                          {platform::HELP_INDEX, 0},
                          {platform::HELP_CONTEXT, 1011},
                          {platform::HELP_QUIT, 0}};
    for (const Case &c : cases) {
        // Emptied for each case, so that a count of 1 belongs to this call alone and calls[0]
        // isn't left over from the case before.
        help_.calls.clear();
        platform::ShowHelp(c.command, c.data);
        ASSERT_EQ(help_.calls.size(), 1u) << c.command;
        EXPECT_EQ(help_.calls[0].owner, nullptr);
        EXPECT_EQ(help_.calls[0].file, platform::ProgramDirectory() + "Quorvel.hlp");
        EXPECT_EQ(help_.calls[0].command, c.command);
        EXPECT_EQ(help_.calls[0].data.toLongLong(), c.data);
    }
}

// The search is the one command here that becomes two calls. Their order matters: the contents
// page has to be open before the search appears over it.
TEST_F(ShowHelpTest, SearchOpensTheContentsFirstThenTheSearchWithAnEmptyText) {
    platform::ShowHelp(platform::HELP_PARTIALKEY, 0);
    ASSERT_EQ(help_.calls.size(), 2u);
    EXPECT_EQ(help_.calls[0].command, platform::HELP_INDEX);
    EXPECT_EQ(help_.calls[0].data.toInt(), 0);
    EXPECT_EQ(help_.calls[1].command, platform::HELP_PARTIALKEY);
    // The type is checked as well as the text, because a variant without a value also turns into
    // an empty string. The 0 given to ShowHelp must be replaced by a real text and not passed on.
    EXPECT_EQ(help_.calls[1].data.typeId(), QMetaType::QString);
    EXPECT_EQ(help_.calls[1].data.toString(), "");
    for (const testutil::HelpCall &call : help_.calls) {
        EXPECT_EQ(call.owner, nullptr);
        EXPECT_EQ(call.file, platform::ProgramDirectory() + "Quorvel.hlp");
    }
}

// What the About message looked like while it was open.
struct AboutSeen {
    bool opened = false;
    QString title, text, caption;
    bool noTitle = false, noButtons = false, noSeparator = false, plainButtons = false;
    int alignment = -1, splash = -1;
    QString iconFile;
    bool okVisible = false;
};

// Every test here goes through Run() and then compares the settings with before_, to show that
// ShowAbout leaves none of its own behind. guard_ is a member and is therefore built before
// SetUp() changes anything.
class ShowAboutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TakeFactorySnapshot();
        testutil::DistinctSettings().Apply();
        // Captured after the settings above are applied, since these are the values ShowAbout must
        // bring back. An earlier capture would differ from the state the message starts in.
        before_ = QuorvelSettings::Capture();
    }

    // Shows the About; close: whether the test closes it (OK) or waits for it to close itself.
    AboutSeen Run(bool splash, int timeMs, bool close) {
        AboutSeen seen;
        // Prepared before ShowAbout is called, which returns only when the message has closed.
        // seen can be captured by reference because Run() is still waiting at that call.
        testutil::WhenModalActive([&seen, close](QWidget *w) {
            auto *form = qobject_cast<Form3DMsgBox *>(w);
            if (!form) {
                ADD_FAILURE() << "the active modal window is not the engine dialog";
                w->hide();
                return;
            }
            seen.opened = true;
            // A message without a title is recorded with an empty one, whatever text the window
            // itself still carries.
            seen.title = QRV_NoTitle ? QString() : form->windowTitle();
            seen.text = form->LabelBox()->text();
            seen.noTitle = QRV_NoTitle;
            seen.noButtons = QRV_NoButtons;
            seen.noSeparator = QRV_NoSeparator;
            seen.plainButtons = QRV_Commands_No3D;
            seen.alignment = QRV_Alignment;
            seen.splash = QRV_Splash;
            seen.iconFile = QRV_Icon_FileName;
            seen.okVisible = form->Command3DCommand(0) && form->Command3DCommand(0)->isVisible();
            // A message that never closes must fail the test, not hang it.
            QPointer<Form3DMsgBox> guard(form);
            // The timer belongs to the form and is dropped with it, and the guard turns null if
            // the form is deleted. After five seconds, far beyond the 50 ms the splash test asks
            // for, a message still open is hidden so that ShowAbout can return.
            QTimer::singleShot(5000, form, [guard] {
                if (Form3DMsgBox *open = guard; open && open->isVisible()) {
                    ADD_FAILURE() << "the About message did not close";
                    open->hide();
                }
            });
            // Comes last, because the click ends the message and everything above must be read
            // while it is open.
            if (close)
                form->Command3DCommand(0)->ClickNow();
        });
        help::ShowAbout(splash, timeMs, nullptr);
        EXPECT_TRUE(seen.opened) << "the About message never opened";
        return seen;
    }

    testutil::EngineSettingsGuard guard_;
    QuorvelSettings before_;
};

TEST_F(ShowAboutTest, NormalShowsTitleOkCentredTextNoSeparatorAndTheAboutPicture) {
    const AboutSeen seen = Run(false, 0, true);
    EXPECT_EQ(seen.title, "Quorvel, Version 3.04, June 1995");
    EXPECT_FALSE(seen.noTitle);
    EXPECT_FALSE(seen.noButtons);
    EXPECT_TRUE(seen.okVisible);
    EXPECT_TRUE(seen.noSeparator);
    EXPECT_TRUE(seen.plainButtons);
    EXPECT_EQ(seen.alignment, 2);
    EXPECT_EQ(seen.splash, 0);
    // The picture drawn for the program ships beside it.
    EXPECT_TRUE(QFileInfo(help::AboutIconFile()).isFile());
    // Compared with the path the program itself works out, after the line above has shown that a
    // file really lies there.
    EXPECT_EQ(seen.iconFile, help::AboutIconFile());
    EXPECT_TRUE(QuorvelSettings::Capture() == before_);
    EXPECT_TRUE(seen.text.contains("Quillfen"));
    EXPECT_FALSE(seen.text.contains("Version 3.04")); // the title says it
}

TEST_F(ShowAboutTest, SplashHasNoTitleNoButtonsClosesByItselfAndKeepsTheTitledText) {
    // A short time: what matters is that the message ends without an answer.
    const AboutSeen seen = Run(true, 50, false);
    EXPECT_TRUE(seen.noTitle);
    EXPECT_TRUE(seen.noButtons);
    EXPECT_FALSE(seen.okVisible);
    // The time handed to ShowAbout arrives as the splash setting, 50 here and 0 in the normal
    // About.
    EXPECT_EQ(seen.splash, 50);
    EXPECT_EQ(seen.alignment, 2);
    // Built before the splash switched the title off: no product line.
    EXPECT_TRUE(seen.text.contains("Quillfen"));
    EXPECT_FALSE(seen.text.contains("Version 3.04"));
    EXPECT_TRUE(QuorvelSettings::Capture() == before_);
}

// ApplyAboutSettings is called directly and writes to the shared settings without restoring them,
// so the test holds a guard of its own. Known values are set first to make "unchanged" something
// that can be seen.
TEST(AboutSettings, WithoutAPictureTheIconStaysAsRestored) {
    testutil::EngineSettingsGuard guard;
    QRV_Icon_FileName = "kept.ico";
    QRV_Splash = 0;
    // An empty picture path leaves the icon name alone, and without the splash the 2500 is
    // dropped.
    help::ApplyAboutSettings(false, 2500, QString());
    EXPECT_EQ(QRV_Icon_FileName, "kept.ico");
    EXPECT_EQ(QRV_Splash, 0); // the time counts for the splash only
    EXPECT_EQ(QRV_NoSeparator, VbTrue);
    // The same time with the splash on is taken over, and a path that isn't empty replaces the
    // icon name.
    help::ApplyAboutSettings(true, 2500, "/opt/wendrel/Quorvel.ico");
    EXPECT_EQ(QRV_Icon_FileName, "/opt/wendrel/Quorvel.ico");
    EXPECT_EQ(QRV_Splash, 2500);
}

TEST(ProgramsStarted, NoConversionUtilityHereSoItsCommandIsHidden) {
    EXPECT_EQ(help::OssiferFile(), platform::ProgramDirectory() + "ossifer.exe");
    EXPECT_FALSE(help::OssiferExists());
    help::StartOssifer(); // nothing to start, and nothing is said
    // Starting a program that isn't there must return quietly; an error message would be the
    // active modal window here.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ProgramsStarted, ClipboardViewerStartsMinimisedWithoutTakingTheFocus) {
    QWidget owner;
    owner.show();
    // The owner is made active first, so that a viewer taking the focus would show up in the check
    // on the active window.
    owner.activateWindow();
    ASSERT_TRUE(help::StartClipboardViewer());
    QWidget *viewer = platform::ClipboardViewerWindow();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isMinimized());
    EXPECT_TRUE(viewer->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_NE(QApplication::activeWindow(), viewer);
    viewer->close();
}

// Puts a start function that always fails in place of the real one. The count shows that it is
// tried once and not again after the failure.
TEST(ProgramsStarted, ClipboardViewerThatCannotStartGivesABeepAndNoMessage) {
    int tries = 0;
    const auto previous = help::SetClipboardViewerStart([&tries] {
        ++tries;
        return false;
    });
    EXPECT_FALSE(help::StartClipboardViewer());
    EXPECT_EQ(tries, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The replacement stays in force until it is changed and refers to the local counter, so it
    // must be gone before the test ends. The checks above are EXPECT and not ASSERT, so this line
    // is reached even when one of them fails.
    help::SetClipboardViewerStart(previous);
}

} // namespace
