#pragma once
// The PC's first parallel port as the I/O board panels see it: its data
// register (the board's outputs) and its status register (the inputs).
#include <cstdint>
#include <optional>
#include <string>

namespace panels {

class ParallelPort {
public:
    virtual ~ParallelPort() = default;

    // True once the device is open and this program may drive it.
    virtual bool ready() const = 0;
    // The device that stands for the port, for messages.
    virtual std::string deviceName() const = 0;

    // False when the byte could not be written.
    virtual bool writeData(std::uint8_t value) = 0;
    // The status register, or nothing when it could not be read.
    virtual std::optional<std::uint8_t> readStatus() = 0;
};

} // namespace panels
