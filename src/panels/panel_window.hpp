#pragma once
// The frame of the panels: a tool window with named timers that stop when it
// closes; for the serial panels also the port guard of the load and
// activation steps, and the closing when the port closes under them.
#include <QString>
#include <chrono>
#include <functional>

#include "panels/protocol/port_guard.hpp"
#include "shell/tool_window.hpp"

class QPushButton;
class QTimer;

namespace panels {

class QtPanelLink;

// What the panels use of the main window.
struct PanelContext {
    QtPanelLink& link;
    // A plain message box: the text, OK, no icon, the application's title.
    std::function<void(const QString&)> message;
};

class PanelWindow : public shell::ToolWindow {
    Q_OBJECT
public:
    PanelWindow(const QString& objectName, const QString& caption, QWidget* parent = nullptr);

    // Stops every timer and closes the window, which is then destroyed.
    void closePanel();
    bool closing() const { return closing_; }

    // Runs one of the procedures that the panel carries but none of its
    // controls runs, by name, and shows what it changed; false when the
    // panel has none of that name.
    virtual bool runUnbound(const QString& /*name*/) { return false; }

protected:
    // A button of the window that carries its control's name.
    QPushButton* namedButton(const QString& caption, const QString& objectName);
    // A stopped timer of that name that runs `tick` at every interval.
    QTimer* addTimer(const QString& name, std::chrono::milliseconds interval, std::function<void()> tick);
    // Starts or stops the timer as the panel's state says.
    static void runTimer(QTimer* timer, bool running);
    // However the panel closes ("Fechar", the close box, the port's guard),
    // its timers stop at once rather than when the window is destroyed.
    void closeEvent(QCloseEvent* event) override;

private:
    void stopTimers();

    bool closing_ = false;
};

class SerialPanelWindow : public PanelWindow {
    Q_OBJECT
public:
    SerialPanelWindow(SerialPanel kind, const QString& objectName, const QString& caption, PanelContext& context,
                      QWidget* parent = nullptr);

    // The load step: the guard's message, then the panel's own start when
    // the port was found open.
    void Form_Load();
    // The activation step: with the port closed the panel closes, after a
    // message for some panels.
    void Form_Activate();

protected:
    // What a load step that found the port open starts.
    virtual void begin() {}
    // The guard turns "Enviar" off.
    virtual void disableEnviar() {}

    bool event(QEvent* event) override;

    PanelContext& context_;

private:
    SerialPanel kind_;
};

} // namespace panels
