#pragma once
// The terminal frmTerminal: sends the one character of its box at each
// "Enviar" and shows everything sent and received. Texts are the line's
// Windows-1252 bytes; each box keeps its last 64 KiB.
#include <chrono>
#include <string>
#include <string_view>

#include "panels/protocol/panel_link.hpp"

namespace panels {

class Terminal {
public:
    static constexpr std::chrono::milliseconds kReceiveInterval{500};
    static constexpr std::size_t kMaxText = 64 * 1024;

    explicit Terminal(PanelLink& link) : link_(link) {}

    // The load step after the guard: the receive poll runs when the port
    // was found open.
    void load(bool portOpen) { receiving = portOpen; }
    // "Enviar": the box's text (one character or none) goes out and to txTx.
    void send(std::string_view character);
    // Timer1: whatever arrived is appended to rx. True when rx changed.
    bool receive();
    void clearTx() { tx.clear(); }
    void clearRx() { rx.clear(); }

    std::string tx;  // txtTx
    std::string rx;  // txtRx
    bool receiving = false;  // Timer1 runs

private:
    PanelLink& link_;
};

// Appends the text and drops the oldest bytes beyond `limit`.
void appendKeepingLast(std::string& text, std::string_view more, std::size_t limit);

} // namespace panels
