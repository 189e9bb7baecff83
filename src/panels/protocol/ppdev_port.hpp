#pragma once
// The parallel port on Linux's ppdev driver (/dev/parport0, ...): the device
// is opened and claimed once, then the data and status registers are
// written and read through its ioctls.
#include <chrono>
#include <functional>
#include <string>

#include "panels/protocol/parallel_port.hpp"

namespace panels {

enum class ClaimOutcome { Claimed, Refused, TimedOut };

// Runs `claim` on a thread of its own and waits for it at most `timeout`.
// A claim that does not finish in time is abandoned: its thread hands the
// late result to `giveBack` (which releases what it got), whenever that is.
// A refused claim that finished in time leaves the clean-up to the caller.
ClaimOutcome claimWithin(std::function<bool()> claim, std::function<void(bool claimed)> giveBack,
                         std::chrono::milliseconds timeout);

class PpdevPort : public ParallelPort {
public:
    PpdevPort() = default;
    ~PpdevPort() override;
    PpdevPort(const PpdevPort&) = delete;
    PpdevPort& operator=(const PpdevPort&) = delete;

    // Opens and claims the device; true when it is ready. A port that is
    // ready already stays on its device.
    bool open(const std::string& device);
    void close();

    bool ready() const override { return fd_ >= 0; }
    std::string deviceName() const override { return device_; }
    bool writeData(std::uint8_t value) override;
    std::optional<std::uint8_t> readStatus() override;

private:
    std::string device_;
    int fd_ = -1;
};

} // namespace panels
