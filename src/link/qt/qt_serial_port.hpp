#pragma once
// The port `com` on QSerialPort. The link polls it from the user-interface
// thread without running the event loop, so every read first takes what the
// device has received and every write waits until the byte has left.
#include <QSerialPort>
#include <functional>
#include <string>

#include "link/serial_port.hpp"

namespace devlink {

class QtSerialPort : public SerialPort {
public:
    // deviceForPort names the device of port 1 or 2; by default the settings
    // file in the user's configuration folder and COM1_DEVICE/COM2_DEVICE.
    explicit QtSerialPort(std::function<std::string(int)> deviceForPort = {});

    bool open(int portNumber) override;
    void close() override;
    bool isOpen() const override;
    bool writeByte(std::uint8_t byte) override;
    std::string readAll() override;
    int bytesWaiting() override;

    // The device opened last, for messages and tests.
    std::string deviceName() const { return device_; }

private:
    void takeReceived();

    std::function<std::string(int)> deviceForPort_;
    std::string device_;
    QSerialPort port_;
};

// Where the port-device settings file lives: beside the user's other settings.
std::string portDevicesSettingsPath();

} // namespace devlink
