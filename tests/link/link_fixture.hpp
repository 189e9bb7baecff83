#pragma once
// A device link wired to the fakes, with "Main.hex" in a temporary folder.
#include <gtest/gtest.h>

#include "common/file_io.hpp"
#include "link/device_link.hpp"
#include "link/fake_link.hpp"
#include "support/temp_folder.hpp"

namespace testing_support {

class LinkFixture : public ::testing::Test {
protected:
    LinkTrace trace;
    FakeClock clock{trace};
    FakeYield yield{trace};
    FakePort port{trace, clock};
    FakeLinkHost host;
    devlink::DeviceLink link{port, clock, yield, host};
    TempFolder folder;

    // 1, 0x28, 250 once the mask is undone.
    static constexpr const char* kThreeByteProgram = "106\r\n67\r\n145\r\n";

    void SetUp() override { writeProgram(kThreeByteProgram); }

    void writeProgram(const std::string& text) { ASSERT_TRUE(fileio::atomicWriteFile(folder.file("Main.hex"), text)); }

    // Opens the port and forgets what that did, so that tests see only what follows.
    void openPort() {
        link.AbrirCanal_Click();
        ASSERT_TRUE(port.isOpen());
        trace.events.clear();
        host = FakeLinkHost{};
    }

    // A controller that answers the attention sequence once it is complete,
    // then every byte, each answer `latency` after the byte; bytes from
    // `silentFrom` (counted on the wire, attention included) get no answer.
    void controllerAnswers(std::string answer = "\x06", devlink::Duration latency = devlink::Duration{0},
                           int silentFrom = 1 << 30) {
        port.controller = [this, answer, latency, silentFrom](std::uint8_t, int byteNumber) {
            if (byteNumber >= 8 && byteNumber < silentFrom) port.reply(answer, latency);
        };
    }

    void download() { link.TPrograma(folder.path()); }
};

} // namespace testing_support
