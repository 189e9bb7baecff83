// Transmission of a register: its text, unchanged whatever base the
// statement named, becomes the whole text of the transmit box.
#include <optional>

#include "compiler/bytecode.hpp"
#include "emulator/machine/decoder.hpp"
#include "emulator/machine/instruction_set.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

namespace {

using namespace bytecode;

void transmitInteger(Machine& machine) {
    if (const auto text = fetchIntegerRegisterText(machine)) machine.frmDebug().txtTxData = *text;
}

void transmitCharacter(Machine& machine) {
    if (const auto text = fetchCharacterRegisterText(machine)) machine.frmDebug().txtTxData = *text;
}

const ExtendedRegistration kRegistrations[] = {
    {ext_transmit_var, &transmitInteger},
    {ext_transmit_var_hex, &transmitInteger},
    {ext_transmit_var_bin, &transmitInteger},
    {ext_transmit_var_oct, &transmitInteger},
    {ext_transmit_char, &transmitCharacter},
    {ext_transmit_char_bin, &transmitCharacter},
    {ext_transmit_char_hex, &transmitCharacter},
};

} // namespace

} // namespace emulator
