#pragma once
// What the serial panels see of the main window's port `com`: the port, the
// sign that two panels read at their load ("Abrir Canal" enabled exactly
// while the port is closed), and whether a download holds the line.
#include <string>
#include <string_view>

#include "link/serial_port.hpp"

namespace panels {

class PanelLink {
public:
    virtual ~PanelLink() = default;
    virtual devlink::SerialPort& com() = 0;
    virtual bool abrirCanalEnabled() const = 0;
    // A download, erase or clock set is running; a radio download lets the
    // window's timers run meanwhile, and their bytes would land in the middle
    // of the program.
    virtual bool exchangeRunning() const = 0;

    // A panel may send or read now.
    bool mayUse() { return com().isOpen() && !exchangeRunning(); }

    // Sends every byte of the text in order; nothing while the port may not
    // be used.
    void send(std::string_view bytes) {
        if (!mayUse()) return;
        for (char c : bytes)
            if (!com().writeByte(static_cast<unsigned char>(c))) return;
    }
    // Everything waiting, and the receive buffer emptied; nothing while the
    // port may not be used.
    std::string receiveAll() { return mayUse() ? com().readAll() : std::string(); }
    int bytesWaiting() { return mayUse() ? com().bytesWaiting() : 0; }
};

} // namespace panels
