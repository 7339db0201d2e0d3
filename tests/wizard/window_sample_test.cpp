// The samples: the clipboard written before the message shows (and left alone
// while the menu mark is off), the return value beside the title, and the
// dialogs that end in a sample only when they changed something.
#include "dialogs/form3dmessageedit.h"
#include "model/factory.h"
#include "platform/clipboard.h"
#include "testutil.h"
#include "window_fixture.h"

#include <QAction>
#include <QTest>

namespace {

// The answer is scheduled before the click because the sample is modal: the click returns only
// after the box is closed, so a later AnswerEngine would come too late. The scheduled callback
// also records the clipboard and the message text while the box is still open, which is what
// proves the order of writing and showing.
TEST_F(WizardWindowTest, FunctionFormEngineSampleShowsTheAnswerAndWritesTheSourceFirst) {
    Form3DMsgGenerate &w = Open();
    platform::SetClipboardText(QStringLiteral("before"));
    AnswerEngine(1); // No of Yes, No, Cancel
    w.Command1[1]->ClickNow();
    ExpectAnswered();
    EXPECT_TRUE(clipboardWhileShown_.contains("QuorvelFun(")) << testutil::U8(clipboardWhileShown_);
    // Equal texts before and after the answer mean that closing the message does not write the
    // clipboard a second time.
    EXPECT_EQ(platform::ClipboardText(), clipboardWhileShown_);
    // The message shows its line breaks, the source rebuilds them.
    EXPECT_EQ(messageShown_, QString(SampleMessageText()).replace("\r\n", "\n"));
    // The value panel takes its room from the panel beside it: 4680 - 1080 - 150 leaves 3450
    // twips, against 5535 when the value is hidden. The answer at index 1 is No, whose code is 7.
    EXPECT_FALSE(w.Panel3DInput[2]->isHidden());
    EXPECT_EQ(w.LabelFunctionValue->text(), " IDNo [7] ");
    EXPECT_EQ(w.Panel3DInput[1]->TwipsGeometry().width(), 4680 - 1080 - 150);
    EXPECT_EQ(w.State().title, SampleTitleText()); // stored as the saved title
}

// The last return code outlives a switch to the subroutine form: option 0 only hides the panel and
// widens its neighbour to 5880 + 735 - 1080 = 5535 twips, and option 1 shows the same 6 again.
// Only a sample run in the subroutine form drops the code.
TEST_F(WizardWindowTest, SubroutineHidesTheValueAndFunctionBringsItBack) {
    Form3DMsgGenerate &w = Open();
    AnswerEngine(0);
    w.ShowSample(1);
    ExpectAnswered();
    EXPECT_EQ(w.LabelFunctionValue->text(), " IDYes [6] ");
    w.Option3DSubFun.at(0)->click();
    EXPECT_TRUE(w.Panel3DInput[2]->isHidden());
    EXPECT_EQ(w.Panel3DInput[1]->TwipsGeometry().width(), 5880 + 735 - 1080);
    w.Option3DSubFun.at(1)->click();
    EXPECT_FALSE(w.Panel3DInput[2]->isHidden());
    EXPECT_EQ(w.LabelFunctionValue->text(), " IDYes [6] ");
    // A subroutine-form sample forgets the code: "Function" then shows nothing.
    w.Option3DSubFun.at(0)->click();
    // Each sample needs an answer of its own. ExpectAnswered compares running totals, so here it
    // expects two.
    AnswerEngine(0);
    w.ShowSample(1);
    ExpectAnswered();
    EXPECT_TRUE(clipboardWhileShown_.contains("QuorvelSub ")) << testutil::U8(clipboardWhileShown_);
    w.Option3DSubFun.at(1)->click();
    EXPECT_TRUE(w.Panel3DInput[2]->isHidden());
}

// Button 0 runs the standard box, which is answered by caption, not by index. The source on the
// clipboard must then call MsgBox and carry no trace of the engine's names.
TEST_F(WizardWindowTest, StandardSampleWritesTheStandardCall) {
    Form3DMsgGenerate &w = Open();
    AnswerStandard(QStringLiteral("Cancel"));
    w.Command1[0]->ClickNow();
    ExpectAnswered();
    EXPECT_TRUE(clipboardWhileShown_.contains("MsgBox(")) << testutil::U8(clipboardWhileShown_);
    EXPECT_FALSE(clipboardWhileShown_.contains("Quorvel"));
    EXPECT_EQ(w.LabelFunctionValue->text(), " IDCancel [2] ");
}

TEST_F(WizardWindowTest, WithTheClipboardMarkOffTheClipboardKeepsItsText) {
    Form3DMsgGenerate &w = Open();
    // The mark is on after a first start, so one trigger turns it off, and the preference reaches
    // the file at once, not at the exit.
    w.Menu("MenuFileOutputToClipboard")->trigger();
    EXPECT_TRUE(FileText().contains("Output to Clipboard=False"));
    platform::SetClipboardText(QStringLiteral("mine"));
    AnswerEngine(2);
    w.ShowSample(1);
    // Scheduled only after the engine sample has been answered, as the callback fails on a modal
    // window of the wrong kind.
    AnswerStandard(QStringLiteral("Yes"));
    w.ShowSample(0);
    ExpectAnswered();
    EXPECT_EQ(platform::ClipboardText(), "mine");
}

// Return runs the sample in place of editing. The box holds plain text that could take a line
// break, so the text is compared afterwards.
TEST_F(WizardWindowTest, EnterInTheTitleBoxShowsTheEngineSample) {
    Form3DMsgGenerate &w = Open();
    w.TextInput[1]->setFocus();
    AnswerEngine(0);
    QTest::keyClick(w.TextInput[1], Qt::Key_Return);
    ExpectAnswered();
    EXPECT_EQ(w.TextInput[1]->toPlainText(), SampleTitleText()); // no line break added
}

TEST_F(WizardWindowTest, TypingIntoTheMessageOpensTheEditorInstead) {
    Form3DMsgGenerate &w = Open();
    MessageEditHandOver seen;
    answers_[WizardDialog::MessageEditor] = [&](MessageEditHandOver *edit) {
        // The hand-over is copied while the dialog routine runs, so that its text and width can be
        // checked after the key click has returned.
        seen = *edit;
        return false; // closed without a change
    };
    // Drops whatever the startup opened, so the counts below cover only the keys sent here.
    opened_.clear();
    w.TextInput[0]->setFocus();
    QTest::keyClick(w.TextInput[0], Qt::Key_X);
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], WizardDialog::MessageEditor);
    EXPECT_EQ(w.MessageText(), SampleMessageText());
    EXPECT_EQ(seen.text, SampleMessageText());
    // The panel reads back in whole pixels, as it did on the original platform.
    EXPECT_EQ(seen.width, w.Panel3DInput[0]->TwipsGeometry().width() + 820);
    // No change, no sample: nothing modal was shown.
    EXPECT_EQ(answers_given_, 0);
    // Pasting is typing too: the editor opens and nothing is inserted.
    platform::SetClipboardText(QStringLiteral("pasted"));
    QTest::keyClick(w.TextInput[0], Qt::Key_V, Qt::ControlModifier);
    // Two openings in all: one for the X, one for the paste.
    EXPECT_EQ(opened_.size(), 2u);
    EXPECT_FALSE(w.TextInput[0]->toPlainText().contains("pasted"));
    EXPECT_EQ(w.TextInput[0]->contextMenuPolicy(), Qt::NoContextMenu);
}

// The editor's result travels through the hand-over: the routine writes the new text there, and
// returning true makes the window take it over and show a sample. The stored text keeps "||" as it
// is; only the shown message turns it into a line break.
TEST_F(WizardWindowTest, AnEditedMessageGoesIntoTheBoxAndIsShown) {
    Form3DMsgGenerate &w = Open();
    answers_[WizardDialog::MessageEditor] = [](MessageEditHandOver *edit) {
        edit->text = QStringLiteral("a||b");
        return true;
    };
    AnswerEngine(0);
    w.CommandEditMessage->ClickNow();
    ExpectAnswered();
    EXPECT_EQ(w.MessageText(), "a||b");
    EXPECT_EQ(messageShown_, "a\nb");
    EXPECT_EQ(w.State().message, "a||b");
}

TEST_F(WizardWindowTest, TheMessageEditorEditsTheMessageAndTheSampleFollows) {
    Form3DMsgGenerate &w = Open();
    // Puts the program's own routine back in place of the spy, so the real editor opens. TearDown
    // installs the same routine again, which does no harm.
    SetWizardDialog(WizardDialog::MessageEditor, installed_[WizardDialog::MessageEditor]);
    QString textSeen;
    bool editorSeen = false;
    testutil::WhenModalActive([&](QWidget *modal) {
        auto *editor = qobject_cast<Form3DMessageEdit *>(modal);
        if (!editor) {
            ADD_FAILURE() << "not the message editor";
            modal->hide();
            return;
        }
        editorSeen = true;
        textSeen = editor->Text1->toPlainText();
        editor->Text1->setPlainText(QStringLiteral("Edited"));
        // Scheduled from inside the editor's callback. Any earlier, the engine answer could meet
        // the editor as the active modal window and fail.
        AnswerEngine(0);
        editor->Command1Click(2); // OK
    });
    w.CommandEditMessage->ClickNow();
    // This check is needed beside ExpectAnswered: had the editor never opened, no answer would
    // have been scheduled, and 0 given of 0 expected would pass.
    EXPECT_TRUE(editorSeen);
    ExpectAnswered();
    EXPECT_EQ(textSeen, QString(SampleMessageText()).replace("\r\n", "\n"));
    EXPECT_EQ(w.MessageText(), "Edited");
    EXPECT_EQ(messageShown_, "Edited");
}

// Pairs the index given to ShowSample with the dialog it must open.
struct DialogSampleCase {
    int index;
    WizardDialog dialog;
};

// Found by argument-dependent lookup; googletest then prints a case as "menu item 2" and not as
// raw bytes.
void PrintTo(const DialogSampleCase &c, std::ostream *os) {
    *os << "menu item " << c.index;
}

class DialogSampleTest : public WizardWindowTest,
                         public ::testing::WithParamInterface<DialogSampleCase> {};

TEST_P(DialogSampleTest, TheSampleFollowsOnlyAChange) {
    Form3DMsgGenerate &w = Open();
    bool changed = false;
    // The flag is captured by reference, so one routine answers "no change" in the first round and
    // "changed" in the second.
    answers_[GetParam().dialog] = [&](MessageEditHandOver *) { return changed; };
    opened_.clear();
    w.ShowSample(GetParam().index);
    EXPECT_EQ(opened_, std::vector<WizardDialog>{GetParam().dialog});
    EXPECT_EQ(answers_given_, 0);
    changed = true;
    AnswerEngine(0);
    w.ShowSample(GetParam().index);
    ExpectAnswered();
}

INSTANTIATE_TEST_SUITE_P(FontsAndCaptions, DialogSampleTest,
                         ::testing::Values(DialogSampleCase{2, WizardDialog::MessageFonts},
                                           DialogSampleCase{3, WizardDialog::Captions}),
                         testutil::PrintedName());

// In a text box the editing keys edit: Ctrl+C copies the title instead of
// opening "&Command Captions..."; elsewhere Ctrl+C is the menu's shortcut.
TEST_F(WizardWindowTest, CtrlCCopiesInTheTitleBoxAndOpensCaptionsElsewhere) {
    Form3DMsgGenerate &w = Open();
    // Menu shortcuts act in the active window.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    answers_[WizardDialog::Captions] = [](MessageEditHandOver *) { return false; };
    // Emptied so that the first key can be shown to open nothing and the second exactly one
    // dialog.
    opened_.clear();
    platform::SetClipboardText(QStringLiteral("before"));
    w.TextInput[1]->setFocus();
    w.TextInput[1]->selectAll();
    QTest::keyClick(w.TextInput[1], Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(platform::ClipboardText(), SampleTitleText());
    EXPECT_TRUE(opened_.empty());

    w.Command1[1]->setFocus();
    QTest::keyClick(w.Command1[1], Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(opened_, std::vector<WizardDialog>{WizardDialog::Captions});
    EXPECT_EQ(answers_given_, 0);
}

} // namespace
