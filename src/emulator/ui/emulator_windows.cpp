/*
 * Owns the emulator's Machine and opens, tracks and refreshes its windows. The constructor
 * assembles the machine's services: its own clock, a monotonic clock and message sink (using
 * members it owns when none are given), an event object that refreshes all views, and a Shell that
 * forwards status, tiling and source-folder requests to the host callbacks. Opening a window that
 * already exists brings it forward. Otherwise a view is built over its model slot and shown in the
 * MDI area or as a top-level window. When that view closes, its pointer is cleared and its model
 * closed. Commands from any view call refreshViews().
 */
#include "emulator/ui/emulator_windows.hpp"

#include <QMdiSubWindow>
#include <QPushButton>

#include "emulator/machine/emulator_window.hpp"

namespace emulator::ui {

// Each forwarding call first checks its callback. A missing callback turns status and tiling into
// no-ops and makes sourceDir return an empty string.
class EmulatorWindows::Shell final : public ShellHost {
public:
    explicit Shell(ShellCallbacks callbacks) : callbacks_(std::move(callbacks)) {}
    void setStatus(const std::string& text) override {
        if (callbacks_.setStatus) callbacks_.setStatus(QString::fromStdString(text));
    }
    void tileChildWindows() override {
        if (callbacks_.tileWindows) callbacks_.tileWindows();
    }
    std::string sourceDir() override { return callbacks_.sourceDir ? callbacks_.sourceDir() : std::string(); }
    const QString& messageTitle() const { return callbacks_.messageTitle; }

private:
    ShellCallbacks callbacks_;
};

EmulatorWindows::EmulatorWindows(QMdiArea* area, ShellCallbacks shell, MessageSink* messages,
                                 common::MonotonicClock* monotonic, QObject* parent)
    : QObject(parent), area_(area), shell_(std::make_unique<Shell>(std::move(shell))),
      events_([this] { refreshViews(); }) {
    // shell_ is initialised before this point, which the fallback sink needs because it takes its
    // title from the shell.
    if (!messages) {
        own_messages_ = std::make_unique<QtMessageSink>(area, shell_->messageTitle());
        messages = own_messages_.get();
    }
    if (!monotonic) monotonic = &monotonic_;
    // The machine is built last, once every service it points to exists.
    machine_ = std::make_unique<Machine>(Services{&clock_, monotonic, &events_, messages, shell_.get()});
}

EmulatorWindows::~EmulatorWindows() {
    // The views refer to the machine: they go first, with their frames.
    QWidget* views[] = {variables_view_.data(), debug_view_.data(),  flag_view_.data(),
                        led_view_.data(),       counter_view_.data(), pwm_view_.data(),
                        phone_view_.data(),     config_view_.data(),  stopwatch_view_.data(),
                        ad_view_.data(),        output_voltage_view_.data(), comparator_view_.data(),
                        eeprom_view_.data(),    pulse_view_.data(),   speedometer_view_.data(),
                        frequency_view_.data()};
    // Deleting a QMdiSubWindow frame also deletes the view, its child. A top-level view is deleted
    // directly, and pointers already cleared by a close are skipped.
    for (QWidget* view : views) {
        if (!view) continue;
        if (auto* frame = qobject_cast<QMdiSubWindow*>(view->parentWidget())) delete frame;
        else delete view;
    }
}

// With an area, the frame is returned and deletes itself on close, taking the view with it.
// Without an area, the view itself becomes a top-level window that deletes on close.
QWidget* EmulatorWindows::present(QWidget* view) {
    if (area_) {
        QMdiSubWindow* frame = area_->addSubWindow(view);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->show();
        return frame;
    }
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->show();
    return view;
}

DebugWindow* EmulatorWindows::Executar1_Click() {
    if (debug_view_) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(debug_view_->parentWidget())) area_->setActiveSubWindow(frame);
        else debug_view_->raise();
        debug_view_->activateWindow();
        return debug_view_;
    }
    // The view exists before the load, so the load's tiling places it.
    debug_view_ = new DebugWindow(
        *machine_, [this] { refreshViews(); },
        [this] {
            // The pointer is cleared first, so refreshViews and any later click treat the debugger
            // as gone.
            debug_view_ = nullptr;
            closeEmulatorWindow(*machine_);
        });
    present(debug_view_);
    showEmulatorWindow(*machine_);
    refreshViews();
    // The window that just opened takes the keys, so F7 steps at once; the
    // compile before it gave the focus to the editor.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(debug_view_->parentWidget())) area_->setActiveSubWindow(frame);
    debug_view_->cmdExecutar->setFocus();
    return debug_view_;
}

VariablesWindow* EmulatorWindows::Variaveis_Click() {
    if (variables_view_) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(variables_view_->parentWidget())) area_->setActiveSubWindow(frame);
        else variables_view_->raise();
        return variables_view_;
    }
    machine_->frmvariaveis();
    // The variables model is made visible before its view is built.
    machine_->variables_window.setVisible(true);
    variables_view_ = new VariablesWindow(*machine_, [this] {
        variables_view_ = nullptr;
        closeVariablesWindow(*machine_);
    });
    present(variables_view_);
    return variables_view_;
}

// Only a successful compile opens the debugger. showEmulatorWindow runs only when a new view is
// created, so a debugger that was already open needs the explicit reload.
void EmulatorWindows::CompilarDebugar(compiler::CompileOutcome outcome) {
    if (outcome != compiler::CompileOutcome::Success) return;
    const bool wasOpen = debug_view_ != nullptr;
    Executar1_Click();
    if (wasOpen) reloadProgram(*machine_);
    refreshViews();
}

// Closed views are null and are skipped. Because this runs after each command from any window,
// every open view shows the same machine state.
void EmulatorWindows::refreshViews() {
    if (debug_view_) debug_view_->refresh();
    if (variables_view_) variables_view_->refresh();
    for (DeviceWindow* view : std::initializer_list<DeviceWindow*>{
             flag_view_, led_view_, counter_view_, pwm_view_, phone_view_, config_view_, stopwatch_view_, ad_view_,
             output_voltage_view_, comparator_view_, eeprom_view_, pulse_view_, speedometer_view_, frequency_view_})
        if (view) view->refresh();
}

// With no area, or for a top-level view, the view is raised instead.
void EmulatorWindows::bringForward(QWidget* view) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(view->parentWidget()); frame && area_)
        area_->setActiveSubWindow(frame);
    else view->raise();
    view->activateWindow();
}

// Shows the window over its model, which an instruction may have created
// hidden before; an open window is brought forward as it is.
template <typename View, typename Model>
View* EmulatorWindows::openDeviceWindow(QPointer<View>& view, WindowSlot<Model>& slot, bool childWindow) {
    if (view) {
        bringForward(view);
        return view;
    }
    // The slot is prepared before the view is built, because the view's constructor calls
    // refresh() on the model.
    slot.touch();
    slot.setVisible(true);
    view = new View(
        *machine_, [this] { refreshViews(); },
        [&view, &slot] {
            view = nullptr;
            slot.close();
        });
    // A false childWindow (config, stopwatch) gives a separate top-level window even when an MDI
    // area exists.
    if (childWindow) present(view);
    else {
        view->setAttribute(Qt::WA_DeleteOnClose);
        view->show();
    }
    return view;
}

FlagWindow* EmulatorWindows::Flags_Click() { return openDeviceWindow(flag_view_, machine_->flag_window, true); }

LedWindow* EmulatorWindows::Leds_Click() { return openDeviceWindow(led_view_, machine_->led_window, true); }

CounterWindow* EmulatorWindows::DebugContador_Click() {
    return openDeviceWindow(counter_view_, machine_->counter_window, true);
}

PwmWindow* EmulatorWindows::PwmDebug_Click() { return openDeviceWindow(pwm_view_, machine_->pwm_window, true); }

PhoneWindow* EmulatorWindows::Telefone_Click() { return openDeviceWindow(phone_view_, machine_->phone_window, true); }

ConfigWindow* EmulatorWindows::Config_Click() { return openDeviceWindow(config_view_, machine_->config_window, false); }

void EmulatorWindows::connectDeviceWindowItems(const std::function<QAction*(const QString&)>& menuAction) {
    // "Telefone" shows the dialled number, which nothing else shows.
    const std::pair<const char*, std::function<void()>> items[] = {
        {"Flags", [this] { Flags_Click(); }},
        {"Leds", [this] { Leds_Click(); }},
        {"DebugContador", [this] { DebugContador_Click(); }},
        {"PwmDebug", [this] { PwmDebug_Click(); }},
        {"Telefone", [this] { Telefone_Click(); }},
        {"Config", [this] { Config_Click(); }},
        {"Eeprom", [this] { Eeprom_Click(); }},
        {"Comparador", [this] { Comparador_Click(); }},
        {"ad", [this] { ad_Click(); }},
        {"da", [this] { da_Click(); }},
        {"frmDebugVelocimetro123", [this] { Velocimetro_Click(); }},
        {"Frequencímetro", [this] { Frequencimetro_Click(); }},
        {"ContPulsos", [this] { ContPulsos_Click(); }},
    };
    // A name the menu does not provide yields a null action and is skipped.
    for (const auto& [name, open] : items)
        if (QAction* action = menuAction(QString::fromUtf8(name))) connect(action, &QAction::triggered, this, open);
}

AdWindow* EmulatorWindows::ad_Click() { return openDeviceWindow(ad_view_, machine_->ad_window, true); }

OutputVoltageWindow* EmulatorWindows::da_Click() {
    return openDeviceWindow(output_voltage_view_, machine_->output_voltage_window, true);
}

ComparatorWindow* EmulatorWindows::Comparador_Click() {
    return openDeviceWindow(comparator_view_, machine_->comparator_window, true);
}

EepromWindow* EmulatorWindows::Eeprom_Click() { return openDeviceWindow(eeprom_view_, machine_->eeprom_window, true); }

PulseWindow* EmulatorWindows::ContPulsos_Click() { return openDeviceWindow(pulse_view_, machine_->pulse_window, true); }

SpeedometerWindow* EmulatorWindows::Velocimetro_Click() {
    return openDeviceWindow(speedometer_view_, machine_->speedometer_window, true);
}

FrequencyWindow* EmulatorWindows::Frequencimetro_Click() {
    return openDeviceWindow(frequency_view_, machine_->frequency_window, true);
}

// The stopwatch has no menu entry in the list above and always opens as its own top-level window.
StopwatchWindow* EmulatorWindows::openStopwatchWindow() {
    return openDeviceWindow(stopwatch_view_, machine_->stopwatch_window, false);
}

} // namespace emulator::ui
