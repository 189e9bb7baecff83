#pragma once
// The serial port `com` as the link and the live panels see it. Reception is
// polled only: a read takes everything received since the last read.
#include <cstdint>
#include <string>

namespace devlink {

class SerialPort {
public:
    virtual ~SerialPort() = default;

    // Opens port 1 or 2 at 9600 baud, 8 data bits, no parity, 1 stop bit,
    // no handshake, with DTR and RTS switched on. False when the port does
    // not exist, is in use or cannot be configured; the port is then closed.
    virtual bool open(int portNumber) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Sends one byte. False when the port is closed or the byte could not be
    // handed to the device.
    virtual bool writeByte(std::uint8_t byte) = 0;

    // Everything received since the last read (empty when nothing arrived).
    virtual std::string readAll() = 0;

    // How many received bytes are waiting to be read.
    virtual int bytesWaiting() = 0;
};

} // namespace devlink
