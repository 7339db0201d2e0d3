// SSCommand, SSOption and SSCheck: values, Click events (the program's
// assignments included), option groups, keys and the mouse.
#include "platform/sscheck.h"
#include "platform/sscommand.h"
#include "platform/ssoption.h"
#include "platform/sspanel.h"
#include "platform/threedpaint.h"
#include "testutil.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A shown, active window, so focus and key events behave as for a user.
class ActiveWindow : public ::testing::Test {
  protected:
    // Focus changes take effect at once only in an active window, hence the wait. A failed ASSERT
    // leaves just this function, so a derived SetUp still runs on, but googletest then skips the
    // test body.
    void SetUp() override {
        window.resize(400, 300);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Owns the widgets created as its children and deletes them with the fixture, so the raw
    // pointers in derived fixtures need no delete.
    QWidget window;
};

// Records the keys that reach the parent: the engine's dialog sees what a
// button does not use.
class KeyRecorder : public QWidget {
  public:
    QList<int> keys;

  protected:
    // Qt offers a key event to the parent when the focused widget ignores it. The base class is
    // not called, so the event stays accepted and goes no further up.
    void keyPressEvent(QKeyEvent *e) override { keys.append(e->key()); }
};

TEST(CommandBevel, AcceptsZeroToTenAndIgnoresTheRest) {
    SSCommand b;
    EXPECT_EQ(b.BevelWidth(), 2);
    struct Step {
        int set, expect;
    };
    // A value outside the range leaves the last accepted one and is not clamped: -1 after 10 still
    // reads 10, where clamping would give 0, and 100 after 5 still reads 5.
    const Step steps[] = {{0, 0}, {10, 10}, {11, 10}, {-1, 10}, {5, 5}, {100, 5}, {2, 2}};
    for (const Step &s : steps) {
        b.SetBevelWidth(s.set);
        EXPECT_EQ(b.BevelWidth(), s.expect) << "after " << s.set;
    }
}

// A wide bevel on a low button is drawn only as wide as leaves the caption
// its height: bevel width 10 on a 25-pixel button left a 3-pixel slit.
TEST(CommandBevel, NeverCoversTheCaption) {
    struct Case {
        int bevel, height, drawnAtMost;
    };
    for (const Case c : {Case{10, 25, 10}, Case{10, 40, 10}, Case{2, 25, 2}, Case{10, 18, 10}}) {
        SSCommand button;
        button.SetCaption(QStringLiteral("&Cancel"));
        button.SetBevelWidth(c.bevel);
        button.resize(120, c.height);
        const int text = button.fontMetrics().height();
        // The caption gets its full text height or, on a button too low for that, all but 4 pixels
        // of the button. At 18 pixels the demand is therefore the smaller of the text height and
        // 14.
        EXPECT_GE(button.CaptionRect().height(), std::min(text, c.height - 4))
            << "bevel " << c.bevel << " on a button " << c.height << " px high";
    }
    // With a text height of 13, a wanted width of 10 is kept at height 100 and cut to 3 at height
    // 25. Where the text does not fit at all, 1 pixel remains, but a wanted width of 0 stays 0, so
    // that minimum never adds a bevel nobody asked for.
    EXPECT_EQ(threed::FittingBevelWidth(10, 100, 13), 10);
    EXPECT_EQ(threed::FittingBevelWidth(10, 25, 13), 3);
    EXPECT_EQ(threed::FittingBevelWidth(10, 10, 13), 1);
    EXPECT_EQ(threed::FittingBevelWidth(0, 10, 13), 0);
}

// The two properties start at opposite values and both are flipped, so a setter that changed the
// wrong one would be noticed.
TEST(CommandLook, OutlineOnAndDefaultOffAtFirst) {
    SSCommand b;
    EXPECT_TRUE(b.Outline());
    EXPECT_FALSE(b.Default());
    b.SetOutline(false);
    b.SetDefault(true);
    EXPECT_FALSE(b.Outline());
    EXPECT_TRUE(b.Default());
}

class CommandTest : public ActiveWindow {
  protected:
    // The base setup comes first because the button can take the focus only once the window is
    // active. The window is already visible by then, and a child added to a visible parent stays
    // hidden until it is shown itself.
    void SetUp() override {
        ActiveWindow::SetUp();
        button = new SSCommand(&window);
        button->setGeometry(10, 10, 100, 30);
        button->SetCaption("&OK");
        button->show();
        button->setFocus();
    }
    // Owned by the window. A button deleted early removes itself from the window's children, so
    // the window does not delete it again.
    SSCommand *button = nullptr;
};

TEST_F(CommandTest, MouseClickInsideClicksAndShowsThePressedLookMeanwhile) {
    QSignalSpy clicks(button, &SSCommand::Click);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(50, 15));
    EXPECT_TRUE(button->IsPressed());
    // The press alone changes the look; Click waits for the release, which leaves the user time to
    // slide off.
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(50, 15));
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(CommandTest, SlidingOffLiftsTheButtonAndReleasingOutsideIsNoClick) {
    QSignalSpy clicks(button, &SSCommand::Click);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(50, 15));
    // A move during a drag names no button as its cause but reports the left one as held. The
    // button is 100 pixels wide, so x = 150 is outside it. sendEvent delivers the event before it
    // returns, so the next check sees its effect.
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 15), button->mapToGlobal(QPointF(150, 15)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &move);
    EXPECT_FALSE(button->IsPressed());
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(150, 15));
    EXPECT_EQ(clicks.count(), 0);
}

// Both clicks hit the middle of the button, so only the kind of mouse button or the disabled state
// can be what stops them.
TEST_F(CommandTest, RightButtonAndDisabledButtonDoNotClick) {
    QSignalSpy clicks(button, &SSCommand::Click);
    QTest::mouseClick(button, Qt::RightButton, {}, QPoint(50, 15));
    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(50, 15));
    EXPECT_EQ(clicks.count(), 0);
}

// In the table a key either clicks or reaches the parent, not both. Passing unused keys on matters
// for Escape, which a dialog needs to see in order to close.
struct KeyCase {
    Qt::Key key;
    int clicks;
    bool reachesParent;
};

// Googletest finds this function through the parameter's namespace, so it has to stay beside
// KeyCase. Failures then show a key name instead of raw bytes.
void PrintTo(const KeyCase &c, std::ostream *os) {
    *os << QKeySequence(c.key).toString().toStdString();
}

// CommandTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CommandKeyTest : public CommandTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(CommandKeyTest, KeysOnTheFocusedButton) {
    const KeyCase &c = GetParam();
    auto *recorder = new KeyRecorder;
    recorder->setParent(&window);
    // setParent hides a widget, and a hidden one cannot hold the focus. That is why the button is
    // shown and focused again after the move.
    button->setParent(recorder);
    recorder->show();
    button->show();
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    QSignalSpy clicks(button, &SSCommand::Click);
    QTest::keyClick(button, c.key);
    EXPECT_EQ(clicks.count(), c.clicks);
    EXPECT_EQ(recorder->keys.contains(c.key), c.reachesParent);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CommandKeyTest,
    ::testing::Values(KeyCase{Qt::Key_Space, 1, false}, KeyCase{Qt::Key_Return, 1, false},
                      KeyCase{Qt::Key_Enter, 1, false}, KeyCase{Qt::Key_Escape, 0, true},
                      KeyCase{Qt::Key_Left, 0, true}, KeyCase{Qt::Key_R, 0, true},
                      KeyCase{Qt::Key_F1, 0, true}),
    testutil::PrintedName());

TEST_F(CommandTest, SpaceClicksOnReleaseAndLosingFocusCancels) {
    auto *other = new SSCommand(&window);
    other->setGeometry(10, 50, 100, 30);
    other->show();
    QSignalSpy clicks(button, &SSCommand::Click);
    QTest::keyPress(button, Qt::Key_Space);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(clicks.count(), 0);
    // Moving the focus drops the half-finished key press. The release below is still sent to the
    // first button, but finds no press to complete.
    other->setFocus();
    EXPECT_FALSE(button->IsPressed());
    QTest::keyRelease(button, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(CommandTest, AClickHandlerMayDeleteTheButton) {
    // Click is raised while the button is still handling the mouse release, so the button's own
    // code must not touch its members after raising it.
    QObject::connect(button, &SSCommand::Click, button, [this] {
        delete button;
        // Also records that the handler ran: the last check would fail if no Click had come.
        button = nullptr;
    });
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(50, 15));
    EXPECT_EQ(button, nullptr);
}

// Two option groups, each in its own container, as the main window has them.
class OptionGroups : public ActiveWindow {
  protected:
    // The options of one panel form a group. They stand 30 pixels apart and are 25 high, so a
    // click at (20, 12) falls well inside the one it is meant for. The spies are attached before
    // any value is set, so their counts start at 0.
    void SetUp() override {
        ActiveWindow::SetUp();
        groupA = new SSPanel(&window);
        groupA->setGeometry(0, 0, 200, 150);
        groupB = new SSPanel(&window);
        groupB->setGeometry(200, 0, 200, 150);
        for (int i = 0; i < 3; ++i) {
            a[i] = new SSOption(groupA);
            a[i]->setGeometry(5, 5 + 30 * i, 150, 25);
            a[i]->SetCaption(QString("A%1").arg(i));
            spyA[i] = std::make_unique<QSignalSpy>(a[i], &SSOption::Click);
        }
        for (int i = 0; i < 2; ++i) {
            b[i] = new SSOption(groupB);
            b[i]->setGeometry(5, 5 + 30 * i, 150, 25);
            spyB[i] = std::make_unique<QSignalSpy>(b[i], &SSOption::Click);
        }
        groupA->show();
        groupB->show();
        for (auto *o : a)
            o->show();
        for (auto *o : b)
            o->show();
    }
    // The casts are needed because count() returns a wider type in Qt 6, which a braced list of
    // int would reject as narrowing.
    QList<int> ClicksA() const {
        return {int(spyA[0]->count()), int(spyA[1]->count()), int(spyA[2]->count())};
    }
    QList<bool> ValuesA() const { return {a[0]->Value(), a[1]->Value(), a[2]->Value()}; }
    SSPanel *groupA = nullptr, *groupB = nullptr;
    SSOption *a[3] = {}, *b[2] = {};
    // A QSignalSpy has no default constructor and cannot be copied, hence the pointers. As members
    // of the derived fixture, the spies go before the window and the options they watch.
    std::unique_ptr<QSignalSpy> spyA[3], spyB[2];
};

TEST_F(OptionGroups, SettingTrueSelectsOneClearsItsSiblingsAndRaisesClickForItOnly) {
    b[1]->SetValue(true);
    a[0]->SetValue(true);
    // This clears a[0] without a Click from it. Its count therefore stays at the 1 it got from its
    // own assignment, which gives 1, 0, 1.
    a[2]->SetValue(true);
    EXPECT_EQ(ValuesA(), QList<bool>({false, false, true}));
    EXPECT_EQ(ClicksA(), QList<int>({1, 0, 1}));
    // The other container's group is untouched.
    EXPECT_TRUE(b[1]->Value());
    EXPECT_EQ(spyB[1]->count(), 1);
}

TEST_F(OptionGroups, SettingTrueAgainRaisesClickAgainAndSettingFalseRaisesNone) {
    // Windows select the option that matches a setting at load and rely on
    // its Click, even when that option is already the selected one.
    a[1]->SetValue(true);
    a[1]->SetValue(true);
    EXPECT_EQ(spyA[1]->count(), 2);
    // Clearing the selected option leaves the group with no selection; no sibling takes its place.
    a[1]->SetValue(false);
    EXPECT_EQ(ValuesA(), QList<bool>({false, false, false}));
    EXPECT_EQ(spyA[1]->count(), 2);
}

TEST_F(OptionGroups, MouseSelectsAndAClickOnTheSelectedOneReportsAgain) {
    QTest::mouseClick(a[1], Qt::LeftButton, {}, QPoint(20, 12));
    EXPECT_EQ(ValuesA(), QList<bool>({false, true, false}));
    QTest::mouseClick(a[1], Qt::LeftButton, {}, QPoint(20, 12));
    EXPECT_EQ(ClicksA(), QList<int>({0, 2, 0}));
    QTest::mouseClick(a[0], Qt::RightButton, {}, QPoint(20, 12));
    EXPECT_EQ(ValuesA(), QList<bool>({false, true, false}));
}

// Only the direct parent decides the group. The inner options lie inside groupA too, yet selecting
// a[1] leaves n[0] set, and selecting n[1] clears n[0] but not a[1].
TEST_F(OptionGroups, OptionsInAPanelInsideTheContainerAreAGroupOfTheirOwn) {
    auto *inner = new SSPanel(groupA);
    inner->setGeometry(5, 100, 150, 45);
    SSOption *n[2];
    for (int i = 0; i < 2; ++i) {
        n[i] = new SSOption(inner);
        n[i]->setGeometry(5, 5 + 20 * i, 100, 18);
    }
    inner->show();
    a[0]->SetValue(true);
    n[0]->SetValue(true);
    QTest::mouseClick(a[1], Qt::LeftButton, {}, QPoint(20, 12));
    EXPECT_EQ(ValuesA(), QList<bool>({false, true, false}));
    EXPECT_TRUE(n[0]->Value());
    n[1]->SetValue(true);
    EXPECT_FALSE(n[0]->Value());
    EXPECT_EQ(ValuesA(), QList<bool>({false, true, false}));
}

TEST_F(OptionGroups, AnOptionMovedToAnotherContainerJoinsItsGroup) {
    a[0]->SetValue(true);
    // Changing the parent is all it takes to change groups; the caller has nothing to register.
    // Setting b[0] next clears a[0], its new sibling.
    b[0]->setParent(groupA);
    b[0]->SetValue(true);
    EXPECT_EQ(ValuesA(), QList<bool>({false, false, false}));
    EXPECT_TRUE(b[0]->Value());
    b[1]->SetValue(true); // its old group no longer holds it
    EXPECT_TRUE(b[0]->Value());
}

// Both numbers are indexes into the fixture's array a: where the selection starts, and where one
// key press should take it.
struct ArrowCase {
    int from;
    Qt::Key key;
    int to;
};

void PrintTo(const ArrowCase &c, std::ostream *os) {
    *os << "option " << c.from << ' ' << QKeySequence(c.key).toString().toStdString();
}

class OptionArrowTest : public OptionGroups, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(OptionArrowTest, ArrowsMoveAndSelectWithinTheGroup) {
    const ArrowCase &c = GetParam();
    a[c.from]->SetValue(true);
    a[c.from]->setFocus();
    spyA[c.from]->clear();
    // One key press has to select the target, give it the focus and raise its Click exactly once.
    QTest::keyClick(a[c.from], c.key);
    EXPECT_TRUE(a[c.to]->Value());
    EXPECT_TRUE(a[c.to]->hasFocus());
    EXPECT_EQ(spyA[c.to]->count(), 1);
    // Moving past either end must come round within groupA and not run on into the neighbouring
    // panel.
    EXPECT_FALSE(b[0]->Value() || b[1]->Value());
}

INSTANTIATE_TEST_SUITE_P(Keys, OptionArrowTest,
                         ::testing::Values(ArrowCase{0, Qt::Key_Down, 1},
                                           ArrowCase{1, Qt::Key_Right, 2},
                                           ArrowCase{2, Qt::Key_Down, 0}, // wraps
                                           ArrowCase{1, Qt::Key_Up, 0},
                                           ArrowCase{0, Qt::Key_Left, 2}), // wraps back
                         testutil::PrintedName());

TEST_F(OptionGroups, ArrowsSkipDisabledAndHiddenOptions) {
    a[0]->SetValue(true);
    a[0]->setFocus();
    a[1]->setEnabled(false);
    // With a[1] disabled, Down goes from 0 straight to 2.
    QTest::keyClick(a[0], Qt::Key_Down);
    EXPECT_TRUE(a[2]->Value());
    a[1]->setEnabled(true);
    // From a[2], Down would now wrap to a[0]; since that one is hidden, the search goes on to
    // a[1], which is enabled again.
    a[0]->hide();
    QTest::keyClick(a[2], Qt::Key_Down);
    EXPECT_TRUE(a[1]->Value());
}

TEST_F(OptionGroups, SpaceSelectsTheFocusedOption) {
    a[2]->setFocus();
    QTest::keyClick(a[2], Qt::Key_Space);
    EXPECT_EQ(ValuesA(), QList<bool>({false, false, true}));
    // The count covers both steps, so taking the focus and pressing Space may raise no more than
    // one Click between them.
    EXPECT_EQ(spyA[2]->count(), 1);
}

TEST_F(OptionGroups, TabReachesAGroupOnlyThroughItsSelectedOption) {
    // Without a selection each option must be a tab stop, or Tab could not get into the group. The
    // policy is masked because TabFocus is one bit of it and others may be set as well.
    for (auto *o : a)
        EXPECT_TRUE(o->focusPolicy() & Qt::TabFocus);
    a[1]->SetValue(true);
    EXPECT_FALSE(a[0]->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(a[1]->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(a[2]->focusPolicy() & Qt::TabFocus);
    // An option added later to a group with a selection is no tab stop either.
    auto *late = new SSOption(groupA);
    late->show();
    EXPECT_FALSE(late->focusPolicy() & Qt::TabFocus);
    // With the selection gone, the options become tab stops again.
    a[1]->SetValue(false);
    EXPECT_TRUE(a[0]->focusPolicy() & Qt::TabFocus);
}

TEST(CheckValue, ProgramAssignmentsClickOnlyWhenTheValueChanges) {
    SSCheck check;
    QSignalSpy clicks(&check, &SSCheck::Click);
    struct Step {
        bool set;
        int clicks;
    };
    // The counts are running totals. The first row changes nothing, as a new check is already
    // false. Later, only a real change adds 1, in either direction, whereas an option raises Click
    // even when true is set again.
    const Step steps[] = {{false, 0}, {true, 1}, {true, 1}, {false, 2}, {false, 2}, {true, 3}};
    for (const Step &s : steps) {
        check.SetValue(s.set);
        EXPECT_EQ(check.Value(), s.set);
        EXPECT_EQ(clicks.count(), s.clicks);
    }
}

class CheckTest : public ActiveWindow {
  protected:
    void SetUp() override {
        ActiveWindow::SetUp();
        check = new SSCheck(&window);
        check->setGeometry(10, 10, 150, 20);
        check->SetCaption("&Title:");
        check->show();
        check->setFocus();
    }
    SSCheck *check = nullptr;
};

TEST_F(CheckTest, MouseAndSpaceToggle) {
    QSignalSpy clicks(check, &SSCheck::Click);
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_TRUE(check->Value());
    QTest::keyPress(check, Qt::Key_Space);
    EXPECT_TRUE(check->Value()); // toggled when the key comes up
    QTest::keyRelease(check, Qt::Key_Space);
    EXPECT_FALSE(check->Value());
    QTest::keyClick(check, Qt::Key_Space);
    EXPECT_TRUE(check->Value());
    // One toggle each for the mouse, the separate Space press and release, and the full key click.
    EXPECT_EQ(clicks.count(), 3);
}

TEST_F(CheckTest, ReleaseOutsideRightButtonAndOtherKeysLeaveTheValue) {
    QSignalSpy clicks(check, &SSCheck::Click);
    QTest::mousePress(check, Qt::LeftButton, {}, QPoint(5, 10));
    // The check is 150 pixels wide, so x = 300 is outside it and the press that began inside comes
    // to nothing.
    QTest::mouseRelease(check, Qt::LeftButton, {}, QPoint(300, 10));
    QTest::mouseClick(check, Qt::RightButton, {}, QPoint(5, 10));
    // Return clicks an SSCommand but must not toggle a check; only Space does that from the
    // keyboard.
    QTest::keyClick(check, Qt::Key_Return);
    QTest::keyClick(check, Qt::Key_X);
    EXPECT_FALSE(check->Value());
    EXPECT_EQ(clicks.count(), 0);
}

} // namespace
