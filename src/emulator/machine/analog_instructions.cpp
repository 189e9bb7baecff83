// The analog side: PWM duty, D/A output and comparator reference, the A/D
// compares and the comparator tests. Their state is the PWM, D/A, A/D and
// comparator windows' controls.
#include <string>

#include "common/register_text.hpp"
#include "compiler/bytecode.hpp"
#include "emulator/machine/analog_windows.hpp"
#include "emulator/machine/block_scan.hpp"
#include "emulator/machine/instruction_set.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

namespace {

using namespace bytecode;

// Duty b of 255: the percentage cut (not rounded) to three characters, so
// 128 shows "50. %" and 1 ".39 %".
void pwmSet(Machine& machine) {
    const std::int32_t b = machine.fetch();
    setPwm(machine, conv::trimmedStrForm(b / 2.55).substr(0, 3) + " %", b);
}

// The percentage is read back from the caption; a step beyond 0..100 %
// would put the bar out of its range and fails with nothing changed.
void pwmStep(Machine& machine, int delta) {
    const std::string& caption = machine.frmDebugPWM().lblPorcentagem;
    const double percent =
        conv::lenientNumber(caption.substr(0, caption.size() >= 2 ? caption.size() - 2 : 0)) + delta;
    setPwm(machine, conv::str(percent) + " %", static_cast<float>(percent * 2.55));
}

void pwmIncrement(Machine& machine) { pwmStep(machine, 1); }
void pwmDecrement(Machine& machine) { pwmStep(machine, -1); }
void pwmFull(Machine& machine) { setPwm(machine, "100 %", 255); }
void pwmOff(Machine& machine) { setPwm(machine, "0 %", 0); }

void analogOut(Machine& machine) {
    const std::int32_t v = machine.fetch();
    setAnalogOutput(machine, v);
}

int adReading(Machine& machine) { return machine.frmAD().slider_value; }

template <typename Holds>
void adCompare(Machine& machine, Holds holds) {
    const std::int32_t v = machine.fetch();
    runBlockIf(machine, holds(adReading(machine), v));
}

void adGreater(Machine& m) { adCompare(m, [](int a, std::int32_t v) { return a > v; }); }
void adLess(Machine& m) { adCompare(m, [](int a, std::int32_t v) { return a < v; }); }
void adGreaterEqual(Machine& m) { adCompare(m, [](int a, std::int32_t v) { return a >= v; }); }
void adLessEqual(Machine& m) { adCompare(m, [](int a, std::int32_t v) { return a <= v; }); }
void adEqual(Machine& m) { adCompare(m, [](int a, std::int32_t v) { return a == v; }); }

// IF AD_READ$>lo AND AD_READ$<hi: both bounds strict, in slider steps.
void adWindow(Machine& machine) {
    const std::int32_t lower = machine.fetch();
    const std::int32_t upper = machine.fetch();
    const int a = adReading(machine);
    runBlockIf(machine, a > lower && a < upper);
}

// An empty result (never compared) is neither: both tests run their block.
void ifComparator(Machine& machine) { runBlockIf(machine, machine.frmComparador().lblResultado != kComparatorFalse); }
void ifNotComparator(Machine& machine) { runBlockIf(machine, machine.frmComparador().lblResultado != kComparatorTrue); }

const PlainRegistration kRegistrations[] = {
    {op_pwm_set, &pwmSet},
    {op_pwm_increment, &pwmIncrement},
    {op_pwm_decrement, &pwmDecrement},
    {op_pwm_full, &pwmFull},
    {op_pwm_off, &pwmOff},
    {op_analog_out, &analogOut},
    {op_if_ad_greater, &adGreater},
    {op_if_ad_less, &adLess},
    {op_if_ad_greater_equal, &adGreaterEqual},
    {op_if_ad_less_equal, &adLessEqual},
    {op_if_ad_equal, &adEqual},
    {op_if_ad_window, &adWindow},
    {op_if_comparator, &ifComparator},
    {op_if_not_comparator, &ifNotComparator},
};

} // namespace

} // namespace emulator
