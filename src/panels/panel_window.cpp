/*
 * Gives every panel a shared lifecycle: a closing flag, set once the timers stop, makes later
 * ticks do nothing. The serial variant checks the panel link on load and on each activation.
 * Form_Load runs loadGuard and calls begin only when the guard reports the port open.
 * Form_Activate runs activationGuard and closes the panel when told to. Each serial panel also
 * closes itself when the link reports its port closed.
 */
#include "panels/panel_window.hpp"

#include <QCloseEvent>
#include <QEvent>
#include <QPushButton>
#include <QTimer>

#include "panels/qt_panel_link.hpp"

namespace panels {

PanelWindow::PanelWindow(const QString& objectName, const QString& caption, QWidget* parent)
    : shell::ToolWindow(objectName, caption, parent) {}

void PanelWindow::closePanel() {
    // A second call, for example after the port closes and activation also asks to close, does
    // nothing.
    if (closing_) return;
    stopTimers();
    closeWindow();
}

// A close from the window frame stops the timers too, before the base class handles the event.
void PanelWindow::closeEvent(QCloseEvent* event) {
    stopTimers();
    shell::ToolWindow::closeEvent(event);
}

// The flag is set first, then every QTimer among the descendants is stopped, not only those made
// by addTimer.
void PanelWindow::stopTimers() {
    closing_ = true;
    for (QTimer* timer : findChildren<QTimer*>()) timer->stop();
}

QPushButton* PanelWindow::namedButton(const QString& caption, const QString& objectName) {
    auto* made = new QPushButton(caption, this);
    made->setObjectName(objectName);
    return made;
}

QTimer* PanelWindow::addTimer(const QString& name, std::chrono::milliseconds interval, std::function<void()> tick) {
    auto* timer = new QTimer(this);
    timer->setObjectName(name);
    timer->setInterval(interval);
    connect(timer, &QTimer::timeout, this, [this, tick = std::move(tick)] {
        // A timeout already queued when the panel starts closing runs nothing.
        if (!closing_) tick();
    });
    return timer;
}

// An active timer is left running, so repeated requests do not restart its interval.
void PanelWindow::runTimer(QTimer* timer, bool running) {
    if (running && !timer->isActive())
        timer->start();
    else if (!running)
        timer->stop();
}

SerialPanelWindow::SerialPanelWindow(SerialPanel kind, const QString& objectName, const QString& caption,
                                     PanelContext& context, QWidget* parent)
    : PanelWindow(objectName, caption, parent), context_(context), kind_(kind) {
    // A panel never sends or reads on a closed port: it goes when the port does.
    connect(&context_.link, &QtPanelLink::portClosed, this, &PanelWindow::closePanel);
}

void SerialPanelWindow::Form_Load() {
    const LoadGuard guard = loadGuard(kind_, context_.link);
    if (!guard.message.empty()) context_.message(QString::fromStdString(guard.message));
    if (guard.disableEnviar) disableEnviar();
    if (guard.portOpen) begin();
}

void SerialPanelWindow::Form_Activate() {
    // Activations after closing starts are ignored, so the guard and its message run at most once
    // per closing.
    if (closing()) return;
    const ActivationGuard guard = activationGuard(kind_, context_.link);
    if (!guard.close) return;
    if (!guard.message.empty()) context_.message(QString::fromStdString(guard.message));
    closePanel();
}

bool SerialPanelWindow::event(QEvent* event) {
    // Every window activation goes through the activation guard before normal handling.
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return PanelWindow::event(event);
}

} // namespace panels
