// The message font dialog on real widgets: what it loads and shows, what OK,
// Default and Cancel write, the font chooser it opens, the resize after a
// font change, and what a screen reader finds.
#include "dialogs/form3dfonts.h"
#include "dialogs/toggle3d.h"
#include "engine_settings.h"
#include "platform/sscommand.h"
#include "platform/ssoption.h"
#include "platform/sspanel.h"
#include "platform/twips.h"
#include "platform/winhelp.h"
#include "testutil.h"
#include "util/fontchooser.h"
#include "util/handover.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

class FontsDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::SetTwipsPerPixelForTesting(15);
        QRV_Zone_FullScreen();
        QRV_Alignment = 0;
        QRV_FontName = QStringLiteral("MS Sans Serif");
        QRV_FontSize = 8.25f;
        QRV_FontNotBold = VbFalse;
        QRV_FontItalic = VbFalse;
        QRV_Font3D = 0;
        MessageFontChanged = true; // the load must clear it
    }
    void TearDown() override { platform::SetTwipsPerPixelForTesting(0); }

    static bool Run(const std::function<void(Form3DFonts *)> &answer,
                    std::function<void()> exitApplication = {}) {
        return testutil::RunModalDialog<Form3DFonts>(
            "font dialog",
            [&](Form3DFonts *d) {
                EXPECT_TRUE(testutil::MakeActive(d));
                answer(d);
            },
            [&] {
                // As the dialog table does: the program ends once the dialog has closed.
                const DialogOutcome outcome = RunMessageFontDialog(nullptr);
                if (outcome == DialogOutcome::ExitProgram && exitApplication)
                    exitApplication();
                return outcome == DialogOutcome::Ok && MessageFontChanged;
            });
    }

    // Answers the font chooser the dialog opens from `open`.
    static void AnswerChooser(const std::function<void()> &open,
                              const std::function<void(FontChooser *)> &answer) {
        testutil::RunModalDialog<FontChooser>("font chooser", answer, [&] {
            open();
            return 0;
        });
    }

    // The window's bottom edge of the instruction text and the options' top,
    // in the alignment panel's twips.
    static int GapBelowText(Form3DFonts *d) {
        const QRect text = d->Panel3DText->TwipsGeometry();
        return d->Option3DAlignment[0]->TwipsGeometry().top() - (text.top() + text.height());
    }

    testutil::EngineSettingsGuard engine_;
    testutil::HelpRecorder help_;
};

TEST_F(FontsDialogTest, LoadShowsTheSettings) {
    struct Case {
        VbInteger alignment;
        VbInteger font3D;
        bool notBold, italic;
        int checkedOption;       // the option selected
        const char *pressed;     // toggle letters N R I L H
        const char *description; // the font description
    };
    const Case cases[] = {
        {0, 0, false, false, 0, "N", "MS Sans Serif, 8.25, Bold"},
        {2, 4, false, false, 2, "IH", "MS Sans Serif, 8.25, Bold\nInset Heavy"},
        {1, 1, true, true, 1, "RL", "MS Sans Serif, 8.25, Italic\nRaised Light"},
        {0, 3, true, false, 0, "IL", "MS Sans Serif, 8.25, Regular\nInset Light"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.description);
        QRV_Alignment = c.alignment;
        QRV_Font3D = c.font3D;
        QRV_FontNotBold = VbBool(c.notBold);
        QRV_FontItalic = VbBool(c.italic);
        Run([&](Form3DFonts *d) {
            EXPECT_FALSE(MessageFontChanged);
            EXPECT_EQ(d->windowTitle(), "Select a Message Font and Alignment");
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(d->Option3DAlignment[i]->Value(), i == c.checkedOption) << i;
            EXPECT_EQ(d->Panel3DText->Alignment(), c.checkedOption * 3 + 1);
            EXPECT_EQ(d->MenuAlignmentLeft->isChecked(), c.checkedOption == 0);
            EXPECT_EQ(d->MenuAlignmentRight->isChecked(), c.checkedOption == 1);
            EXPECT_EQ(d->MenuAlignmentCenter->isChecked(), c.checkedOption == 2);
            const std::string letters = "NRILH";
            for (int i = 0; i < kToggle3DCount; ++i) {
                const bool on = std::string(c.pressed).find(letters[i]) != std::string::npos;
                EXPECT_EQ(d->Toggles->Panel3DFont3DCommand[i]->BevelOuter(), on ? 1 : 2)
                    << letters[i];
                EXPECT_EQ(d->Toggles->Menu3DFont[i]->isChecked(), on) << letters[i];
            }
            EXPECT_EQ(testutil::U8(d->Panel3DFont->AccessibleName()), c.description);
            EXPECT_EQ(d->Panel3DText->Font3D(), c.font3D);
            EXPECT_EQ(d->Panel3DText->FontBold(), !c.notBold);
            d->CommandForForm[2]->ClickNow();
        });
    }
}

// OK without a change writes nothing, whatever was loaded (a size and name
// left to the engine's default among them), and leaves the flag false.
TEST_F(FontsDialogTest, OkWithoutChangesWritesNothing) {
    struct Case {
        const char *name;
        float size;
        VbInteger font3D;
        VbBoolean notBold;
    };
    const Case cases[] = {
        {"MS Sans Serif", 8.25f, 0, VbFalse},
        {"", 0, 2, VbFalse},
        {"Courier New", 9.75f, 4, VbTrue},
        {"FixedSys", 12, 1, 1}, // a True stored as 1 stays as it is
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QRV_FontName = QString::fromLatin1(c.name);
        QRV_FontSize = c.size;
        QRV_Font3D = c.font3D;
        QRV_FontNotBold = c.notBold;
        QRV_Alignment = 1;
        const QuorvelSettings before = QuorvelSettings::Capture();
        EXPECT_FALSE(Run([](Form3DFonts *d) { d->CommandForForm[1]->ClickNow(); }));
        EXPECT_FALSE(MessageFontChanged);
        EXPECT_TRUE(QuorvelSettings::Capture() == before);
    }
}

// A message font left at the engine's default (no name, no size, as at a
// first start) reads as the form's design font, by its original name.
TEST_F(FontsDialogTest, TheEnginesDefaultFontReadsAsTheDesignFont) {
    QRV_FontName.clear();
    QRV_FontSize = 0;
    Run([](Form3DFonts *d) {
        EXPECT_EQ(testutil::U8(d->Panel3DFont->AccessibleName()), "MS Sans Serif, 8.25, Bold");
        EXPECT_EQ(d->Panel3DText->FontName(), "MS Sans Serif");
        d->CommandForForm[2]->ClickNow();
    });
}

// OK writes exactly the settings that changed, and says so.
TEST_F(FontsDialogTest, OkWritesWhatChanged) {
    QRV_Font3D = 0;
    const QuorvelSettings before = QuorvelSettings::Capture();
    EXPECT_TRUE(Run([](Form3DFonts *d) {
        d->Toggles->Panel3DFont3DCommand[kToggleRaised]->Click();
        d->Toggles->Panel3DFont3DCommand[kToggleHeavy]->Click();
        d->MenuAlignmentCenter->trigger();
        EXPECT_EQ(testutil::U8(d->Panel3DFont->AccessibleName()),
                  "MS Sans Serif, 8.25, Bold\nRaised Heavy");
        EXPECT_EQ(d->Panel3DText->Font3D(), 2);
        EXPECT_EQ(d->Panel3DText->Alignment(), 7);
        QTest::keySequence(d, QKeySequence(QStringLiteral("Ctrl+O")));
    }));
    EXPECT_TRUE(MessageFontChanged);
    EXPECT_EQ(QRV_Font3D, 2);
    EXPECT_EQ(QRV_Alignment, 2);
    QuorvelSettings expected = before;
    expected.Font3D = 2;
    expected.Alignment = 2;
    EXPECT_TRUE(QuorvelSettings::Capture() == expected);
}

// Default puts the factory font into the preview only; every way out but OK
// (Cancel, Esc, Ctrl+C, the menu, the window's close) writes nothing.
TEST_F(FontsDialogTest, DefaultThenCancelChangesNothing) {
    const std::function<void(Form3DFonts *)> ends[] = {
        [](Form3DFonts *d) { d->CommandForForm[2]->ClickNow(); },
        [](Form3DFonts *d) { QTest::keyClick(d, Qt::Key_Escape); },
        [](Form3DFonts *d) { QTest::keySequence(d, QKeySequence(QStringLiteral("Ctrl+C"))); },
        [](Form3DFonts *d) { d->MenuFileCancel->trigger(); },
        [](Form3DFonts *d) { d->close(); },
    };
    for (const auto &end : ends) {
        QRV_Alignment = 2;
        QRV_FontName = QStringLiteral("Courier New");
        QRV_FontSize = 12;
        QRV_FontNotBold = VbTrue;
        QRV_FontItalic = VbTrue;
        QRV_Font3D = 4;
        const QuorvelSettings before = QuorvelSettings::Capture();
        EXPECT_FALSE(Run([&](Form3DFonts *d) {
            d->CommandForForm[0]->ClickNow();
            EXPECT_TRUE(d->isVisible());
            QuorvelSettings factory = d->Working();
            SetFactoryMessageFont(factory);
            EXPECT_TRUE(d->Working() == factory);
            EXPECT_EQ(d->Working().FontName, "MS Sans Serif");
            EXPECT_TRUE(d->Option3DAlignment[0]->Value());
            EXPECT_EQ(d->Toggles->Panel3DFont3DCommand[kToggleNone]->BevelOuter(), 1);
            EXPECT_EQ(testutil::U8(d->Panel3DFont->AccessibleName()), "MS Sans Serif, 8.25, Bold");
            end(d);
        }));
        EXPECT_FALSE(MessageFontChanged);
        EXPECT_TRUE(QuorvelSettings::Capture() == before);
    }
}

// The chooser starts from the preview's font and offers 8 to 15 only; its
// choice becomes the working font; Cancel in it changes nothing.
TEST_F(FontsDialogTest, SelectFontOffersEightToFifteen) {
    EXPECT_TRUE(Run([&](Form3DFonts *d) {
        AnswerChooser([d] { d->CommandSelectFont->ClickNow(); },
                      [](FontChooser *c) {
                          EXPECT_EQ(c->FontSize->minimum(), 8);
                          EXPECT_EQ(c->FontSize->maximum(), 15);
                          EXPECT_DOUBLE_EQ(c->FontSize->value(), 8.25);
                          EXPECT_TRUE(c->FontBold->isChecked());
                          EXPECT_EQ(c->FontName->currentText(), "MS Sans Serif");
                          for (double refused : {7.0, 16.0, 72.0}) {
                              c->FontSize->setValue(refused);
                              EXPECT_GE(c->FontSize->value(), 8);
                              EXPECT_LE(c->FontSize->value(), 15);
                          }
                          c->FontSize->setValue(10);
                          c->CommandCancel->click();
                      });
        EXPECT_DOUBLE_EQ(d->Working().FontSize, 8.25);
        AnswerChooser([d] { d->MenuFileSelectFont->trigger(); },
                      [](FontChooser *c) {
                          c->FontSize->setValue(12);
                          c->FontItalic->setChecked(true);
                          c->FontBold->setChecked(false);
                          c->CommandOK->click();
                      });
        EXPECT_DOUBLE_EQ(d->Working().FontSize, 12);
        EXPECT_TRUE(d->Working().FontItalic);
        EXPECT_TRUE(d->Working().FontNotBold);
        EXPECT_EQ(d->Working().FontName, "MS Sans Serif");
        EXPECT_EQ(testutil::U8(d->Panel3DFont->AccessibleName()), "MS Sans Serif, 12, Italic");
        EXPECT_DOUBLE_EQ(d->Panel3DText->FontSize(), 12);
        d->CommandForForm[1]->ClickNow();
    }));
    EXPECT_FLOAT_EQ(QRV_FontSize, 12);
    EXPECT_EQ(QRV_FontNotBold, VbTrue);
    EXPECT_EQ(QRV_FontItalic, VbTrue);
    EXPECT_EQ(QRV_FontName, "MS Sans Serif");
}

// A 15-point bold font makes the text taller: 100 ms later the window has
// grown so that the options sit 50 twips below it. A window that then runs
// off the screen's bottom moves up to 150 twips above it.
TEST_F(FontsDialogTest, ALargerFontGrowsTheWindowAndKeepsItOnTheScreen) {
    Run([&](Form3DFonts *d) {
        EXPECT_TRUE(QTest::qWaitFor([d] { return !d->TimerForResize->isActive(); }, 2000));
        EXPECT_NEAR(GapBelowText(d), 50, 15);
        const QSize small = d->size();
        const int smallTextHeight = d->Panel3DText->TwipsGeometry().height();

        // Near the screen's bottom, where a taller window runs off it.
        const int screenHeight = platform::ScreenHeightTwips();
        const QRect placed = platform::WindowRectTwips(d);
        platform::SetWindowRectTwips(d, QRect(placed.left(), screenHeight - placed.height() - 30,
                                              placed.width(), placed.height()));
        AnswerChooser([d] { d->CommandSelectFont->ClickNow(); },
                      [](FontChooser *c) {
                          c->FontSize->setValue(15);
                          c->FontBold->setChecked(true);
                          c->CommandOK->click();
                      });
        EXPECT_TRUE(d->TimerForResize->isActive());
        EXPECT_EQ(d->size(), small) << "the window waits for the timer";
        EXPECT_TRUE(QTest::qWaitFor([d] { return !d->TimerForResize->isActive(); }, 2000));
        EXPECT_GT(d->Panel3DText->TwipsGeometry().height(), smallTextHeight);
        EXPECT_GT(d->height(), small.height());
        EXPECT_EQ(d->size(), d->LockedSize());
        EXPECT_EQ(d->width(), small.width());
        EXPECT_NEAR(GapBelowText(d), 50, 15);
        const QRect moved = platform::WindowRectTwips(d);
        EXPECT_NEAR(moved.top() + moved.height(), screenHeight - 150, 15);
        EXPECT_EQ(moved.left(), placed.left());

        // The user cannot resize it.
        d->resize(d->width() + 40, d->height() - 40);
        EXPECT_EQ(d->size(), d->LockedSize());
        d->CommandForForm[2]->ClickNow();
    });
}

// A size outside the chooser's range (only a hand-edited settings file holds
// one: 32767 made the window 32,767 pixels tall) is drawn within 8..15; the
// window fits the screen with OK and Cancel on it, and the stored size is
// kept: Cancel and an unchanged OK write nothing.
TEST_F(FontsDialogTest, OutOfRangeSizeIsShownWithinTheLimits) {
    const struct {
        const char *name;
        float stored;
        double shown;
    } cases[] = {
        {"absurd", 32767, 15}, {"huge", 1e30f, 15},  {"too small", 1, 8},
        {"negative", -12, 8},  {"in range", 12, 12}, {"limit", 15, 15},
    };
    const QRect screen(0, 0, platform::TwipsToPixelsX(platform::ScreenWidthTwips()),
                       platform::TwipsToPixelsY(platform::ScreenHeightTwips()));
    for (const auto &c : cases) {
        for (int button : {1, 2}) {
            SCOPED_TRACE(std::string(c.name) + (button == 1 ? ", OK" : ", Cancel"));
            QRV_FontSize = c.stored;
            Run([&](Form3DFonts *d) {
                EXPECT_TRUE(QTest::qWaitFor([d] { return !d->TimerForResize->isActive(); }, 2000));
                EXPECT_NEAR(d->Panel3DText->FontSize(), c.shown, 0.01);
                EXPECT_NEAR(d->Panel3DFont->FontSize(), c.shown, 0.01);
                EXPECT_TRUE(screen.contains(d->frameGeometry()));
                for (int i : {1, 2}) {
                    const QWidget *b = d->CommandForForm[i];
                    EXPECT_TRUE(d->rect().contains(QRect(b->mapTo(d, QPoint(0, 0)), b->size())))
                        << i;
                }
                d->CommandForForm[button]->ClickNow();
            });
            EXPECT_EQ(QRV_FontSize, c.stored);
            EXPECT_FALSE(MessageFontChanged);
        }
    }
}

// Help opens the dialog's topic and keeps the dialog; Exit closes it first
// and then ends the program, writing nothing.
TEST_F(FontsDialogTest, HelpAndExit) {
    int exits = 0;
    const QuorvelSettings before = QuorvelSettings::Capture();
    EXPECT_FALSE(Run(
        [&](Form3DFonts *d) {
            d->CommandForForm[3]->ClickNow();
            d->MenuHelp->trigger();
            EXPECT_TRUE(d->isVisible());
            d->Toggles->Panel3DFont3DCommand[kToggleRaised]->Click();
            QTest::keySequence(d, QKeySequence(QStringLiteral("Ctrl+X")));
            EXPECT_EQ(exits, 0) << "the dialog closes before the program ends";
        },
        [&] {
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            ++exits;
        }));
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(QuorvelSettings::Capture() == before);
    ASSERT_EQ(help_.calls.size(), 2u);
    for (const testutil::HelpCall &call : help_.calls) {
        EXPECT_EQ(call.command, platform::HELP_CONTEXT);
        EXPECT_EQ(call.data.toInt(), 1027);
    }
}

// Every control, menu and menu item as the design names and captions them,
// and what a screen reader is told: a name for each, toggle buttons that
// say whether they are pressed.
TEST_F(FontsDialogTest, ControlsMenusAndAccessibility) {
    QRV_Font3D = 2;
    Run([](Form3DFonts *d) {
        QStringList menus;
        for (QAction *top : d->MenuBar->actions()) {
            QString line = top->text();
            if (top->menu())
                for (QAction *item : top->menu()->actions())
                    line += QStringLiteral("|") +
                            (item->isSeparator() ? QStringLiteral("-") : item->text()) +
                            (item->shortcut().isEmpty()
                                 ? QString()
                                 : QStringLiteral(" ") + item->shortcut().toString());
            menus << line;
        }
        EXPECT_EQ(testutil::U8(menus.join(QStringLiteral("\n"))),
                  "&File|&OK Ctrl+O|&Cancel Ctrl+C|-|E&xit Ctrl+X\n"
                  "&Alignment|&Left Ctrl+L|&Center Ctrl+E|&Right Ctrl+R\n"
                  "&3D Font|&None|&Raised|&Inset|&Light|&Heavy|-|&Set Factory Default|"
                  "&Select Message Font\n"
                  "&Help");
        const std::pair<QWidget *, const char *> named[] = {
            {d->CommandSelectFont, "Select a Different Message Font..."},
            {d->CommandForForm[0], "Default"},
            {d->CommandForForm[1], "OK"},
            {d->CommandForForm[2], "Cancel"},
            {d->CommandForForm[3], "Help"},
            {d->Option3DAlignment[0], "Left"},
            {d->Option3DAlignment[1], "Right"},
            {d->Option3DAlignment[2], "Center"},
            {d->Toggles->Panel3DFont3DCommand[0], "None"},
            {d->Toggles->Panel3DFont3DCommand[4], "Heavy"},
        };
        for (auto [widget, name] : named) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(iface, nullptr) << name;
            EXPECT_EQ(testutil::U8(iface->text(QAccessible::Name)), name);
        }
        // Every control a person sees has a name.
        for (QWidget *w : d->findChildren<QWidget *>()) {
            if (!w->isVisible() || w == d->Client)
                continue;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
            if (!iface || iface->role() == QAccessible::MenuBar)
                continue;
            EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty())
                << testutil::U8(w->objectName());
        }
        QAccessibleInterface *heavy =
            QAccessible::queryAccessibleInterface(d->Toggles->Panel3DFont3DCommand[kToggleHeavy]);
        QAccessibleInterface *light =
            QAccessible::queryAccessibleInterface(d->Toggles->Panel3DFont3DCommand[kToggleLight]);
        EXPECT_TRUE(heavy->state().checkable);
        EXPECT_TRUE(heavy->state().pressed);
        EXPECT_FALSE(light->state().pressed);
        // The tab chain: OK, Cancel, Help, the options, select font, Default.
        QWidget *chain[] = {d->CommandForForm[1],    d->CommandForForm[2],
                            d->CommandForForm[3],    d->Option3DAlignment[0],
                            d->Option3DAlignment[1], d->Option3DAlignment[2],
                            d->CommandSelectFont,    d->CommandForForm[0]};
        // (Tab stops at the selected option only; the chain holds all three.)
        std::vector<QWidget *> order;
        QWidget *w = chain[0];
        do {
            if (std::find(std::begin(chain), std::end(chain), w) != std::end(chain))
                order.push_back(w);
            w = w->nextInFocusChain();
        } while (w != chain[0]);
        EXPECT_EQ(order, std::vector<QWidget *>(std::begin(chain), std::end(chain)));

        const QString dir = testutil::ArtifactsDir() + QStringLiteral("/dialogs");
        QDir().mkpath(dir);
        d->grab().save(dir + QStringLiteral("/fonts_dialog.png"));
        d->CommandForForm[2]->ClickNow();
    });
}

} // namespace
