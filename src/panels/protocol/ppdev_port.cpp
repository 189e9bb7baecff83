#include "panels/protocol/ppdev_port.hpp"

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <linux/ppdev.h>
#include <functional>
#include <memory>
#include <mutex>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace panels {

namespace {

// The driver makes a claim wait for as long as another program holds the
// port; the panel gives up after this long instead of freezing the window.
constexpr std::chrono::seconds kClaimTimeout{2};

} // namespace

ClaimOutcome claimWithin(std::function<bool()> claim, std::function<void(bool claimed)> giveBack,
                         std::chrono::milliseconds timeout) {
    struct Claim {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        bool claimed = false;
        bool abandoned = false;
    };
    auto state = std::make_shared<Claim>();
    std::thread([state, claim = std::move(claim), giveBack = std::move(giveBack)] {
        const bool claimed = claim();
        std::lock_guard lock(state->mutex);
        state->finished = true;
        state->claimed = claimed;
        if (state->abandoned) giveBack(claimed);
        state->done.notify_all();
    }).detach();
    std::unique_lock lock(state->mutex);
    if (!state->done.wait_for(lock, timeout, [&state] { return state->finished; })) {
        state->abandoned = true;
        return ClaimOutcome::TimedOut;
    }
    return state->claimed ? ClaimOutcome::Claimed : ClaimOutcome::Refused;
}

PpdevPort::~PpdevPort() { close(); }

bool PpdevPort::open(const std::string& device) {
    if (ready()) return true;
    device_ = device;
    const int fd = ::open(device_.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    // A claim given up on is released, and the device closed, by the
    // claiming thread whenever the port comes free.
    const auto giveBack = [fd](bool claimed) {
        if (claimed) ::ioctl(fd, PPRELEASE);
        ::close(fd);
    };
    switch (claimWithin([fd] { return ::ioctl(fd, PPCLAIM) == 0; }, giveBack, kClaimTimeout)) {
    case ClaimOutcome::Claimed: break;
    case ClaimOutcome::Refused: ::close(fd); return false;
    case ClaimOutcome::TimedOut: return false;
    }
    // The data lines drive the board's outputs.
    int forward = 0;
    ::ioctl(fd, PPDATADIR, &forward);
    fd_ = fd;
    return true;
}

void PpdevPort::close() {
    if (!ready()) return;
    ::ioctl(fd_, PPRELEASE);
    ::close(fd_);
    fd_ = -1;
}

bool PpdevPort::writeData(std::uint8_t value) {
    if (!ready()) return false;
    unsigned char byte = value;
    return ::ioctl(fd_, PPWDATA, &byte) == 0;
}

std::optional<std::uint8_t> PpdevPort::readStatus() {
    if (!ready()) return std::nullopt;
    unsigned char byte = 0;
    if (::ioctl(fd_, PPRSTATUS, &byte) != 0) return std::nullopt;
    return byte;
}

} // namespace panels
