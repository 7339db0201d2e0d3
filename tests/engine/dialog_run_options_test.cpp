// A real engine message with the per-call options and the copy keys: the
// clipboard text of Ctrl+C and Ctrl+Insert, the width in characters, the
// position, and the timeout with its status and countdown.
#include "dialog_fixture.h"
#include "engine/run_options.h"
#include "platform/clipboard.h"
#include "platform/sscommand.h"
#include "platform/textmetrics.h"
#include "platform/twips.h"

#include <QLabel>

namespace {

class RunOptionsDialog : public EngineDialogTest {
  protected:
    void TearDown() override {
        platform::SetMeasurer(nullptr);
        platform::SetTwipsPerPixelForTesting(0);
        EngineDialogTest::TearDown();
    }

    // Shows a message with the options; answer() runs once it is on show.
    engine::RunOutcome Show(VbInteger type, const engine::RunOptions &options,
                            const std::function<void(Form3DMsgBox *)> &answer,
                            const QString &msg = QStringLiteral("A message for the test."),
                            const QString &title = QStringLiteral("Test title")) {
        Answer(answer);
        const engine::RunOutcome outcome = engine::QuorvelRun(msg, type, title, options);
        // The options held for that call only.
        EXPECT_EQ(engine::CurrentRunOptions(), engine::RunOptions());
        return outcome;
    }
};

struct CopyCase {
    const char *what;
    VbInteger type;
    VbInteger helpCommand;
    bool noButtons;
    std::string buttonPart; // the lines after the message's rule
};

class CopyKeys : public RunOptionsDialog, public ::testing::WithParamInterface<CopyCase> {};

// Both copy keys put the content on the clipboard; the box stays open and its
// answer is the button pressed afterwards.
TEST_P(CopyKeys, PutTheContentOnTheClipboardAndKeepTheBoxOpen) {
    const CopyCase &c = GetParam();
    QRV_HelpCommand = c.helpCommand;
    QRV_NoButtons = VbBool(c.noButtons);
    QRV_UD_Yes = QStringLiteral("&Save && quit");
    const std::string rule = "---------------------------\n";
    const std::string expected =
        rule + "Save changes\n" + rule + "Line one\nLine two\n" + rule + c.buttonPart;
    std::string afterCtrlC, afterCtrlInsert;
    bool openAfterCopy = false;
    const engine::RunOutcome outcome = Show(
        c.type, {},
        [&](Form3DMsgBox *f) {
            platform::SetClipboardText(QStringLiteral("before"));
            Key(f, Qt::Key_C, Qt::ControlModifier);
            afterCtrlC = testutil::U8(platform::ClipboardText());
            platform::SetClipboardText(QStringLiteral("before"));
            Key(f, Qt::Key_Insert, Qt::ControlModifier);
            afterCtrlInsert = testutil::U8(platform::ClipboardText());
            openAfterCopy = f->isVisible();
            Key(f, Qt::Key_Escape);
        },
        QStringLiteral("Line one\r\nLine two"), QStringLiteral("Save changes"));
    EXPECT_EQ(afterCtrlC, expected);
    EXPECT_EQ(afterCtrlInsert, expected);
    EXPECT_TRUE(openAfterCopy);
    EXPECT_FALSE(watchdogFired_);
    EXPECT_EQ(outcome.code, IDCancel); // Esc's answer, untouched by the copies
    EXPECT_FALSE(outcome.timedOut);
}

const CopyCase kCopyCases[] = {
    {"a question", MB_YesNoCancel + MB_IconQuestion, 0, false,
     "Save & quit   No   Cancel\n---------------------------\n"},
    {"with the help button", MB_OKCancel, 3, false,
     "OK   Cancel   Help\n---------------------------\n"},
    {"without buttons", MB_OKCancel, 0, true, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, CopyKeys, ::testing::ValuesIn(kCopyCases),
                         [](const auto &caseInfo) {
                             return testutil::CaseName(caseInfo.param.what);
                         });

// In the About text the copy takes what the box shows then.
TEST_F(RunOptionsDialog, CopyInTheAboutTextTakesTheAboutText) {
    QString copied, about;
    Show(MB_YesNo, {}, [&](Form3DMsgBox *f) {
        Key(f, Qt::Key_F12);
        about = f->LabelBox()->text();
        Key(f, Qt::Key_C, Qt::ControlModifier);
        copied = platform::ClipboardText();
        Key(f, Qt::Key_F12);
        Key(f, Qt::Key_Y);
    });
    EXPECT_FALSE(about.isEmpty());
    EXPECT_TRUE(copied.contains(about)) << copied.toStdString();
    EXPECT_TRUE(copied.contains("\nOK\n")) << copied.toStdString();
}

// Every character 100 twips: a 100-character line is 10000 twips, more than
// 60 % of the offscreen screen, so without a width it takes that share.
TEST_F(RunOptionsDialog, WidthInCharactersGivesANarrowerBox) {
    platform::SetTwipsPerPixelForTesting(15);
    platform::FixedTextMeasurer measurer(100, 200);
    platform::SetMeasurer(&measurer);
    const QString longLine = QString(100, u'x');
    auto measure = [&](int chars) {
        engine::RunOptions o;
        o.widthChars = chars;
        QSize label, box;
        Show(
            MB_OK, o,
            [&](Form3DMsgBox *f) {
                label = f->LabelBox()->size();
                box = f->OuterSizeTwips();
                f->Command3DCommand(0)->ClickNow();
            },
            longLine);
        return std::make_pair(platform::PixelsToTwipsX(label.width()), box.width());
    };
    const auto [defaultLabel, defaultBox] = measure(0);
    const auto [narrowLabel, narrowBox] = measure(20);
    const auto [wideLabel, wideBox] = measure(70);
    const int share = int(platform::ScreenWidthTwips() * 0.6 + 0.5);
    const int slack = 3 * 15 + 15; // the label's wrap slack and a pixel's rounding
    EXPECT_NEAR(defaultLabel, share, slack);
    EXPECT_NEAR(narrowLabel, 2000, slack);
    EXPECT_NEAR(wideLabel, 7000, slack);
    EXPECT_NEAR(narrowBox, QRV_MinimumWidth, 15); // whole pixels
    EXPECT_LT(narrowBox, defaultBox);
    EXPECT_GT(wideBox, narrowBox);
}

TEST_F(RunOptionsDialog, PositionPlacesTheBoxAndKeepsItOnTheScreen) {
    const QSize screen(platform::ScreenWidthTwips() / platform::TwipsPerPixelX(),
                       platform::ScreenHeightTwips() / platform::TwipsPerPixelY());
    struct Case {
        QPoint asked;
        bool clampedRight, clampedBottom;
    };
    for (const Case &c : {Case{{100, 50}, false, false}, Case{{0, 0}, false, false},
                          Case{{screen.width() - 10, screen.height() - 10}, true, true}}) {
        engine::RunOptions o;
        o.position = c.asked;
        QRect frame;
        Show(MB_OK, o, [&](Form3DMsgBox *f) {
            frame = f->frameGeometry();
            f->Command3DCommand(0)->ClickNow();
        });
        EXPECT_EQ(frame.x(), c.clampedRight ? screen.width() - frame.width() : c.asked.x());
        EXPECT_EQ(frame.y(), c.clampedBottom ? screen.height() - frame.height() : c.asked.y());
    }
}

TEST_F(RunOptionsDialog, TimeoutEndsABoxWithButtons) {
    // A first answer sets the code a close without a code keeps.
    Run(MB_YesNo, [](Form3DMsgBox *f) { Key(f, Qt::Key_Y); });
    engine::RunOptions o;
    o.timeoutMs = 150;
    bool visible = false;
    engine::RunOutcome outcome =
        Show(MB_YesNoCancel + MB_DefButton2, o, [&](Form3DMsgBox *f) { visible = f->isVisible(); });
    EXPECT_TRUE(visible);
    EXPECT_TRUE(outcome.timedOut);
    EXPECT_FALSE(watchdogFired_);
    EXPECT_EQ(outcome.code, IDYes); // left as the last message set it

    o.timeoutDefault = true;
    outcome = Show(MB_YesNoCancel + MB_DefButton2, o, [](Form3DMsgBox *) {});
    EXPECT_TRUE(outcome.timedOut);
    EXPECT_EQ(outcome.code, IDNo); // the default button's

    // An answer before the deadline is the answer.
    o.timeoutMs = 3000;
    outcome = Show(MB_YesNoCancel, o, [](Form3DMsgBox *f) { Key(f, Qt::Key_C); });
    EXPECT_FALSE(outcome.timedOut);
    EXPECT_EQ(outcome.code, IDCancel);
}

// A caller that started the clock earlier (the command, before it read and
// laid out a long message) gets the time it asked for from then on, not from
// the moment the box shows.
TEST_F(RunOptionsDialog, TimeoutCountsFromTheClocksStart) {
    const struct {
        const char *what;
        int startedSecondsAgo;
        bool answerSeesIt; // otherwise the box may close before anything sees it
    } cases[] = {{"part of the time left", 59, true}, {"the time already up", 70, false}};
    for (const auto &c : cases) {
        engine::RunOptions o;
        o.timeoutMs = 60000;
        o.timeoutStartedAt =
            std::chrono::steady_clock::now() - std::chrono::seconds(c.startedSecondsAgo);
        int interval = -1;
        const engine::RunOutcome outcome =
            Show(MB_OK, o, [&](Form3DMsgBox *f) { interval = f->TimerForTimeout().interval(); });
        if (c.answerSeesIt) {
            EXPECT_GE(interval, 0) << c.what;
        }
        EXPECT_LE(interval, 1000) << c.what;
        EXPECT_TRUE(outcome.timedOut) << c.what;
        EXPECT_FALSE(watchdogFired_) << c.what;
    }
}

// What the answered callback saw: the command ends the process in it, so it
// must come once per message, with the final code, while the box still shows.
struct Heard {
    int calls = 0;
    VbInteger code = 0;
    bool timedOut = false;
    bool boxVisible = false;
} gHeard;

void HearAnswer(VbInteger code, bool timedOut) {
    ++gHeard.calls;
    gHeard.code = code;
    gHeard.timedOut = timedOut;
    const Form3DMsgBox *f = LoadedForm3DMsgBox();
    gHeard.boxVisible = f && f->isVisible();
}

struct EndCase {
    const char *what;
    int timeoutMs;
    std::function<void(Form3DMsgBox *)> answer;
    VbInteger code;
    bool timedOut;
};

TEST_F(RunOptionsDialog, AnsweredHearsEveryEndOnceBeforeTheBoxHides) {
    const EndCase cases[] = {
        {"Escape", 0, [](Form3DMsgBox *f) { Key(f, Qt::Key_Escape); }, IDCancel, false},
        {"an access key", 0, [](Form3DMsgBox *f) { Key(f, Qt::Key_N); }, IDNo, false},
        {"a click", 0, [](Form3DMsgBox *f) { f->Command3DCommand(0)->ClickNow(); }, IDYes, false},
        {"a close from outside", 0, [](Form3DMsgBox *f) { f->close(); }, IDCancel, false},
        {"the timeout", 100, [](Form3DMsgBox *) {}, IDNo, true},
    };
    for (const EndCase &c : cases) {
        gHeard = {};
        engine::RunOptions o;
        o.answered = HearAnswer;
        o.timeoutMs = c.timeoutMs;
        o.timeoutDefault = c.timeoutMs > 0;
        const engine::RunOutcome outcome = Show(MB_YesNoCancel + MB_DefButton2, o, c.answer);
        EXPECT_EQ(gHeard.calls, 1) << c.what;
        EXPECT_EQ(gHeard.code, c.code) << c.what;
        EXPECT_EQ(gHeard.timedOut, c.timedOut) << c.what;
        EXPECT_TRUE(gHeard.boxVisible) << c.what;
        EXPECT_EQ(outcome.code, gHeard.code) << c.what;
        EXPECT_EQ(outcome.timedOut, gHeard.timedOut) << c.what;
        EXPECT_FALSE(watchdogFired_) << c.what;
    }
}

TEST_F(RunOptionsDialog, CountdownShowsTheSecondsLeftWhileTheBoxIsOpen) {
    for (const bool noTitle : {false, true}) {
        QRV_NoTitle = VbBool(noTitle);
        engine::RunOptions o;
        o.timeoutMs = 1500;
        o.countdown = true;
        QString first;
        std::optional<QString> later;
        Form3DMsgBox *form = nullptr;
        Show(MB_OK, o, [&](Form3DMsgBox *f) {
            form = f;
            first = f->CountdownShown();
            Later(f, 700, [&, f] {
                later = f->CountdownShown();
                f->Command3DCommand(0)->ClickNow();
            });
        });
        EXPECT_EQ(first.toStdString(), "2 s") << noTitle;
        ASSERT_TRUE(later.has_value());
        EXPECT_EQ(later->toStdString(), "1 s") << noTitle;
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->CountdownShown().isEmpty());
        // The caption a screen reader reads stays the title.
        EXPECT_EQ(form->windowTitle().toStdString(), "Test title");
    }
}

} // namespace
