#include "panels/protocol/ppdev_port.hpp"

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <linux/ppdev.h>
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

// Claims the port of an open device; false when the claim failed or did not
// come in time. A claim given up on is released, and the device closed, by
// the waiting thread whenever the port comes free.
bool claim(int fd) {
    struct Claim {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        bool claimed = false;
        bool abandoned = false;
    };
    auto state = std::make_shared<Claim>();
    std::thread([state, fd] {
        const bool claimed = ::ioctl(fd, PPCLAIM) == 0;
        std::lock_guard lock(state->mutex);
        state->finished = true;
        state->claimed = claimed;
        if (state->abandoned) {
            if (claimed) ::ioctl(fd, PPRELEASE);
            ::close(fd);
        }
        state->done.notify_all();
    }).detach();
    std::unique_lock lock(state->mutex);
    if (!state->done.wait_for(lock, kClaimTimeout, [&state] { return state->finished; })) {
        state->abandoned = true;
        return false;
    }
    if (!state->claimed) ::close(fd);
    return state->claimed;
}

} // namespace

PpdevPort::~PpdevPort() { close(); }

bool PpdevPort::open(const std::string& device) {
    if (ready()) return true;
    device_ = device;
    const int fd = ::open(device_.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    // Whatever fails from here on has closed the device.
    if (!claim(fd)) return false;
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
