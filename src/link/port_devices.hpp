#pragma once
// Which devices stand for the ports "COM 1" and "COM 2", and for the
// parallel port of the I/O board panels. A small settings file in the user's
// configuration folder names them, one KEY=device line each:
//   COM1=/dev/ttyS0
//   COM2=/dev/ttyS1
//   LPT1=/dev/parport0
// The environment variables COM1_DEVICE, COM2_DEVICE and PARPORT_DEVICE,
// when set and not empty, win over the file.
#include <string>
#include <string_view>

namespace devlink {

inline constexpr const char* kPortDevicesFileName = "portas-seriais.txt";

struct PortDevices {
    std::string com1 = "/dev/ttyS0";
    std::string com2 = "/dev/ttyS1";
    std::string parallel = "/dev/parport0";  // a ppdev device

    // The device of port 1, or of port 2 for any other number.
    const std::string& forPort(int portNumber) const { return portNumber == 1 ? com1 : com2; }
};

// Reads the settings text; missing, empty or unknown lines leave the defaults.
PortDevices parsePortDevices(std::string_view text);
std::string formatPortDevices(const PortDevices& devices);

// The devices named by the file at settingsPath (written with the defaults
// when it does not exist yet, so that the user finds it to edit), then the
// environment overrides.
PortDevices loadPortDevices(const std::string& settingsPath);

} // namespace devlink
