// SELECT CASE: 184 44 r heads the block; each CASE is 233 and its value,
// the body and a BREAK (234 234); 231 231 starts the default body and
// 232 232 ends the block. The head tests the CASEs in turn and enters the
// first that matches, or the default part, or leaves the block; a BREAK
// reached by execution leaves the block. Like every block scan, these find
// markers by their byte value without counting nesting.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "common/register_text.hpp"
#include "compiler/bytecode.hpp"
#include "emulator/machine/decoder.hpp"
#include "emulator/machine/instruction_set.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

namespace {

using namespace bytecode;

constexpr std::int32_t kReceivedCharacter = 16;  // RXDATA$

bool namesIntegerRegister(std::int32_t r) { return r >= 0 && r <= 7; }

// An integer register's CASE value is two bytes, high first; a character's
// is its one code.
int caseValueWidth(std::int32_t r) { return namesIntegerRegister(r) ? 2 : 1; }

double fetchCaseValue(Machine& machine) {
    return namesIntegerRegister(machine.var_select) ? fetchWordHighFirst(machine) : machine.fetch();
}

// An empty text holds no character and matches no code.
bool firstCharacterHasCode(const std::string& text, double code) {
    return !text.empty() && static_cast<unsigned char>(text.front()) == code;
}

// The register's number with its fraction, or the code of its character.
bool caseMatches(Machine& machine, double value) {
    const std::int32_t r = machine.var_select;
    if (namesIntegerRegister(r)) return conv::strictNumber(machine.integerRegister(r)) == value;
    if (r >= 8 && r <= 15) return firstCharacterHasCode(machine.characterRegister(r - 8), value);
    if (r == kReceivedCharacter) return firstCharacterHasCode(machine.frmDebug().txtRecepcao.text(), value);
    return false;
}

// Moves pc from where it stands to the first cell holding one of the markers.
void scanTo(Machine& machine, std::initializer_list<std::int32_t> markers) {
    for (;;) {
        const std::int32_t value = machine.cell(machine.pc);
        for (std::int32_t marker : markers)
            if (value == marker) return;
        ++machine.pc;
    }
}

// From a CASE's last value byte onto the second 234 of its BREAK.
void skipCaseBody(Machine& machine) {
    ++machine.pc;
    scanTo(machine, {mark_case_break});
    ++machine.pc;
}

// pc on the byte before the next CASE: ends on the matching CASE's last
// value byte, on the second 231 of the default part or on the second 232 of
// END SELECT; the common advance goes on from there.
void selectCase(Machine& machine) {
    machine.var_select = machine.fetch();
    for (;;) {
        ++machine.pc;
        scanTo(machine, {mark_case, mark_case_else, mark_end_select});
        if (machine.cell(machine.pc) != mark_case) {
            ++machine.pc;
            return;
        }
        const double value = fetchCaseValue(machine);
        if (caseMatches(machine, value)) return;
        skipCaseBody(machine);
    }
}

// A BREAK reached at the end of a CASE body: over the remaining CASEs and
// the default part, onto the second 232 of END SELECT.
void leaveSelect(Machine& machine) {
    if (machine.cell(machine.pc + 1) == mark_case_break) ++machine.pc;
    for (;;) {
        ++machine.pc;
        scanTo(machine, {mark_case, mark_case_else, mark_end_select});
        const std::int32_t marker = machine.cell(machine.pc);
        if (marker == mark_case) {
            machine.pc += caseValueWidth(machine.var_select);
            skipCaseBody(machine);
            continue;
        }
        if (marker == mark_case_else) {
            machine.pc += 2;
            scanTo(machine, {mark_end_select});
        }
        ++machine.pc;
        return;
    }
}

const ExtendedRegistration kSelectCase{ext_select_case, &selectCase};
const PlainRegistration kCaseBreak{mark_case_break, &leaveSelect};

} // namespace

} // namespace emulator
