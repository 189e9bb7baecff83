/*
 * Wraps QSerialPort in blocking calls for the device link. open maps a port number to a device
 * through deviceForPort_, configures the port for 9600 baud, 8 data bits, no parity, one stop bit
 * and no flow control, and raises DTR and RTS. writeByte blocks until the byte has left the
 * buffer. readAll and bytesWaiting first pull in what the device holds with a zero-time wait.
 */
#include "link/qt/qt_serial_port.hpp"

#include <QDir>
#include <QStandardPaths>

#include "link/port_devices.hpp"

namespace devlink {

namespace {

constexpr int kReceiveBufferSize = 1024;
constexpr int kWriteTimeoutMs = 1000;

} // namespace

std::string portDevicesSettingsPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // With no writable config folder the path is empty, and loadPortDevices then skips creating
    // the file.
    if (folder.isEmpty()) return {};
    return QDir(folder).filePath(QString::fromUtf8(kPortDevicesFileName)).toStdString();
}

QtSerialPort::QtSerialPort(std::function<std::string(int)> deviceForPort) : deviceForPort_(std::move(deviceForPort)) {
    if (!deviceForPort_)
        deviceForPort_ = [](int portNumber) { return loadPortDevices(portDevicesSettingsPath()).forPort(portNumber); };
}

bool QtSerialPort::open(int portNumber) {
    // Closing first lets a second open switch to another port number.
    close();
    device_ = deviceForPort_(portNumber);
    port_.setPortName(QString::fromStdString(device_));
    port_.setReadBufferSize(kReceiveBufferSize);
    if (!port_.open(QIODevice::ReadWrite)) return false;
    // The && chain stops at the first setter that fails, and the port is closed again.
    const bool configured = port_.setBaudRate(QSerialPort::Baud9600) && port_.setDataBits(QSerialPort::Data8) &&
                            port_.setParity(QSerialPort::NoParity) && port_.setStopBits(QSerialPort::OneStop) &&
                            port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!configured) {
        port_.close();
        return false;
    }
    // Devices without modem lines (pseudo-terminals, some adapters) refuse
    // DTR and RTS; the controller does not need them to talk.
    port_.setDataTerminalReady(true);
    port_.setRequestToSend(true);
    // Clears any error left by a refused DTR or RTS request.
    port_.clearError();
    return true;
}

void QtSerialPort::close() {
    if (port_.isOpen()) port_.close();
}

bool QtSerialPort::isOpen() const { return port_.isOpen(); }

bool QtSerialPort::writeByte(std::uint8_t byte) {
    if (!port_.isOpen()) return false;
    const char c = static_cast<char>(byte);
    if (port_.write(&c, 1) != 1) return false;
    // Each wait lasts up to one second. A timeout returns false, which DeviceLink::send turns into
    // PortWriteError.
    while (port_.bytesToWrite() > 0)
        if (!port_.waitForBytesWritten(kWriteTimeoutMs)) return false;
    return true;
}

void QtSerialPort::takeReceived() {
    // A zero wait moves what the device holds into the port's buffer.
    if (port_.isOpen()) port_.waitForReadyRead(0);
}

std::string QtSerialPort::readAll() {
    takeReceived();
    const QByteArray data = port_.readAll();
    // The copy is sized from the data, so zero bytes in the reply are kept.
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

int QtSerialPort::bytesWaiting() {
    takeReceived();
    return static_cast<int>(port_.bytesAvailable());
}

} // namespace devlink
