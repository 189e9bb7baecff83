/*
 * Backs the EEPROM window's two commands with the machine's eeprom_image. selectEepromAddress
 * writes the chosen address and its stored byte into the window's boxes. modifyEeprom reads them
 * back, checks the address through selectedAddress and the content through typedByte, and writes
 * the byte only when both pass.
 */
#include "emulator/machine/eeprom_window.hpp"

#include <optional>

#include "common/register_text.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

namespace {

std::optional<int> selectedAddress(const EepromWindowModel& window) {
    if (window.cboEndereco.empty()) return std::nullopt;
    const double address = conv::lenientNumber(window.cboEndereco);
    // Only addresses 1 to 256 pass; a fraction passes the range test and is truncated by the cast,
    // so 3.7 selects 3.
    if (address < kFirstEepromAddress || address > kLastEepromAddress) return std::nullopt;
    return static_cast<int>(address);
}

std::optional<std::uint8_t> typedByte(const std::string& text) {
    // The lenient check turns away large values before the strict parse; a failed parse or a
    // negative value gives no byte.
    if (conv::lenientNumber(text) > 255) return std::nullopt;
    try {
        const double value = conv::strictNumber(text);
        if (value < 0) return std::nullopt;
        return conv::toByte(value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

void selectEepromAddress(Machine& machine, int address) {
    EepromWindowModel& window = machine.frmEEPROM();
    if (address < kFirstEepromAddress || address > kLastEepromAddress) return;
    window.cboEndereco = conv::integerText(address);
    window.cboConteudo = conv::integerText(machine.eeprom_image[static_cast<std::size_t>(address)]);
}

void modifyEeprom(Machine& machine) {
    EepromWindowModel& window = machine.frmEEPROM();
    const auto address = selectedAddress(window);
    const auto byte = typedByte(window.cboConteudo);
    if (!address || !byte) {
        machine.services().messages->showMessage(kValueOutOfRange);
        return;
    }
    machine.eeprom_image[static_cast<std::size_t>(*address)] = *byte;
}

} // namespace emulator
