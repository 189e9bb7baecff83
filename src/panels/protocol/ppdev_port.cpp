#include "panels/protocol/ppdev_port.hpp"

#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace panels {

PpdevPort::~PpdevPort() { close(); }

bool PpdevPort::open(const std::string& device) {
    if (ready()) return true;
    device_ = device;
    const int fd = ::open(device_.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    if (::ioctl(fd, PPCLAIM) != 0) {
        ::close(fd);
        return false;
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
