#pragma once
// What the device, loop and selection statements share: the bytes of a
// statement held until every check has passed, so that a rejected statement
// writes nothing and moves no counter; keyword comparisons in the program's
// 8-bit character set; register names; and the operand readings.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/compile_context.hpp"

namespace compiler::statements {

class HeldBytes {
public:
    void add(int value) { lines_.push_back(std::to_string(value)); }
    void add(std::string_view text) { lines_.emplace_back(text); }
    int size() const { return static_cast<int>(lines_.size()); }
    // Writes every held line and advances program_counter by their number.
    // The counter is a signed 16-bit value: passing its limit is an overflow.
    void commit(CompileContext& ctx) const;

private:
    std::vector<std::string> lines_;
};

// A keyword written in UTF-8 here, as the program text holds it (Windows-1252).
std::string keyword(std::string_view utf8);

// Upper-cases the first characters of text in Windows-1252 and compares
// them with an upper-case prefix; the raw line keeps the case as typed.
bool startsWithUpper(std::string_view text, std::string_view upperPrefix);
bool equalsUpper(std::string_view text, std::string_view upperText);

// Characters from (0-based) `from` up to the end less `tail` characters;
// empty when the line holds none there.
std::string_view slice(std::string_view line, std::size_t from, std::size_t tail = 0);

// The register index of a two-character name: A% .. H% 0..7, A$ .. H$
// 8..15, A@ .. D@ 17..20, A# .. D# 21..24; -1 for any other text.
int registerIndexOf(std::string_view name);
inline bool isIntegerRegister(int index) { return index >= 0 && index <= 7; }
inline bool isCharacterRegister(int index) { return index >= 8 && index <= 15; }

// The code of one character of the program text, 0..255.
inline int codeOf(char c) { return static_cast<unsigned char>(c); }

// The value of an operand that must be a number in lowest..highest, or
// nothing: not numeric, or its leading value outside the range.
std::optional<double> numberIn(std::string_view text, double lowest, double highest);

// A 16-bit operand (0..65535) as two bytes: a value up to 255 keeps its
// text as typed beside "0"; a larger one is split into its two bytes.
// False, and nothing held, when the operand is not numeric or out of range.
bool holdWord(HeldBytes& bytes, std::string_view text, bool highFirst, double lowest = 0);

// A value as the listing holds a computed number: its digits, no blanks.
std::string numberText(double value);

} // namespace compiler::statements
