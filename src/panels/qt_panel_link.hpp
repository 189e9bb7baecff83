#pragma once
// The serial panels' view of the Comunicação menu's port `com`, and the
// signal that tells every open serial panel that the port has closed.
#include <QObject>

#include "panels/protocol/panel_link.hpp"

namespace devlink {
class CommMenu;
class DeviceLink;
}  // namespace devlink

namespace shell {
class MainWindow;
}

namespace panels {

class QtPanelLink : public QObject, public PanelLink {
    Q_OBJECT
public:
    QtPanelLink(devlink::CommMenu& comm, shell::MainWindow& main);

    devlink::SerialPort& com() override;
    bool abrirCanalEnabled() const override;
    bool exchangeRunning() const override;
    // The device link's short busy wait.
    void delay();

signals:
    // "Fechar Canal", a failed download or erase, the program's end.
    void portClosed();

private:
    devlink::CommMenu& comm_;
    devlink::DeviceLink& link_;
};

} // namespace panels
