// Integer register assignments from numbers, binary and hexadecimal digits,
// character codes, factorial digits and the random source.
#include "variables_fixture.hpp"

#include <iterator>

#include "compiler/variable_templates.hpp"

namespace {

using testing_support::kRejected;
using testing_support::StatementCase;
using testing_support::VariableStatements;

using IntegerAssignments = VariableStatements;

// The number form writes 184, 12, the index and then the value high byte first, the reverse of the
// add and subtract order. So 300 gives 1 and then 44.
TEST_F(IntegerAssignments, NumberForm) {
    // A value that fits the low byte keeps its typed text, such as "0012", "+5" or "2.5". Larger
    // values are rounded with halves to even: 300.5 gives 44 and 301.5 gives 46. The result must
    // lie within 0..65535, so -1, -0.5 and 65535.5 are refused.
    const StatementCase cases[] = {
        {"B%=12", {"184", "12", "1", "0", "12"}},
        {"b% = 5", {"184", "12", "1", "0", "5"}},
        {"B%=0012", {"184", "12", "1", "0", "0012"}},
        {"B%=08", {"184", "12", "1", "0", "08"}},
        {"B%=255", {"184", "12", "1", "0", "255"}},
        {"B%=256", {"184", "12", "1", "1", "0"}},
        {"B%=300", {"184", "12", "1", "1", "44"}},
        {"B%=65535", {"184", "12", "1", "255", "255"}},
        {"B%=1E3", {"184", "12", "1", "3", "232"}},
        {"B%=300.5", {"184", "12", "1", "1", "44"}},
        {"B%=301.5", {"184", "12", "1", "1", "46"}},
        {"B%=2.5", {"184", "12", "1", "0", "2.5"}},
        {"A%=300", {"184", "12", "0", "1", "44"}},
        {"H%=300", {"184", "12", "7", "1", "44"}},
        {"B%=+5", {"184", "12", "1", "0", "+5"}},
        {"B%=255.4", {"184", "12", "1", "0", "255"}},
        {"B%=0", {"184", "12", "1", "0", "0"}},
        {"B%=65536", kRejected},
        {"B%=-1", kRejected},
        {"B%=-0.5", kRejected},
        {"B%=1E5", kRejected},
        {"B%=65535.5", kRejected},
        {"B%=X", kRejected},
        {"B%=12A", kRejected},
        {"B%=ASC(65)", kRejected},
        // the multiply statement is tried before the number form
        {"B%=B%*2", {"184", "20", "1", "2"}},
    };
    for (const auto& c : cases) expectStatement(c);
}

// Exactly sixteen digits between "BIN$(" and ")" are read, and the first eight form the high byte.
// So 0000000100000001 gives 1 and 1, and 1000000000000000 gives 128 and 0. Upper and lower case
// both fit.
TEST_F(IntegerAssignments, BinaryForm) {
    const StatementCase cases[] = {
        {"B%=BIN$(0000000100000001)", {"184", "12", "1", "1", "1"}},
        {"B%=BIN$(0000000000000101)", {"184", "12", "1", "0", "5"}},
        {"B%=BIN$(1111111111111111)", {"184", "12", "1", "255", "255"}},
        {"B%=BIN$(1000000000000000)", {"184", "12", "1", "128", "0"}},
        {"b%=bin$(0000000000000001)", {"184", "12", "1", "0", "1"}},
        {"A%=BIN$(0000000000000001)", {"184", "12", "0", "0", "1"}},
        {"H%=BIN$(0000000000000001)", {"184", "12", "7", "0", "1"}},
        // wrong length: the number form refuses it
        {"B%=BIN$(101)", kRejected},
        {"B%=BIN$(000000000000101)", kRejected},
        {"B%=BIN$(00000000000000101)", kRejected},
        {"B%=BIN$(0000000000000101]", kRejected},
        // a digit other than 0 and 1 rejects the line
        {"B%=BIN$(0000000000000201)", kRejected},
        {"B%=BIN$(A000000000000000)", kRejected},
        {"B%=BIN$(000000000000000 )", kRejected},  // the blank goes: one digit short
    };
    for (const auto& c : cases) expectStatement(c);
}

// Four digits fill the two bytes, two digits each: 12AB gives 0x12 = 18 and 0xAB = 171. Under the
// zero rule, 12G4 gives 0x12 and 0x04, and -1-1 gives 0x01 and 0x01. Two or five digits are
// refused.
TEST_F(IntegerAssignments, HexadecimalForm) {
    const StatementCase cases[] = {
        {"B%=HEX$(9000)", {"184", "12", "1", "144", "0"}},
        {"B%=HEX$(00FF)", {"184", "12", "1", "0", "255"}},
        {"B%=HEX$(12AB)", {"184", "12", "1", "18", "171"}},
        {"b%=hex$(ffff)", {"184", "12", "1", "255", "255"}},
        {"B%=HEX$(12G4)", {"184", "12", "1", "18", "4"}},
        {"E%=HEX$(0100)", {"184", "12", "4", "1", "0"}},
        {"B%=HEX$(FF)", kRejected},
        {"B%=HEX$(12AB]", kRejected},
        {"B%=HEX$(12ABC)", kRejected},
        {"B%=HEX$(XYZW)", {"184", "12", "1", "0", "0"}},  // a character that is no digit counts 0
        {"B%=HEX$(-1-1)", {"184", "12", "1", "1", "1"}},
    };
    for (const auto& c : cases) expectStatement(c);
}

// The factorial form writes sub-operation 48 with the single digit as its only operand, and only 0
// to 8 are accepted. RANDOM$ writes 47 and the index, with no operand, and needs the $.
TEST_F(IntegerAssignments, FactorialAndRandomForms) {
    const StatementCase cases[] = {
        {"B%=0!", {"184", "48", "1", "0"}},
        {"B%=8!", {"184", "48", "1", "8"}},
        {"G%=5!", {"184", "48", "6", "5"}},
        {"A%=3!", {"184", "48", "0", "3"}},
        {"B%=9!", kRejected},
        {"A%=RANDOM$", {"184", "47", "0"}},
        {"h% = random$", {"184", "47", "7"}},
        {"B%=RANDOM", kRejected},
    };
    for (const auto& c : cases) expectStatement(c);
}

// The code written is the byte value of the one character between the quotes. It always goes in
// the low byte with 0 above, so 'a' gives 97 and the Windows-1252 byte 0xE7 gives 231. Two
// characters are refused, and so is a blank, because blanks are removed from the line.
TEST_F(IntegerAssignments, CharacterCodeForm) {
    const StatementCase cases[] = {
        {"B%=ASC$('a')", {"184", "12", "1", "0", "97"}},
        {"B%=ASC$('A')", {"184", "12", "1", "0", "65"}},
        {"b%=asc$('z')", {"184", "12", "1", "0", "122"}},
        {"C%=ASC$('7')", {"184", "12", "2", "0", "55"}},
        {"B%=ASC$('\xE7')", {"184", "12", "1", "0", "231"}},  // ç in Windows-1252
        {"B%=ASC$('AB')", kRejected},
        {"B%=ASC$(' ')", kRejected},
        {"B%=ASC$('", kRejected},
    };
    for (const auto& c : cases) expectStatement(c);
}

// The eight registers have the same six forms; only the index differs.
TEST_F(IntegerAssignments, EveryRegisterHasEveryForm) {
    // For every register, 1000 is 3*256+232 and is written as 3 and 232. 70000 is past 65535, so
    // nothing is expected to be written.
    for (const auto& reg : compiler::variables::kIntegerRegisters) {
        const std::string r(reg.name);
        const std::string index = std::to_string(reg.index);
        const StatementCase forms[] = {
            {r + "=BIN$(0000000100000010)", {"184", "12", index, "1", "2"}},
            {r + "=HEX$(0A0B)", {"184", "12", index, "10", "11"}},
            {r + "=7!", {"184", "48", index, "7"}},
            {r + "=RANDOM$", {"184", "47", index}},
            {r + "=ASC$('q')", {"184", "12", index, "0", "113"}},
            {r + "=1000", {"184", "12", index, "3", "232"}},
            {r + "=70000", {}},
        };
        for (const auto& form : forms) expectStatement(form);
    }
}

} // namespace
