/*
 * Implements the shared statement helpers. These are the decimal output of held values,
 * Windows-1252 keyword conversion and case-blind prefix tests, operand slicing, register lookup,
 * and the numeric operand readers that write into HeldBytes.
 */
#include "compiler/statement_support.hpp"

#include <charconv>
#include <span>

#include "common/conversions.hpp"
#include "common/cp1252.hpp"
#include "compiler/variable_templates.hpp"

namespace compiler::statements {

void HeldBytes::add(int value) {
    // Twelve characters cover any 32-bit int, since "-2147483648" is eleven. Each value becomes
    // one listing line.
    char digits[12];
    ctx_.write(std::string_view(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits)));
    ++count_;
}

std::string keyword(std::string_view utf8) { return cp1252::fromUtf8(utf8); }

bool startsWithUpper(std::string_view text, std::string_view upperPrefix) {
    if (text.size() < upperPrefix.size()) return false;
    for (std::size_t i = 0; i < upperPrefix.size(); ++i) {
        // A character typed in capitals already equals its prefix character.
        const unsigned char typed = static_cast<unsigned char>(text[i]);
        const unsigned char wanted = static_cast<unsigned char>(upperPrefix[i]);
        // The typed byte is upper-cased only when it differs, so a prefix never needs lower-case
        // letters.
        if (typed != wanted && cp1252::toUpper(typed) != wanted) return false;
    }
    return true;
}

bool equalsUpper(std::string_view text, std::string_view upperText) {
    return text.size() == upperText.size() && startsWithUpper(text, upperText);
}

std::string_view slice(std::string_view line, std::size_t from, std::size_t tail) {
    // For example, slice("COUNTER(100)", 8, 1) gives "100". When from + tail exceeds the size, the
    // result is empty instead of an out-of-range substr.
    if (line.size() < from + tail) return {};
    return line.substr(from, line.size() - tail - from);
}

int registerIndexOf(std::string_view name) {
    // The integer, character and fixed-point tables are searched in that order, and the first name
    // that matches gives the index.
    for (const std::span<const variables::Register> family :
         {std::span<const variables::Register>(variables::kIntegerRegisters),
          std::span<const variables::Register>(variables::kCharacterRegisters),
          std::span<const variables::Register>(variables::kFixedPointRegisters)})
        for (const variables::Register& reg : family)
            if (reg.name == name) return reg.index;
    return -1;
}

std::optional<double> numberIn(std::string_view text, double lowest, double highest) {
    // The range test uses the leading value and is inclusive at both ends: 0 and 255 both pass
    // numberIn(text, 0, 255).
    if (!conv::isNumeric(text)) return std::nullopt;
    const double value = conv::leadingValue(text);
    if (value < lowest || value > highest) return std::nullopt;
    return value;
}

bool holdWord(HeldBytes& bytes, std::string_view text, bool highFirst, double lowest) {
    const std::optional<double> value = numberIn(text, lowest, 65535);
    if (!value) return false;
    // Half-even rounding turns 300.5 into 300 and 301.5 into 302.
    const int whole = static_cast<int>(conv::roundHalfEven(*value));
    // This test uses the unrounded value. Above 255 the whole number is split: 1000 held high byte
    // first gives 3 then 232.
    if (*value <= 255) {
        const std::string typed = conv::trim(text);
        bytes.add(highFirst ? std::string_view("0") : std::string_view(typed));
        bytes.add(highFirst ? std::string_view(typed) : std::string_view("0"));
        return true;
    }
    bytes.add(highFirst ? whole / 256 : whole % 256);
    bytes.add(highFirst ? whole % 256 : whole / 256);
    return true;
}

std::string numberText(double value) { return conv::trim(conv::str(value)); }

} // namespace compiler::statements
