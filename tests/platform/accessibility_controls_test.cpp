// What a screen reader is told about the 3D controls and the standard message
// box: role, the name without access-key marks, the shortcut, the states, the
// default action doing what a click does, and the announcements of changes.
#include "common/testutil.h"
#include "platform/sscheck.h"
#include "platform/sscommand.h"
#include "platform/ssoption.h"
#include "platform/sspanel.h"
#include "platform/threedpaint.h"
#include "platform/vbmsgbox.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// Qt delivers accessibility announcements only while its platform
// accessibility is active, which happens when an assistive technology asks,
// and on the offscreen platform never. Qt's own tests switch it on through the
// platform integration; Qt installs no header for that, so the three functions
// it takes are declared here as the library exports them.
QT_BEGIN_NAMESPACE
class QPlatformAccessibility {
  public:
    // Has to match the library's function in name, parameters and class, because the linker finds
    // it by these. A difference shows up as a link error.
    void setActive(bool active);
};
// Names one function and no data, so the class's size and layout are unknown here. Use it through
// pointers that Qt hands out, and never create, copy or delete an object of it.
class QPlatformIntegration {
  public:
    QPlatformAccessibility *accessibility() const;
};
class QGuiApplicationPrivate {
  public:
    // Set by Qt while the application object starts up, so it can be null before that.
    static QPlatformIntegration *platform_integration;
};
// The declarations must lie between these two macros: if Qt was built inside a namespace of its
// own, classes declared outside it would be different classes and would not link.
QT_END_NAMESPACE

using namespace platform;

namespace {

// Switches Qt's accessibility on or off; false when this platform has none.
bool SetAccessibilityActive(bool active) {
    // Either step may give null, the integration or its accessibility object, and both end in the
    // same false.
    QPlatformIntegration *integration = QGuiApplicationPrivate::platform_integration;
    QPlatformAccessibility *accessibility = integration ? integration->accessibility() : nullptr;
    if (!accessibility)
        return false;
    accessibility->setActive(active);
    // Asks QAccessible what holds now instead of trusting the call, so switching off also returns
    // true when it worked.
    return QAccessible::isActive() == active;
}

// Copies what the tests need from an event, which need not outlive the handler call. object serves
// for comparison alone and is not dereferenced, so an entry may outlast its widget. changed stays
// all clear unless the event is a state change.
struct Announcement {
    QAccessible::Event type;
    QObject *object;
    QAccessible::State changed;
};

// Qt's update handler is a plain function without a context argument, so Record finds the running
// test's list through this global. It is null except between SetUp and TearDown.
QList<Announcement> *gAnnouncements = nullptr;

void Record(QAccessibleEvent *e) {
    // The handler is installed one step before the list is set, and an event may arrive in
    // between.
    if (!gAnnouncements)
        return;
    QAccessible::State changed;
    // Only a StateChanged event may be cast to this class. The bits it returns mark which states
    // changed, not whether they are now on or off.
    if (e->type() == QAccessible::StateChanged)
        changed = static_cast<QAccessibleStateChangeEvent *>(e)->changedStates();
    gAnnouncements->append({e->type(), e->object(), changed});
}

// A shown, active window, with accessibility switched on (Qt delivers
// announcements only then) and every announcement recorded.
class AccessibilityTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window.resize(400, 300);
        window.show();
        window.activateWindow();
        // Focus is given only in an active window, and several tests check it, so SetUp waits for
        // that first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Skipping leaves SetUp at once, so the handler is not installed and the test body does
        // not run.
        if (!SetAccessibilityActive(true))
            GTEST_SKIP() << "no platform accessibility to switch on";
        previous_ = QAccessible::installUpdateHandler(&Record);
        gAnnouncements = &announcements;
    }
    void TearDown() override {
        // Stops recording first. Members are destroyed in reverse order, so announcements goes
        // before window, and an event sent while the window and its controls are torn down would
        // otherwise be written to a list that no longer exists.
        gAnnouncements = nullptr;
        QAccessible::installUpdateHandler(previous_);
        SetAccessibilityActive(false);
    }

    static QAccessibleInterface *Iface(QObject *o) {
        return QAccessible::queryAccessibleInterface(o);
    }
    // Gives an empty list for an object without an action interface, so callers can check for a
    // missing action without testing for null.
    static QStringList Actions(QObject *o) {
        QAccessibleActionInterface *a = Iface(o)->actionInterface();
        return a ? a->actionNames() : QStringList();
    }
    // Searches everything recorded since the last clear, so a test clears the list after its setup
    // or an earlier event could satisfy the check.
    bool Announced(QObject *o, QAccessible::Event type) const {
        for (const Announcement &a : announcements)
            if (a.object == o && a.type == type)
                return true;
        return false;
    }
    // Whether a state change of o that includes the state picked by `of` was announced.
    bool AnnouncedState(QObject *o, const std::function<bool(const QAccessible::State &)> &of) {
        // The predicate sees the mask of changed bits. A box being ticked and a box being cleared
        // both have the checked bit set in it.
        for (const Announcement &a : announcements)
            if (a.object == o && a.type == QAccessible::StateChanged && of(a.changed))
                return true;
        return false;
    }

    // Parent of the controls, which the tests create with new and do not delete: they go when the
    // window goes.
    QWidget window;
    QList<Announcement> announcements;

  private:
    QAccessible::UpdateHandler previous_ = nullptr;
};

// ---- Role, name, shortcut and action of each kind ------------------------------

struct ControlCase {
    const char *name;
    // Builds the control under the given parent and returns it hidden; the test shows it.
    std::function<QWidget *(QWidget *parent)> make;
    QAccessible::Role role;
    const char *accessibleName;
    const char *shortcut; // "" when the control has no access key
    const char *action;   // "" when the control offers none
};

// Returns the base class so that the lambdas in the tables can pass it straight on; tests that
// need the command's own methods cast it back.
QWidget *Command(QWidget *parent, const char *caption) {
    auto *c = new SSCommand(parent);
    c->SetCaption(QString::fromUtf8(caption));
    return c;
}

// The names show how captions are read. A single "&" marks the access key and is dropped, so
// "&Yes" gives "Yes" with Alt+Y, while "&&" stands for one plain "&" and gives no key: "Save &&
// Exit" reads "Save & Exit". With the mnemonic switched off, as in MessagePanel, both signs stay,
// and the carriage return and line feed are read as one line feed.
const ControlCase kControls[] = {
    {"Command", [](QWidget *p) { return Command(p, "&Yes"); }, QAccessible::Button, "Yes", "Alt+Y",
     "Press"},
    {"CommandWithoutKey", [](QWidget *p) { return Command(p, "Save && Exit"); },
     QAccessible::Button, "Save & Exit", "", "Press"},
    {"Option",
     [](QWidget *p) -> QWidget * {
         auto *o = new SSOption(p);
         o->SetCaption("Cen&ter && more");
         return o;
     },
     QAccessible::RadioButton, "Center & more", "Alt+T", "Toggle"},
    {"Check",
     [](QWidget *p) -> QWidget * {
         auto *c = new SSCheck(p);
         c->SetCaption("&Title:");
         return c;
     },
     QAccessible::CheckBox, "Title:", "Alt+T", "Toggle"},
    // A panel that only carries its caption reads as a label.
    {"LabelPanel",
     [](QWidget *p) -> QWidget * {
         auto *panel = new SSPanel(p);
         panel->SetCaption("&Font");
         return panel;
     },
     QAccessible::StaticText, "Font", "Alt+F", ""},
    // The engine's message text: "&" is a plain character, line breaks stay.
    {"MessagePanel",
     [](QWidget *p) -> QWidget * {
         auto *panel = new SSPanel(p);
         panel->SetUseMnemonic(false);
         panel->SetCaption("Tom & &Jerry\r\nsecond line");
         return panel;
     },
     QAccessible::StaticText, "Tom & &Jerry\nsecond line", "", ""},
    {"GroupPanel",
     [](QWidget *p) -> QWidget * {
         auto *panel = new SSPanel(p);
         panel->SetCaption("Alignment");
         // This child is what makes the panel a group. With the caption alone it would read as
         // static text, like LabelPanel.
         new SSOption(panel);
         return panel;
     },
     QAccessible::Grouping, "Alignment", "", ""},
    {"EmptyPanel", [](QWidget *p) -> QWidget * { return new SSPanel(p); }, QAccessible::Grouping,
     "", "", ""},
    {"TogglePanel",
     [](QWidget *p) -> QWidget * {
         auto *panel = new SSPanel(p);
         panel->SetCaption("&Bold");
         // Turns a captioned panel from a label into a button with a Toggle action; its caption
         // and access key are read as before.
         panel->SetActsAsToggle(true);
         return panel;
     },
     QAccessible::Button, "Bold", "Alt+B", "Toggle"},
};

class ControlCaseTest : public AccessibilityTest,
                        public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlCaseTest, RoleNameShortcutAndDefaultAction) {
    const ControlCase &c = GetParam();
    QWidget *w = c.make(&window);
    // The window is already on screen, and a child added to a visible parent stays hidden until it
    // is shown.
    w->show();
    QAccessibleInterface *iface = Iface(w);
    ASSERT_NE(iface, nullptr);
    ASSERT_TRUE(iface->isValid());
    EXPECT_EQ(iface->role(), c.role);
    EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.accessibleName));
    EXPECT_EQ(iface->text(QAccessible::Accelerator), QString::fromUtf8(c.shortcut));
    QAccessibleActionInterface *actions = iface->actionInterface();
    // Holds for labels and groups too: they must have an action interface, even if it offers
    // neither Press nor Toggle.
    ASSERT_NE(actions, nullptr);
    const QString action = QString::fromUtf8(c.action);
    // Rules out just these two names, so a control without a click may still offer some other
    // action.
    if (action.isEmpty()) {
        EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    } else {
        // The default action comes first: that is the one a screen reader offers.
        ASSERT_FALSE(actions->actionNames().isEmpty());
        EXPECT_EQ(actions->actionNames().first(), action);
        // The key listed for the action has to be the one reported as the accelerator, and a
        // control without an access key must list none.
        const QStringList keys = actions->keyBindingsForAction(action);
        if (*c.shortcut)
            EXPECT_EQ(keys, QStringList{QString::fromUtf8(c.shortcut)});
        else
            EXPECT_TRUE(keys.isEmpty());
    }
    // A program's own accessible name outranks the caption.
    w->setAccessibleName("Given name");
    // Asked through the same interface as before, so the name must be worked out at each query.
    EXPECT_EQ(iface->text(QAccessible::Name), "Given name");
}

INSTANTIATE_TEST_SUITE_P(Kinds, ControlCaseTest, ::testing::ValuesIn(kControls),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// ---- States ----------------------------------------------------------------------

TEST_F(AccessibilityTest, CommandStatesFocusDefaultPressedDisabledHidden) {
    auto *yes = new SSCommand(&window);
    // The size puts the point (50, 15) used for the mouse below at the centre of the button.
    yes->setGeometry(10, 10, 100, 30);
    yes->SetCaption("&Yes");
    yes->show();
    QAccessibleInterface *iface = Iface(yes);
    EXPECT_TRUE(iface->state().focusable);
    EXPECT_FALSE(iface->state().focused);
    EXPECT_FALSE(iface->state().defaultButton);
    EXPECT_FALSE(iface->state().checkable);

    yes->setFocus();
    EXPECT_TRUE(iface->state().focused);
    yes->SetDefault(true);
    EXPECT_TRUE(iface->state().defaultButton);
    // Press and release are sent apart, because the pressed state exists only between them.
    QTest::mousePress(yes, Qt::LeftButton, {}, QPoint(50, 15));
    EXPECT_TRUE(iface->state().pressed);
    QTest::mouseRelease(yes, Qt::LeftButton, {}, QPoint(50, 15));
    EXPECT_FALSE(iface->state().pressed);

    // Unavailable: said so, and no Press to offer.
    yes->setEnabled(false);
    EXPECT_TRUE(iface->state().disabled);
    EXPECT_FALSE(Actions(yes).contains(QAccessibleActionInterface::pressAction()));
    yes->setEnabled(true);
    EXPECT_FALSE(iface->state().disabled);
    yes->hide();
    EXPECT_TRUE(iface->state().invisible);
}

TEST_F(AccessibilityTest, OptionsAndCheckBoxesReportTheirValueAsChecked) {
    auto *group = new SSPanel(&window);
    // Both options have the same parent, which is what makes them exclude each other; the check
    // box stands outside the panel and is not affected.
    auto *left = new SSOption(group);
    auto *right = new SSOption(group);
    auto *check = new SSCheck(&window);
    for (QWidget *w : {static_cast<QWidget *>(group), static_cast<QWidget *>(left),
                       static_cast<QWidget *>(right), static_cast<QWidget *>(check)})
        w->show();
    EXPECT_TRUE(Iface(left)->state().checkable);
    EXPECT_TRUE(Iface(check)->state().checkable);
    EXPECT_FALSE(Iface(left)->state().checked);

    left->SetValue(true);
    EXPECT_TRUE(Iface(left)->state().checked);
    right->SetValue(true);
    // Nobody set left to false: selecting right has cleared it.
    EXPECT_FALSE(Iface(left)->state().checked);
    EXPECT_TRUE(Iface(right)->state().checked);

    check->SetValue(true);
    EXPECT_TRUE(Iface(check)->state().checked);
    check->SetValue(false);
    EXPECT_FALSE(Iface(check)->state().checked);
}

TEST_F(AccessibilityTest, ATogglePanelIsPressedWhileInset) {
    auto *panel = new SSPanel(&window);
    panel->SetCaption("&Bold");
    panel->show();
    // Not marked: a label, whatever its bevels.
    panel->SetBevelOuter(threed::kBevelInset);
    EXPECT_EQ(Iface(panel)->role(), QAccessible::StaticText);
    EXPECT_FALSE(Iface(panel)->state().pressed);

    panel->SetActsAsToggle(true);
    EXPECT_EQ(Iface(panel)->role(), QAccessible::Button);
    EXPECT_TRUE(Iface(panel)->state().checkable);
    EXPECT_TRUE(Iface(panel)->state().pressed);
    EXPECT_TRUE(Iface(panel)->state().checked);
    panel->SetBevelOuter(threed::kBevelRaised);
    EXPECT_FALSE(Iface(panel)->state().pressed);
    EXPECT_FALSE(Iface(panel)->state().checked);
}

// ---- The default action -----------------------------------------------------------

struct ActionCase {
    const char *name;
    std::function<QWidget *(QWidget *parent)> make;
    // Reads the state that the click should change. It gets the base class and casts to the kind
    // its own row makes, so make and value must agree.
    std::function<QVariant(QWidget *)> value; // what the click changes, if anything
    // For Command both are empty variants and compare equal to what its value function returns, so
    // there the number of clicks is the real check.
    QVariant before, after;
};

const ActionCase kActions[] = {
    {"Command", [](QWidget *p) { return Command(p, "&No"); }, [](QWidget *) { return QVariant(); },
     QVariant(), QVariant()},
    {"Option", [](QWidget *p) -> QWidget * { return new SSOption(p); },
     [](QWidget *w) { return QVariant(static_cast<SSOption *>(w)->Value()); }, false, true},
    {"Check", [](QWidget *p) -> QWidget * { return new SSCheck(p); },
     [](QWidget *w) { return QVariant(static_cast<SSCheck *>(w)->Value()); }, false, true},
    {"TogglePanel",
     [](QWidget *p) -> QWidget * {
         auto *panel = new SSPanel(p);
         panel->SetActsAsToggle(true);
         // The dialog's handler flips the bevels, as later dialogs do.
         QObject::connect(panel, &SSPanel::Click, panel, [panel] {
             // The bevels are flipped here and not by the panel, so the row shows that the action
             // reaches whoever listens to Click.
             panel->SetBevelOuter(panel->BevelOuter() == threed::kBevelInset ? threed::kBevelRaised
                                                                             : threed::kBevelInset);
         });
         return panel;
     },
     [](QWidget *w) { return QVariant(static_cast<SSPanel *>(w)->BevelOuter()); },
     threed::kBevelRaised, threed::kBevelInset},
};

class ActionTest : public AccessibilityTest, public ::testing::WithParamInterface<ActionCase> {
  protected:
    // Click of whichever kind w is.
    static std::unique_ptr<QSignalSpy> ClickSpy(QWidget *w) {
        // Command, option and check box share this base class and its Click signal. Whatever is
        // not an SSButton is taken for an SSPanel, so a further kind of control needs a branch of
        // its own.
        if (auto *b = qobject_cast<SSButton *>(w))
            return std::make_unique<QSignalSpy>(b, &SSButton::Click);
        return std::make_unique<QSignalSpy>(qobject_cast<SSPanel *>(w), &SSPanel::Click);
    }
};

TEST_P(ActionTest, TheDefaultActionClicksFromTheEventLoop) {
    const ActionCase &c = GetParam();
    QWidget *w = c.make(&window);
    w->setGeometry(10, 10, 120, 30);
    w->show();
    auto clicks = ClickSpy(w);
    QAccessibleActionInterface *actions = Iface(w)->actionInterface();
    const QString action = actions->actionNames().first();

    // No events are processed between this call and the two checks after it, so a click already
    // counted there could only have come from inside doAction.
    actions->doAction(action);
    // The caller gets its answer first; the click follows, as a user's would.
    EXPECT_EQ(clicks->count(), 0);
    EXPECT_EQ(c.value(w), c.before);
    QTRY_COMPARE(clicks->count(), 1);
    EXPECT_EQ(c.value(w), c.after);

    // A disabled control does nothing, even when asked by name.
    w->setEnabled(false);
    actions->doAction(action);
    // That nothing happens cannot be waited for, so a late click is given time to arrive. The spy
    // still holds the first click, hence 1 and not 0.
    QTest::qWait(200);
    EXPECT_EQ(clicks->count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ActionTest, ::testing::ValuesIn(kActions),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(AccessibilityTest, PressingAButtonThatOpensAModalWindowDoesNotHoldTheCaller) {
    auto *open = Command(&window, "&Open");
    open->show();
    QDialog modal(&window);
    bool answered = false;
    // With modal as its context the connection ends when the dialog is destroyed, which comes
    // before the button: modal is a local, while the button goes with the fixture's window.
    QObject::connect(static_cast<SSCommand *>(open), &SSCommand::Click, &modal, [&] {
        // Must be arranged before exec(), which does not return until the dialog is closed.
        // Comparing w with modal makes sure that the dialog answered is the one this button
        // opened.
        testutil::WhenModalActive([&](QWidget *w) {
            answered = w == &modal;
            modal.accept();
        });
        modal.exec();
    });
    // If doAction ran the click itself, it would sit in the handler's exec() until the dialog was
    // answered, and a screen reader would wait with it.
    Iface(open)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Back with the modal window not yet open; it opens, and is answered, later.
    EXPECT_FALSE(modal.isVisible());
    QTRY_VERIFY(answered);
    QTRY_VERIFY(!modal.isVisible());
}

// ---- Announcements ------------------------------------------------------------------

TEST_F(AccessibilityTest, ACaptionSetAtRunTimeIsAnnounced) {
    auto *button = static_cast<SSCommand *>(Command(&window, "&OK"));
    auto *panel = new SSPanel(&window);
    button->show();
    panel->show();
    // Drops what creating and showing the controls announced, so that the checks see the two new
    // captions alone.
    announcements.clear();
    button->SetCaption("&Retry");
    panel->SetCaption("Ready");
    EXPECT_TRUE(Announced(button, QAccessible::NameChanged));
    EXPECT_TRUE(Announced(panel, QAccessible::NameChanged));
    EXPECT_EQ(Iface(button)->text(QAccessible::Name), "Retry");
    EXPECT_EQ(Iface(panel)->text(QAccessible::Name), "Ready");
}

TEST_F(AccessibilityTest, ValueChangesAreAnnouncedForTheSelectedAndTheClearedOption) {
    auto *group = new SSPanel(&window);
    auto *left = new SSOption(group);
    auto *right = new SSOption(group);
    auto *check = new SSCheck(&window);
    // Selected before the list is cleared, so that selecting right has an option to clear.
    left->SetValue(true);
    announcements.clear();
    const auto checked = [](const QAccessible::State &s) { return bool(s.checked); };
    right->SetValue(true);
    check->SetValue(true);
    EXPECT_TRUE(AnnouncedState(right, checked));
    // left goes from checked to unchecked, and a screen reader must hear of that as well as of the
    // new choice.
    EXPECT_TRUE(AnnouncedState(left, checked));
    EXPECT_TRUE(AnnouncedState(check, checked));
}

TEST_F(AccessibilityTest, PressedDefaultAndFocusAreAnnounced) {
    auto *yes = static_cast<SSCommand *>(Command(&window, "&Yes"));
    yes->setGeometry(10, 10, 100, 30);
    auto *panel = new SSPanel(&window);
    panel->SetActsAsToggle(true);
    yes->show();
    panel->show();
    announcements.clear();

    yes->SetDefault(true);
    EXPECT_TRUE(AnnouncedState(yes, [](const QAccessible::State &s) { return s.defaultButton; }));
    const auto pressed = [](const QAccessible::State &s) { return bool(s.pressed); };
    QTest::mousePress(yes, Qt::LeftButton, {}, QPoint(50, 15));
    EXPECT_TRUE(AnnouncedState(yes, pressed));
    QTest::mouseRelease(yes, Qt::LeftButton, {}, QPoint(150, 15)); // released outside: no click
    // For a panel marked as a toggle the bevel is its pressed state, so changing the bevel must be
    // announced like a button going down.
    panel->SetBevelOuter(threed::kBevelInset);
    EXPECT_TRUE(AnnouncedState(panel, pressed));
    yes->setFocus();
    EXPECT_TRUE(Announced(yes, QAccessible::Focus));
}

// ---- The standard message box -----------------------------------------------------

TEST_F(AccessibilityTest, StandardMessageBoxReadsItsTitleNamedButtonsAndIcon) {
    // The box has no parent, so the test owns it. 35 is 3 + 32: Yes, No and Cancel with the
    // question icon, which is what the names and the icon are checked for below.
    std::unique_ptr<QMessageBox> box(CreateVbMsgBox("Save the document?", 35, "Save changes"));
    box->show();
    QAccessibleInterface *iface = Iface(box.get());
    EXPECT_EQ(iface->text(QAccessible::Name), "Save changes");
    QStringList names, keys, defaults;
    for (QAbstractButton *b : box->buttons()) {
        QAccessibleInterface *bi = Iface(b);
        EXPECT_EQ(bi->role(), QAccessible::Button);
        names << bi->text(QAccessible::Name);
        keys << bi->text(QAccessible::Accelerator);
        if (bi->state().defaultButton)
            defaults << bi->text(QAccessible::Name);
    }
    // The order in which Qt lists the buttons is not the subject here, so the names are sorted
    // before they are compared.
    names.sort();
    EXPECT_EQ(names, QStringList({"Cancel", "No", "Yes"}));
    // Qt gives the default button's key as Enter, the others their access key.
    EXPECT_TRUE(keys.contains("Alt+N")) << keys.join(",").toStdString();
    // 35 has no part that picks a default button, so the first one, Yes, is it, and no second
    // button may claim the state.
    EXPECT_EQ(defaults, QStringList{"Yes"});
    // Found by the object name that Qt itself gives the icon label. Should Qt rename it, the
    // search gives null and the test stops at the next line.
    auto *icon = box->findChild<QLabel *>("qt_msgboxex_icon_label");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(Iface(icon)->text(QAccessible::Name), "Question");
}

} // namespace
