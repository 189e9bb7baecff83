#pragma once
// The serial panels' port as a fake (the link's FakePort: bytes written are
// recorded, bytes replied are waiting at once) and an I/O board on a
// simulated parallel port.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "link/fake_link.hpp"
#include "panels/protocol/panel_link.hpp"
#include "panels/protocol/parallel_port.hpp"

namespace testing_support {

class FakePanelLink : public panels::PanelLink {
public:
    FakePanelLink() { port.open(1); }
    devlink::SerialPort& com() override { return port; }
    bool abrirCanalEnabled() const override { return !port.isOpen(); }
    bool exchangeRunning() const override { return exchange; }

    // What the panels sent, as text.
    std::string sent() const { return std::string(port.written.begin(), port.written.end()); }
    // The controller puts bytes on the line; they wait until read.
    void arrive(const std::string& bytes) { port.reply(bytes); }

    LinkTrace trace;
    FakeClock clock{trace};
    FakePort port{trace, clock};
    bool exchange = false;
};

// The I/O board: remembers every byte written to the data register and
// answers status reads with `status`.
class SimulatedIoBoard : public panels::ParallelPort {
public:
    bool ready() const override { return opened; }
    std::string deviceName() const override { return "/dev/parport-sim"; }
    bool writeData(std::uint8_t value) override {
        if (!opened || failWrites) return false;
        writes.push_back(value);
        return true;
    }
    std::optional<std::uint8_t> readStatus() override {
        if (!opened || failReads) return std::nullopt;
        ++statusReads;
        return status;
    }

    bool opened = true;
    bool failWrites = false;
    bool failReads = false;
    std::uint8_t status = 0x00;
    int statusReads = 0;
    std::vector<std::uint8_t> writes;
};

} // namespace testing_support
