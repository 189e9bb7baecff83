#include "emulator/ui/emulator_windows.hpp"

#include <QMdiSubWindow>
#include <QPushButton>

#include "emulator/machine/emulator_window.hpp"

namespace emulator::ui {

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
    // Number texts and the strict reading keep the point as their decimal
    // separator whatever the system's locale: the lenient reading knows only
    // the point, and a comma would turn 3,5 read back by a later instruction
    // into 3.
    if (!messages) {
        own_messages_ = std::make_unique<QtMessageSink>(area, shell_->messageTitle());
        messages = own_messages_.get();
    }
    if (!monotonic) monotonic = &monotonic_;
    machine_ = std::make_unique<Machine>(Services{&clock_, monotonic, &events_, messages, shell_.get()});
}

EmulatorWindows::~EmulatorWindows() {
    // The views refer to the machine: they go first, with their frames.
    std::vector<QWidget*> views(peripheral_views_.begin(), peripheral_views_.end());
    views.push_back(variables_view_.data());
    views.push_back(debug_view_.data());
    for (QWidget* view : views) {
        if (!view) continue;
        if (auto* frame = qobject_cast<QMdiSubWindow*>(view->parentWidget())) delete frame;
        else delete view;
    }
}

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
    machine_->variables_window.setVisible(true);
    variables_view_ = new VariablesWindow(*machine_, [this] {
        variables_view_ = nullptr;
        closeVariablesWindow(*machine_);
    });
    present(variables_view_);
    return variables_view_;
}

void EmulatorWindows::CompilarDebugar(compiler::CompileOutcome outcome) {
    if (outcome != compiler::CompileOutcome::Success) return;
    const bool wasOpen = debug_view_ != nullptr;
    Executar1_Click();
    if (wasOpen) reloadProgram(*machine_);
    refreshViews();
}

void EmulatorWindows::refreshViews() {
    if (debug_view_) debug_view_->refresh();
    if (variables_view_) variables_view_->refresh();
    for (const QPointer<PeripheralWindow>& view : peripheral_views_)
        if (view) view->refresh();
}

void EmulatorWindows::bringForward(QWidget* view) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(view->parentWidget())) area_->setActiveSubWindow(frame);
    else view->raise();
}

template <typename View, typename Model>
View* EmulatorWindows::openPeripheral(QPointer<View>& view, WindowSlot<Model>& slot) {
    if (view) {
        bringForward(view);
        return view;
    }
    slot.touch();
    slot.setVisible(true);
    view = new View(*machine_, [this] { refreshViews(); }, [&slot] { slot.close(); });
    std::erase_if(peripheral_views_, [](const QPointer<PeripheralWindow>& open) { return open.isNull(); });
    peripheral_views_.emplace_back(view.data());
    present(view);
    return view;
}

AdWindow* EmulatorWindows::ad_Click() { return openPeripheral(ad_view_, machine_->ad_window); }

OutputVoltageWindow* EmulatorWindows::da_Click() {
    return openPeripheral(output_voltage_view_, machine_->output_voltage_window);
}

ComparatorWindow* EmulatorWindows::Comparador_Click() {
    return openPeripheral(comparator_view_, machine_->comparator_window);
}

EepromWindow* EmulatorWindows::Eeprom_Click() { return openPeripheral(eeprom_view_, machine_->eeprom_window); }

PulseWindow* EmulatorWindows::ContPulsos_Click() { return openPeripheral(pulse_view_, machine_->pulse_window); }

SpeedometerWindow* EmulatorWindows::Velocimetro_Click() {
    return openPeripheral(speedometer_view_, machine_->speedometer_window);
}

FrequencyWindow* EmulatorWindows::Frequencimetro_Click() {
    return openPeripheral(frequency_view_, machine_->frequency_window);
}

} // namespace emulator::ui
