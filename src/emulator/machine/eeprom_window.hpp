#pragma once
// The EEPROM window's own commands over the application-wide image: picking
// an address shows its byte, "Modificar" stores the typed one.
#include <string>

namespace emulator {

class Machine;

inline constexpr const char* kValueOutOfRange = "Valor está fora da faixa!";
inline constexpr int kFirstEepromAddress = 1;
inline constexpr int kLastEepromAddress = 256;

// A click on an address of cboEndereco: the content box shows its byte.
void selectEepromAddress(Machine& machine, int address);

// "Modificar": the content box's text (a whole byte; a fraction rounds half
// to even) is stored at the selected address. No address, or a content that
// is empty, negative, no number or above 255, stores nothing and shows
// "Valor está fora da faixa!".
void modifyEeprom(Machine& machine);

} // namespace emulator
