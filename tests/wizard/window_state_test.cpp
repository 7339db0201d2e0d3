// The window's state: the first start, the option and check-box clicks, the
// factory reset and every way out.
#include "model/factory.h"
#include "platform/twips.h"
#include "window_fixture.h"

#include <QAction>
#include <QRegularExpression>
#include <QTest>

namespace {

// Checks the design twice, on the option buttons the user sees and in the state read back through
// Options(), since a reset could update one and miss the other. The number given to at() is the
// option's value and not its position: clicking at(4) among the buttons gives a state with buttons
// 4.
void ExpectFactoryOptions(const Form3DMsgGenerate &w) {
    EXPECT_TRUE(w.Option3DButtons.at(3)->Value());
    EXPECT_TRUE(w.Option3DDefaultButton.at(512)->Value());
    EXPECT_TRUE(w.Option3DIcons.at(64)->Value());
    EXPECT_TRUE(w.Option3DModal.at(0)->Value());
    EXPECT_TRUE(w.Option3DSubFun.at(1)->Value());
    const OptionState o = w.Options().options;
    const OptionState f = FactoryOptionState();
    EXPECT_EQ(o.buttons, f.buttons);
    EXPECT_EQ(o.defaultButton, f.defaultButton);
    EXPECT_EQ(o.icon, f.icon);
    EXPECT_EQ(o.modality, f.modality);
    EXPECT_EQ(o.functionForm, f.functionForm);
}

// SetUp only names the settings file in a scratch directory, so this start finds none and must
// write the skeleton itself. The value panel stays hidden because no sample has returned a code
// yet.
TEST_F(WizardWindowTest, AFirstStartHasTheFactoryDesignAndTheSampleTexts) {
    Form3DMsgGenerate &w = Open();
    EXPECT_FALSE(w.Loading());
    ExpectFactoryOptions(w);
    EXPECT_TRUE(w.Menu("MenuFileOutputToClipboard")->isChecked());
    EXPECT_TRUE(w.Menu("MenuFileSaveOptionsToIni")->isChecked());
    EXPECT_EQ(w.TextInput[0]->toPlainText(), QString(SampleMessageText()).replace("\r\n", "\n"));
    EXPECT_EQ(w.TextInput[1]->toPlainText(), "\"Sample Title\"");
    EXPECT_EQ(QRV_Commands_No3D, VbTrue);
    EXPECT_EQ(w.Menu("MenuExit")->text(), "E&xit   \tAlt+F4");
    EXPECT_TRUE(w.Panel3DInput[2]->isHidden());
    EXPECT_TRUE(FileText().startsWith("; Wendrel.Ini")); // the skeleton was written
    // The options sit on their pitches now.
    EXPECT_EQ(w.Option3DButtons.at(5)->TwipsGeometry().top(),
              w.Check3DNoButtons->TwipsGeometry().top() + 6 * 310);
}

TEST_F(WizardWindowTest, TheTabOrderStartsOnTheEngineSample) {
    Form3DMsgGenerate &w = Open();
    EXPECT_EQ(w.focusWidget(), w.Command1[1]);
    // The chain as the widgets link it; panels, labels and the menu bar take
    // no focus and are passed over. Options of a group take the Tab key only
    // on their selected button, so the links are read, not the focus moves.
    static const QRegularExpression control(
        QStringLiteral("^(Command1|Check3D|Option3D|TextInput|CommandEditMessage)"));
    // The focus chain is a ring, so the walk stops when it is back at its start. The loop tests at
    // the end because the starting button belongs in the list too.
    QStringList chain;
    QWidget *x = w.Command1[1];
    do {
        if (control.match(x->objectName()).hasMatch())
            chain << x->objectName();
        x = x->nextInFocusChain();
    } while (x != w.Command1[1]);
    // These controls are not in TabOrderNames() and must follow the named ones, in this order.
    const QStringList rest = {"Option3DIcons(0)", "CommandEditMessage", "Check3DTitle"};
    EXPECT_EQ(chain, TabOrderNames() + rest);
}

// The check box and the global are two copies of one setting. Choosing a button set must clear
// both, or the engine would still be told to show no buttons.
TEST_F(WizardWindowTest, AButtonSetEndsNoButtons) {
    Form3DMsgGenerate &w = Open();
    w.Check3DNoButtons->click();
    EXPECT_EQ(QRV_NoButtons, VbTrue);
    w.Option3DButtons.at(4)->click();
    EXPECT_FALSE(w.Check3DNoButtons->Value());
    EXPECT_EQ(QRV_NoButtons, VbFalse);
    EXPECT_EQ(w.Options().options.buttons, 4);
}

TEST_F(WizardWindowTest, AStandardIconEndsTheAlternateIcon) {
    Form3DMsgGenerate &w = Open();
    // Plays the icon chooser: it leaves its choice in the global, and returning true reports that
    // there is one.
    answers_[WizardDialog::AlternateIcon] = [](MessageEditHandOver *) {
        QRV_Icon_Which = 5;
        return true;
    };
    AnswerEngine(0); // a new icon is shown at once
    w.Check3DAlternateIcon->click();
    ExpectAnswered();
    EXPECT_TRUE(w.Check3DAlternateIcon->Value());
    // A standard icon must clear the check box, the icon number and the file name together; a
    // leftover 5 would still name an alternate icon.
    w.Option3DIcons.at(16)->click();
    EXPECT_FALSE(w.Check3DAlternateIcon->Value());
    EXPECT_EQ(QRV_Icon_Which, 0);
    EXPECT_TRUE(QRV_Icon_FileName.isEmpty());
    EXPECT_EQ(w.Options().options.icon, 16);
}

TEST_F(WizardWindowTest, AnIconChooserClosedWithoutAnIconLeavesTheBoxUnchecked) {
    Form3DMsgGenerate &w = Open();
    w.Check3DAlternateIcon->click(); // the spy chooses nothing
    // Only the last opening is compared, as the list may also hold dialogs opened by the startup.
    EXPECT_EQ(opened_.back(), WizardDialog::AlternateIcon);
    EXPECT_FALSE(w.Check3DAlternateIcon->Value());
    EXPECT_EQ(answers_given_, 0); // no sample
}

// Returning true is not enough here: without a command the window takes the setup as not made. It
// unchecks the box and also clears the file name, so that no half setting stays behind in the
// globals.
TEST_F(WizardWindowTest, AHelpSetupWithoutACommandLeavesTheBoxUncheckedAndClear) {
    Form3DMsgGenerate &w = Open();
    answers_[WizardDialog::HelpSetup] = [](MessageEditHandOver *) {
        QRV_HelpFile = QStringLiteral("HALF.HLP"); // a file, but no command
        return true;
    };
    w.Check3DHelpButton->click();
    EXPECT_EQ(opened_.back(), WizardDialog::HelpSetup);
    EXPECT_FALSE(w.Check3DHelpButton->Value());
    EXPECT_TRUE(QRV_HelpFile.isEmpty());
    EXPECT_EQ(answers_given_, 0); // no sample
}

TEST_F(WizardWindowTest, UncheckingAndRecheckingTheHelpButtonBringsTheHelpSettingsBack) {
    Form3DMsgGenerate &w = Open();
    answers_[WizardDialog::HelpSetup] = [](MessageEditHandOver *) {
        QRV_HelpFile = QStringLiteral("QUORVEL.HLP");
        QRV_HelpCommand = 1;
        QRV_HelpData = 1027;
        QRV_HelpCaption = QStringLiteral("&Aide");
        return true;
    };
    AnswerEngine(0); // the new help button is shown at once
    w.Check3DHelpButton->click();
    ExpectAnswered();
    ASSERT_TRUE(w.Check3DHelpButton->Value());
    // Unchecking empties the globals the engine reads, but the window remembers their values for
    // the next tick.
    w.Check3DHelpButton->click();
    EXPECT_TRUE(QRV_HelpFile.isEmpty());
    EXPECT_EQ(QRV_HelpCommand, 0);
    EXPECT_TRUE(QRV_HelpCaption.isEmpty());
    // Ticked again: the setup dialog opens on the settings as they were.
    QString fileSeen;
    VbInteger commandSeen = 0;
    // The routine looks at the globals while the dialog would be open, which proves that they are
    // restored before it opens and not after it closes.
    answers_[WizardDialog::HelpSetup] = [&](MessageEditHandOver *) {
        fileSeen = QRV_HelpFile;
        commandSeen = QRV_HelpCommand;
        return false;
    };
    w.Check3DHelpButton->click();
    EXPECT_EQ(fileSeen, "QUORVEL.HLP");
    EXPECT_EQ(commandSeen, 1);
    // The dialog answered "no change", yet the box stays ticked because the restored settings
    // include a command.
    EXPECT_TRUE(w.Check3DHelpButton->Value());
    EXPECT_EQ(QRV_HelpCaption, "&Aide");
    // The one answer counted is that of the first setup.
    EXPECT_EQ(answers_given_, 1); // nothing changed: no second sample
}

// The global is the reverse of the check box: ticked means a title, so QRV_NoTitle is VbFalse. The
// grey is read from the palette's Disabled group, the one in use while the box is disabled.
TEST_F(WizardWindowTest, UncheckingTheTitleGreysAndDisablesTheTitleBox) {
    Form3DMsgGenerate &w = Open();
    w.Check3DTitle->click();
    EXPECT_EQ(QRV_NoTitle, VbTrue);
    EXPECT_FALSE(w.TextInput[1]->isEnabled());
    EXPECT_EQ(w.TextInput[1]->palette().color(QPalette::Disabled, QPalette::Text),
              QColor(64, 64, 64));
    w.Check3DTitle->click();
    EXPECT_EQ(QRV_NoTitle, VbFalse);
    EXPECT_TRUE(w.TextInput[1]->isEnabled());
}

// Each trigger flips its setting, so the second one on the VGA item takes it back to VbFalse,
// while the separator item, triggered once, stays on.
TEST_F(WizardWindowTest, TheEngineTogglesSetTheirSettings) {
    Form3DMsgGenerate &w = Open();
    w.Menu("MenuFileVGAMessage")->trigger();
    w.Menu("MenuFileSeparatorLine")->trigger();
    EXPECT_EQ(QRV_VGA_Messages, VbTrue);
    EXPECT_EQ(QRV_NoSeparator, VbTrue);
    w.Menu("MenuFileVGAMessage")->trigger();
    EXPECT_EQ(QRV_VGA_Messages, VbFalse);
}

TEST_F(WizardWindowTest, TheResetBringsBackTheFactoryDesign) {
    Form3DMsgGenerate &w = Open();
    // Every group checked by ExpectFactoryOptions is first moved off its factory value; otherwise
    // a reset that skipped a group would go unnoticed.
    w.Option3DButtons.at(0)->click();
    w.Option3DDefaultButton.at(0)->click();
    w.Option3DIcons.at(16)->click();
    w.Option3DModal.at(4096)->click();
    w.Option3DSubFun.at(0)->click();
    w.Check3DTitle->click();
    w.TextInput[1]->setPlainText("Mine");
    w.Menu("MenuFileVGAMessage")->trigger();
    // Set directly, as the font dialog is replaced by a spy that changes nothing.
    QRV_Font3D = 4;
    for (int round = 0; round < 2; ++round) { // a second reset changes nothing more
        w.Menu("MenuFileResetOptions")->trigger();
        ExpectFactoryOptions(w);
        EXPECT_EQ(w.MessageText(), SampleMessageText());
        EXPECT_EQ(w.TextInput[1]->toPlainText(), SampleTitleText());
        EXPECT_TRUE(w.Check3DTitle->Value());
        EXPECT_EQ(QRV_NoTitle, VbFalse);
        EXPECT_FALSE(w.Menu("MenuFileVGAMessage")->isChecked());
        EXPECT_EQ(QRV_Font3D, 0);
        // The factory snapshot was taken before the wizard's own start value.
        EXPECT_EQ(QRV_Commands_No3D, VbFalse);
        EXPECT_TRUE(FileText().contains("Display What's New Message=3.04 True"));
    }
}

// The end of the program is only counted, so the window outlives Esc and the file can be read at
// once. A second window over the same file then shows that the design was really stored: buttons
// 4, not the factory 3.
TEST_F(WizardWindowTest, EscInTheWindowEndsTheWizardAndWritesTheFile) {
    Form3DMsgGenerate &w = Open();
    w.Option3DButtons.at(4)->click();
    w.Command1[1]->setFocus();
    QTest::keyClick(w.Command1[1], Qt::Key_Escape);
    EXPECT_EQ(ended_, 1);
    const QString text = FileText();
    EXPECT_TRUE(text.contains("Save Session Options=True"));
    EXPECT_TRUE(text.contains("[Window]"));
    EXPECT_TRUE(text.contains("Screen Width="));
    EXPECT_TRUE(text.contains("[Saved Wendrel Settings]"));
    // The saved design comes back at the next start.
    window_.reset();
    ended_ = 0;
    Form3DMsgGenerate &again = Open();
    EXPECT_TRUE(again.Option3DButtons.at(4)->Value());
    EXPECT_EQ(again.Options().options.buttons, 4);
}

TEST_F(WizardWindowTest, EscInATextBoxOnlyMovesTheFocusOn) {
    Form3DMsgGenerate &w = Open();
    w.activateWindow();
    // The same key that ends the program from a button must leave the count at 0 when a text box
    // has the focus.
    w.TextInput[1]->setFocus();
    QTest::keyClick(w.TextInput[1], Qt::Key_Escape);
    EXPECT_EQ(ended_, 0);
}

// Writes a settings file whose window section holds the given placement.
void WritePlacement(const QString &file, int left, int top, int screenWidth, int screenHeight) {
    // Opening for writing empties the file, so each call leaves a file with this one section and
    // nothing from an earlier case.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[Window]\r\nLeft=%1\r\nTop=%2\r\nScreen Width=%3\r\nScreen "
                           "Height=%4\r\n")
                .arg(left)
                .arg(top)
                .arg(screenWidth)
                .arg(screenHeight)
                .toUtf8());
}

// The expected places depend on the screen and on the window's own size, so both are measured
// first. A saved place counts only if the saved screen size matches the present one; otherwise the
// window is centred.
TEST_F(WizardWindowTest, AStartPutsTheWindowWhereItWasOrFullyOnTheScreen) {
    const int sw = platform::ScreenWidthTwips();
    const int sh = platform::ScreenHeightTwips();
    // Where "C&enter Me" puts the window on this screen.
    QPoint centred;
    {
        Form3DMsgGenerate &w = Open();
        centred = platform::WindowRectTwips(&w).topLeft();
        window_.reset();
    }
    const int width = platform::WindowRectTwips(&Open()).width();
    // Open() builds the new window before it lets go of the old one, so the slot is emptied first
    // to keep two windows from existing together.
    window_.reset();
    // A place partly off the screen is moved by no more than needed. A left of -300 becomes 0. On
    // a screen 15360 twips wide, a window of 9000 saved at 15260 would end at 24260, so it is
    // pulled back to 6360.
    struct Case {
        const char *name;
        int left, top, screenWidth, screenHeight;
        QPoint expected;
    } cases[] = {
        {"kept", 1200, 900, sw, sh, {1200, 900}},
        {"another screen", 1200, 900, 9600, 7200, centred},
        {"left -300", -300, 900, sw, sh, {0, 900}},
        {"overhanging", sw - 100, 900, sw, sh, {sw - width, 900}},
    };
    for (const Case &c : cases) {
        // Written before Open(), since the placement is read during the start.
        WritePlacement(file_, c.left, c.top, c.screenWidth, c.screenHeight);
        Form3DMsgGenerate &w = Open();
        EXPECT_EQ(platform::WindowRectTwips(&w).topLeft(), c.expected) << c.name;
        window_.reset();
    }
}

TEST_F(WizardWindowTest, CenterMeEmptiesTheZoneAndUnloadDropsTheEngineDialog) {
    Form3DMsgGenerate &w = Open();
    const QPoint centred = platform::WindowRectTwips(&w).topLeft(); // a first start centres
    // Moves the window away from the centre without resizing it, so that "Center Me" has something
    // to undo.
    platform::SetWindowRectTwips(&w, QRect(QPoint(0, 0), platform::WindowRectTwips(&w).size()));
    AnswerEngine(0);
    w.ShowSample(1); // the zone is the window now
    ExpectAnswered();
    EXPECT_NE(QRV_ZoneWidth, 0);
    // The engine dialog stays loaded after its answer. Without this check the last line could pass
    // with nothing ever loaded.
    ASSERT_NE(LoadedForm3DMsgBox(), nullptr);
    w.Menu("MenuFileCenterMe")->trigger();
    EXPECT_EQ(QRV_ZoneWidth, 0);
    EXPECT_EQ(QRV_ZoneHeight, 0);
    EXPECT_EQ(platform::WindowRectTwips(&w).topLeft(), centred);
    w.Menu("MenuFileQuorvelUnload")->trigger();
    EXPECT_EQ(LoadedForm3DMsgBox(), nullptr);
}

TEST_F(WizardWindowTest, ASavedMessageAndTitleAreKeptAndTheStandardSampleUsesTheTitleAnyway) {
    {
        // The inner block closes the file before the window reads it; data still held in the
        // buffer would otherwise be missed.
        QFile f(file_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Saved Message and Title]\r\nQRV_Message=+++Hello||World+++\r\n"
                "QRV_Title=+++Mine+++\r\n");
    }
    Form3DMsgGenerate &w = Open();
    // The reader strips the "+++" at both ends and turns "||" into a carriage return, so
    // "+++Hello||World+++" gives "Hello", CR, "World".
    EXPECT_EQ(w.MessageText(), "Hello\rWorld");
    EXPECT_EQ(w.TextInput[1]->toPlainText(), "Mine");
    w.Check3DTitle->click(); // no title for the engine; the standard box has one all the same
    QString title;
    bool answered = false;
    // A callback of its own, as AnswerStandard does not record the window title. The flag takes
    // the place of ExpectAnswered, which knows only the helpers' answers.
    testutil::WhenModalActive([&](QWidget *modal) {
        answered = true;
        title = modal->windowTitle();
        auto *box = qobject_cast<QMessageBox *>(modal);
        // A failed ASSERT leaves only this callback, not the test.
        ASSERT_NE(box, nullptr);
        box->buttons().first()->click();
    });
    w.ShowSample(0);
    EXPECT_TRUE(answered);
    EXPECT_EQ(title, "Mine");
}

// A named way to leave the program. The unnamed namespace keeps it apart from the struct of the
// same name in the save failure tests.
struct ExitCase {
    const char *name;
    std::function<void(Form3DMsgGenerate &)> leave;
};

class ExitPathTest : public WizardWindowTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitPathTest, WithSavingOffOnlyThePlacementAndThePreferenceAreWritten) {
    Form3DMsgGenerate &w = Open();
    // Turning the option off is itself a preference and is written at once, so the file must hold
    // it before any exit is tried.
    w.Menu("MenuFileSaveOptionsToIni")->trigger();
    EXPECT_TRUE(FileText().contains("Save Session Options=False"));
    GetParam().leave(w);
    // Exactly one end for each way out, even where a menu item or a key leads on to closing the
    // window.
    EXPECT_EQ(ended_, 1);
    EXPECT_TRUE(w.ExitWritten());
    const QString text = FileText();
    EXPECT_TRUE(text.contains("Left=")) << testutil::U8(text);
    EXPECT_TRUE(text.contains("Save Session Options=False"));
    EXPECT_FALSE(text.contains("[Saved Wendrel Settings]"));
}

// The case names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Paths, ExitPathTest,
    ::testing::Values(
        ExitCase{"Close", [](Form3DMsgGenerate &w) { w.close(); }},
        ExitCase{"MenuExit", [](Form3DMsgGenerate &w) { w.Menu("MenuExit")->trigger(); }},
        ExitCase{"Esc",
                 [](Form3DMsgGenerate &w) { QTest::keyClick(w.Command1[2], Qt::Key_Escape); }}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(WizardWindowTest, TheTestMenuShowsOnlyInDeveloperMode) {
    // The variable belongs to the whole process and would leak into later tests, so its value is
    // kept for the end.
    const QByteArray saved = qgetenv("AUTHOR");
    // Set before Open(), so that the window starts with it. The blanks around the value are
    // deliberate: it must match in spite of them.
    qputenv("AUTHOR", "  WobbleMarsh ");
    Form3DMsgGenerate &dev = Open();
    EXPECT_TRUE(dev.Menu("MenuTest")->isVisible());
    window_.reset();
    qputenv("AUTHOR", "someone else");
    Form3DMsgGenerate &user = Open();
    EXPECT_FALSE(user.Menu("MenuTest")->isVisible());
    QTest::keyClick(user.Command1[1], Qt::Key_F12, Qt::ControlModifier);
    EXPECT_EQ(answers_given_, 0); // Ctrl+F12 does nothing
    // A null array means that the variable was not set at all, so it is removed and not left
    // behind as an empty one.
    if (saved.isNull())
        qunsetenv("AUTHOR");
    else
        qputenv("AUTHOR", saved);
}

} // namespace
