/*
 * Drives the controller link. Menu commands open or close the serial port and change the menu
 * ticks, and each change reaches the host through changeMenu or setTick. A download goes through
 * TPrograma. It holds an ExchangeScope for the whole exchange, loads the compiled bytes, then
 * sends them either by cable or by radio. By cable, the attention gets an acknowledgement, each
 * byte gets one, and a closing attention follows. By radio, the bytes are paced by event-yield
 * rounds and nothing is read back. A byte the port refuses surfaces from send as PortWriteError,
 * and TPrograma catches it and closes the port through linkFailure.
 */
#include "link/device_link.hpp"

#include "common/conversions.hpp"
#include "compiler/program_file.hpp"
#include "link/exchange_scope.hpp"
#include "link/link_texts.hpp"

namespace devlink {

// The starting state is the Start event applied to a default CommMenuState; the host is not told
// here, so the owner must show menu() itself.
DeviceLink::DeviceLink(SerialPort& com, Clock& clock, common::EventYield& events, LinkHost& host, LinkTimings timings)
    : com_(com), clock_(clock), events_(events), host_(host), timings_(timings),
      menu_(afterEvent(CommMenuState{}, MenuEvent::Start)) {}

void DeviceLink::changeMenu(MenuEvent event) {
    menu_ = afterEvent(menu_, event);
    host_.menuChanged(menu_);
}

// The port number follows the COM1 tick: ticked gives 1, otherwise 2. A failed open shows a
// message box and leaves the menu in the OpeningFails row.
void DeviceLink::AbrirCanal_Click() {
    if (com_.isOpen()) return;
    const int portNumber = menu_.com1Ticked ? 1 : 2;
    if (!com_.open(portNumber)) {
        host_.showMessage(texts::kOpenError, texts::kMessageTitle);
        changeMenu(MenuEvent::OpeningFails);
        return;
    }
    changeMenu(MenuEvent::OpeningSucceeds);
    host_.setStatus(std::string(texts::kOpenedPrefix) + conv::str(portNumber) + texts::kOpenedSuffix);
}

void DeviceLink::FechaCanal_Click() {
    if (!com_.isOpen()) return;
    com_.close();
    changeMenu(MenuEvent::Closing);
    host_.setStatus(texts::kClosed);
}

// This bypasses afterEvent, so only the flag changes. There is no COM2 or RF flag: COM2_Click
// clears com1Ticked, and the other tick is read as its negation.
void DeviceLink::setTick(bool CommMenuState::* tick, bool ticked) {
    menu_.*tick = ticked;
    host_.menuChanged(menu_);
}

void DeviceLink::COM1_Click() { setTick(&CommMenuState::com1Ticked, true); }
void DeviceLink::COM2_Click() { setTick(&CommMenuState::com1Ticked, false); }
void DeviceLink::Cabo_Click() { setTick(&CommMenuState::caboTicked, true); }
void DeviceLink::RfCOM_Click() { setTick(&CommMenuState::caboTicked, false); }
void DeviceLink::GravarCompilar_Click() { setTick(&CommMenuState::gravarTicked, !menu_.gravarTicked); }

void DeviceLink::delay() { clock_.sleepFor(timings_.delay); }

// The wait is counted in event-yield rounds, not in time; a count of 0 or less makes it return at
// once. Window events run in each round, which is why exchange_running_ must block a second
// exchange.
void DeviceLink::delay_rf() {
    for (int left = rf_delay_count_; left > 0; --left) events_.yieldOnce();
}

void DeviceLink::send(std::uint8_t byte) {
    if (!com_.writeByte(byte)) throw PortWriteError("the serial port refused a byte");
}

void DeviceLink::attentionSequence(const std::function<void()>& afterEachByte) {
    for (int i = 0; i < kAttentionCount; ++i) {
        send(kAttention);
        afterEachByte();
    }
}

void DeviceLink::entra_pgm() { attentionSequence([this] { delay(); }); }
void DeviceLink::entra_pgm_rf() { attentionSequence([this] { delay_rf(); }); }
// Each of the eight bytes is followed by a full acknowledgement wait whose result is not used, so
// a silent controller holds this for up to eight ackTimeout periods.
void DeviceLink::sai_pgm() { attentionSequence([this] { recebe_ack(); }); }

// An acknowledgement counts only when it arrives alone between two reads;
// anything else read meanwhile is dropped.
int DeviceLink::recebe_ack() {
    // The deadline is fixed once, and every round sleeps before checking it. With the default 1 ms
    // delay and 5 s timeout that allows about 5000 polls, and each poll consumes everything read.
    const Duration deadline = clock_.now() + timings_.ackTimeout;
    for (;;) {
        delay();
        if (clock_.now() >= deadline) return 0;
        if (isAcknowledgementAlone(com_.readAll())) return 1;
    }
}

// Whatever was pending leaves the port here, so a stale byte cannot be taken for the next
// acknowledgement.
void DeviceLink::flushReceived() { rx_buffer = com_.readAll(); }

void DeviceLink::linkFailure(MenuEvent row) {
    com_.close();
    changeMenu(row);
    host_.setStatus(texts::kLinkError);
}

std::optional<std::vector<std::uint8_t>> DeviceLink::loadProgram(const std::string& sourceDir) {
    const std::string path = sourceDir + compiler::kProgramFileName;
    // The header and the largest program, no more: a longer file is refused
    // all the same, however many lines follow.
    const auto values = compiler::readProgramFile(path, static_cast<std::size_t>(compiler::kMaxProgramSize) + 1);
    if (!values) {
        host_.showMessage(texts::kUnreadableProgramPrefix + path + texts::kUnreadableProgramSuffix, texts::kMessageTitle);
        return std::nullopt;
    }
    if (const auto reason = compiler::incompleteProgramReason(*values)) {
        host_.showMessage(*reason, texts::kMessageTitle);
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(values->begin(), values->end());
}

void DeviceLink::TPrograma(const std::string& sourceDir) {
    if (!com_.isOpen() || exchange_running_) return;
    // The scope is built before the program loads, so the menu stays disabled through any message
    // box. Every return or exception that leaves this function restores the menu in its
    // destructor.
    ExchangeScope exchange(*this);
    const auto program = loadProgram(sourceDir);
    if (!program) return;
    try {
        if (menu_.caboTicked)
            cableTransfer(*program);
        else
            radioTransfer(*program);
    } catch (const PortWriteError&) {
        // A byte refused partway ends with the port closed and the menu in this row; the rest of
        // the program is not sent.
        linkFailure(MenuEvent::NoAnswerToProgramByte);
    }
}

// Radio pacing puts two waits before each byte and one after the last, with an attention sequence
// at both ends; the controller's replies are never read.
void DeviceLink::radioTransfer(const std::vector<std::uint8_t>& program) {
    entra_pgm_rf();
    host_.setStatus(texts::kProgramming);
    for (std::uint8_t byte : program) {
        delay_rf();
        delay_rf();
        send(byte);
    }
    delay_rf();
    entra_pgm_rf();
    changeMenu(MenuEvent::ExchangeEnds);
    host_.setStatus(texts::kProgrammed);
}

void DeviceLink::cableTransfer(const std::vector<std::uint8_t>& program) {
    // The flush must come before the attention, or a leftover 0x06 could pass as its
    // acknowledgement.
    flushReceived();
    entra_pgm();
    if (!recebe_ack()) {
        host_.showMessage(texts::kNotConnected, texts::kMessageTitle);
        linkFailure(MenuEvent::NoAnswerToAttention);
        return;
    }
    host_.setStatus(texts::kProgramming);
    for (std::uint8_t byte : program) {
        // Three gaps go before each byte, which is 3 ms with the default timings. A byte without
        // its acknowledgement closes the port and leaves the rest unsent.
        delay();
        delay();
        delay();
        send(byte);
        if (!recebe_ack()) {
            linkFailure(MenuEvent::NoAnswerToProgramByte);
            return;
        }
    }
    sai_pgm();
    changeMenu(MenuEvent::ExchangeEnds);
    host_.setStatus(texts::kProgrammed);
}

} // namespace devlink
