#pragma once
// The Comunicação menu of the main window and the device link behind it: the
// port `com`, the port and medium choices, opening and closing, the
// automatic download after a compile and "Transmite Programa". It installs
// itself into a menu bar and reports to the window through two sinks.
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "link/device_link.hpp"

class QAction;
class QMenuBar;
class QWidget;

namespace devlink {

class RadioLinkWindow;

class CommMenu : public QObject {
    Q_OBJECT
public:
    // window: the main window, parent of the message boxes.
    explicit CommMenu(QWidget* window);
    ~CommMenu() override;

    // Adds "Comunicação" to the menu bar, before `before` or at the end.
    QMenu* install(QMenuBar* menuBar, QAction* before = nullptr);
    QMenu* menu() const { return menu_; }

    // An item by its control name: "Porta", "COM1", "COM2", "Meio", "Cabo",
    // "RfCOM", "AbrirCanal", "FechaCanal", "AjustaHora", "ApagaPrograma",
    // "GravarCompilar", "TxPGM". Null for any other name.
    QAction* item(const QString& controlName) const;

    // Status panel 1, and the message boxes (information icon) — by default
    // a modal QMessageBox over the window.
    void setStatusSink(std::function<void(const QString&)> sink);
    void setMessageSink(std::function<void(const QString& text, const QString& title)> sink);

    // The compiler's source_dir, read at every download ("Main.hex" is taken
    // from there; an empty folder means the current one).
    void setSourceDirProvider(std::function<std::string()> provider);

    // The radio pacing count measured by the splash (rf_delay_count), read
    // at every download.
    void setRfDelayCountProvider(std::function<int()> provider);

    // After an opening that failed, the settings window (when there is one)
    // is hidden.
    void setSettingsWindowHider(std::function<void()> hider);

    void setTimings(LinkTimings timings);

    // The computer's local clock as "Ajustar Data e  Hora" reads it; by
    // default the system's clock.
    void setLocalClockProvider(std::function<ClockTexts()> provider);

    // The port `com`, shared with the live panels; they must not use it while
    // portClosed() (the "Abrir Canal" item is enabled exactly then).
    SerialPort& com();
    bool portClosed() const;
    DeviceLink& link() { return *link_; }

    // The radio link's status window, a hidden child of the main window that
    // nothing shows.
    RadioLinkWindow* radioLinkWindow() const { return radioLinkWindow_; }

    // For the compiler host: "Gravar após compilação" ticked, and the download.
    bool downloadAfterCompile() const;
    void downloadProgram();

public slots:
    void AbrirCanal_Click();  // also the toolbar key "AbrirCanal"
    void FechaCanal_Click();
    void TxPGM_Click();
    void ApagaPrograma_Click();
    void AjustaHora_Click();  // also the toolbar key "EnviarDataHora"

signals:
    // After every change of the menu state (the port opened or closed, ...).
    void linkStateChanged();

private:
    class Window;
    class Yield;

    void buildMenu();
    void showState(const CommMenuState& state);

    QWidget* window_;
    QPointer<QMenu> menu_;  // owned by the menu bar once installed
    RadioLinkWindow* radioLinkWindow_;  // owned by the window
    std::function<void(const QString&)> statusSink_;
    std::function<void(const QString&, const QString&)> messageSink_;
    std::function<std::string()> sourceDir_;
    std::function<int()> rfDelayCount_;
    std::function<void()> hideSettingsWindow_;
    std::function<ClockTexts()> localClock_;
    std::unique_ptr<SerialPort> com_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<common::EventYield> yield_;
    std::unique_ptr<LinkHost> host_;
    std::unique_ptr<DeviceLink> link_;
};

} // namespace devlink
