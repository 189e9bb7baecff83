// An integer register set to a 16-bit constant, and the IF blocks that
// compare one with such a constant. The constant comes high byte first.
#include <cstdint>
#include <optional>

#include "common/register_text.hpp"
#include "compiler/bytecode.hpp"
#include "emulator/machine/block_scan.hpp"
#include "emulator/machine/decoder.hpp"
#include "emulator/machine/instruction_set.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

namespace {

using namespace bytecode;

struct RegisterAndConstant {
    int index;
    double value;
};

// The register byte, then hi and lo: hi * 256 + lo in the host's 32-bit
// arithmetic. Nothing when the byte names no integer register; pc then
// stays on it.
std::optional<RegisterAndConstant> fetchRegisterAndConstant(Machine& machine) {
    const auto index = fetchIntegerRegister(machine);
    if (!index) return std::nullopt;
    return RegisterAndConstant{*index, fetchWordHighFirst(machine)};
}

void setRegister(Machine& machine) {
    const auto operands = fetchRegisterAndConstant(machine);
    if (!operands) return;
    machine.setIntegerRegister(operands->index, conv::trimmedStrForm(operands->value));
}

template <typename Holds>
void compareRegister(Machine& machine, Holds holds) {
    const auto operands = fetchRegisterAndConstant(machine);
    if (!operands) return;
    const double x = conv::intFloor(conv::strictNumber(machine.integerRegister(operands->index)));
    runBlockIf(machine, holds(x, operands->value));
}

void ifEqual(Machine& machine) {
    compareRegister(machine, [](double x, double v) { return x == v; });
}

void ifGreater(Machine& machine) {
    compareRegister(machine, [](double x, double v) { return x > v; });
}

void ifLess(Machine& machine) {
    compareRegister(machine, [](double x, double v) { return x < v; });
}

const ExtendedRegistration kRegistrations[] = {
    {ext_var_set, &setRegister},
    {ext_if_var_equal, &ifEqual},
    {ext_if_var_greater, &ifGreater},
    {ext_if_var_less, &ifLess},
};

} // namespace

} // namespace emulator
