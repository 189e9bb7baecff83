// The EEPROM address register and image, the down-counter's load and zero
// test, and the phone dialler.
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

// Every image access goes through here: addresses 0 to kEepromSize - 1 index the image, and
// anything else throws SubscriptError before the image is touched.
std::uint8_t& imageByte(Machine& machine, long long address) {
    if (address < 0 || address >= static_cast<long long>(kEepromSize)) throw SubscriptError("Subscript out of range");
    return machine.eeprom_image[static_cast<std::size_t>(address)];
}

// Only stores the address; it is range-checked when a later write or test uses it.
void memoryAddressSet(Machine& machine) { machine.end_eeprom = conv::toInt16(machine.fetch()); }

void memoryWrite(Machine& machine) {
    const std::int32_t c = machine.fetch();
    imageByte(machine, machine.end_eeprom) = conv::toByte(c);
}

void ifMemoryEqual(Machine& machine) {
    const std::int32_t c = machine.fetch();
    // The stored byte is compared with the full operand value.
    runBlockIf(machine, imageByte(machine, machine.end_eeprom) == c);
}

// The byte at the address picked in the EEPROM window; nothing while none is.
void transmitMemory(Machine& machine) {
    const std::string selected = machine.frmEEPROM().cboEndereco;
    if (selected.empty()) return;
    // The picked text is read as a number; an address outside the image throws from imageByte.
    const auto address = static_cast<long long>(conv::lenientNumber(selected));
    machine.frmDebug().txtTxData = conv::integerText(imageByte(machine, address));
}

void counterLoad(Machine& machine) {
    const std::int32_t lo = machine.fetch();
    const std::int32_t hi = machine.fetch();
    // The two fetched operands, low then high, become the counter's text.
    machine.frmDebugContador().txtContador = conv::trimmedStrForm(static_cast<double>(wordOf(lo, hi)));
}

void ifCounterZero(Machine& machine) {
    // The zero test reads the counter's text, so a value the user typed counts too.
    runBlockIf(machine, conv::lenientNumber(machine.frmDebugContador().txtContador) == 0);
}

// The digit 0 is dialled as the byte 10; the byte 0 shows a 0 as well.
char dialDigit(std::int32_t byte) {
    if (byte == 10) return '0';
    // Other bytes become the character 48 + byte, so 1 to 9 dial '1' to '9'; a code outside 0 to
    // 255 throws OverflowError.
    const long long code = 48LL + byte;
    if (code < 0 || code > 255) throw conv::OverflowError("Invalid character code");
    return static_cast<char>(code);
}

void phoneDial(Machine& machine) {
    std::string number;
    // Each list byte becomes one character, in order.
    for (const std::int32_t byte : fetchCountedOperands(machine)) number.push_back(dialDigit(byte));
    machine.frmDebugPhone().lblTelefone = number;
}

const PlainRegistration kRegistrations[] = {
    {op_memory_address_set, &memoryAddressSet},
    {op_memory_write, &memoryWrite},
    {op_if_memory_equal, &ifMemoryEqual},
    {op_transmit_memory, &transmitMemory},
    {op_counter_load, &counterLoad},
    {op_if_counter_zero, &ifCounterZero},
    {op_phone_dial, &phoneDial},
};

} // namespace

} // namespace emulator
