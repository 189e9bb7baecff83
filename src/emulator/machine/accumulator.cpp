// GENERAL, the accumulator: loaded from and stored into an integer register
// as text, unchanged; added, subtracted, multiplied and divided by one, both
// read leniently, the result written as number text.
#include "common/register_text.hpp"
#include "compiler/bytecode.hpp"
#include "emulator/machine/decoder.hpp"
#include "emulator/machine/instruction_set.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

namespace {

using namespace bytecode;

void load(Machine& machine) {
    if (const auto text = fetchIntegerRegisterText(machine)) machine.frmvariaveis().general.set(*text);
}

void store(Machine& machine) {
    const auto index = fetchIntegerRegister(machine);
    if (!index) return;
    const std::string text = machine.frmvariaveis().general.text();
    machine.setIntegerRegister(*index, text);
}

// GENERAL is written only once the result stands, so a failure leaves it.
template <typename Compute>
void combine(Machine& machine, Compute compute) {
    const auto index = fetchIntegerRegister(machine);
    if (!index) return;
    const double x = conv::lenientNumber(machine.integerRegister(*index));
    LimitedText& general = machine.frmvariaveis().general;
    const double g = conv::lenientNumber(general.text());
    general.set(conv::numberText(conv::checkedResult(compute(g, x))));
}

void add(Machine& machine) {
    combine(machine, [](double g, double x) { return g + x; });
}

void subtract(Machine& machine) {
    combine(machine, [](double g, double x) { return g - x; });
}

void multiply(Machine& machine) {
    combine(machine, [](double g, double x) { return g * x; });
}

void divide(Machine& machine) {
    combine(machine, [](double g, double x) { return conv::checkedQuotient(g, x); });
}

const ExtendedRegistration kRegistrations[] = {
    {ext_general_load, &load},
    {ext_general_store, &store},
    {ext_general_add, &add},
    {ext_general_sub, &subtract},
    {ext_general_mul, &multiply},
    {ext_general_div, &divide},
};

} // namespace

} // namespace emulator
