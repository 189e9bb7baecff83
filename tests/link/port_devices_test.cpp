/*
 * Tests the mapping from port numbers to device paths. parsePortDevices reads KEY=value lines,
 * keeps defaults (/dev/ttyS0, /dev/ttyS1) for missing or empty keys, and ignores the rest.
 * formatPortDevices writes text that parses back to the same paths. loadPortDevices reads a file,
 * writes one with the defaults (LPT1 included) when it is missing, and lets non-empty COM1_DEVICE,
 * COM2_DEVICE and PARPORT_DEVICE variables win over the file without rewriting it.
 */
#include "link/port_devices.hpp"

#include <cstdlib>
#include <gtest/gtest.h>

#include "common/file_io.hpp"
#include "support/temp_folder.hpp"

namespace {

struct ParseCase {
    const char* text;
    const char* com1;
    const char* com2;
};

TEST(PortDevices, ParsesKeyLinesAndKeepsDefaultsForTheRest) {
    // These cases check that blanks around "=", CRLF endings and a last line without a newline are
    // accepted. Comments, empty values, unknown keys such as COM3, and lines without "=" leave the
    // defaults.
    const ParseCase cases[] = {
        {"", "/dev/ttyS0", "/dev/ttyS1"},
        {"COM1=/dev/ttyUSB0\n", "/dev/ttyUSB0", "/dev/ttyS1"},
        {"COM2 = /dev/ttyACM0\r\nCOM1=/dev/ttyUSB1\r\n", "/dev/ttyUSB1", "/dev/ttyACM0"},
        {"# comment\nCOM1=\nCOM3=/dev/x\nnonsense\n", "/dev/ttyS0", "/dev/ttyS1"},
        {"COM2=/dev/ttyS9", "/dev/ttyS0", "/dev/ttyS9"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        const devlink::PortDevices devices = devlink::parsePortDevices(c.text);
        EXPECT_EQ(devices.forPort(1), c.com1);
        EXPECT_EQ(devices.forPort(2), c.com2);
    }
}

TEST(PortDevices, FormatReadsBack) {
    devlink::PortDevices devices{"/dev/a", "/dev/b"};
    const devlink::PortDevices back = devlink::parsePortDevices(devlink::formatPortDevices(devices));
    EXPECT_EQ(back.com1, "/dev/a");
    EXPECT_EQ(back.com2, "/dev/b");
}

class PortDevicesFile : public ::testing::Test {
protected:
    // Clearing the variables here and in TearDown stops a value from the shell or an earlier test
    // from overriding the file.
    void SetUp() override {
        ::unsetenv("COM1_DEVICE");
        ::unsetenv("COM2_DEVICE");
        ::unsetenv("PARPORT_DEVICE");
    }
    void TearDown() override { SetUp(); }
    testing_support::TempFolder folder;
};

TEST_F(PortDevicesFile, MissingFileIsWrittenWithTheDefaults) {
    // The missing file, placed under a config/ part, is written at that path with all three lines.
    const std::string path = folder.file("config/" + std::string(devlink::kPortDevicesFileName));
    const devlink::PortDevices devices = devlink::loadPortDevices(path);
    EXPECT_EQ(devices.com1, "/dev/ttyS0");
    EXPECT_EQ(devices.com2, "/dev/ttyS1");
    EXPECT_EQ(devices.parallel, "/dev/parport0");
    EXPECT_EQ(fileio::readFile(path), "COM1=/dev/ttyS0\nCOM2=/dev/ttyS1\nLPT1=/dev/parport0\n");
}

TEST_F(PortDevicesFile, ParallelPortLineAndItsEnvironmentOverride) {
    const std::string path = folder.file("ports.txt");
    ASSERT_TRUE(fileio::atomicWriteFile(path, "COM1=/dev/one\nLPT1=/dev/parport1\n"));
    // The LPT1 line is read. PARPORT_DEVICE then replaces only the parallel device, and COM1 still
    // comes from the file.
    EXPECT_EQ(devlink::loadPortDevices(path).parallel, "/dev/parport1");
    ::setenv("PARPORT_DEVICE", "/dev/parport7", 1);
    const devlink::PortDevices devices = devlink::loadPortDevices(path);
    EXPECT_EQ(devices.parallel, "/dev/parport7");
    EXPECT_EQ(devices.com1, "/dev/one");
    // An old file without the line keeps the default device.
    ::unsetenv("PARPORT_DEVICE");
    ASSERT_TRUE(fileio::atomicWriteFile(path, "COM1=/dev/one\n"));
    EXPECT_EQ(devlink::loadPortDevices(path).parallel, "/dev/parport0");
}

TEST_F(PortDevicesFile, EnvironmentWinsOverTheFileAndEmptyValuesDoNot) {
    const std::string path = folder.file("ports.txt");
    ASSERT_TRUE(fileio::atomicWriteFile(path, "COM1=/dev/one\nCOM2=/dev/two\n"));
    ::setenv("COM2_DEVICE", "/dev/pts/77", 1);
    ::setenv("COM1_DEVICE", "", 1);
    // The empty COM1_DEVICE does not replace the file's value, and the override leaves the file on
    // disk as it was.
    const devlink::PortDevices devices = devlink::loadPortDevices(path);
    EXPECT_EQ(devices.com1, "/dev/one");
    EXPECT_EQ(devices.com2, "/dev/pts/77");
    EXPECT_EQ(fileio::readFile(path), "COM1=/dev/one\nCOM2=/dev/two\n");
}

} // namespace
