/*
 * Turns slider positions and instruction values into the analog windows' captions. Whenever the
 * comparator's input or reference caption changes, the comparison runs again, so the result
 * caption follows both.
 */
#include "emulator/machine/analog_windows.hpp"

#include <algorithm>

#include "common/register_text.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

namespace {

// Voltage captions use a point or, as designed ("0,00"), a comma.
double voltageOf(std::string caption) {
    // Once the comma becomes a point, "0,00" reads as 0.00.
    std::replace(caption.begin(), caption.end(), ',', '.');
    return conv::lenientNumber(caption);
}

// Str of steps * 5 / 255, cut to its first five characters; steps * 5 is a
// 32-bit product.
std::string fiveVoltsScale(long long steps) {
    // For example, 128 steps give 640 / 255, about 2.51 V, before the text is cut.
    return conv::str(conv::toInt32(static_cast<double>(steps) * 5.0) / 255.0).substr(0, 5);
}

} // namespace

void moveAdSlider(Machine& machine, int steps) {
    AdWindowModel& window = machine.frmAD();
    window.slider_value = steps;
    window.lblAd1 = conv::trim(fiveVoltsScale(steps)) + " V";
}

void moveComparatorSlider(Machine& machine, int steps) {
    ComparatorWindowModel& window = machine.frmComparador();
    window.slider_value = steps;
    // For example, 100 steps give an input of 2 V, which is compared at once below.
    window.lblTensao = conv::numberText(steps * 0.02);
    compareComparator(window);
}

void compareComparator(ComparatorWindowModel& window) {
    window.lblResultado = voltageOf(window.lblTensao) > voltageOf(window.lblVref) ? kComparatorTrue : kComparatorFalse;
}

void setAnalogOutput(Machine& machine, long long v) {
    const std::string volts = fiveVoltsScale(v);
    machine.frmOutTensao().lblTensao = volts + "V";
    ComparatorWindowModel& comparator = machine.frmComparador();
    // The reference caption holds the bare number; only the D/A window's caption gets the unit.
    comparator.lblVref = volts;
    compareComparator(comparator);
}

void setPwm(Machine& machine, const std::string& caption, double bar) {
    PwmWindowModel& window = machine.frmDebugPWM();
    // The throw comes before either field is set, so the caption and the bar never disagree.
    if (bar < window.progress_min || bar > window.progress_max) throw conv::OverflowError("Invalid property value");
    window.lblPorcentagem = caption;
    window.progress_value = bar;
}

} // namespace emulator
