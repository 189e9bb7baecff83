#include "panels/protocol/ppdev_port.hpp"

#include <future>
#include <memory>
#include <gtest/gtest.h>

namespace {

// No parallel port in the test machine: a missing device and a file that is
// no ppdev device are both refused, and nothing is written or read.
TEST(PpdevPort, RefusesWhatIsNoParallelPort) {
    for (const char* device : {"/dev/no-such-parport", "/dev/null"}) {
        panels::PpdevPort port;
        EXPECT_FALSE(port.open(device)) << device;
        EXPECT_FALSE(port.ready());
        EXPECT_EQ(port.deviceName(), device);
        EXPECT_FALSE(port.writeData(0x55));
        EXPECT_FALSE(port.readStatus().has_value());
    }
}

// A claim that finishes in time, either way, is the caller's: nothing is
// given back behind its back.
TEST(PpdevClaim, AClaimThatFinishesInTimeIsTheCallers) {
    for (bool granted : {true, false}) {
        int givenBack = 0;
        const panels::ClaimOutcome outcome = panels::claimWithin(
            [granted] { return granted; }, [&givenBack](bool) { ++givenBack; }, std::chrono::hours(1));
        EXPECT_EQ(outcome, granted ? panels::ClaimOutcome::Claimed : panels::ClaimOutcome::Refused);
        EXPECT_EQ(givenBack, 0);
    }
}

// Another program holds the port: the claim blocks until the test lets it
// go. The caller gets "timed out" at once, and the claim that comes through
// later is handed back (released and closed) on its own thread.
TEST(PpdevClaim, AClaimHeldUpIsGivenUpOnAndReleasedWhenItComesThrough) {
    std::promise<void> portFreed;
    std::shared_future<void> freed = portFreed.get_future().share();
    // Shared, so that the claiming thread may still hold it when the test ends.
    auto givenBack = std::make_shared<std::promise<bool>>();
    std::future<bool> late = givenBack->get_future();
    const panels::ClaimOutcome outcome = panels::claimWithin(
        [freed] {
            freed.wait();
            return true;
        },
        [givenBack](bool claimed) { givenBack->set_value(claimed); }, std::chrono::milliseconds(1));
    EXPECT_EQ(outcome, panels::ClaimOutcome::TimedOut);
    portFreed.set_value();
    EXPECT_TRUE(late.get()) << "the late claim is released";
}

} // namespace
