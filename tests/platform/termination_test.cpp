// The session's end: a termination signal runs the program's orderly end from
// the event loop, never from inside the signal handler.
#include "platform/termination.h"

#include <QObject>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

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

} // namespace
