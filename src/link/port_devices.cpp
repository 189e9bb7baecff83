/*
 * Parses, writes and loads the KEY=device settings that map the two serial ports and the parallel
 * port to device paths. A single table, kDeviceKeys, ties each file key and environment variable
 * to a PortDevices member, and parsing, formatting and loading all walk the same three rows.
 * Loading reads the file, or writes one with the defaults when reading fails, and then lets
 * non-empty environment variables override the result.
 */
#include "link/port_devices.hpp"

#include <array>
#include <cstdlib>
#include <filesystem>

#include "common/conversions.hpp"
#include "common/file_io.hpp"

namespace devlink {

namespace {

struct DeviceKey {
    const char* fileKey;
    const char* environmentVariable;
    std::string PortDevices::* device;
};

// Row order sets the line order that formatPortDevices writes.
constexpr std::array kDeviceKeys{
    DeviceKey{"COM1", "COM1_DEVICE", &PortDevices::com1},
    DeviceKey{"COM2", "COM2_DEVICE", &PortDevices::com2},
    DeviceKey{"LPT1", "PARPORT_DEVICE", &PortDevices::parallel},
};

// Removing carriage returns lets files with CRLF line ends parse; tabs become spaces before the
// key and value are trimmed.
std::string withoutTabsAndCr(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '\r') out.push_back(c == '\t' ? ' ' : c);
    return out;
}

} // namespace

PortDevices parsePortDevices(std::string_view text) {
    PortDevices devices;
    std::size_t start = 0;
    // Using <= makes a last line without a newline count. For "COM1=/dev/x", find gives npos, end
    // becomes 11, the line is read, and start becomes 12, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string line = withoutTabsAndCr(text.substr(start, end - start));
        // Only the first '=' splits the line, so a value may itself contain '='.
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) {
            const std::string key = conv::trim(line.substr(0, equals));
            const std::string value = conv::trim(line.substr(equals + 1));
            for (const DeviceKey& entry : kDeviceKeys)
                if (key == entry.fileKey && !value.empty()) devices.*entry.device = value;
        }
        start = end + 1;
    }
    return devices;
}

std::string formatPortDevices(const PortDevices& devices) {
    std::string text;
    for (const DeviceKey& entry : kDeviceKeys) text += std::string(entry.fileKey) + "=" + devices.*entry.device + "\n";
    return text;
}

PortDevices loadPortDevices(const std::string& settingsPath) {
    PortDevices devices;
    if (const auto text = fileio::readFile(settingsPath)) {
        devices = parsePortDevices(*text);
    } else if (!settingsPath.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(settingsPath).parent_path(), ignored);
        fileio::atomicWriteFile(settingsPath, formatPortDevices(devices));
    }
    for (const DeviceKey& entry : kDeviceKeys) {
        const char* value = std::getenv(entry.environmentVariable);
        // An unset or empty variable leaves the value from the file or the default.
        if (value != nullptr && *value != '\0') devices.*entry.device = value;
    }
    return devices;
}

} // namespace devlink
