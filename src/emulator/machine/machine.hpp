#pragma once
// The emulated controller: program memory, program counter, the loop and
// return registers, the sub-models of the emulator's windows (whose
// controls carry the device state) and the application-wide values.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "emulator/machine/instruction_set.hpp"
#include "emulator/machine/peripheral_models.hpp"
#include "emulator/machine/services.hpp"
#include "emulator/machine/window_models.hpp"
#include "emulator/machine/window_slot.hpp"

namespace emulator {

inline constexpr int kLastCell = 10000;
inline constexpr int kCellCount = kLastCell + 1;
inline constexpr std::size_t kEepromSize = 257;

inline constexpr const char* kUnknownError = "Erro desconhecido";

// A program memory index outside 0..10000.
struct SubscriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Thrown out of a timed wait that reset, reload or closing the emulator
// window cancelled: the waiting instruction ends without its common end and
// without a message.
struct WaitCancelled {};

class Machine {
public:
    explicit Machine(Services services = {}, const InstructionSet& instructions = registeredInstructions());
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // Program memory with its bound: an index outside 0..10000 raises
    // SubscriptError before the cell is touched.
    std::int32_t cell(long long index) const {
        if (index < 0 || index > kLastCell) throwSubscript();
        return programa[static_cast<std::size_t>(index)];
    }
    void setCell(long long index, std::int32_t value) {
        if (index < 0 || index > kLastCell) throwSubscript();
        programa[static_cast<std::size_t>(index)] = value;
    }

    // Operand fetch: pc moves first, then the cell there is read.
    std::int32_t fetch() {
        ++pc;
        return cell(pc);
    }

    // Windows, created hidden (with their load) when first touched.
    DebugWindowModel& frmDebug();
    VariablesModel& frmvariaveis();
    FlagWindowModel& frmDebugFlag() { return flag_window.touch(); }
    LedWindowModel& frmDebugLeds() { return led_window.touch(); }
    CounterWindowModel& frmDebugContador() { return counter_window.touch(); }
    PulseWindowModel& frmDebugPulsos() { return pulse_window.touch(); }
    PwmWindowModel& frmDebugPWM() { return pwm_window.touch(); }
    PhoneWindowModel& frmDebugPhone() { return phone_window.touch(); }
    AdWindowModel& frmAD() { return ad_window.touch(); }
    ComparatorWindowModel& frmComparador() { return comparator_window.touch(); }
    OutputVoltageWindowModel& frmOutTensao() { return output_voltage_window.touch(); }
    FrequencyWindowModel& frmFrequencimetro() { return frequency_window.touch(); }
    SpeedometerWindowModel& frmDebugVelocimetro() { return speedometer_window.touch(); }
    EepromWindowModel& frmEEPROM();
    ConfigWindowModel& frmConfigDebug() { return config_window.touch(); }
    StopwatchWindowModel& frmStopwatch() { return stopwatch_window.touch(); }

    // Register texts (index 0..7) of the variable window.
    const std::string& integerRegister(int index) { return frmvariaveis().integers.at(static_cast<std::size_t>(index)).text(); }
    void setIntegerRegister(int index, std::string_view text) { frmvariaveis().integers.at(static_cast<std::size_t>(index)).set(text); }
    const std::string& characterRegister(int index) { return frmvariaveis().characters.at(static_cast<std::size_t>(index)).text(); }
    void setCharacterRegister(int index, std::string_view text) { frmvariaveis().characters.at(static_cast<std::size_t>(index)).set(text); }

    // Run mode of the emulator window (Timer1) with its button caption.
    void setRunMode(bool on);
    bool runMode() const { return debug_window.isLoaded() && debug_window.get()->timer1_enabled; }

    // A failed step: run mode off, then the one message.
    void reportStepError();

    const InstructionSet& instructions() const { return *instructions_; }
    const Services& services() const { return services_; }

    // Emulator window variables.
    std::int16_t end_eeprom = 0;
    std::array<std::int32_t, kCellCount> programa{};
    int pc = 0;
    int inicio_loop = 0;
    int marca_espera = 0;
    std::int16_t end_retorno = 0;
    std::int16_t cont_repeat = 0;
    std::array<std::uint8_t, 6> pisca_saida{};
    std::int32_t var_select = 0;
    std::int16_t cont_recepcao = 0;

    // Application-wide values.
    std::array<std::uint8_t, kEepromSize> eeprom_image{};
    int stopwatch_hours = 0, stopwatch_minutes = 0, stopwatch_seconds = 0;
    std::uint8_t stopwatch_running = 0;
    std::uint8_t blade_count = 0;

    // True while a step runs (a timed wait inside it lets other events in).
    bool step_in_progress = false;
    // A timed wait in progress, and the request that ends it early.
    bool wait_in_progress = false;
    bool wait_cancelled = false;

    // Run mode's step interval, set by the settings window's "Atualizar".
    int run_interval_ms = kRunIntervalMs;

    WindowSlot<DebugWindowModel> debug_window;
    WindowSlot<VariablesModel> variables_window;
    WindowSlot<FlagWindowModel> flag_window;
    WindowSlot<LedWindowModel> led_window;
    WindowSlot<CounterWindowModel> counter_window;
    WindowSlot<PulseWindowModel> pulse_window;
    WindowSlot<PwmWindowModel> pwm_window;
    WindowSlot<PhoneWindowModel> phone_window;
    WindowSlot<AdWindowModel> ad_window;
    WindowSlot<ComparatorWindowModel> comparator_window;
    WindowSlot<OutputVoltageWindowModel> output_voltage_window;
    WindowSlot<FrequencyWindowModel> frequency_window;
    WindowSlot<SpeedometerWindowModel> speedometer_window;
    WindowSlot<EepromWindowModel> eeprom_window;
    WindowSlot<ConfigWindowModel> config_window;
    WindowSlot<StopwatchWindowModel> stopwatch_window;

private:
    [[noreturn]] static void throwSubscript();

    Services services_;
    const InstructionSet* instructions_;
};

} // namespace emulator
