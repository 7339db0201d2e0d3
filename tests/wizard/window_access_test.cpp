// The main window as a screen reader and its keyboard meet it: the option
// groups by their headings, the text boxes by their labels, the message box's
// keys (whatever would change the text opens the editor, copying copies) and
// F1 for the window's help topic.
#include "platform/clipboard.h"
#include "platform/winhelp.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QInputMethodEvent>
#include <QTest>

namespace {

QAccessibleInterface *Iface(QObject *o) {
    return QAccessible::queryAccessibleInterface(o);
}

TEST_F(WizardWindowTest, EachOptionGroupReadsByItsHeading) {
    Form3DMsgGenerate &w = Open();
    const std::pair<platform::SSPanel *, const char *> groups[] = {
        {w.SSPanelForButtonOptions, "Buttons"},
        {w.SSPanelForDefaultOptn, "Default Button"},
        {w.SSPanelForIconOptions, "Icons"},
        {w.SSPanelModalOptions, "Modal Type"},
        {w.SSPanelSubFun, "MsgBox or x=MsgBox()"}};
    for (const auto &[panel, heading] : groups) {
        QAccessibleInterface *iface = Iface(panel);
        ASSERT_NE(iface, nullptr) << heading;
        EXPECT_EQ(iface->role(), QAccessible::Grouping) << heading;
        EXPECT_EQ(iface->text(QAccessible::Name), heading);
    }
    EXPECT_EQ(testutil::ScreenReaderFaults(&w), QStringList());
}

// The boxes sit in panels of their own, so Qt finds no label beside them;
// each points to its label itself. The message box can be read and selected
// over the bridge but not written, since the message changes only in the editor.
TEST_F(WizardWindowTest, TheTextBoxesAreLabelledByTheirLabels) {
    Form3DMsgGenerate &w = Open();
    const std::tuple<int, QWidget *, const char *> boxes[] = {{0, w.LabelMessage, "Message"},
                                                              {1, w.Check3DTitle, "Title"}};
    for (const auto &[box, label, name] : boxes) {
        QAccessibleInterface *iface = Iface(w.TextInput[box]);
        ASSERT_NE(iface, nullptr) << name;
        EXPECT_EQ(iface->text(QAccessible::Name), name);
        const auto labels = iface->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << name;
        EXPECT_EQ(labels[0].first, Iface(label)) << name;
        QAccessibleTextInterface *text = iface->textInterface();
        ASSERT_NE(text, nullptr) << name;
        EXPECT_EQ(text->text(0, text->characterCount()), w.TextInput[box]->toPlainText()) << name;
        EXPECT_EQ(iface->editableTextInterface(), nullptr) << name;
    }
}

struct MessageKey {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool opensEditor;
    bool copies; // the selection (the whole message) lands on the clipboard
};

class MessageKeyTest : public WizardWindowTest, public ::testing::WithParamInterface<MessageKey> {};

// Each key with the whole message selected and the window active, so that a
// menu shortcut could take it (Ctrl+C is "&Command Captions...", Ctrl+V the
// clipboard viewer) if the box let it through.
TEST_P(MessageKeyTest, ChangingKeysOpenTheEditorAndTheRestLeaveTheTextAsItIs) {
    const MessageKey &c = GetParam();
    Form3DMsgGenerate &w = Open();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    answers_[WizardDialog::MessageEditor] = [](MessageEditHandOver *) { return false; };
    opened_.clear();
    platform::SetClipboardText(QStringLiteral("pasted"));
    const QString before = w.TextInput[0]->toPlainText();
    w.TextInput[0]->setFocus();
    w.TextInput[0]->selectAll();
    QTest::keyClick(w.TextInput[0], c.key, c.modifiers);
    if (c.opensEditor)
        EXPECT_EQ(opened_, std::vector<WizardDialog>{WizardDialog::MessageEditor});
    else
        EXPECT_EQ(opened_.size(), 0u);
    EXPECT_EQ(w.TextInput[0]->toPlainText(), before);
    EXPECT_EQ(platform::ClipboardText(),
              c.copies ? w.TextInput[0]->toPlainText() : QStringLiteral("pasted"));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MessageKeyTest,
    ::testing::Values(MessageKey{"ShiftInsert", Qt::Key_Insert, Qt::ShiftModifier, true, false},
                      MessageKey{"CtrlV", Qt::Key_V, Qt::ControlModifier, true, false},
                      MessageKey{"CtrlX", Qt::Key_X, Qt::ControlModifier, true, false},
                      MessageKey{"ShiftDelete", Qt::Key_Delete, Qt::ShiftModifier, true, false},
                      MessageKey{"Delete", Qt::Key_Delete, Qt::NoModifier, true, false},
                      MessageKey{"Backspace", Qt::Key_Backspace, Qt::NoModifier, true, false},
                      MessageKey{"CtrlBackspace", Qt::Key_Backspace, Qt::ControlModifier, true,
                                 false},
                      MessageKey{"CtrlZ", Qt::Key_Z, Qt::ControlModifier, true, false},
                      MessageKey{"Letter", Qt::Key_Q, Qt::NoModifier, true, false},
                      MessageKey{"CtrlC", Qt::Key_C, Qt::ControlModifier, false, true},
                      MessageKey{"CtrlInsert", Qt::Key_Insert, Qt::ControlModifier, false, true},
                      MessageKey{"CtrlA", Qt::Key_A, Qt::ControlModifier, false, false},
                      MessageKey{"ShiftRight", Qt::Key_Right, Qt::ShiftModifier, false, false},
                      MessageKey{"End", Qt::Key_End, Qt::NoModifier, false, false}),
    [](const ::testing::TestParamInfo<MessageKey> &caseInfo) {
        return std::string(caseInfo.param.name);
    });

// Text that arrives without a key: the X selection pasted by a middle click,
// and what an input method composes.
TEST_F(WizardWindowTest, AMiddleClickOrAComposedTextOpensTheEditorAndChangesNothing) {
    Form3DMsgGenerate &w = Open();
    answers_[WizardDialog::MessageEditor] = [](MessageEditHandOver *) { return false; };
    opened_.clear();
    const QString before = w.TextInput[0]->toPlainText();
    QTest::mouseClick(w.TextInput[0]->viewport(), Qt::MiddleButton);
    EXPECT_EQ(opened_, std::vector<WizardDialog>{WizardDialog::MessageEditor});
    w.TextInput[0]->setFocus();
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("\u00e9"));
    QCoreApplication::sendEvent(w.TextInput[0], &composed);
    EXPECT_EQ(opened_.size(), 2u);
    EXPECT_EQ(w.TextInput[0]->toPlainText(), before);
}

TEST_F(WizardWindowTest, F1ShowsTheWindowsHelpTopic) {
    Form3DMsgGenerate &w = Open();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    testutil::HelpRecorder help;
    w.TextInput[1]->setFocus();
    QTest::keyClick(w.TextInput[1], Qt::Key_F1);
    ASSERT_EQ(help.calls.size(), 1u);
    EXPECT_EQ(help.calls[0].command, platform::HELP_CONTEXT);
    EXPECT_EQ(help.calls[0].data.toLongLong(), 1023);
}

} // namespace
