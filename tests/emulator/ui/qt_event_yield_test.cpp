// The emulator's event yield on Qt: a wait with a deadline sleeps in the
// event loop, and either an event or the deadline ends the sleep.
#include <QCoreApplication>
#include <QTimer>
#include <chrono>

#include <gtest/gtest.h>

#include "emulator/fake_services.hpp"
#include "emulator/ui/qt_services.hpp"

namespace {

using namespace std::chrono_literals;

struct QtEventYieldTest : ::testing::Test {
    int refreshes = 0;
    emulator::ui::QtEventYield events{[this] { ++refreshes; }};
    emulator_testing::FakeMonotonicClock clock;
};

// The clock stands still and the deadline is an hour away: only the event
// can end the sleep, and it runs before the wait returns.
TEST_F(QtEventYieldTest, AnEventEndsTheSleepAndRuns) {
    QCoreApplication::processEvents();
    bool ran = false;
    QTimer::singleShot(10ms, [&ran] { ran = true; });
    // As a delay does, wait round after round; another event of the platform
    // may end a round first.
    for (int round = 0; round < 100 && !ran; ++round) events.waitForEventsUntil(clock, 1h);
    EXPECT_TRUE(ran);
    EXPECT_GE(refreshes, 1);  // the windows showed the waiting step first
}

// Nothing else is pending: the alarm at the deadline ends the sleep. The
// standing clock never reaches the deadline, so a sleep without the alarm
// would never return; a past deadline does not sleep at all.
TEST_F(QtEventYieldTest, TheDeadlineEndsASleepWithoutEvents) {
    QCoreApplication::processEvents();
    events.waitForEventsUntil(clock, 20ms);
    EXPECT_EQ(refreshes, 1);
    events.waitForEventsUntil(clock, -1s);  // already passed: no sleep at all
    EXPECT_EQ(refreshes, 2);
}

} // namespace
