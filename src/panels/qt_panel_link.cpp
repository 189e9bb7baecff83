/*
 * Adapts the communication menu and its device link to PanelLink. It turns a link-state change
 * that leaves the port closed, or the main window quitting, into portClosed.
 */
#include "panels/qt_panel_link.hpp"

#include "link/qt/comm_menu.hpp"
#include "shell/main_window.hpp"

namespace panels {

QtPanelLink::QtPanelLink(devlink::CommMenu& comm, shell::MainWindow& main)
    : QObject(&comm), comm_(comm), link_(comm.link()) {
    // Fires only when the change left the port closed; an opening passes silently.
    connect(&comm, &devlink::CommMenu::linkStateChanged, this, [this] {
        if (!comm_.com().isOpen()) emit portClosed();
    });
    connect(&main, &shell::MainWindow::quitting, this, &QtPanelLink::portClosed);
}

devlink::SerialPort& QtPanelLink::com() { return comm_.com(); }

bool QtPanelLink::abrirCanalEnabled() const { return comm_.portClosed(); }

bool QtPanelLink::exchangeRunning() const { return link_.exchangeRunning(); }

void QtPanelLink::delay() { link_.delay(); }

} // namespace panels
