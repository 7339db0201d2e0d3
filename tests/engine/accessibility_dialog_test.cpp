// The engine's dialog as a screen reader reads it: walking the accessible tree
// from the window, as the AT-SPI bridge does, it finds the title, the message
// as a label (plain, on the 3D panel, scrolling, the About text), the icon by
// its kind and named buttons, and it can end a message without buttons.
#include "dialog_fixture.h"
#include "engine/about.h"
#include "platform/sscommand.h"
#include "platform/sspanel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

namespace {

// What a screen reader presents under root: every object not invisible,
// depth first, in the order of the tree.
QList<QAccessibleInterface *> Shown(QAccessibleInterface *root) {
    // An interface's children are added right after it, so the list keeps reading order. Callers
    // can search it flat without knowing how deep the dialog nests its widgets.
    QList<QAccessibleInterface *> out;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        // A child may be null, which is skipped. An invisible one is dropped together with
        // everything beneath it, so a label inside a hidden panel isn't counted.
        if (!child || child->state().invisible)
            continue;
        out << child << Shown(child);
    }
    return out;
}

// Qt keeps and owns the interface, so callers use the pointer while the dialog lives and don't
// delete it.
QAccessibleInterface *Window(Form3DMsgBox *f) {
    return QAccessible::queryAccessibleInterface(f);
}

// Gives one entry for each shown object of the role, in tree order, keeping duplicates and empty
// names. Comparing with a list of one name therefore also proves that nothing else of that role is
// shown.
QStringList NamesOf(Form3DMsgBox *f, QAccessible::Role role) {
    QStringList names;
    for (QAccessibleInterface *i : Shown(Window(f)))
        if (i->role() == role)
            names << i->text(QAccessible::Name);
    return names;
}

// Returns the first match in tree order, or null if no shown object has both the role and the
// name.
QAccessibleInterface *Find(Form3DMsgBox *f, QAccessible::Role role, const QString &name) {
    for (QAccessibleInterface *i : Shown(Window(f)))
        if (i->role() == role && i->text(QAccessible::Name) == name)
            return i;
    return nullptr;
}

TEST_F(EngineDialogTest, AQuestionReadsWithItsTitleTextIconAndNamedButtons) {
    // Set near the end of the answer, because a failed ASSERT inside the lambda leaves only the
    // lambda. The test would otherwise go on as if all the checks had run.
    bool checked = false;
    const VbInteger code = Run(
        MB_YesNoCancel + MB_IconQuestion,
        [&](Form3DMsgBox *f) {
            QAccessibleInterface *window = Window(f);
            EXPECT_EQ(window->role(), QAccessible::AlertMessage);
            EXPECT_EQ(window->text(QAccessible::Name), "Save changes");
            EXPECT_TRUE(window->state().modal);
            EXPECT_EQ(NamesOf(f, QAccessible::TitleBar), QStringList{"Save changes"});
            EXPECT_EQ(NamesOf(f, QAccessible::StaticText), QStringList{"Save the document?"});
            QStringList buttons = NamesOf(f, QAccessible::Button);
            // Sorted so that the test doesn't depend on the order in which the buttons stand in
            // the tree.
            buttons.sort();
            EXPECT_EQ(buttons, QStringList({"Cancel", "No", "Yes"}));
            EXPECT_EQ(NamesOf(f, QAccessible::Graphic), QStringList{"Question"});
            EXPECT_EQ(Find(f, QAccessible::Graphic, "Question")->text(QAccessible::Description),
                      "Question");

            QAccessibleInterface *yes = Find(f, QAccessible::Button, "Yes");
            QAccessibleInterface *no = Find(f, QAccessible::Button, "No");
            ASSERT_TRUE(yes && no);
            // The access key is read from the accelerator text, while the name stays a plain "Yes"
            // without any mark.
            EXPECT_EQ(yes->text(QAccessible::Accelerator), "Alt+Y");
            EXPECT_TRUE(yes->state().defaultButton);
            EXPECT_FALSE(no->state().defaultButton);
            // The message has buttons to press: the window offers no close of its own.
            EXPECT_TRUE(f->CloseActionName().isEmpty());
            checked = true;
            // Presses No through its accessible action, as a screen reader would, with no mouse or
            // key event. IDNo as the result shows that this path ends the message like a click.
            no->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        },
        "Save the document?", "Save changes");
    EXPECT_TRUE(checked);
    EXPECT_EQ(code, IDNo);
    EXPECT_FALSE(watchdogFired_);
}

// ---- The message reads as one label in every form it takes ---------------------------

enum class Way { Label, Panel3D, Scrolling };

// One form the message can take. The setup changes the engine's settings before the message opens,
// and the last field names the display the case is meant to reach, so that a case can't pass by
// showing the text some other way.
struct TextCase {
    const char *name;
    std::function<void()> setUp;
    QString message;
    QString reads; // line breaks as "\n"
    Way way;
};

// Builds 400 lines, enough to make the message scroll. The line break is a parameter so that the
// message and its expected reading come from the same text: "\r\n" goes in, "\n" is read.
QString TallMessage(const QString &lineBreak) {
    QStringList lines;
    for (int i = 0; i < 400; ++i)
        lines << QString("Line %1 of a very long message").arg(i);
    return lines.join(lineBreak);
}

// The ampersand in the 3D case must be read as written and not be taken for an access key mark.
const TextCase kTexts[] = {
    {"Plain", [] {}, "A plain message.", "A plain message.", Way::Label},
    {"TwoLines", [] {}, "First line\r\nSecond line", "First line\nSecond line", Way::Label},
    {"On3DPanel", [] { QRV_Font3D = 2; }, "Tom & Jerry in 3D.", "Tom & Jerry in 3D.", Way::Panel3D},
    {"Scrolling", [] {}, TallMessage("\r\n"), TallMessage("\n"), Way::Scrolling},
    {"NoTitleBar", [] { QRV_NoTitle = VbTrue; }, "Without a title bar.", "Without a title bar.",
     Way::Label},
    {"Splash",
     [] {
         QRV_NoTitle = VbTrue;
         QRV_NoButtons = VbTrue;
         QRV_Splash = 3000;
     },
     "Back in a moment.", "Back in a moment.", Way::Label},
};

// The fixture comes first so that each case runs as an engine dialog test with its own parameter.
class ReadableTextTest : public EngineDialogTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ReadableTextTest, TheMessageReadsOnceAsALabelAndTheWindowByItsTitle) {
    const TextCase &c = GetParam();
    c.setUp();
    // The findings are gathered while the message is open and judged after Run has returned, when
    // the dialog is gone. A failed check then can't keep the message from being answered.
    QStringList labels;
    QString windowName;
    Way way = Way::Label;
    Run(
        MB_OK,
        [&](Form3DMsgBox *f) {
            windowName = Window(f)->text(QAccessible::Name);
            labels = NamesOf(f, QAccessible::StaticText);
            // The panel is asked first, then scrolling; the plain label is what remains when
            // neither holds.
            way = f->Panel3DBox()->isVisible() ? Way::Panel3D
                  : f->MessageScrolls()        ? Way::Scrolling
                                               : Way::Label;
            // Button 0 is clicked directly in each case, even in the splash case, where
            // QRV_NoButtons is set.
            f->Command3DCommand(0)->ClickNow();
        },
        c.message, "Readable");
    // Checked before the texts, since they would prove little if the case had not reached its own
    // form.
    ASSERT_EQ(way, c.way) << "the case shows the message another way";
    EXPECT_EQ(windowName, "Readable");
    // Once: the 3D panel replaces the plain label, and the label is then hidden.
    EXPECT_EQ(labels, QStringList{c.reads});
    EXPECT_FALSE(watchdogFired_);
}

// The case name becomes part of the test's name, so it must be unique in the list and consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Forms, ReadableTextTest, ::testing::ValuesIn(kTexts),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// ---- Icons ------------------------------------------------------------------------------

struct IconCase {
    const char *name;
    VbInteger type;
    int alternate; // QRV_Icon_Which
    const char *kind;
};

class ReadableIconTest : public EngineDialogTest, public ::testing::WithParamInterface<IconCase> {};

// An alternate icon wins over the one in the type: MB_IconStop with QRV_Icon_Bulb reads as "Bulb".
// It also appears where the type asks for no icon, as MB_OK with QRV_Icon_Balloon shows.
TEST_P(ReadableIconTest, TheIconReadsByItsKind) {
    const IconCase &c = GetParam();
    QRV_Icon_Which = VbInteger(c.alternate);
    QStringList names, descriptions;
    Run(c.type, [&](Form3DMsgBox *f) {
        for (QAccessibleInterface *i : Shown(Window(f))) {
            // Collects every graphic shown and doesn't stop at the first, so the comparison with a
            // single name also fails if a second icon is exposed.
            if (i->role() == QAccessible::Graphic) {
                names << i->text(QAccessible::Name);
                descriptions << i->text(QAccessible::Description);
            }
        }
        f->Command3DCommand(0)->ClickNow();
    });
    EXPECT_EQ(names, QStringList{c.kind});
    EXPECT_EQ(descriptions, QStringList{c.kind});
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReadableIconTest,
    ::testing::Values(IconCase{"Stop", MB_IconStop, 0, "Stop"},
                      IconCase{"Exclamation", MB_IconExclamation, 0, "Exclamation"},
                      IconCase{"Information", MB_IconInformation, 0, "Information"},
                      IconCase{"Bulb", MB_IconStop, QRV_Icon_Bulb, "Bulb"},
                      IconCase{"Balloon", MB_OK, QRV_Icon_Balloon, "Balloon"}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// ---- A message without buttons ends through the window's action ----------------------

struct CloseCase {
    // The expected action is the caption without its access key mark: "&Fine" is offered as
    // "Fine". The code is the one the button itself would have returned.
    const char *name;
    VbInteger type;
    const char *okCaption; // QRV_UD_OK
    const char *action;
    int code;
};

class ReadableCloseTest : public EngineDialogTest,
                          public ::testing::WithParamInterface<CloseCase> {};

// With no buttons shown, the window itself must offer the way out. It borrows the name and the
// code of the default button: for MB_YesNo + MB_DefButton2 that is "No" and IDNo.
TEST_P(ReadableCloseTest, TheCloseIsNamedByItsButtonAndReturnsItsCode) {
    const CloseCase &c = GetParam();
    QRV_NoButtons = VbTrue;
    QRV_UD_OK = QString::fromUtf8(c.okCaption);
    QStringList actions;
    bool openAfterTheCall = false;
    const VbInteger code = Run(c.type, [&](Form3DMsgBox *f) {
        QAccessibleActionInterface *window = Window(f)->actionInterface();
        ASSERT_NE(window, nullptr);
        // The names are copied before the action runs, because the window may not be used once the
        // message has ended.
        actions = window->actionNames();
        window->doAction(QString::fromUtf8(c.action));
        // The message ends from the event loop, after the caller has its answer.
        openAfterTheCall = f->isVisible();
    });
    // Must stop the test here when the list is empty, as first() may not be called on an empty
    // list.
    ASSERT_FALSE(actions.isEmpty());
    EXPECT_EQ(actions.first(), c.action);
    EXPECT_TRUE(openAfterTheCall);
    EXPECT_EQ(code, c.code);
    EXPECT_FALSE(watchdogFired_);
}

INSTANTIATE_TEST_SUITE_P(Messages, ReadableCloseTest,
                         ::testing::Values(CloseCase{"OK", MB_IconInformation, "", "OK", IDOK},
                                           CloseCase{"OwnCaption", MB_OK, "&Fine", "Fine", IDOK},
                                           CloseCase{"YesNoSecondDefault", MB_YesNo + MB_DefButton2,
                                                     "", "No", IDNo}),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// ---- The About display -------------------------------------------------------------------

TEST_F(EngineDialogTest, TheAboutDisplayReadsAndGivesTheMessageBack) {
    // F12 turns the same window into the About display and a second F12 turns it back. The message
    // has three buttons and a question icon, so the change to one OK button and an information
    // icon can be told apart from the message.
    QString aboutName, messageName;
    QStringList aboutLabels, aboutButtons, aboutIcons, messageLabels;
    Run(
        MB_YesNoCancel + MB_IconQuestion,
        [&](Form3DMsgBox *f) {
            Key(f, Qt::Key_F12);
            aboutName = Window(f)->text(QAccessible::Name);
            aboutLabels = NamesOf(f, QAccessible::StaticText);
            aboutButtons = NamesOf(f, QAccessible::Button);
            aboutIcons = NamesOf(f, QAccessible::Graphic);
            Key(f, Qt::Key_F12);
            messageName = Window(f)->text(QAccessible::Name);
            messageLabels = NamesOf(f, QAccessible::StaticText);
            // Button 1 is pressed only after the second F12, when the message has its own buttons
            // again; this ends the modal run.
            f->Command3DCommand(1)->ClickNow();
        },
        "Shall we go on?", "A question");
    // The expected text is built from the settings as they stand after the run, so it matches the
    // display only as long as nothing in between changes them.
    const engine::AboutText about = engine::BuildAboutText(QuorvelSettings::Capture());
    EXPECT_EQ(aboutName, about.title);
    // The About text parts its lines with carriage returns, while the label is read with line
    // feeds.
    EXPECT_EQ(aboutLabels, QStringList{QString(about.text).replace(u'\r', u'\n')});
    EXPECT_EQ(aboutButtons, QStringList{"OK"});
    EXPECT_EQ(aboutIcons, QStringList{"Information"});
    EXPECT_EQ(messageName, "A question");
    EXPECT_EQ(messageLabels, QStringList{"Shall we go on?"});
}

} // namespace
