// The two exchanges that act on a connected controller without a program:
// erasing its program memory and setting its clock. Both always use the
// cable form of the exchange, whatever medium is ticked.
#include "link/device_link.hpp"
#include "link/exchange_scope.hpp"
#include "link/link_texts.hpp"

namespace devlink {

// The controller answers the erase attention once; the first non-empty read
// is its answer. Reads follow each other with only the short gap between
// them, until the acknowledgement time is spent.
std::string DeviceLink::pollEraseReply() {
    const Duration deadline = clock_.now() + timings_.ackTimeout;
    for (;;) {
        rx_buffer = com_.readAll();
        if (!rx_buffer.empty()) return rx_buffer;
        if (clock_.now() >= deadline) return {};
        delay();
    }
}

void DeviceLink::eraseOrClockFailure() {
    host_.showMessage(texts::kNotConnected, texts::kMessageTitle);
    linkFailure(MenuEvent::NoAnswerDuringEraseOrClock);
}

void DeviceLink::ApagaPrograma_Click() {
    if (!com_.isOpen() || exchange_running_) return;
    ExchangeScope exchange(*this);
    try {
        flushReceived();
        entra_pgm();
        delay();
        // Anything but the acknowledgement alone (silence, noise, two
        // acknowledgements) leaves the memory as it was: the erase byte is
        // never sent then, and the user must not be told it was erased.
        if (!isAcknowledgementAlone(pollEraseReply())) {
            eraseOrClockFailure();
            return;
        }
        send(kEraseCommand);
        delay();
        delay();
        entra_pgm();
    } catch (const PortWriteError&) {
        eraseOrClockFailure();
        return;
    }
    host_.setStatus(texts::kErased);
    changeMenu(MenuEvent::ExchangeEnds);
}

void DeviceLink::AjustaHora_Click(const ClockTexts& now) {
    if (!com_.isOpen() || exchange_running_) return;
    ExchangeScope exchange(*this);
    try {
        // What waits in the receive buffer is not dropped first: a stray
        // byte read together with the acknowledgement spoils it.
        send(kClockSetCommand);
        if (!recebe_ack()) {
            eraseOrClockFailure();
            return;
        }
        const auto values = clockValues(now);
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) delay();
            send(values[i]);
        }
        if (!recebe_ack()) {
            eraseOrClockFailure();
            return;
        }
    } catch (const PortWriteError&) {
        eraseOrClockFailure();
        return;
    }
    host_.setStatus(texts::kClockSet);
    changeMenu(MenuEvent::ExchangeEnds);
}

} // namespace devlink
