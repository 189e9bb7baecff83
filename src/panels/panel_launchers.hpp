#pragma once
// The nine live panels behind the main window's "Ver" menu. Each item shows
// its panel: the terminal and the display modal, the others modeless; a
// panel that is open already comes to the front instead of a second one.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "panels/panel_window.hpp"
#include "panels/protocol/parallel_panels.hpp"

namespace devlink {
class CommMenu;
}
namespace shell {
class MainWindow;
}

namespace panels {

class PpdevPort;
class QtPanelLink;

class PanelLaunchers : public QObject {
    Q_OBJECT
public:
    PanelLaunchers(shell::MainWindow& main, devlink::CommMenu& comm);
    ~PanelLaunchers() override;

    void Terminal_Click();
    void Display_Click();
    void Semaforo_Click();
    void cancela_Click();
    void ControlSaidas_Click();
    void Ploter_Click();
    void Pwm_Click();
    void Paralela_Click();
    void XInterface_Click();

    // The open panel of that window name, or null.
    PanelWindow* panel(const QString& objectName) const;

    // The port the I/O board panels use, asked at every opening; by default
    // the ppdev device of the port settings file (or PARPORT_DEVICE), opened
    // on first use and kept open.
    void setParallelPortProvider(std::function<ParallelPort&()> provider);

    QtPanelLink& link() { return *link_; }

private:
    template <typename Window>
    void showSerial(const QString& objectName, bool modal);
    void showParallel(const ParallelLayout& layout);
    bool raiseOpen(const QString& objectName);

    shell::MainWindow& main_;
    QtPanelLink* link_;  // owned by the Comunicação menu
    PanelContext context_;
    std::map<QString, QPointer<PanelWindow>> open_;
    std::unique_ptr<PpdevPort> ppdev_;
    std::function<ParallelPort&()> parallelPort_;
};

// Connects the "Ver" menu's panel items of the window; owned by the window.
PanelLaunchers* installPanelLaunchers(shell::MainWindow& main, devlink::CommMenu& comm);

} // namespace panels
