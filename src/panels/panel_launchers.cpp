/*
 * Connects the main window's panel menu items to handlers that keep at most one open panel per
 * window name. Each opening first tries to raise an open panel that is not closing. Otherwise it
 * creates the window, records it in open_ under its name, runs Form_Load, then shows it modal over
 * the main window or as an MDI tool window. Serial panels share one PanelContext built on the
 * panel link and the main window's message area. Parallel panels get their port from a provider
 * asked at each opening.
 */
#include "panels/panel_launchers.hpp"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <array>

#include "link/port_devices.hpp"
#include "link/qt/comm_menu.hpp"
#include "link/qt/qt_serial_port.hpp"
#include "panels/demonstration_windows.hpp"
#include "panels/output_windows.hpp"
#include "panels/parallel_windows.hpp"
#include "panels/protocol/ppdev_port.hpp"
#include "panels/qt_panel_link.hpp"
#include "panels/terminal_plotter_windows.hpp"
#include "shell/main_window.hpp"
#include "shell/tool_windows.hpp"

namespace panels {

namespace {

// Pairs a menu item's name with the member function that opens its panel.
struct Launcher {
    const char* menuItem;
    void (PanelLaunchers::*handler)();
};

// A name the main window has no action for is skipped, so that entry simply stays unconnected.
constexpr std::array kLaunchers{
    Launcher{"Terminal", &PanelLaunchers::Terminal_Click},
    Launcher{"Display", &PanelLaunchers::Display_Click},
    Launcher{"Semaforo", &PanelLaunchers::Semaforo_Click},
    Launcher{"cancela", &PanelLaunchers::cancela_Click},
    Launcher{"ControlSaidas", &PanelLaunchers::ControlSaidas_Click},
    Launcher{"Ploter", &PanelLaunchers::Ploter_Click},
    Launcher{"Pwm", &PanelLaunchers::Pwm_Click},
    Launcher{"Paralela", &PanelLaunchers::Paralela_Click},
    Launcher{"XInterface", &PanelLaunchers::XInterface_Click},
};

} // namespace

PanelLaunchers::PanelLaunchers(shell::MainWindow& main, devlink::CommMenu& comm)
    : QObject(&main), main_(main), link_(new QtPanelLink(comm, main)),
      context_{*link_, [&main](const QString& text) { main.messages().show(text); }} {
    // The default provider creates the ppdev port on first use. It retries opening, with the
    // device from the settings file, on every request while the port is not ready.
    parallelPort_ = [this]() -> ParallelPort& {
        if (!ppdev_) ppdev_ = std::make_unique<PpdevPort>();
        if (!ppdev_->ready()) ppdev_->open(devlink::loadPortDevices(devlink::portDevicesSettingsPath()).parallel);
        return *ppdev_;
    };
    // The handler is copied into each lambda, so every action calls its own entry.
    for (const Launcher& launcher : kLaunchers)
        if (QAction* item = main.menuAction(QString::fromLatin1(launcher.menuItem)))
            connect(item, &QAction::triggered, this, [this, handler = launcher.handler] { (this->*handler)(); });
}

// The panels go before the port they use.
PanelLaunchers::~PanelLaunchers() {
    // QPointer gives null for a panel that is already destroyed, and deleting null does nothing,
    // so only live panels are deleted.
    for (auto& [name, window] : open_) delete window.data();
}

void PanelLaunchers::setParallelPortProvider(std::function<ParallelPort&()> provider) {
    parallelPort_ = std::move(provider);
}

// Null when the name was never opened, the window is gone, or it is closing, so a closing panel is
// replaced instead of raised.
PanelWindow* PanelLaunchers::panel(const QString& objectName) const {
    const auto found = open_.find(objectName);
    if (found == open_.end() || !found->second || found->second->closing()) return nullptr;
    return found->second.data();
}

// A panel inside the MDI area is raised through the tool-window helper that manages its frame; a
// free window is shown, raised and activated directly.
bool PanelLaunchers::raiseOpen(const QString& objectName) {
    PanelWindow* window = panel(objectName);
    if (!window) return false;
    if (qobject_cast<QMdiSubWindow*>(window->parentWidget())) return shell::raiseToolWindow(main_, objectName);
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

template <typename Window>
void PanelLaunchers::showSerial(const QString& objectName, bool modal) {
    if (raiseOpen(objectName)) return;
    auto* window = new Window(context_);
    // The panel is recorded before Form_Load. If the load guard closes it, panel() already reports
    // it as closing.
    open_[objectName] = window;
    // Load runs before showing, so a closed port can disable or close the panel before it appears.
    window->Form_Load();
    if (modal) {
        // Over the main window, which it blocks until it closes.
        window->setParent(&main_, Qt::Dialog);
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
    } else {
        QMdiSubWindow* frame = shell::presentToolWindow(main_, window);
        // Inside the MDI area the panel becomes the active window with its frame.
        connect(main_.mdiArea(), &QMdiArea::subWindowActivated, window, [window, frame](QMdiSubWindow* active) {
            // Only activation of this panel's own frame counts; activating other subwindows is
            // ignored.
            if (active == frame) window->Form_Activate();
        });
    }
    // Runs once after showing in both modes; Form_Activate returns at once if the panel is already
    // closing.
    window->Form_Activate();
}

void PanelLaunchers::showParallel(const ParallelLayout& layout) {
    const QString objectName = QString::fromLatin1(layout.windowName);
    if (raiseOpen(objectName)) return;
    // The provider is asked on each opening, so a provider set later applies to panels opened
    // afterwards.
    auto* window = new ParallelPanelWindow(layout, parallelPort_(), context_.message);
    open_[objectName] = window;
    window->Form_Load();
    shell::presentToolWindow(main_, window);
}

// Only the terminal and display open modal; the rest open inside the MDI area.
void PanelLaunchers::Terminal_Click() { showSerial<TerminalWindow>(QStringLiteral("frmTerminal"), true); }
void PanelLaunchers::Display_Click() { showSerial<DisplayWindow>(QStringLiteral("frmDisplay"), true); }
void PanelLaunchers::Semaforo_Click() { showSerial<TrafficLightWindow>(QStringLiteral("frmSema"), false); }
void PanelLaunchers::cancela_Click() { showSerial<LevelCrossingWindow>(QStringLiteral("frmCancela"), false); }
void PanelLaunchers::ControlSaidas_Click() { showSerial<OutputControlWindow>(QStringLiteral("frmInOut"), false); }
void PanelLaunchers::Ploter_Click() { showSerial<PlotterWindow>(QStringLiteral("frmOsciloscopio"), false); }
void PanelLaunchers::Pwm_Click() { showSerial<PwmControlWindow>(QStringLiteral("frmConPWM"), false); }
void PanelLaunchers::Paralela_Click() { showParallel(paralelaLayout()); }
void PanelLaunchers::XInterface_Click() { showParallel(xInterfaceLayout()); }

// The launchers take the main window as QObject parent, which frees them with it.
PanelLaunchers* installPanelLaunchers(shell::MainWindow& main, devlink::CommMenu& comm) {
    return new PanelLaunchers(main, comm);
}

} // namespace panels
