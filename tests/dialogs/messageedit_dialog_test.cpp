// The message editor as the user meets it: modal, answered by its buttons,
// Esc and keys, with every control found by its accessible name.
#include "dialogs/form3dmessageedit.h"
#include "engine_settings.h"
#include "platform/sscommand.h"
#include "platform/sspanel.h"
#include "platform/twips.h"
#include "platform/winhelp.h"
#include "testutil.h"
#include "util/handover.h"

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Drives the message editor as a running modal dialog: SetUp fills the hand-over globals, Run
// opens the editor, and a lambda then works its keys and buttons. The lambda has to end by closing
// the editor, since the modal call does not return before that. Checks on the open window sit
// inside the lambda; checks on the outcome follow Run, which reports whether OK ended it, and read
// MessageEditText. The globals outlive a run, so a test that opens the editor several times
// carries its text from one run to the next.
class MessageEditTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Pins the scale before anything is placed, so the twips expected below do not depend on
        // the scaling of the machine's screen. At 15, a width of 4950 twips is 330 pixels.
        platform::SetTwipsPerPixelForTesting(15);
        MessageEditText = QStringLiteral("Save the changes?");
        // It is the resulting window that falls on whole pixels, not this value. The editor opens
        // 50 further right and 50 wider: 1450 + 50 = 1500 is 100 pixels, 4900 + 50 = 4950 is 330,
        // and the top, 3000 + 690 - 2400 = 1290, is 86.
        MessageEditLeft = 1450; // whole pixels at 15 twips per pixel
        MessageEditBottom = 3000;
        MessageEditWidth = 4900;
        MessageEditHeight = 2400;
        // An empty name and size 0 mean that the engine has set no font, so a font left by other
        // code cannot change the layout under test.
        QRV_FontName.clear();
        QRV_FontSize = 0;
    }
    void TearDown() override { platform::SetTwipsPerPixelForTesting(0); }

    // Runs the editor; answer() gets it once it is the active modal window.
    static bool Run(const std::function<void(Form3DMessageEdit *)> &answer) {
        // Turns the outcome into a bool: true for Ok alone, so Cancel, Esc and closing the window
        // come back alike as false.
        return testutil::RunModalDialog<Form3DMessageEdit>("message editor", answer, [] {
            return RunMessageEditor(nullptr) == DialogOutcome::Ok;
        });
    }

    // The match is exact, including case. A name that is not found is recorded with ADD_FAILURE,
    // because GoogleTest's ASSERT macros cannot be used in a function that returns a value.
    static platform::SSCommand *Button(Form3DMessageEdit *e, const QString &name) {
        for (platform::SSCommand *b : e->Command1)
            if (b->AccessibleName() == name)
                return b;
        ADD_FAILURE() << "no button named " << name.toStdString();
        return nullptr;
    }

    // As fixture members these two are made anew for each test: built before SetUp writes the
    // globals and destroyed after TearDown.
    testutil::EngineSettingsGuard engine_;
    testutil::HelpRecorder help_;
};

TEST_F(MessageEditTest, CancelEscAndCloseLeaveTheTextAsItWas) {
    const std::function<void(Form3DMessageEdit *)> ends[] = {
        [](Form3DMessageEdit *e) { Button(e, "Cancel")->ClickNow(); },
        [](Form3DMessageEdit *e) { QTest::keyClick(e->Text1, Qt::Key_Escape); },
        [](Form3DMessageEdit *e) { e->close(); },
    };
    // SetUp runs once for the whole test, not once per round, so a round that let its edit through
    // would also spoil the starting text of the next.
    for (const auto &end : ends) {
        const bool ok = Run([&](Form3DMessageEdit *e) {
            // Without this edit the check on the text would pass even if Cancel saved it.
            QTest::keyClicks(e->Text1, " Really?");
            end(e);
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(MessageEditText, "Save the changes?");
    }
}

TEST_F(MessageEditTest, OkHandsBackTheTypedTextWithEnterAsANewLine) {
    EXPECT_TRUE(Run([](Form3DMessageEdit *e) {
        // The caret starts at the end of the text.
        QTest::keyClick(e->Text1, Qt::Key_Return);
        QTest::keyClicks(e->Text1, "All of them");
        Button(e, "OK")->ClickNow();
    }));
    // The text held no line break to copy the form from, so the box's single \n goes back as \r\n.
    EXPECT_EQ(MessageEditText, "Save the changes?\r\nAll of them");
}

TEST_F(MessageEditTest, ClearThenOkHandsBackAnEmptyText) {
    EXPECT_TRUE(Run([](Form3DMessageEdit *e) {
        Button(e, "Clear")->ClickNow();
        EXPECT_TRUE(e->isVisible());
        EXPECT_EQ(e->Text1->toPlainText(), "");
        // Clicking Clear hands the focus back to the text box, so the user can type the new
        // message at once.
        EXPECT_EQ(e->focusWidget(), e->Text1);
        Button(e, "OK")->ClickNow();
    }));
    EXPECT_EQ(MessageEditText, "");
}

TEST_F(MessageEditTest, UndoTakesBackTheTextBoxsLastEditAndNotTheLoadedText) {
    EXPECT_TRUE(Run([](Form3DMessageEdit *e) {
        Button(e, "Clear")->ClickNow();
        Button(e, "Undo")->ClickNow();
        // Clear counts as an edit of the box, so the first Undo brings the whole message back.
        EXPECT_EQ(e->Text1->toPlainText(), "Save the changes?");
        // Nothing before the loaded text to undo.
        Button(e, "Undo")->ClickNow();
        // If loading the text were itself an undo step, this second Undo would empty the box and
        // OK would hand back an empty message.
        EXPECT_EQ(e->Text1->toPlainText(), "Save the changes?");
        Button(e, "OK")->ClickNow();
    }));
    EXPECT_EQ(MessageEditText, "Save the changes?");
}

TEST_F(MessageEditTest, HelpAsksForTheEditorsTopicAndKeepsTheEditorOpen) {
    Run([](Form3DMessageEdit *e) {
        Button(e, "Help")->ClickNow();
        EXPECT_TRUE(e->isVisible());
        Button(e, "Cancel")->ClickNow();
    });
    // ASSERT rather than EXPECT, because the lines below index the first call and must not run on
    // an empty list.
    ASSERT_EQ(help_.calls.size(), 1u);
    // Only the end of the path is compared, as the folder depends on where the program runs.
    EXPECT_TRUE(help_.calls[0].file.endsWith("/Quorvel.hlp"));
    EXPECT_EQ(help_.calls[0].command, platform::HELP_CONTEXT);
    EXPECT_EQ(help_.calls[0].data.toLongLong(), 1011);
}

TEST_F(MessageEditTest, TabOrderAndAccessibleNames) {
    Run([](Form3DMessageEdit *e) {
        // The window's focus, whether or not the window manager has made it active.
        EXPECT_EQ(e->focusWidget(), e->Text1);
        EXPECT_EQ(e->Text1->accessibleName(), "Message");
        EXPECT_EQ(e->windowTitle(), "");
        // The tab chain as Tab walks it: the controls that take the focus by Tab.
        QStringList order;
        // The focus chain is a ring, so coming back to the text box ends the walk. The limit of
        // ten collected names also stops it if the chain runs on through other controls.
        for (QWidget *w = e->Text1->nextInFocusChain(); w != e->Text1 && order.size() < 10;
             w = w->nextInFocusChain()) {
            if (!(w->focusPolicy() & Qt::TabFocus))
                continue;
            auto *b = qobject_cast<platform::SSCommand *>(w);
            // A control that is no SSCommand is listed by its object name, so an unexpected tab
            // stop shows up readably in the failure.
            order << (b ? b->AccessibleName() : w->objectName());
        }
        // Tab order differs from array order: Command1 holds Clear, Undo, OK, Cancel, Help, as the
        // table below pins down.
        EXPECT_EQ(order, QStringList({"OK", "Cancel", "Clear", "Help", "Undo"}));
        // What a screen reader is told.
        struct Named {
            QWidget *widget;
            QAccessible::Role role;
            const char *name;
        };
        const Named named[] = {{e->Text1, QAccessible::EditableText, "Message"},
                               {e->Command1[0], QAccessible::Button, "Clear"},
                               {e->Command1[1], QAccessible::Button, "Undo"},
                               {e->Command1[2], QAccessible::Button, "OK"},
                               {e->Command1[3], QAccessible::Button, "Cancel"},
                               {e->Command1[4], QAccessible::Button, "Help"}};
        for (const Named &n : named) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(n.widget);
            ASSERT_NE(iface, nullptr) << n.name;
            EXPECT_EQ(iface->role(), n.role) << n.name;
            EXPECT_EQ(iface->text(QAccessible::Name), n.name);
        }
        Button(e, "Cancel")->ClickNow();
    });
}

TEST_F(MessageEditTest, OpensBelowTheFieldWithTheButtonRowAtTheBottom) {
    Run([](Form3DMessageEdit *e) {
        // Left 1450 + 50, top 3000 + 690 - 2400, width 4900 + 50; the height is taken over
        // unchanged.
        EXPECT_EQ(platform::WindowRectTwips(e), QRect(1500, 1290, 4950, 2400));
        const QRect buttons = e->Panel3D2->TwipsGeometry();
        EXPECT_EQ(buttons.height(), 495);
        // The button row ends exactly at the lower edge of the window, and the text panel takes
        // what is left above it, with no gap or overlap.
        EXPECT_EQ(buttons.y() + buttons.height(), platform::PixelsToTwipsY(e->height()));
        const QRect text = e->Panel3D1->TwipsGeometry();
        EXPECT_EQ(text.topLeft(), QPoint(0, 0));
        EXPECT_EQ(text.height(), buttons.y());
        EXPECT_EQ(e->Command1[2]->TwipsGeometry().size(), QSize(855, 330));
        Button(e, "Cancel")->ClickNow();
    });
}

TEST_F(MessageEditTest, MainWindowAtTheScreensBottomRightKeepsTheEditorOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // x plus width, since QRect::right() is one less than the true edge for integer rectangles.
    const int screenRight = platform::PixelsToTwipsX(screen.x() + screen.width());
    const int screenBottom = platform::PixelsToTwipsY(screen.y() + screen.height());
    // Unmoved, the editor would run from screenRight - 1450 to 3500 twips past the right edge, and
    // 390 past the bottom (-300 + 690). Both directions must therefore be corrected in one
    // opening, without shrinking the window.
    MessageEditLeft = screenRight - 1500;
    MessageEditBottom = screenBottom - 300;
    Run([&](Form3DMessageEdit *e) {
        const QRect r = platform::WindowRectTwips(e);
        EXPECT_EQ(r.x() + r.width(), screenRight);
        EXPECT_EQ(r.y() + r.height(), screenBottom);
        EXPECT_EQ(r.size(), QSize(4950, 2400));
        Button(e, "Cancel")->ClickNow();
    });
}

TEST_F(MessageEditTest, TextBoxShowsTheEnginesMessageFont) {
    QRV_FontName = "DejaVu Serif";
    QRV_FontSize = 14;
    // The engine's flag is negative: true here means that the font is not bold.
    QRV_FontNotBold = VbTrue;
    QRV_FontItalic = VbTrue;
    Run([](Form3DMessageEdit *e) {
        EXPECT_EQ(e->Text1->font().family(), "DejaVu Serif");
        EXPECT_DOUBLE_EQ(e->Text1->font().pointSizeF(), 14);
        EXPECT_FALSE(e->Text1->font().bold());
        EXPECT_TRUE(e->Text1->font().italic());
        Button(e, "Cancel")->ClickNow();
    });
}

} // namespace
