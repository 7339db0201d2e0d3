// What's New in the running wizard: the prompt at the end of startup and
// the preference it keeps, its Exit, and the menu's pages over the window.
#include "dialogs/form3dwhatsnew.h"
#include "engine/form3dmsgbox.h"
#include "platform/ctl3d_fake.h"
#include "settings/settingsfile.h"
#include "whatsnew/whatsnew.h"
#include "window_fixture.h"

#include <QAction>
#include <QTest>

namespace {

using testutil::U8;

// Runs the wizard's startup and menu with the page shower replaced by a recorder, so a test can
// read which pages came up and what state the window was in at that moment. The prompt is answered
// by the base fixture's spy unless a test calls UseRealPrompt and AnswerPrompt, both before Open,
// because the prompt comes up during startup.
class WhatsNewStartup : public WizardWindowTest {
  protected:
    void SetUp() override {
        WizardWindowTest::SetUp();
        // The setter hands back the shower it replaces, kept for TearDown. The new one captures
        // `this`, so it must not stay installed after the fixture is gone.
        pageShower_ = SetWhatsNewPageShower([this](const QString &text, VbInteger,
                                                   const QString &title,
                                                   bool withResult) -> VbInteger {
            // Only the part after the last carriage return is kept, so an entry reads like "title
            // | Page 1 of 4".
            pages_.push_back(title + " | " + text.section('\r', -1));
            // This flag sticks once any page finds the window visible, while the loading flag
            // below is overwritten and tells of the last page. Both test window_ first, as it may
            // still be null.
            mainVisibleDuringPages_ = mainVisibleDuringPages_ || (window_ && window_->isVisible());
            loadingDuringPages_ = window_ && window_->Loading();
            return withResult ? 1 : 0; // "go on" on every page with a result
        });
    }
    void TearDown() override {
        SetWhatsNewPageShower(pageShower_);
        WizardWindowTest::TearDown();
    }
    // The program's own prompt in its slot instead of the spy.
    void UseRealPrompt() {
        SetWizardDialog(WizardDialog::WhatsNewPrompt, installed_[WizardDialog::WhatsNewPrompt]);
    }
    void WriteKey(const QString &value) {
        // A failed ASSERT here leaves only this helper; the calling test records the failure and
        // runs on.
        ASSERT_TRUE(CreateSettingsFile(file_));
        ASSERT_TRUE(
            WriteIniValue(settings::kPreferencesSection, settings::kWhatsNewKey, value, file_));
    }
    QString Key() const {
        QString v;
        ReadIniValue(settings::kPreferencesSection, settings::kWhatsNewKey, file_, v);
        return v;
    }
    // Answers the prompt when it shows: `act` on the form, then its button.
    void AnswerPrompt(int button, std::function<void(Form3DWhatsNew *)> act = {}) {
        // Must be armed before the call that opens the prompt, since that call is held up in the
        // modal loop until a button is clicked. The captures are copies because the lambda runs
        // after this method has returned.
        testutil::WhenModalActive([this, button, act](QWidget *w) {
            auto *prompt = qobject_cast<Form3DWhatsNew *>(w);
            if (!prompt) {
                ADD_FAILURE() << "the active modal window is not the prompt";
                // Closing the unexpected window ends its modal loop, so the test fails instead of
                // hanging.
                w->close();
                return;
            }
            promptSeen_ = true;
            // Taken before any answer, as the baseline for the Exit test.
            fileWhilePrompt_ = FileText();
            mainVisibleWithPrompt_ = window_ && window_->isVisible();
            loadingWithPrompt_ = window_ && window_->Loading();
            // The default `act` is an empty std::function, and calling one throws.
            if (act)
                act(prompt);
            // The tests use 0 for Yes, 1 for No and 2 for Exit.
            prompt->Command1[button]->ClickNow();
        });
    }

    WhatsNewPageShower pageShower_;
    QStringList pages_;
    bool mainVisibleDuringPages_ = false, loadingDuringPages_ = false;
    bool promptSeen_ = false, mainVisibleWithPrompt_ = false, loadingWithPrompt_ = false;
    QString fileWhilePrompt_;
};

// Of the values tried, "3.04 False" alone keeps the prompt away. Another version, another letter
// case or a missing version number all bring it up.
TEST_F(WhatsNewStartup, ThePromptFollowsTheKeyOfThisVersion) {
    struct Case {
        const char *key; // nullptr: no key
        bool prompt;
    } cases[] = {
        {"3.04 False", false}, {"2.80 False", true}, {nullptr, true},   {"3.04 True", true},
        {"3.04 false", true},  {"False", true},      {"garbage", true}, {"", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key ? c.key : "no key");
        // Without this the value of the previous case would still be there for the "no key" case.
        QFile::remove(file_);
        if (c.key)
            WriteKey(QString::fromUtf8(c.key));
        opened_.clear();
        Open();
        // An exact count, so a prompt shown twice fails as well.
        EXPECT_EQ(std::count(opened_.begin(), opened_.end(), WizardDialog::WhatsNewPrompt),
                  c.prompt ? 1 : 0);
        EXPECT_TRUE(pages_.isEmpty()) << "the spy did not accept";
        EXPECT_FALSE(window_->Loading());
        if (c.key) {
            EXPECT_EQ(U8(Key()), c.key) << "the key is only read";
        }
    }
}

TEST_F(WhatsNewStartup, TickThenYesStoresTheChoiceAndStillShowsThePages) {
    UseRealPrompt();
    AnswerPrompt(0, [](Form3DWhatsNew *p) { QTest::mouseClick(p->Check3DNoMore, Qt::LeftButton); });
    Open();
    ASSERT_TRUE(promptSeen_);
    EXPECT_TRUE(mainVisibleWithPrompt_) << "the prompt comes over the window";
    EXPECT_TRUE(loadingWithPrompt_);
    EXPECT_EQ(Key(), "3.04 False");
    // The recorder answers 1 wherever a result is wanted, which carries the run through all four
    // pages.
    EXPECT_EQ(pages_, QStringList({"What's new in Quorvel, Version 3.00, May 1995 | Page 1 of 4",
                                   "What's new in Quorvel, Version 3.00, May 1995 | Page 2 of 4",
                                   "What's new in Quorvel, Version 3.00, May 1995 | Page 3 of 4",
                                   "What's new in Quorvel, Version 3.00, May 1995 | Page 4 of 4"}));
    EXPECT_FALSE(mainVisibleDuringPages_) << "the window hides while the pages show";
    EXPECT_TRUE(loadingDuringPages_);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_FALSE(window_->Loading());
    EXPECT_TRUE(WhatsNewAccepted);

    // A later use of the menu asks for the prompt again.
    pages_.clear();
    window_->Menu("MenuWhatsNewWhich(1)")->trigger();
    EXPECT_EQ(pages_.size(), 1);
    // The menu turns "3.04 False" into "3.04 True", a value for which the next startup prompts.
    EXPECT_EQ(Key(), "3.04 True");
    EXPECT_TRUE(window_->isVisible());
}

TEST_F(WhatsNewStartup, NoSkipsThePages) {
    UseRealPrompt();
    AnswerPrompt(1);
    Open();
    ASSERT_TRUE(promptSeen_);
    EXPECT_TRUE(pages_.isEmpty());
    EXPECT_EQ(Key(), QString());
    EXPECT_TRUE(window_->isVisible());
    EXPECT_FALSE(window_->Loading());
    EXPECT_EQ(ended_, 0);
}

TEST_F(WhatsNewStartup, ExitEndsTheProgramAndWritesNothing) {
    UseRealPrompt();
    AnswerPrompt(2);
    Open();
    ASSERT_TRUE(promptSeen_);
    EXPECT_TRUE(pages_.isEmpty());
    EXPECT_FALSE(window_->isVisible());
    // QTRY_COMPARE keeps events running while it waits, so an end that arrives through the event
    // loop is still seen.
    QTRY_COMPARE(ended_, 1);
    EXPECT_EQ(U8(FileText()), U8(fileWhilePrompt_)) << "the settings file keeps what it had";
    // A close that follows (the program's end) writes nothing either.
    window_->close();
    EXPECT_EQ(U8(FileText()), U8(fileWhilePrompt_));
    EXPECT_EQ(ended_, 1);
}

TEST_F(WhatsNewStartup, AllVersionsFromTheMenuShowsTheWindowOnceAtTheEnd) {
    Form3DMsgGenerate &w = Open();
    // Settings unlike one another, so that a page run that leaves any of its own behind shows up
    // in the comparison at the end.
    const QuorvelSettings user = testutil::DistinctSettings();
    user.Apply();
    int shows = 0;
    struct ShowCounter : QObject {
        int *count;
        bool eventFilter(QObject *, QEvent *e) override {
            if (e->type() == QEvent::Show)
                ++*count;
            // False lets the event go on to the window; the filter only counts.
            return false;
        }
    } counter;
    counter.count = &shows;
    // Installed after Open, so the show at startup is not counted.
    w.installEventFilter(&counter);
    w.Menu("MenuWhatsNewWhich(11)")->trigger();
    w.removeEventFilter(&counter);
    EXPECT_EQ(pages_.size(), 23);
    EXPECT_FALSE(mainVisibleDuringPages_);
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(QuorvelSettings::Capture() == user);
    EXPECT_EQ(Key(), "3.04 True");
}

TEST_F(WhatsNewStartup, TheCtl3DPageSaysWhatTheEngineFinds) {
    Form3DMsgGenerate &w = Open();
    QStringList texts;
    // Next on page 1, then Exit on page 2.
    int calls = 0;
    // Takes the place of the fixture's recorder, so pages_ gets nothing in this test. It refers to
    // locals of the test, and TearDown puts the first shower back before anything else.
    SetWhatsNewPageShower([&](const QString &text, VbInteger, const QString &, bool) -> VbInteger {
        texts << text;
        return ++calls == 1 ? 6 : 7;
    });
    w.Menu("MenuWhatsNewWhich(7)")->trigger();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[1].contains("Neither were found on your system.  This message will not be "
                                  "displayed with a 3D title and border."));
    {
        platform::ScopedFakeCtl3D fake;
        // The version holds the major number in the high byte and the minor in the low one: 0x21F
        // is 2 and 0x1F, which is 31, hence the "2.31" expected below.
        fake.fake.AddLibrary("ctl3dv2.dll", 0x21F);
        texts.clear();
        // Left at 2, the counter would make the first page answer 7, and the run would end with
        // one text instead of two.
        calls = 0;
        w.Menu("MenuWhatsNewWhich(7)")->trigger();
        ASSERT_EQ(texts.size(), 2);
        EXPECT_TRUE(
            texts[1].contains("Ctl3DV2.DLL [2.31] was found on your system and will be used."));
    }
}

} // namespace
