#pragma once
// The emulator as the main window sees it: one machine, its windows opened
// inside the main window's MDI area (or as windows of their own when there
// is none), and the handlers of the Debug menu items that open them.
//
//   emulator::ui::EmulatorWindows emulatorWindows(mdiArea, {
//       [&](const QString& text) { statusBar->showMessage(text); },
//       [&] { tileSideBySide(mdiArea); },
//       [&] { return session.source_dir; },
//       applicationTitle});
//   debugMenu "Executar" / toolbar "Debug" -> emulatorWindows.Executar1_Click();
//   debugMenu "Variáveis"                  -> emulatorWindows.Variaveis_Click();
//   "Compilar e Debugar"                   -> emulatorWindows.CompilarDebugar(CompileProg(...));
#include <QAction>
#include <QMdiArea>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "compiler/compile_driver.hpp"
#include "emulator/machine/machine.hpp"
#include "emulator/ui/debug_window.hpp"
#include "emulator/ui/device_windows.hpp"
#include "emulator/ui/qt_services.hpp"
#include "emulator/ui/variables_window.hpp"
#include "emulator/ui/analog_windows.hpp"
#include "emulator/ui/eeprom_window.hpp"
#include "emulator/ui/pulse_window.hpp"
#include "emulator/ui/speed_frequency_windows.hpp"

namespace emulator::ui {

// What the emulator needs of the main window.
struct ShellCallbacks {
    std::function<void(const QString&)> setStatus;  // status bar panel 1
    std::function<void()> tileWindows;              // side by side
    std::function<std::string()> sourceDir;         // the compiler's source_dir
    QString messageTitle;                           // title of the message boxes
};

class EmulatorWindows : public QObject {
    Q_OBJECT
public:
    // area may be null: the windows then open on their own. messages
    // replaces the message boxes (tests record them).
    // monotonic replaces the steady clock of waits and timed runs (tests
    // move it by hand).
    EmulatorWindows(QMdiArea* area, ShellCallbacks shell, MessageSink* messages = nullptr,
                    common::MonotonicClock* monotonic = nullptr, QObject* parent = nullptr);
    ~EmulatorWindows() override;

    Machine& machine() { return *machine_; }

    // Debug menu "Executar" and the toolbar's Debug button.
    DebugWindow* Executar1_Click();
    // Debug menu "Variáveis".
    VariablesWindow* Variaveis_Click();
    // "Compilar e Debugar", given what the compile returned: the emulator
    // opens only after a successful compile, and an open one reloads.
    void CompilarDebugar(compiler::CompileOutcome outcome);

    // Debug menu "Flags", "Leds", "Contador", "Pwm", "Telefone" and
    // "Configurações" (the last a window of its own).
    FlagWindow* Flags_Click();
    LedWindow* Leds_Click();
    CounterWindow* DebugContador_Click();
    PwmWindow* PwmDebug_Click();
    PhoneWindow* Telefone_Click();
    ConfigWindow* Config_Click();
    // Connects the Debug menu's items "Flags", "Leds", "Contador", "Pwm",
    // "Telefone", "Configurações" and those of the analog, EEPROM, pulse,
    // speed and frequency windows below, found by their names, to the
    // windows they open.
    void connectDeviceWindowItems(const std::function<QAction*(const QString&)>& menuAction);
    // Debug menu "A/D", "D/A", "Comparador", "Eeprom", "Contador de Pulsos",
    // "Velocímetro" and "Frequencímetro", connected with the items above.
    AdWindow* ad_Click();
    OutputVoltageWindow* da_Click();
    ComparatorWindow* Comparador_Click();
    EepromWindow* Eeprom_Click();
    PulseWindow* ContPulsos_Click();
    SpeedometerWindow* Velocimetro_Click();
    FrequencyWindow* Frequencimetro_Click();
    // The stopwatch's buttons, a window of its own; no menu item opens it.
    StopwatchWindow* openStopwatchWindow();

    DebugWindow* debugWindow() const { return debug_view_; }
    VariablesWindow* variablesWindow() const { return variables_view_; }

    // Shows the machine's state in every open window.
    void refreshViews();

private:
    class Shell;
    QWidget* present(QWidget* view);
    void bringForward(QWidget* view);
    template <typename View, typename Model>
    View* openDeviceWindow(QPointer<View>& view, WindowSlot<Model>& slot, bool childWindow);

    QPointer<QMdiArea> area_;
    std::unique_ptr<Shell> shell_;
    QtClock clock_;
    common::SteadyClock monotonic_;
    QtEventYield events_;
    std::unique_ptr<QtMessageSink> own_messages_;
    std::unique_ptr<Machine> machine_;
    QPointer<DebugWindow> debug_view_;
    QPointer<VariablesWindow> variables_view_;
    QPointer<FlagWindow> flag_view_;
    QPointer<LedWindow> led_view_;
    QPointer<CounterWindow> counter_view_;
    QPointer<PwmWindow> pwm_view_;
    QPointer<PhoneWindow> phone_view_;
    QPointer<ConfigWindow> config_view_;
    QPointer<StopwatchWindow> stopwatch_view_;
    QPointer<AdWindow> ad_view_;
    QPointer<OutputVoltageWindow> output_voltage_view_;
    QPointer<ComparatorWindow> comparator_view_;
    QPointer<EepromWindow> eeprom_view_;
    QPointer<PulseWindow> pulse_view_;
    QPointer<SpeedometerWindow> speedometer_view_;
    QPointer<FrequencyWindow> frequency_view_;
};

} // namespace emulator::ui
