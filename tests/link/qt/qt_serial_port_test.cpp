// The port `com` on the real QSerialPort, over a pseudo-terminal whose far
// side is the simulated controller: line settings at every opening, polled
// reads of the whole receive buffer, one byte per write.
#include "link/qt/qt_serial_port.hpp"

#include <gtest/gtest.h>
#include <termios.h>

#include "link/simulated_controller.hpp"

namespace {

using namespace std::chrono_literals;
using testing_support::SimulatedController;

const char* kMissingDevice = "/dev/no-such-serial-port";

class QtSerialPortOverPty : public ::testing::Test {
protected:
    // Declared first so that it goes last: the port lets go of the device
    // (and of its lock) before the pseudo-terminal's number is free for
    // another test running beside this one.
    SimulatedController controller;
    // Port 1 is the controller's line, port 2 a device that does not exist.
    devlink::QtSerialPort port{[this](int portNumber) {
        return portNumber == 1 ? controller.deviceName() : std::string(kMissingDevice);
    }};

    // Real waiting, bounded: until `count` bytes are waiting in the port.
    bool waitUntilWaiting(int count) {
        const auto until = std::chrono::steady_clock::now() + 2s;
        while (port.bytesWaiting() < count && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(1ms);
        return port.bytesWaiting() >= count;
    }
};

// What the line must be after an opening: 9600 baud, 8 data bits, no parity,
// 1 stop bit, no hardware or software handshake.
void expectLineSettings(const termios& line) {
    EXPECT_EQ(cfgetospeed(&line), static_cast<speed_t>(B9600));
    EXPECT_EQ(cfgetispeed(&line), static_cast<speed_t>(B9600));
    EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(line.c_cflag & PARENB, 0u);
    EXPECT_EQ(line.c_cflag & CSTOPB, 0u);
    EXPECT_EQ(line.c_cflag & CRTSCTS, 0u);
    EXPECT_EQ(line.c_iflag & (IXON | IXOFF | IXANY), 0u);
}

TEST_F(QtSerialPortOverPty, EveryOpeningSetsTheLineTo9600EightNoneOneWithoutHandshake) {
    termios spoiled = controller.lineSettings();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Whatever the line was left at, the opening sets it again.
        cfsetospeed(&spoiled, B1200);
        cfsetispeed(&spoiled, B1200);
        spoiled.c_cflag = (spoiled.c_cflag & ~CSIZE) | CS7 | PARENB | CSTOPB | CRTSCTS;
        spoiled.c_iflag |= IXON | IXOFF;
        controller.setLineSettings(spoiled);

        ASSERT_TRUE(port.open(1));
        EXPECT_TRUE(port.isOpen());
        EXPECT_EQ(port.deviceName(), controller.deviceName());
        expectLineSettings(controller.lineSettings());
        port.close();
        EXPECT_FALSE(port.isOpen());
    }
}

TEST_F(QtSerialPortOverPty, MissingDeviceDoesNotOpenAndRefusesBytes) {
    EXPECT_FALSE(port.open(2));
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(port.writeByte(0x02));
    EXPECT_EQ(port.readAll(), "");
    EXPECT_EQ(port.bytesWaiting(), 0);
}

TEST_F(QtSerialPortOverPty, DeviceInUseByAnotherPortDoesNotOpen) {
    ASSERT_TRUE(port.open(1));
    devlink::QtSerialPort other([this](int) { return controller.deviceName(); });
    EXPECT_FALSE(other.open(1));
    EXPECT_FALSE(other.isOpen());
    EXPECT_TRUE(port.isOpen());
}

TEST_F(QtSerialPortOverPty, OpeningAgainAfterAFailedOpeningWorks) {
    ASSERT_TRUE(port.open(1));
    EXPECT_FALSE(port.open(2));  // the open port is let go first
    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(port.open(1));
}

TEST_F(QtSerialPortOverPty, WritesOneByteAtATimeInOrder) {
    ASSERT_TRUE(port.open(1));
    for (std::uint8_t byte : {0x02, 0x00, 0xFA, 0x0A, 0x0D, 0xFF}) EXPECT_TRUE(port.writeByte(byte));
    ASSERT_TRUE(controller.waitForReceived(6, SimulatedController::kBytesDeadline));
    EXPECT_EQ(controller.received(), (std::vector<std::uint8_t>{0x02, 0x00, 0xFA, 0x0A, 0x0D, 0xFF}));
}

TEST_F(QtSerialPortOverPty, AReadTakesEverythingReceivedAndEmptiesTheBuffer) {
    ASSERT_TRUE(port.open(1));
    EXPECT_EQ(port.readAll(), "");
    // Line ends and a NUL come through untouched: the line is raw.
    const std::string sent("\x06\x00\r\n\x11\x13\xFA", 7);
    controller.say(sent);
    ASSERT_TRUE(waitUntilWaiting(static_cast<int>(sent.size())));
    EXPECT_EQ(port.bytesWaiting(), static_cast<int>(sent.size()));
    EXPECT_EQ(port.readAll(), sent);
    EXPECT_EQ(port.bytesWaiting(), 0);
    EXPECT_EQ(port.readAll(), "");
}

TEST_F(QtSerialPortOverPty, ClosedPortLetsTheDeviceGoForAnotherOpening) {
    ASSERT_TRUE(port.open(1));
    port.close();
    devlink::QtSerialPort other([this](int) { return controller.deviceName(); });
    EXPECT_TRUE(other.open(1));
    EXPECT_TRUE(other.writeByte(0x41));
    ASSERT_TRUE(controller.waitForReceived(1, SimulatedController::kBytesDeadline));
    EXPECT_EQ(controller.received(), std::vector<std::uint8_t>{0x41});
}

} // namespace
