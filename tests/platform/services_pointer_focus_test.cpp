// Hourglass pointer, focus moves as a Tab keystroke makes them, DoEvents, beep.
#include "platform/services.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace platform;

namespace {

// Checks the wait pointer, keyboard focus moves, event processing and the beep by their effect on
// the running QApplication. The hourglass tests measure the override cursor stack, which is global
// to the application, so their fixture demands an empty stack before and after each test. The
// focus tests build a small window whose controls differ in whether Tab may stop there, then
// compare the focused object's name after each move.
int OverrideDepth() {
    // Counts the stacked override cursors by removing and putting them back.
    int depth = 0;
    QList<QCursor> cursors;
    while (QApplication::overrideCursor()) {
        // Copied before the restore removes it, and prepended so the list runs bottom to top: with
        // A under B, B is taken first, the list ends as A, B, and pushing in that order rebuilds
        // the stack.
        cursors.prepend(*QApplication::overrideCursor());
        QApplication::restoreOverrideCursor();
        ++depth;
    }
    for (const QCursor &c : cursors)
        QApplication::setOverrideCursor(c);
    return depth;
}

class HourglassTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(OverrideDepth(), 0); }
    void TearDown() override {
        // Turns the switch off first, so a test may end with it on; what remains after that came
        // from an unbalanced pointer and is reported, then removed to keep the next SetUp from
        // failing.
        SetHourglass(false);
        EXPECT_EQ(OverrideDepth(), 0) << "a test left an override cursor behind";
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
};

TEST_F(HourglassTest, NestedPointersBalance) {
    {
        HourglassPointer outer;
        EXPECT_EQ(OverrideDepth(), 1);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            HourglassPointer inner;
            EXPECT_EQ(OverrideDepth(), 2);
        }
        EXPECT_EQ(OverrideDepth(), 1);
    }
    EXPECT_EQ(OverrideDepth(), 0);
}

TEST_F(HourglassTest, ExceptionLeavesNoPointerBehind) {
    auto work = [] {
        HourglassPointer busy;
        HourglassPointer busier;
        throw std::runtime_error("failed half-way");
    };
    // Unwinding destroys both scoped pointers before the exception is caught, so the depth must be
    // back at 0.
    EXPECT_THROW(work(), std::runtime_error);
    EXPECT_EQ(OverrideDepth(), 0);
}

TEST_F(HourglassTest, SwitchIsAStateNotACounter) {
    SetHourglass(true);
    SetHourglass(true);
    EXPECT_TRUE(HourglassIsOn());
    // Two calls that switch on add one cursor, and so one call that switches off is enough.
    EXPECT_EQ(OverrideDepth(), 1);
    SetHourglass(false);
    EXPECT_FALSE(HourglassIsOn());
    EXPECT_EQ(OverrideDepth(), 0);
    // Switching off what is off must not eat someone else's pointer.
    HourglassPointer busy;
    SetHourglass(false);
    // The one cursor left belongs to the scoped pointer, as the switch had none to remove.
    EXPECT_EQ(OverrideDepth(), 1);
}

TEST_F(HourglassTest, SwitchAndScopedPointerTogether) {
    SetHourglass(true);
    {
        HourglassPointer busy;
        EXPECT_EQ(OverrideDepth(), 2);
        // The switch is released before the pointer that was stacked after it; the depth goes 2,
        // 1, 0 even in this crossed order.
        SetHourglass(false);
        EXPECT_EQ(OverrideDepth(), 1);
    }
    EXPECT_EQ(OverrideDepth(), 0);
}

// A window with controls that Tab must stop at and some that it must skip.
class FocusTest : public ::testing::Test {
  protected:
    // Creation order sets the focus chain: first, label, disabled, second, hidden, noTab, third.
    // With the unsuitable ones skipped, Tab stops at first, second and third.
    void SetUp() override {
        window.setObjectName("window");
        auto *layout = new QVBoxLayout(&window);
        first = Add<QLineEdit>("first");
        Add<QLabel>("label"); // no focus policy
        auto *disabled = Add<QPushButton>("disabled");
        disabled->setEnabled(false);
        second = Add<QCheckBox>("second");
        auto *hidden = Add<QPushButton>("hidden");
        hidden->setVisible(false);
        noTab = Add<QPushButton>("noTab");
        // ClickFocus accepts the mouse but lacks the Tab bit, so this button is visible and
        // enabled yet still no stop.
        noTab->setFocusPolicy(Qt::ClickFocus);
        third = Add<QPushButton>("third");
        for (QWidget *w : widgets)
            layout->addWidget(w);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    template <typename W> W *Add(const char *name) {
        auto *w = new W(&window);
        w->setObjectName(name);
        widgets.append(w);
        return w;
    }
    QString Focused() const {
        // Asks the window and not the application, so the answer does not depend on the window
        // being active.
        QWidget *f = window.focusWidget();
        return f ? f->objectName() : QString();
    }
    QWidget window;
    QList<QWidget *> widgets;
    QWidget *first = nullptr, *second = nullptr, *noTab = nullptr, *third = nullptr;
};

TEST_F(FocusTest, NextSkipsWhatTabSkipsAndWraps) {
    first->setFocus();
    // The third move wraps from the last stop to the first, and the fourth shows that the round
    // goes on from there.
    const QStringList expected{"second", "third", "first", "second"};
    for (const QString &name : expected) {
        FocusNextControl(&window);
        EXPECT_EQ(Focused(), name);
    }
}

TEST_F(FocusTest, PreviousGoesBackAndWraps) {
    second->setFocus();
    const QStringList expected{"first", "third", "second"};
    for (const QString &name : expected) {
        FocusNextControl(&window, true);
        EXPECT_EQ(Focused(), name);
    }
}

TEST_F(FocusTest, FromAChildWidgetUsesItsWindow) {
    third->setFocus();
    // The argument only leads to the window: the move starts at the focused third and wraps to
    // first. Starting from second would have given third.
    FocusNextControl(second);
    EXPECT_EQ(Focused(), "first");
}

TEST_F(FocusTest, NoFocusedControlStartsAtFirstOrLast) {
    QWidget fresh;
    auto *a = new QPushButton("a", &fresh);
    a->setObjectName("a");
    auto *b = new QPushButton("b", &fresh);
    b->setObjectName("b");
    auto *layout = new QVBoxLayout(&fresh);
    layout->addWidget(a);
    layout->addWidget(b);
    ASSERT_EQ(fresh.focusWidget(), nullptr);
    FocusNextControl(&fresh);
    ASSERT_NE(fresh.focusWidget(), nullptr);
    EXPECT_EQ(fresh.focusWidget()->objectName(), "a");
    // Clears the focus so that the backward call also begins with no focused control, and must
    // pick the last.
    fresh.focusWidget()->clearFocus();
    FocusNextControl(&fresh, true);
    EXPECT_EQ(fresh.focusWidget()->objectName(), "b");
}

TEST_F(FocusTest, WindowWithoutTabStopsAndNullAreHarmless) {
    QWidget empty;
    new QLabel("only a label", &empty);
    FocusNextControl(&empty);
    FocusNextControl(&empty, true);
    EXPECT_EQ(empty.focusWidget(), nullptr);
    // A null widget has to be accepted; the test passes by returning.
    FocusNextControl(nullptr);
}

TEST(DoEventsTest, RunsPendingPostedAndTimerEvents) {
    int queued = 0, timer = 0;
    QObject context;
    QMetaObject::invokeMethod(
        &context, [&queued] { ++queued; }, Qt::QueuedConnection);
    QTimer::singleShot(0, &context, [&timer] { ++timer; });
    // One call must deliver both the queued invocation and the zero timer, each exactly once.
    DoEvents();
    EXPECT_EQ(queued, 1);
    EXPECT_EQ(timer, 1);
}

TEST(BeepTest, BeepsWithoutDisturbingTheApplication) {
    // The offscreen platform has no speaker; the call must simply return,
    // without a window of its own and without moving the focus or the typing.
    QWidget window;
    auto *edit = new QLineEdit(QStringLiteral("typed"), &window);
    window.show();
    window.activateWindow();
    edit->setFocus();
    // Lets pending show and focus events settle before the state is recorded, so that later
    // differences come from the beep.
    QApplication::processEvents();
    QWidget *focus = QApplication::focusWidget();
    const QWidgetList before = QApplication::topLevelWidgets();
    Beep();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), focus);
    EXPECT_EQ(QApplication::topLevelWidgets(), before);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(edit->text(), "typed");
}

} // namespace
