// The session's end: a termination signal runs the program's orderly end from
// the event loop, never from inside the signal handler; the end unwinds every
// modal loop open at the time.
#include "platform/termination.h"

#include <QDialog>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Termination, SignalRunsTheEndOnceFromTheEventLoop) {
    QObject context;
    int ended = 0;
    platform::EndOnTerminationSignals(&context, [&ended]() { ++ended; });
    ASSERT_EQ(std::raise(SIGHUP), 0);
    EXPECT_EQ(ended, 0) << "the handler itself only takes note";
    EXPECT_TRUE(QTest::qWaitFor([&ended]() { return ended > 0; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(ended, 1);
}

// Each signal in a process of its own: a process that has taken one signal
// ends at the next.
class TerminationSignal : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_P(TerminationSignal, RunsTheOrderlyEnd) {
    const int number = GetParam();
    EXPECT_EXIT(
        {
            QObject context;
            platform::EndOnTerminationSignals(&context, [] { std::_Exit(0); });
            std::raise(number);
            QTest::qWait(5000);
            std::_Exit(3); // the end never ran: the default action did not kill either
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_P(TerminationSignal, ASecondOneEndsAtOnceWithItsStatus) {
    const int number = GetParam();
    EXPECT_EXIT(
        {
            QObject context;
            platform::EndOnTerminationSignals(&context, [] {});
            std::raise(number);
            std::raise(number);
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(128 + number), "");
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const auto &caseInfo) {
                             switch (caseInfo.param) {
                             case SIGTERM:
                                 return std::string("SIGTERM");
                             case SIGHUP:
                                 return std::string("SIGHUP");
                             default:
                                 return std::string("SIGINT");
                             }
                         });

// Boxes nested three deep when the end begins: every loop is left, innermost
// first, and the code they return to learns that no further box is to open.
TEST(ProgramEnd, LeavesEveryModalLoopOpenAtTheTime) {
    QDialog outer, middle, inner;
    bool innerLeft = false, middleLeft = false, outerLeft = false;
    bool endingSeen = false;
    QTimer::singleShot(0, &outer, [&] {
        QTimer::singleShot(0, &middle, [&] {
            QTimer::singleShot(0, &inner, [] { platform::BeginProgramEnd(); });
            inner.exec();
            innerLeft = true;
        });
        middle.exec();
        middleLeft = true;
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        inner.hide();
        middle.hide();
        outer.hide();
    });
    watchdog.start(5000);
    outer.exec();
    outerLeft = true;
    endingSeen = platform::ProgramEnding();
    watchdog.stop();
    platform::ForgetProgramEnd();
    EXPECT_TRUE(innerLeft && middleLeft && outerLeft);
    EXPECT_TRUE(endingSeen);
    EXPECT_FALSE(outer.isVisible() || middle.isVisible() || inner.isVisible());
    EXPECT_FALSE(platform::ProgramEnding()) << "taken back for the next test";
}

} // namespace
