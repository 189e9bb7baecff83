// Delays, the clock test and the stopwatch commands. Millisecond delays
// pass at once; second delays wait on the monotonic clock.
#include "common/register_text.hpp"
#include "compiler/bytecode.hpp"
#include "emulator/machine/block_scan.hpp"
#include "emulator/machine/device_tick.hpp"
#include "emulator/machine/device_windows.hpp"
#include "emulator/machine/instruction_set.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

namespace {

using namespace bytecode;

// A whole run of 27 n pairs passes in this one step.
void delayMilliseconds(Machine& machine) {
    machine.fetch();
    while (machine.cell(machine.pc + 1) == op_delay_ms) {
        machine.fetch();
        machine.fetch();
    }
}

void delaySeconds(Machine& machine) {
    const std::int32_t seconds = machine.fetch();
    func_delay_seg(machine, conv::toInt16(seconds));
}

// Seconds do not count: the block runs during the whole matching minute.
void ifTimeEqual(Machine& machine) {
    const std::int32_t hours = machine.fetch();
    const std::int32_t minutes = machine.fetch();
    const LocalTime now = machine.services().clock->now();
    runBlockIf(machine, now.hour == hours && now.minute == minutes);
}

const PlainRegistration kRegistrations[] = {
    {op_delay_ms, &delayMilliseconds},
    {op_delay_s, &delaySeconds},
    {op_if_time_equal, &ifTimeEqual},
    {op_stopwatch_reset, &clearStopwatch},
    {op_stopwatch_start, &startStopwatch},
    {op_stopwatch_stop, &stopStopwatch},
};

} // namespace

} // namespace emulator
