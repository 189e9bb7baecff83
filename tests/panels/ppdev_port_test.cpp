#include "panels/protocol/ppdev_port.hpp"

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

} // namespace
