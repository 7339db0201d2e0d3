// Keys, clicks and timers on the real engine dialog: every Esc rule, Enter,
// access keys, F1, arrows and the no-buttons and splash rules.
#include "dialog_fixture.h"
#include "help/winhelp.h"
#include "platform/sscommand.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

// Sends keys and clicks to a live engine message, or lets its timers run, then checks the returned
// code and whether the message stayed open. Each test hands Run an answer that acts during the
// modal show; Later postpones an action within that show. When an action must not close the
// message, the answer notes its visibility and then ends it another way. Rules that vary by button
// set are parameterized tables. The last return code outlives its message in RunState, so tests
// that could mistake an old code for a new one clear it first.
constexpr int kStaysOpen = -1;

struct EscCase {
    const char *name;
    VbInteger type;
    int expected; // the code Esc returns, or kStaysOpen
};

class EscTest : public EngineDialogTest, public ::testing::WithParamInterface<EscCase> {};

TEST_P(EscTest, EscAndAltF4FollowTheButtonSet) {
    const EscCase c = GetParam();
    // Alt+F4 has to obey the same rule as Esc, so both are held to one expected value.
    for (const bool altF4 : {false, true}) {
        bool stayed = false;
        const VbInteger code = Run(c.type, [&](Form3DMsgBox *f) {
            if (altF4)
                Key(f, Qt::Key_F4, Qt::AltModifier);
            else
                Key(f, Qt::Key_Escape);
            // Still open means the key was ignored. Button 0 then ends the message, and its code
            // is the one expected for kStaysOpen.
            if (f->isVisible()) {
                stayed = true;
                f->Command3DCommand(0)->ClickNow();
            }
        });
        // RunState still describes the message that has just ended.
        const int button0 = RunState().buttons.codes[0];
        if (c.expected == kStaysOpen) {
            EXPECT_TRUE(stayed) << c.name << (altF4 ? " Alt+F4" : " Esc");
            EXPECT_EQ(code, button0) << c.name;
        } else {
            // The code alone would not do: for a lone OK, Esc and the fallback click both give
            // IDOK, and only this flag tells them apart.
            EXPECT_FALSE(stayed) << c.name << (altF4 ? " Alt+F4" : " Esc");
            EXPECT_EQ(code, c.expected) << c.name;
        }
        EXPECT_FALSE(watchdogFired_);
    }
}

// Esc gives Cancel where the set has one and OK where OK is the lone button. Sets with neither
// ignore it.
INSTANTIATE_TEST_SUITE_P(
    ButtonSets, EscTest,
    ::testing::Values(EscCase{"OK", MB_OK, IDOK}, EscCase{"OKCancel", MB_OKCancel, IDCancel},
                      EscCase{"AbortRetryIgnore", MB_AbortRetryIgnore, kStaysOpen},
                      EscCase{"YesNoCancel", MB_YesNoCancel, IDCancel},
                      EscCase{"YesNo", MB_YesNo, kStaysOpen},
                      EscCase{"RetryCancel", MB_RetryCancel, IDCancel}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(EngineDialogTest, AccessKeyClicksItsButton) {
    // The plain letter is enough; Alt is not needed.
    const VbInteger code = Run(MB_AbortRetryIgnore, [](Form3DMsgBox *f) { Key(f, Qt::Key_R); });
    EXPECT_EQ(code, IDRetry);
    EXPECT_FALSE(watchdogFired_);
}

TEST_F(EngineDialogTest, SharedAccessKeyDoesNothing) {
    // Both captions claim Y. With two candidates neither button is clicked, so the message must
    // remain open.
    QRV_UD_Yes = "&Yup";
    QRV_UD_No = "&Yikes";
    bool stayed = false;
    const VbInteger code = Run(MB_YesNo, [&](Form3DMsgBox *f) {
        EXPECT_EQ(f->Command3DCommand(1)->Caption(), "&Yikes");
        Key(f, Qt::Key_Y);
        stayed = f->isVisible();
        f->Command3DCommand(1)->ClickNow();
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(code, IDNo);
}

// Return goes to the focused button; the focus is on the default button from
// the moment the message shows, and stays there when the focus timer runs.
struct EnterCase {
    const char *name;
    VbInteger type;
    int afterMs; // when Return is pressed; 0: as soon as the message is active
    VbInteger code;
    const char *focused;
};

class EnterTest : public EngineDialogTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterTest, PressesTheDefaultButton) {
    const EnterCase &c = GetParam();
    QString focused;
    // QTest delivers a key to the widget it is given and does not look for the focus, so Return is
    // sent to the focused widget itself. Without a focus the name stays empty and the comparison
    // fails.
    const auto press = [&focused](Form3DMsgBox *f) {
        QWidget *w = f->focusWidget();
        focused = w ? w->objectName() : QString();
        QTest::keyClick(w ? w : f, Qt::Key_Return);
    };
    const VbInteger code = Run(c.type, [&](Form3DMsgBox *f) {
        if (c.afterMs == 0)
            press(f);
        else
            Later(f, c.afterMs, [&press, f]() { press(f); });
    });
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(focused, c.focused);
}

INSTANTIATE_TEST_SUITE_P(
    Defaults, EnterTest,
    ::testing::Values(
        EnterCase{"First_AtOnce", MB_YesNoCancel, 0, IDYes, "Command3DCommand0"},
        EnterCase{"Second_AtOnce", MB_YesNoCancel + MB_DefButton2, 0, IDNo, "Command3DCommand1"},
        EnterCase{"Third_AtOnce", MB_YesNoCancel + MB_DefButton3, 0, IDCancel, "Command3DCommand2"},
        EnterCase{"Second_AfterTheTimer", MB_YesNoCancel + MB_DefButton2, 250, IDNo,
                  "Command3DCommand1"},
        EnterCase{"SecondOfTwo_AtOnce", MB_YesNo + MB_DefButton2, 0, IDNo, "Command3DCommand1"}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(EngineDialogTest, ArrowsMoveTheFocusAlongTheTabOrder) {
    QStringList seen;
    Run(MB_YesNoCancel, [&](Form3DMsgBox *f) {
        // Waits for the focus timer, so that it cannot move the focus between the arrow keys.
        Later(f, 250, [&, f]() {
            auto name = [f]() {
                return f->focusWidget() ? f->focusWidget()->objectName() : QString();
            };
            seen << name();
            // Right and Down both step forward and Left steps back, so the focus goes 0, 1, 2, 1.
            Key(f, Qt::Key_Right);
            seen << name();
            Key(f, Qt::Key_Down);
            seen << name();
            Key(f, Qt::Key_Left);
            seen << name();
            // This set has a Cancel, so Esc ends the message.
            Key(f, Qt::Key_Escape);
        });
    });
    EXPECT_EQ(seen, QStringList({"Command3DCommand0", "Command3DCommand1", "Command3DCommand2",
                                 "Command3DCommand1"}));
}

TEST_F(EngineDialogTest, F1WithoutHelpKeepsTheDialogOpen) {
    bool stayed = false;
    const VbInteger code = Run(MB_OKCancel, [&](Form3DMsgBox *f) {
        Key(f, Qt::Key_F1);
        stayed = f->isVisible();
        Key(f, Qt::Key_Escape);
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(code, IDCancel);
}

TEST_F(EngineDialogTest, F1WithHelpOpensTheTopicAndTheDialogStays) {
    const QString file = qEnvironmentVariable("WENDREL_BIN_DIR") + "/Quorvel.hlp";
    QRV_HelpFile = file;
    QRV_HelpCommand = 1; // a topic by context number
    QRV_HelpData = QVariant(1023);
    QRV_HelpCaption = "Hel&p me";
    bool stayed = false;
    bool viewerOpen = false;
    QString helpCaption;
    Run(MB_OK, [&](Form3DMsgBox *f) {
        // Help is button 3 whatever the set: here it is shown next to a single OK, with indexes 1
        // and 2 between them.
        helpCaption = f->Command3DCommand(3)->Caption();
        EXPECT_TRUE(f->Command3DCommand(3)->isVisible());
        Key(f, Qt::Key_F1);
        stayed = f->isVisible();
        // The viewer is looked up by the same path that was given in QRV_HelpFile.
        viewerOpen = help::HelpViewerFor(file) != nullptr;
        Key(f, Qt::Key_Return);
        Key(f, Qt::Key_O); // the OK button's access key
    });
    EXPECT_EQ(helpCaption, "Hel&p me");
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(viewerOpen);
    // The viewer stays open after the message ends, so it is closed here to keep it out of later
    // tests.
    help::CloseAllHelpWindows();
}

// A no-buttons YesNoCancel message with the second button as default.
class NoButtonsTest : public EngineDialogTest {
  protected:
    void SetUp() override {
        EngineDialogTest::SetUp();
        QRV_NoButtons = VbTrue;
    }
    // The default is the middle of three buttons, so its No differs from both the first button's
    // Yes and the Cancel that Esc gives.
    static constexpr VbInteger kType = MB_YesNoCancel + MB_DefButton2 + MB_IconQuestion;
};

TEST_F(NoButtonsTest, EveryCloseGivesTheDefaultButtonsCodeButEsc) {
    struct Case {
        const char *name;
        std::function<void(Form3DMsgBox *)> act;
        int expected;
    };
    const QList<Case> cases = {
        {"Enter", [](Form3DMsgBox *f) { Key(f, Qt::Key_Return); }, IDNo},
        {"F1", [](Form3DMsgBox *f) { Key(f, Qt::Key_F1); }, IDNo},
        {"body",
         [](Form3DMsgBox *f) {
             // A point near the corner of the body, to hit the body itself rather than the label
             // or the icon.
             QTest::mouseClick(f->Shape1()->parentWidget(), Qt::LeftButton, {}, QPoint(3, 3));
         },
         IDNo},
        {"label", [](Form3DMsgBox *f) { QTest::mouseClick(f->LabelBox(), Qt::LeftButton); }, IDNo},
        {"icon", [](Form3DMsgBox *f) { QTest::mouseClick(f->PictureForBmp(32), Qt::LeftButton); },
         IDNo},
        {"Esc", [](Form3DMsgBox *f) { Key(f, Qt::Key_Escape); }, IDCancel},
    };
    for (const Case &c : cases) {
        // A close that sets no code returns the previous one. Without this reset, IDNo left by one
        // case could let the next one pass.
        RunState().returnCode = 0;
        bool buttonsHidden = false;
        const VbInteger code = Run(kType, [&](Form3DMsgBox *f) {
            buttonsHidden = !f->Command3DCommand(0)->isVisible() &&
                            !f->Command3DCommand(1)->isVisible() &&
                            !f->Command3DCommand(2)->isVisible();
            c.act(f);
        });
        EXPECT_TRUE(buttonsHidden) << c.name;
        EXPECT_EQ(code, c.expected) << c.name;
        EXPECT_FALSE(watchdogFired_) << c.name;
    }
}

// A double click is one mouse-down per press and no more: the double-click
// event that follows the second press must not reach the body as a further
// mouse-down, which would close the message without buttons.
TEST_F(NoButtonsTest, DoubleClickOnTheIconOrLabelIsNoExtraMouseDown) {
    struct Case {
        const char *name;
        std::function<QWidget *(Form3DMsgBox *)> target;
        Qt::MouseButton button;
        bool closes;
    };
    const QList<Case> cases = {
        // Right button on the icon: About on with the first press, off with the second.
        {"icon right", [](Form3DMsgBox *f) { return f->PictureForBmp(32); }, Qt::RightButton,
         false},
        // Without a title the body drags; neither press closes.
        {"label no title", [](Form3DMsgBox *f) { return f->LabelBox(); }, Qt::LeftButton, false},
    };
    for (const Case &c : cases) {
        // Comparing with a QString compares the text; two char pointers would compare addresses.
        // Set in both directions, so the order of the cases does not matter.
        QRV_NoTitle = c.name == QString("label no title") ? VbTrue : VbFalse;
        RunState().returnCode = 0;
        bool stayed = false;
        const VbInteger code = Run(kType, [&](Form3DMsgBox *f) {
            QWidget *w = c.target(f);
            // The events go to the native window, so the target's centre is mapped to window
            // coordinates and Qt finds the child under the pointer as for real input.
            const QPoint at = w->mapTo(f, w->rect().center());
            QTest::mouseDClick(f->windowHandle(), c.button, {}, at);
            // Releases the button explicitly, so it does not remain held down for the steps that
            // follow.
            QTest::mouseRelease(f->windowHandle(), c.button, {}, at);
            stayed = f->isVisible();
            // If About is still on, it is left first so that Return reaches the message.
            if (f->AboutMode())
                Key(f, Qt::Key_F12);
            Key(f, Qt::Key_Return);
        });
        EXPECT_EQ(stayed, !c.closes) << c.name;
        EXPECT_EQ(code, IDNo) << c.name;
        EXPECT_FALSE(watchdogFired_) << c.name;
    }
}

TEST_F(NoButtonsTest, SplashIntervalEndsTheMessageAndClearsTheSetting) {
    QRV_Splash = 150;
    RunState().returnCode = 0;
    // The answer does nothing, so only the splash interval can end the message before the watchdog
    // does.
    const VbInteger code = Run(kType, [](Form3DMsgBox *) {});
    EXPECT_EQ(code, IDNo);
    EXPECT_EQ(QRV_Splash, 0);
    EXPECT_FALSE(watchdogFired_);
}

TEST_F(NoButtonsTest, WithoutTitleABodyClickDragsButTheIconCloses) {
    QRV_NoTitle = VbTrue;
    bool stayedAfterBody = false;
    const VbInteger code = Run(kType, [&](Form3DMsgBox *f) {
        // Without a title bar the body serves for dragging, so this click must not close the
        // message; the icon click after it must.
        QTest::mouseClick(f->LabelBox(), Qt::LeftButton);
        stayedAfterBody = f->isVisible();
        QTest::mouseClick(f->PictureForBmp(32), Qt::LeftButton);
    });
    EXPECT_TRUE(stayedAfterBody);
    EXPECT_EQ(code, IDNo);
}

TEST_F(EngineDialogTest, SplashWithButtonsLeavesTheMessageOpen) {
    QRV_Splash = 100;
    bool stayed = false;
    const VbInteger code = Run(MB_OKCancel, [&](Form3DMsgBox *f) {
        // Well past the interval. With buttons shown, the splash setting is cleared but the
        // message waits for an answer.
        Later(f, 400, [&, f]() {
            stayed = f->isVisible();
            f->Command3DCommand(0)->ClickNow();
        });
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(code, IDOK);
    EXPECT_EQ(QRV_Splash, 0);
}

TEST_F(EngineDialogTest, CloseWithoutACodeReturnsThePreviousCode) {
    EXPECT_EQ(Run(MB_OK,
                  [](Form3DMsgBox *f) {
                      // Return or the access key O ends this first message, which leaves IDOK as
                      // the previous code.
                      Key(f, Qt::Key_Return);
                      Key(f, Qt::Key_O);
                  }),
              IDOK);
    // YesNo has neither Cancel nor a Close item: a close from outside sets no code.
    const VbInteger code = Run(MB_YesNo, [](Form3DMsgBox *f) { f->close(); });
    // YesNo has no OK button, so IDOK can only be carried over from the first message.
    EXPECT_EQ(code, IDOK);
    EXPECT_FALSE(watchdogFired_);
}

} // namespace
