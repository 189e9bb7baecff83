// The pulse counter on input 6: the IF heads that compare the count with a
// 16-bit constant (high byte first), the clear, and the window's "Contar".
#include "emulator/machine/pulse_counter.hpp"

#include "common/register_text.hpp"
#include "compiler/bytecode.hpp"
#include "emulator/machine/block_scan.hpp"
#include "emulator/machine/instruction_set.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

namespace {

using namespace bytecode;

// Both bytes are fetched before the window is touched. An empty count fails
// every test; a count without a leading number reads 0.
template <typename Holds>
void comparePulseCount(Machine& machine, Holds holds) {
    const std::int32_t product = conv::toInt32(256.0 * machine.fetch());
    const double v = static_cast<double>(product) + machine.fetch();
    const std::string& count = machine.frmDebugPulsos().txtContagem;
    runBlockIf(machine, !count.empty() && holds(conv::lenientNumber(count), v));
}

void ifEqual(Machine& m) { comparePulseCount(m, [](double count, double v) { return count == v; }); }
void ifGreater(Machine& m) { comparePulseCount(m, [](double count, double v) { return count > v; }); }
void ifLess(Machine& m) { comparePulseCount(m, [](double count, double v) { return count < v; }); }

void clearCount(Machine& machine) { machine.frmDebugPulsos().txtContagem = "0"; }

const ExtendedRegistration kRegistrations[] = {
    {ext_if_pulse_count_equal, &ifEqual},
    {ext_if_pulse_count_greater, &ifGreater},
    {ext_if_pulse_count_less, &ifLess},
    {ext_pulse_count_clear, &clearCount},
};

} // namespace

void countPulse(Machine& machine) {
    PulseWindowModel& window = machine.frmDebugPulsos();
    try {
        window.txtContagem = conv::numberText(conv::checkedResult(conv::strictNumber(window.txtContagem) + 1));
    } catch (const std::exception&) {
        // Nothing to count from: the text stays for the user to correct.
    }
}

} // namespace emulator
