// Speed between two position sensors, and rpm and period from the frequency
// meter: the instructions over the speedometer and frequency-meter windows.
#include <string>

#include "common/register_text.hpp"
#include "compiler/bytecode.hpp"
#include "emulator/machine/block_scan.hpp"
#include "emulator/machine/instruction_set.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

namespace {

using namespace bytecode;

std::string& displayLine(Machine& machine, int line) {
    DebugWindowModel& window = machine.frmDebug();
    return line == 1 ? window.txtDisplay1 : window.txtDisplay2;
}

void speedStart(Machine& machine) { machine.frmDebugVelocimetro().timer1_enabled = true; }

void distanceSet(Machine& machine) {
    const std::int32_t d = machine.fetch();
    machine.frmDebugVelocimetro().lblEspaco = conv::str(d) + " m";
}

// The operand cell is read after pc is moved onto it, and pc is left there, so runBlockIf starts
// from the operand; the current speed comes from the label text, which finishTimedRun writes as a
// whole number followed by " m/s".
template <typename Holds>
void compareSpeed(Machine& machine, Holds holds) {
    ++machine.pc;
    const double speed = conv::lenientNumber(machine.frmDebugVelocimetro().lblVelocidade);
    const std::int32_t v = machine.cell(machine.pc);
    runBlockIf(machine, holds(speed, static_cast<double>(v)));
}

void ifSpeedEqual(Machine& m) { compareSpeed(m, [](double s, double v) { return s == v; }); }
void ifSpeedGreater(Machine& m) { compareSpeed(m, [](double s, double v) { return s > v; }); }
void ifSpeedLess(Machine& m) { compareSpeed(m, [](double s, double v) { return s < v; }); }

// Reads the meter's text with the lenient parser on every call, so the rpm and period values
// always use the box's current contents.
double frequency(Machine& machine) { return conv::lenientNumber(machine.frmFrequencimetro().txtFreq.text()); }

// Blade count 0 counts as one blade, and stays one.
template <int Line>
void displayRpm(Machine& machine) {
    // Writing 1 back keeps the zero from returning until bladeCountSet stores a new count.
    // Example: a reading of 50 with 2 blades gives 50 / 2 * 60 = 1500 rpm.
    if (machine.blade_count == 0) machine.blade_count = 1;
    const double rpm = frequency(machine) / machine.blade_count * 60;
    displayLine(machine, Line) = conv::numberText(rpm);
}

void bladeCountSet(Machine& machine) {
    const std::int32_t n = machine.fetch();
    machine.frmFrequencimetro().lblAletas = conv::integerText(n);
    // The label is written before the range check, so a count such as 300 is shown even though it
    // throws and blade_count keeps its previous value.
    if (n < 0 || n > 255) throw conv::OverflowError("Overflow");
    machine.blade_count = static_cast<std::uint8_t>(n);
}

// The meter's text over 1000, rounded down, in milliseconds.
template <int Line>
void displayPeriod(Machine& machine) {
    const std::string& text = machine.frmFrequencimetro().txtFreq.text();
    // An empty meter text gives "0 ms" without parsing; otherwise a reading of 2500 gives
    // intFloor(2.5) = 2, then the " ms" suffix.
    displayLine(machine, Line) = text.empty() ? std::string("0 ms")
                                              : conv::trimmedStrForm(conv::intFloor(frequency(machine) / 1000)) + " ms";
}

const ExtendedRegistration kRegistrations[] = {
    {ext_speed_start, &speedStart},
    {ext_speed_distance_set, &distanceSet},
    {ext_if_speed_equal, &ifSpeedEqual},
    {ext_if_speed_greater, &ifSpeedGreater},
    {ext_if_speed_less, &ifSpeedLess},
    {ext_display_rpm_line1, &displayRpm<1>},
    {ext_display_rpm_line2, &displayRpm<2>},
    {ext_blade_count_set, &bladeCountSet},
    {ext_display_period_line1, &displayPeriod<1>},
    {ext_display_period_line2, &displayPeriod<2>},
};

} // namespace

} // namespace emulator
