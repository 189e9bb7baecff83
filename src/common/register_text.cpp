/*
 * Reads register and device texts as doubles, writes doubles back as text, and narrows doubles to
 * integers, raising the header's error types where the host would. strictNumber rebuilds the text
 * in C form for cNumber, and lenientNumber compacts it for leadingValue. numberText rewrites the
 * str form with a NumberFormat's separator, and the integer conversions share roundedWithin.
 */
#include "common/register_text.hpp"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace conv {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// Only blanks and tabs are trimmed; a line feed at either end stays and makes strictNumber fail.
std::string_view trimBlanksAndTabs(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

[[noreturn]] void typeMismatch() { throw TypeMismatchError("Type mismatch"); }

double finiteOrOverflow(double value) {
    if (!std::isfinite(value)) throw OverflowError("Overflow");
    return value;
}

double roundedWithin(double value, double low, double high) {
    const double rounded = roundHalfEven(value);
    if (!(rounded >= low && rounded <= high)) throw OverflowError("Overflow");
    return rounded;
}

} // namespace

// Handed out by non-const reference, so a change made through it reaches every later call that
// takes the default format.
NumberFormat& platformNumberFormat() {
    static NumberFormat format;
    return format;
}

double strictNumber(std::string_view text, const NumberFormat& format) {
    const std::string_view t = trimBlanksAndTabs(text);
    if (t.empty()) typeMismatch();
    if (t.front() == '&') {
        if (!isNumeric(t)) typeMismatch();
        return leadingValue(t);
    }
    // Rebuilt in the C form, which reads the same whatever the platform's format.
    std::string plain;
    std::size_t i = 0;
    if (t[i] == '+' || t[i] == '-') plain.push_back(t[i++]);
    bool digits = false;
    for (; i < t.size(); ++i) {
        if (isDigit(t[i])) {
            plain.push_back(t[i]);
            digits = true;
        } else if (t[i] == format.group_separator && digits && t[i] != format.decimal_separator) {
            continue;
        } else {
            break;
        }
    }
    if (i < t.size() && t[i] == format.decimal_separator) {
        plain.push_back('.');
        for (++i; i < t.size() && isDigit(t[i]); ++i) {
            plain.push_back(t[i]);
            digits = true;
        }
    }
    // Fraction digits count too: ".5" reads, while "." and "+" fail.
    if (!digits) typeMismatch();
    if (i < t.size() && isExponentLetter(t[i])) {
        plain.push_back('e');
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) plain.push_back(t[i++]);
        const std::size_t exponentStart = i;
        for (; i < t.size() && isDigit(t[i]); ++i) plain.push_back(t[i]);
        // An exponent needs a digit, so "1E" and "1E+" fail.
        if (i == exponentStart) typeMismatch();
    }
    if (i != t.size()) typeMismatch();
    return finiteOrOverflow(cNumber(plain));
}

double lenientNumber(std::string_view text) {
    // The shared leading-value reader knows only E as exponent letter; a D
    // right after the mantissa is the same exponent.
    // Only blanks, tabs and line feeds are dropped; any other character,
    // a carriage return included, ends the number.
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        // A carriage return ends the text: even digits after it are dropped.
        if (c == '\r') break;
        if (c != ' ' && c != '\t' && c != '\n') compact.push_back(c);
    }
    // The scan only finds where the mantissa ends (sign, digits, one point) so that a D following
    // it becomes E: "1.5D3" turns into "1.5E3", while a D with no digit before it stays.
    std::size_t i = 0;
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) ++i;
    bool point = false, digits = false;
    for (; i < compact.size(); ++i) {
        if (isDigit(compact[i])) digits = true;
        else if (compact[i] == '.' && !point) point = true;
        else break;
    }
    if (digits && i < compact.size() && (compact[i] == 'D' || compact[i] == 'd')) compact[i] = 'E';
    return leadingValue(compact);
}

double fixOf(double value) { return std::trunc(value); }

std::string numberText(double value, const NumberFormat& format) {
    // Str without its sign blank, a 0 put before a leading point, and the
    // platform's separator.
    const std::string form = str(finiteOrOverflow(value));
    std::string text;
    text.reserve(form.size() + 1);
    for (std::size_t i = 0; i < form.size(); ++i) {
        const char c = form[i];
        // Only a blank at the very start is dropped. " .5" gives "0.5" and "-.5" gives "-0.5"; the
        // one extra reserved byte is for that 0.
        if (i == 0 && c == ' ') continue;
        const bool leadingPoint = c == '.' && (i == 0 || (i == 1 && (form[0] == ' ' || form[0] == '-')));
        if (leadingPoint) text.push_back('0');
        text.push_back(c == '.' ? format.decimal_separator : c);
    }
    return text;
}

std::string integerText(long long value) { return std::to_string(value); }

std::string trimmedStrForm(double value) { return trim(str(value)); }

std::int16_t toInt16(double value) {
    return static_cast<std::int16_t>(roundedWithin(value, std::numeric_limits<std::int16_t>::min(),
                                                   std::numeric_limits<std::int16_t>::max()));
}

std::int32_t toInt32(double value) {
    return static_cast<std::int32_t>(roundedWithin(value, std::numeric_limits<std::int32_t>::min(),
                                                   std::numeric_limits<std::int32_t>::max()));
}

std::uint8_t toByte(double value) { return static_cast<std::uint8_t>(roundedWithin(value, 0, 255)); }

double checkedResult(double value) { return finiteOrOverflow(value); }

double checkedQuotient(double dividend, double divisor) {
    // A divisor of -0 compares equal to 0 and lands here too; 0/0 is an overflow, 5/0 a division
    // by zero.
    if (divisor == 0) {
        if (dividend == 0) throw OverflowError("Overflow");
        throw DivisionByZeroError("Division by zero");
    }
    return finiteOrOverflow(dividend / divisor);
}

} // namespace conv
