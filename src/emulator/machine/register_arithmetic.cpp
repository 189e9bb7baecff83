// Register arithmetic: an integer register plus or minus a 16-bit constant
// (low byte first), times, divided by or to the power of a one-byte
// constant. The register's text is read strictly, the result written back
// as number text; the box keeps its first five characters.
#include <cmath>
#include <cstdint>

#include "common/register_text.hpp"
#include "compiler/bytecode.hpp"
#include "emulator/machine/decoder.hpp"
#include "emulator/machine/instruction_set.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

namespace {

using namespace bytecode;

// Every operand is fetched before the register is read, and the register is
// written only once the result stands, so a failure leaves its text alone.
template <typename FetchOperand, typename Compute>
void changeRegister(Machine& machine, FetchOperand fetchOperand, Compute compute) {
    const auto index = fetchIntegerRegister(machine);
    if (!index) return;
    const double operand = fetchOperand(machine);
    const double x = conv::strictNumber(machine.integerRegister(*index));
    const double result = conv::checkedResult(compute(x, operand));
    machine.setIntegerRegister(*index, conv::numberText(result));
}

double fetchByte(Machine& machine) { return machine.fetch(); }

void add(Machine& machine) {
    changeRegister(machine, &fetchWordLowFirst, [](double x, double k) { return x + k; });
}

void subtract(Machine& machine) {
    changeRegister(machine, &fetchWordLowFirst, [](double x, double k) { return x - k; });
}

void multiply(Machine& machine) {
    changeRegister(machine, &fetchByte, [](double x, double b) { return x * b; });
}

void divide(Machine& machine) {
    changeRegister(machine, &fetchByte, [](double x, double b) { return conv::checkedQuotient(x, b); });
}

void power(Machine& machine) {
    changeRegister(machine, &fetchByte, [](double x, double b) {
        const double base = conv::intFloor(x);
        // 0 to a negative power has no value.
        if (base == 0 && b < 0) throw conv::DivisionByZeroError("Division by zero");
        return std::pow(base, b);
    });
}

const ExtendedRegistration kRegistrations[] = {
    {ext_var_add, &add},
    {ext_var_sub, &subtract},
    {ext_var_mul, &multiply},
    {ext_var_div, &divide},
    {ext_var_pow, &power},
};

} // namespace

} // namespace emulator
