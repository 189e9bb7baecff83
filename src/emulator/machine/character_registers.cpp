// Character registers A$ .. H$: set to the character of a code, and the IF
// block that runs when a register holds exactly that character. Codes are
// Windows-1252 bytes, as the compiler took them from the source.
#include <cstdint>
#include <string>

#include "common/register_text.hpp"
#include "compiler/bytecode.hpp"
#include "emulator/machine/block_scan.hpp"
#include "emulator/machine/decoder.hpp"
#include "emulator/machine/instruction_set.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

namespace {

using namespace bytecode;

// The one-character text of a code. A text box keeps no NUL, so code 0
// gives the empty text, which no compare ever equals.
std::string characterOf(std::int32_t code) {
    if (code < 0 || code > 255) throw conv::InvalidArgumentError("Invalid procedure call or argument");
    if (code == 0) return {};
    return std::string(1, static_cast<char>(static_cast<unsigned char>(code)));
}

void setCharacter(Machine& machine) {
    const auto index = fetchCharacterRegister(machine);
    if (!index) return;
    const std::string text = characterOf(machine.fetch());
    machine.setCharacterRegister(*index, text);
}

void ifCharacterEqual(Machine& machine) {
    const auto index = fetchCharacterRegister(machine);
    if (!index) return;
    const std::string text = characterOf(machine.fetch());
    runBlockIf(machine, !text.empty() && machine.characterRegister(*index) == text);
}

const ExtendedRegistration kRegistrations[] = {
    {ext_char_set, &setCharacter},
    {ext_if_char_equal, &ifCharacterEqual},
};

} // namespace

} // namespace emulator
