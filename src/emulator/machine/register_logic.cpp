// Register logic and percentages: XOR, AND and OR of an integer register
// with a 16-bit constant (high byte first) on its rounded-down value, the
// complement 65535 - x, and raising or lowering it by a whole percentage.
#include <cstdint>

#include "common/register_text.hpp"
#include "compiler/bytecode.hpp"
#include "emulator/machine/decoder.hpp"
#include "emulator/machine/instruction_set.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

namespace {

using namespace bytecode;

// Int(x) as a 32-bit integer, combined bit by bit with the constant and
// written as integer text. The register is written only once the result
// stands, so a failure leaves its text alone.
template <typename Combine>
void combineBits(Machine& machine, Combine combine) {
    const auto index = fetchIntegerRegister(machine);
    if (!index) return;
    const auto constant = static_cast<std::int32_t>(fetchWordHighFirst(machine));
    const std::int32_t x = conv::toInt32(conv::intFloor(conv::strictNumber(machine.integerRegister(*index))));
    machine.setIntegerRegister(*index, conv::integerText(combine(x, constant)));
}

void bitwiseXor(Machine& machine) {
    combineBits(machine, [](std::int32_t x, std::int32_t k) { return x ^ k; });
}

void bitwiseAnd(Machine& machine) {
    combineBits(machine, [](std::int32_t x, std::int32_t k) { return x & k; });
}

void bitwiseOr(Machine& machine) {
    combineBits(machine, [](std::int32_t x, std::int32_t k) { return x | k; });
}

// The 16-bit complement of a value in 0..65535; any other value, fractions
// included, goes through the same subtraction.
void complement(Machine& machine) {
    const auto index = fetchIntegerRegister(machine);
    if (!index) return;
    const double x = conv::strictNumber(machine.integerRegister(*index));
    machine.setIntegerRegister(*index, conv::numberText(conv::checkedResult(65535.0 - x)));
}

// x + (x / 100) * p or x - (x / 100) * p, each step rounded to a double as
// it stands; the register read leniently, so a text that is no number is 0.
template <int Sign>
void percent(Machine& machine) {
    const auto index = fetchIntegerRegister(machine);
    if (!index) return;
    const double p = machine.fetch();
    const double x = conv::lenientNumber(machine.integerRegister(*index));
    const double q = x / 100;
    const double m = q * p;
    machine.setIntegerRegister(*index, conv::numberText(conv::checkedResult(x + Sign * m)));
}

const ExtendedRegistration kRegistrations[] = {
    {ext_var_xor, &bitwiseXor},
    {ext_var_and, &bitwiseAnd},
    {ext_var_or, &bitwiseOr},
    {ext_var_not, &complement},
    {ext_var_percent_up, &percent<1>},
    {ext_var_percent_down, &percent<-1>},
};

} // namespace

} // namespace emulator
