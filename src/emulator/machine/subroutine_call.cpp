// The delays named by a register and the subroutine call. The millisecond
// delay passes at once in the emulator; the second delay waits the value of
// its register in seconds. The call keeps one return index.
#include <cstdint>

#include "common/register_text.hpp"
#include "compiler/bytecode.hpp"
#include "emulator/machine/decoder.hpp"
#include "emulator/machine/instruction_set.hpp"
#include "emulator/machine/machine.hpp"
#include "emulator/machine/device_tick.hpp"

namespace emulator {

namespace {

using namespace bytecode;

void delayMilliseconds(Machine& machine) { machine.fetch(); }

// The register's value read leniently, rounded half to even to 16 bits;
// a register byte of another kind waits nothing. pc stays on the register
// byte until the wait returns.
void delaySeconds(Machine& machine) {
    const auto index = fetchIntegerRegister(machine);
    if (!index) return;
    const std::int16_t seconds = conv::toInt16(conv::lenientNumber(machine.integerRegister(*index)));
    func_delay_seg(machine, seconds);
}

// The return index is the call's last byte; the common advance then lands
// on the target address, whose cell is one further.
void call(Machine& machine) {
    const auto target = static_cast<int>(fetchWordLowFirst(machine));
    machine.end_retorno = conv::toInt16(machine.pc);
    machine.pc = target;
}

const ExtendedRegistration kRegistrations[] = {
    {ext_delay_ms_var, &delayMilliseconds},
    {ext_delay_s_var, &delaySeconds},
    {ext_call, &call},
};

} // namespace

} // namespace emulator
