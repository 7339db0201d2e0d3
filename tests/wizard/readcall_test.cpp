// File > "Read a MsgBox Call...": the clipboard's call becomes the window's
// design; a call that cannot be read is said in an engine message and leaves
// the design alone.
#include "window_fixture.h"

#include "engine/quorvel.h"

#include <QAction>
#include <QFileDialog>

namespace {

using ReadCall = WizardWindowTest;

TEST_F(ReadCall, SetsTheWindowToTheClipboardsCall) {
    Form3DMsgGenerate &w = Open();
    // The call sits inside a Sub and assigns its result, which is why functionForm is expected
    // below. Doubled quotes inside the literal stand for one quote, and vbCr joins in as a bare
    // \r, so the message reads Save "it"? then Now on a second line.
    QApplication::clipboard()->setText(QStringLiteral(
        "Sub A()\r\n  r = MsgBox(\"Save \"\"it\"\"?\" & vbCr & \"Now\", vbYesNo + vbCritical + "
        "vbDefaultButton2 + vbSystemModal, \"Editor\")\r\nEnd Sub\r\n"));
    ASSERT_TRUE(w.ReadCallCommand());
    // One sum of four constants has to come apart again: 4 + 16 + 256 + 4096, one value for each
    // option group.
    const OptionState o = w.Options().options;
    EXPECT_EQ(o.buttons, 4);
    EXPECT_EQ(o.icon, 16);
    EXPECT_EQ(o.defaultButton, 256);
    EXPECT_EQ(o.modality, 4096);
    EXPECT_TRUE(o.functionForm);
    EXPECT_TRUE(w.Option3DButtons.at(4)->Value());
    EXPECT_EQ(testutil::U8(w.MessageText()), "Save \"it\"?\rNow");
    EXPECT_EQ(testutil::U8(w.TextInput[1]->toPlainText()), "Editor");
}

TEST_F(ReadCall, TakesEveryEngineSettingOfAnEngineCallBlock) {
    Form3DMsgGenerate &w = Open();
    // Set to the opposite first, so that VbTrue afterwards can only have come from the block.
    QRV_NoSeparator = VbFalse;
    // The block ends in a QuorvelSub statement that returns nothing, hence functionForm false
    // below.
    QApplication::clipboard()->setText(
        QStringLiteral("\tQRV_Globals_Save QRV_SaveArray()\r\n\tQRV_Msg = \"m\"\r\n"
                       "\tQRV_Title = \"t\"\r\n\tQRV_FontName = \"Courier\"\r\n"
                       "\tQRV_NoSeparator = True\t\t\t'No Message Separator\r\n"
                       "\tQuorvelSub QRV_Msg, QRV_Type, QRV_Title\r\n"));
    ASSERT_TRUE(w.ReadCallCommand());
    EXPECT_EQ(testutil::U8(QRV_FontName), "Courier");
    EXPECT_EQ(QRV_NoSeparator, VbTrue);
    // The menu mark must follow the engine global, or the window would show another state than the
    // one in force.
    EXPECT_TRUE(w.Menu(QStringLiteral("MenuFileSeparatorLine"))->isChecked());
    EXPECT_FALSE(w.Options().options.functionForm);
}

TEST_F(ReadCall, AnUnreadableCallIsSaidAndChangesNothing) {
    Form3DMsgGenerate &w = Open();
    const OptionState before = w.Options().options;
    const QString message = w.MessageText();
    QApplication::clipboard()->setText(
        QStringLiteral("MsgBox \"x\", vbYesNo Or vbMsgBoxHelpButton"));
    // Queued before the command runs, because the message comes up within ReadCallCommand.
    AnswerEngine(0);
    EXPECT_FALSE(w.ReadCallCommand());
    ExpectAnswered();
    EXPECT_EQ(testutil::U8(messageShown_.left(26)), "1:24: vbMsgBoxHelpButton (");
    EXPECT_EQ(w.Options().options.buttons, before.buttons);
    EXPECT_EQ(w.MessageText(), message);
}

TEST_F(ReadCall, IsAFileMenuItem) {
    Form3DMsgGenerate &w = Open();
    QAction *item = w.Menu(QStringLiteral("MenuFileReadCall"));
    ASSERT_TRUE(item);
    EXPECT_EQ(testutil::U8(item->text()), "&Read a MsgBox Call...");
    EXPECT_TRUE(item->shortcut().isEmpty());
}

} // namespace

namespace {

// The conversion item is shown now that the utility is the program's own:
// the module picked is converted in place, its original kept as .bak, and the
// engine message says what was converted and what was left.
TEST_F(ReadCall, TheConversionItemConvertsAPickedModule) {
    Form3DMsgGenerate &w = Open();
    QAction *item = w.Menu(QStringLiteral("MenuFileStartOssifer"));
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isVisible());
    const QString module =
        testutil::ScratchDir(QStringLiteral("wizard-convert")) + QStringLiteral("/Module1.bas");
    // One call with a plain literal, which can be converted, and one whose prompt holds a
    // variable, which is left.
    const QByteArray original =
        "Sub A()\r\n    MsgBox \"Hi\"\r\n    MsgBox \"x\" & y\r\nEnd Sub\r\n";
    {
        // The inner scope closes the file, so its bytes are on disk before the command reads them.
        QFile f(module);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(original);
    }
    // Starts at a value other than the expected 1, so the check below needs the command's own
    // result.
    int converted = -2;
    testutil::RunModalDialog<QFileDialog>(
        "file chooser",
        [&](QFileDialog *f) {
            // The engine message follows the choice of file, so its answer is set up before the
            // chooser is accepted.
            AnswerEngine(0);
            testutil::OpenInFileChooser(f, module);
        },
        [&] { return converted = w.ConvertModuleCommand(); });
    ExpectAnswered();
    EXPECT_EQ(converted, 1);
    EXPECT_TRUE(messageShown_.startsWith(QStringLiteral("1 MsgBox call(s) of Module1.bas")))
        << testutil::U8(messageShown_);
    EXPECT_TRUE(messageShown_.contains(QStringLiteral("3:18: the variable y in the prompt")))
        << testutil::U8(messageShown_);
    QFile backup(module + QStringLiteral(".bak"));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), original);
    QFile now(module);
    ASSERT_TRUE(now.open(QIODevice::ReadOnly));
    // The converted call keeps the four-space indent and the CR LF of the line it replaces.
    EXPECT_TRUE(now.readAll().contains("    QuorvelSub QRV_Msg, QRV_Type, QRV_Title\r\n"));
}

} // namespace
