#pragma once
// The device link: opens and closes the port `com`, keeps the Comunicação
// menu's state, and downloads the compiled program by cable (every byte
// acknowledged) or by radio (paced, nothing acknowledged). Everything runs on
// the caller's thread; only the radio waits let window events run.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "link/clock_texts.hpp"
#include "link/comm_menu_state.hpp"
#include "link/link_services.hpp"
#include "link/protocol.hpp"
#include "link/serial_port.hpp"

namespace devlink {

// Raised by a primitive when the port refuses a byte.
struct PortWriteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class DeviceLink {
public:
    DeviceLink(SerialPort& com, Clock& clock, common::EventYield& events, LinkHost& host, LinkTimings timings = {});

    SerialPort& com() { return com_; }
    const CommMenuState& menu() const { return menu_; }
    void setTimings(LinkTimings timings) { timings_ = timings; }

    // Event-yield rounds of one radio wait, measured at start-up.
    void setRfDelayCount(int count) { rf_delay_count_ = count; }
    int rfDelayCount() const { return rf_delay_count_; }

    // True while a download (or another exchange) is running; a radio
    // download lets window events run, and none of them may start another.
    bool exchangeRunning() const { return exchange_running_; }

    // The Comunicação menu's commands.
    void AbrirCanal_Click();
    void FechaCanal_Click();
    void COM1_Click();
    void COM2_Click();
    void Cabo_Click();
    void RfCOM_Click();
    void GravarCompilar_Click();
    void TxPGM_Click(const std::string& sourceDir) { TPrograma(sourceDir); }

    // What the compiler asks after a successful compile.
    bool downloadAfterCompile() const { return menu_.gravarTicked; }

    // Downloads sourceDir + "Main.hex" by the ticked medium. Does nothing
    // while the port is closed or another exchange runs.
    void TPrograma(const std::string& sourceDir);

    // "Apagar Programa": erases the controller's program memory.
    // "Ajustar Data e  Hora": sets the controller's clock from the texts.
    // Both do nothing while the port is closed or another exchange runs.
    void ApagaPrograma_Click();
    void AjustaHora_Click(const ClockTexts& now);

    // Protocol primitives, shared by every exchange with the controller.
    void delay();
    void delay_rf();
    void entra_pgm();
    void entra_pgm_rf();
    void sai_pgm();
    int recebe_ack();            // 1 acknowledged, 0 not
    void flushReceived();        // what was waiting goes to rx_buffer
    void send(std::uint8_t byte);  // throws PortWriteError

    // Closes the port after the controller stopped answering: the menus take
    // the event's row and status panel 1 says the port is closed.
    void linkFailure(MenuEvent row);
    void changeMenu(MenuEvent event);

    std::string rx_buffer;

private:
    class ExchangeScope;

    // The eight attention bytes, each followed by the form's own wait.
    void attentionSequence(const std::function<void()>& afterEachByte);
    // Sets one tick of the menu state and shows the menu again.
    void setTick(bool CommMenuState::* tick, bool ticked);

    // The bytes of the compiled program, or nothing after telling the user
    // why there is no complete program to send.
    std::optional<std::vector<std::uint8_t>> loadProgram(const std::string& sourceDir);
    void radioTransfer(const std::vector<std::uint8_t>& program);
    // What the erase attention gets back within the acknowledgement time;
    // empty when the controller stays silent.
    std::string pollEraseReply();
    void eraseOrClockFailure();
    void cableTransfer(const std::vector<std::uint8_t>& program);

    SerialPort& com_;
    Clock& clock_;
    common::EventYield& events_;
    LinkHost& host_;
    LinkTimings timings_;
    CommMenuState menu_;
    int rf_delay_count_ = 0;
    bool exchange_running_ = false;
};

} // namespace devlink
