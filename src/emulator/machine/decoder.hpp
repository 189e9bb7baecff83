#pragma once
// The main decoder and the extended decoder, with the operand helpers that
// every instruction family uses.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace emulator {

class Machine;

// Executes the instruction whose code byte stands at pc, then the common
// advance (pc + 1). Any run-time error inside ends the instruction with the
// one message "Erro desconhecido", run mode off, and no advance.
void Decodifica(Machine& machine, std::uint8_t code);

// Code 184: fetches the sub-operation byte and runs its handler. Values
// without a handler (negative, above 255 or unregistered) do nothing.
void DecodificaI(Machine& machine);

// Counted operands: a count byte n, then n bytes; pc ends on the last byte
// consumed (on the count byte when n is 0 or less).
std::vector<std::int32_t> fetchCountedOperands(Machine& machine);

// The counted bytes as the characters with those codes (Windows-1252); a
// value outside 0..255 is an overflow.
std::string fetchCountedText(Machine& machine);

// The register byte of an extended instruction: the index 0..7 of an integer
// register (byte 0..7) or of a character register (byte 8..15), or nothing
// when the byte selects no branch of the handler.
std::optional<int> fetchIntegerRegister(Machine& machine);
std::optional<int> fetchCharacterRegister(Machine& machine);

// The text of the register that the register byte selects, copied, or
// nothing when the byte selects no register of that kind.
std::optional<std::string> fetchIntegerRegisterText(Machine& machine);
std::optional<std::string> fetchCharacterRegisterText(Machine& machine);

// lo + 256 * hi of two operand bytes, in the order given.
long long wordOf(std::int32_t lo, std::int32_t hi);

// A 16-bit constant of the next two operand bytes, hi * 256 + lo in the
// host's 32-bit arithmetic: a product or a sum beyond 32 bits overflows.
// High byte first: the product fails before lo is fetched.
double fetchWordHighFirst(Machine& machine);
double fetchWordLowFirst(Machine& machine);

} // namespace emulator
