/*
 * Runs one instruction per call. Decodifica dispatches the code byte through the plain table,
 * turns any failure into the step error, then advances pc once. The extended prefix reaches
 * DecodificaI, which dispatches its sub-operation byte. The operand helpers leave pc on the last
 * byte they read, so that single advance steps past it.
 */
#include "emulator/machine/decoder.hpp"

#include <exception>
#include <limits>

#include "common/conversions.hpp"
#include "common/register_text.hpp"
#include "compiler/bytecode.hpp"
#include "emulator/machine/instruction_set.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

void Decodifica(Machine& machine, std::uint8_t code) {
    try {
        machine.instructions().plain[code](machine);
        // A jump to the largest index leaves no next one.
        if (machine.pc == std::numeric_limits<int>::max()) throw conv::OverflowError("Overflow");
        ++machine.pc;
    } catch (const WaitCancelled&) {
        // pc is where the reset or reload put it.
    } catch (const std::exception&) {
        machine.reportStepError();
    }
}

void DecodificaI(Machine& machine) {
    const std::int32_t subOperation = machine.fetch();
    // A rejected byte returns with pc still on it, and the advance in Decodifica then steps past
    // it.
    if (subOperation < 0 || subOperation > 255) return;
    machine.instructions().extended[static_cast<std::size_t>(subOperation)](machine);
}

std::vector<std::int32_t> fetchCountedOperands(Machine& machine) {
    const std::int32_t count = machine.fetch();
    std::vector<std::int32_t> bytes;
    // After fetch, pc sits on the count byte. With count 3 at cell p, bytes p+1..p+3 are read, pc
    // reaches p+4, and the step back leaves it on p+3.
    ++machine.pc;
    for (std::int32_t k = 0; k < count; ++k) {
        bytes.push_back(machine.cell(machine.pc));
        ++machine.pc;
    }
    --machine.pc;
    return bytes;
}

std::optional<int> fetchIntegerRegister(Machine& machine) {
    const std::int32_t byte = machine.fetch();
    if (byte < 0 || byte > 7) return std::nullopt;
    return byte;
}

std::optional<int> fetchCharacterRegister(Machine& machine) {
    const std::int32_t byte = machine.fetch();
    if (byte < 8 || byte > 15) return std::nullopt;
    // For example, byte 10 selects index 2.
    return byte - 8;
}

std::optional<std::string> fetchIntegerRegisterText(Machine& machine) {
    const auto index = fetchIntegerRegister(machine);
    if (!index) return std::nullopt;
    return machine.integerRegister(*index);
}

std::optional<std::string> fetchCharacterRegisterText(Machine& machine) {
    const auto index = fetchCharacterRegister(machine);
    if (!index) return std::nullopt;
    return machine.characterRegister(*index);
}

std::string fetchCountedText(Machine& machine) {
    std::string text;
    for (const std::int32_t byte : fetchCountedOperands(machine)) text.push_back(static_cast<char>(conv::toByte(byte)));
    return text;
}

// For example, lo 16 and hi 2 give 16 + 512 = 528.
long long wordOf(std::int32_t lo, std::int32_t hi) { return static_cast<long long>(lo) + 256LL * hi; }

double fetchWordHighFirst(Machine& machine) {
    const std::int32_t hi = machine.fetch();
    // For example, hi 1 then lo 44 give 256 + 44 = 300.
    const std::int32_t product = conv::toInt32(256.0 * hi);
    return conv::toInt32(static_cast<double>(product) + machine.fetch());
}

double fetchWordLowFirst(Machine& machine) {
    const std::int32_t lo = machine.fetch();
    const std::int32_t hi = machine.fetch();
    // Both bytes are fetched before any check, so an overflow here leaves pc on the high byte,
    // already past the low one.
    const std::int32_t product = conv::toInt32(256.0 * hi);
    return conv::toInt32(static_cast<double>(product) + lo);
}

} // namespace emulator

namespace emulator {
namespace {
// The prefix code is a plain instruction whose handler reads the sub-operation itself. The common
// advance in Decodifica then steps past the last byte the sub-handler fetched.
const PlainRegistration kExtendedPrefix{bytecode::op_ext_prefix, &DecodificaI};
} // namespace
} // namespace emulator
