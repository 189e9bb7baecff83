// Register math: the square root of a register rounded down first, a random
// byte from the clock and program memory, factorials from a table, and the
// hypotenuse of B% and C% into A%.
#include <array>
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

constexpr std::array<const char*, 9> kFactorials = {"1", "1", "2", "6", "24", "120", "720", "5040", "40320"};

void squareRoot(Machine& machine) {
    const auto index = fetchIntegerRegister(machine);
    if (!index) return;
    const double x = conv::intFloor(conv::strictNumber(machine.integerRegister(*index)));
    if (x < 0) throw conv::InvalidArgumentError("Invalid procedure call or argument");
    machine.setIntegerRegister(*index, conv::numberText(std::sqrt(x)));
}

// Seconds, minutes, seconds and seconds of four successive readings of the
// clock, mixed with the register byte and the cell as many places after it
// as the third reading's seconds.
void randomByte(Machine& machine) {
    const auto index = fetchIntegerRegister(machine);
    if (!index) return;
    Clock& clock = *machine.services().clock;
    const int s1 = clock.now().second;
    const int minute = clock.now().minute;
    const int s2 = clock.now().second;
    const int s3 = clock.now().second;
    const std::int32_t a = conv::toInt32(static_cast<double>(machine.cell(machine.pc)) + s1);
    const std::int32_t b = a ^ minute;
    const std::int32_t c = conv::toInt32(static_cast<double>(b) + machine.cell(static_cast<long long>(machine.pc) + s2));
    machine.setIntegerRegister(*index, conv::integerText((c ^ s3) & 255));
}

// Only 0! to 8! exist; any other operand writes nothing.
void factorial(Machine& machine) {
    const auto index = fetchIntegerRegister(machine);
    if (!index) return;
    const std::int32_t k = machine.fetch();
    if (k < 0 || k >= static_cast<std::int32_t>(kFactorials.size())) return;
    machine.setIntegerRegister(*index, kFactorials[static_cast<std::size_t>(k)]);
}

void hypotenuse(Machine& machine) {
    const double b = conv::strictNumber(machine.integerRegister(1));
    const double c = conv::strictNumber(machine.integerRegister(2));
    const double sum = conv::checkedResult(b * b + c * c);
    machine.setIntegerRegister(0, conv::numberText(conv::intFloor(std::sqrt(sum))));
}

const ExtendedRegistration kRegistrations[] = {
    {ext_var_sqrt, &squareRoot},
    {ext_var_random, &randomByte},
    {ext_var_factorial, &factorial},
    {ext_hypotenuse, &hypotenuse},
};

} // namespace

} // namespace emulator
