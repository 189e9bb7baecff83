/*
 * Gives each serial panel its port checks from one constant table. loadGuard runs when the window
 * is created: it decides whether the port counts as closed, and what to say and grey out if so.
 * activationGuard runs at each activation and decides whether the panel must close and with which
 * message. Both look the row up with rowOf and read the port state from the PanelLink on every
 * call, so they keep no state of their own.
 */
#include "panels/protocol/port_guard.hpp"

#include <array>

#include "panels/protocol/panel_texts.hpp"

namespace panels {

namespace {

enum class LoadCheck { Nothing, PortOpen, AbrirCanalEnabled };

struct GuardRow {
    SerialPanel panel;
    LoadCheck load;
    const char* loadMessage;
    bool loadDisablesEnviar;
    const char* activationMessage;  // null: the panel closes without a word
};

// One row per panel; rowOf hands a panel that is not listed here the first row, the InOut one.
constexpr std::array kGuards{
    GuardRow{SerialPanel::InOut, LoadCheck::PortOpen, texts::kOpenThePort, false, nullptr},
    GuardRow{SerialPanel::Cancela, LoadCheck::PortOpen, texts::kOpenThePort, false, nullptr},
    GuardRow{SerialPanel::Sema, LoadCheck::PortOpen, texts::kOpenThePort, false, nullptr},
    GuardRow{SerialPanel::Display, LoadCheck::AbrirCanalEnabled, texts::kPortMustBeOpen, true, nullptr},
    GuardRow{SerialPanel::Terminal, LoadCheck::AbrirCanalEnabled, texts::kPortMustBeOpen, true, nullptr},
    GuardRow{SerialPanel::ConPwm, LoadCheck::Nothing, nullptr, false, texts::kOpenThePortForModule},
    GuardRow{SerialPanel::Osciloscopio, LoadCheck::Nothing, nullptr, false, texts::kOpenThePortForModule},
};

const GuardRow& rowOf(SerialPanel panel) {
    for (const GuardRow& row : kGuards)
        if (row.panel == panel) return row;
    return kGuards.front();
}

} // namespace

LoadGuard loadGuard(SerialPanel panel, PanelLink& link) {
    const GuardRow& row = rowOf(panel);
    LoadGuard guard;
    // Display and Terminal count the port as closed while the Abrir Canal command is enabled;
    // every other row, Nothing included, asks the port itself.
    const bool closed = row.load == LoadCheck::AbrirCanalEnabled ? link.abrirCanalEnabled() : !link.com().isOpen();
    guard.portOpen = !closed;
    // Nothing rows still report portOpen but never get a message or a greyed Enviar.
    if (closed && row.load != LoadCheck::Nothing) {
        guard.message = row.loadMessage;
        guard.disableEnviar = row.loadDisablesEnviar;
    }
    return guard;
}

ActivationGuard activationGuard(SerialPanel panel, PanelLink& link) {
    ActivationGuard guard;
    if (link.com().isOpen()) return guard;
    const GuardRow& row = rowOf(panel);
    // A null message closes the panel silently.
    if (row.activationMessage) guard.message = row.activationMessage;
    guard.close = true;
    return guard;
}

} // namespace panels
