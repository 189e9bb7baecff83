#pragma once
// The real main window with its Comunicação menu and "Ver" menu panels; the
// port's far side is a simulated controller on a pseudo-terminal and the
// parallel port a simulated I/O board. Timers are not waited for: the tests
// run a panel's timer event themselves, and the panels' own timers are held
// from the moment a panel opens, so that no real tick takes or sends bytes
// while the event loop runs (a loaded machine lets any interval pass).
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "link/qt/comm_menu.hpp"
#include "link/simulated_controller.hpp"
#include "panels/panel_fakes.hpp"
#include "panels/panel_launchers.hpp"
#include "shell/communication_menu.hpp"
#include "shell/shell_fixture.hpp"

namespace testing_support {

class PanelsTest : public ShellTest {
protected:
    using Firmware = SimulatedController::Firmware;

    void SetUp() override {
        ShellTest::SetUp();
        ::setenv("COM1_DEVICE", controller.deviceName().c_str(), 1);
        comm = shell::installCommunicationMenu(*window);
        launchers = panels::installPanelLaunchers(*window, *comm);
        launchers->setParallelPortProvider([this]() -> panels::ParallelPort& { return board; });
    }
    void TearDown() override {
        ::unsetenv("COM1_DEVICE");
        ShellTest::TearDown();
    }

    void choose(const char* controlName) {
        QAction* item = window->menuAction(QString::fromUtf8(controlName));
        ASSERT_NE(item, nullptr) << controlName;
        item->trigger();
        holdPanelTimers();
        QApplication::processEvents();
    }
    // Every open panel's timers keep their interval and their running state,
    // which the tests check and the panels change, but their ticks reach no
    // panel: only the ticks a test runs by hand run.
    void holdPanelTimers() {
        for (QWidget* panel : window->findChildren<panels::PanelWindow*>())
            for (QTimer* timer : panel->findChildren<QTimer*>()) timer->blockSignals(true);
    }
    // The real ticks come through again, as where a test shows that a
    // closed panel's timers never tick.
    void releasePanelTimers(QWidget* panel) {
        for (QTimer* timer : panel->findChildren<QTimer*>()) timer->blockSignals(false);
    }
    void openPort(Firmware firmware) {
        controller.setBehaviour({.firmware = firmware});
        choose("AbrirCanal");
        ASSERT_TRUE(comm->com().isOpen());
    }

    // The open panel of that window name, as its class.
    template <typename Window>
    Window* panel(const char* objectName) {
        return qobject_cast<Window*>(launchers->panel(QString::fromLatin1(objectName)));
    }
    template <typename Control>
    static Control* control(QWidget* window, const char* objectName) {
        return window ? window->findChild<Control*>(QString::fromLatin1(objectName)) : nullptr;
    }

    // Waits (really: the bytes cross the pseudo-terminal) until the port
    // holds `count` bytes that the controller said.
    bool waiting(int count) {
        const auto until = std::chrono::steady_clock::now() + testing_support::SimulatedController::kBytesDeadline;
        while (std::chrono::steady_clock::now() < until) {
            if (comm->com().bytesWaiting() >= count) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // What the controller received, once `count` bytes are there.
    std::string receivedText(std::size_t count) {
        EXPECT_TRUE(controller.waitForReceived(count, testing_support::SimulatedController::kBytesDeadline));
        const auto bytes = controller.received();
        return std::string(bytes.begin(), bytes.end());
    }

    SimulatedController controller;
    SimulatedIoBoard board;
    devlink::CommMenu* comm = nullptr;
    panels::PanelLaunchers* launchers = nullptr;
};

} // namespace testing_support
