// Register arithmetic: an integer register plus or minus a 16-bit constant
// (low byte first), times, divided by or to the power of a one-byte
// constant. The register's text is read strictly, the result written back
// as number text; the box keeps its first five characters.
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "common/register_text.hpp"
#include "compiler/bytecode.hpp"
#include "emulator/machine/decoder.hpp"
#include "emulator/machine/instruction_set.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

namespace {

using namespace bytecode;

// Raised by a division of a non-zero value by 0.
struct DivisionByZeroError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// lo + 256 * hi as the host's 32-bit arithmetic forms it: a product or a
// sum beyond 32 bits overflows.
double wordConstant(std::int32_t lo, std::int32_t hi) {
    const std::int32_t product = conv::toInt32(256.0 * hi);
    return conv::toInt32(static_cast<double>(product) + lo);
}

// Every operand is fetched before the register is read, and the register is
// written only once the result stands, so a failure leaves its text alone.
template <typename Compute>
void changeRegister(Machine& machine, int operandCount, Compute compute) {
    const auto index = fetchIntegerRegister(machine);
    if (!index) return;
    std::int32_t operands[2] = {0, 0};
    for (int k = 0; k < operandCount; ++k) operands[k] = machine.fetch();
    const double x = conv::strictNumber(machine.integerRegister(*index));
    const double result = conv::checkedResult(compute(x, operands[0], operands[1]));
    machine.setIntegerRegister(*index, conv::numberText(result));
}

void add(Machine& machine) {
    changeRegister(machine, 2, [](double x, std::int32_t lo, std::int32_t hi) { return x + wordConstant(lo, hi); });
}

void subtract(Machine& machine) {
    changeRegister(machine, 2, [](double x, std::int32_t lo, std::int32_t hi) { return x - wordConstant(lo, hi); });
}

void multiply(Machine& machine) {
    changeRegister(machine, 1, [](double x, std::int32_t b, std::int32_t) { return x * b; });
}

void divide(Machine& machine) {
    changeRegister(machine, 1, [](double x, std::int32_t b, std::int32_t) {
        if (b == 0) {
            if (x == 0) throw conv::OverflowError("Overflow");
            throw DivisionByZeroError("Division by zero");
        }
        return x / b;
    });
}

void power(Machine& machine) {
    changeRegister(machine, 1, [](double x, std::int32_t b, std::int32_t) {
        const double base = conv::intFloor(x);
        // 0 to a negative power has no value.
        if (base == 0 && b < 0) throw DivisionByZeroError("Division by zero");
        return std::pow(base, static_cast<double>(b));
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
