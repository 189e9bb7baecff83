#include "common/conversions.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <locale.h>

namespace conv {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whole numbers below 10^15 have at most 15 digits: a double holds them
// exactly, and Str writes them digit for digit.
constexpr std::size_t kExactDigits = 15;
constexpr double kExactWholeLimit = 1e15;
bool isOctalDigit(char c) { return c >= '0' && c <= '7'; }
bool isHexDigitAnyCase(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// Length of the decimal number at the start of text (sign, digits and at most
// one point, optional exponent), or 0 when none stands there. mantissaDigits
// tells whether any digit was seen.
std::size_t scanDecimal(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false, point = false;
    while (i < text.size()) {
        if (isDigit(text[i])) {
            digits = true;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
        ++i;
    }
    if (!digits) return 0;
    if (i < text.size() && upperAscii(text[i]) == 'E') {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t expDigits = j;
        while (j < text.size() && isDigit(text[j])) ++j;
        if (j > expDigits) i = j;  // an exponent without digits is not part of the number
    }
    return i;
}

// The prefixed &H or &O number at the start of text: digits count and value.
struct PrefixedNumber {
    std::size_t digits = 0;
    std::uint64_t value = 0;
};

PrefixedNumber scanPrefixed(std::string_view text) {
    PrefixedNumber n;
    if (text.size() < 2 || text[0] != '&') return n;
    const char kind = upperAscii(text[1]);
    if (kind != 'H' && kind != 'O') return n;
    for (std::size_t i = 2; i < text.size(); ++i) {
        const char c = text[i];
        if (kind == 'H' ? !isHexDigitAnyCase(c) : !isOctalDigit(c)) break;
        const int digit = isDigit(c) ? c - '0' : upperAscii(c) - 'A' + 10;
        n.value = (n.value * (kind == 'H' ? 16 : 8) + static_cast<unsigned>(digit)) & 0xFFFFFFFFFFFFull;
        ++n.digits;
    }
    return n;
}

bool prefixedIsHex(std::string_view text) { return upperAscii(text[1]) == 'H'; }

// A prefixed number reads as signed 16 bits when its value fits them (leading
// zeros change nothing), else signed 32.
double prefixedValue(const PrefixedNumber& n) {
    if (n.value <= 0xFFFF) return static_cast<double>(static_cast<std::int16_t>(n.value & 0xFFFF));
    return static_cast<double>(static_cast<std::int32_t>(n.value & 0xFFFFFFFFu));
}

} // namespace

std::string trim(std::string_view text) {
    std::size_t first = 0, last = text.size();
    while (first < last && text[first] == ' ') ++first;
    while (last > first && text[last - 1] == ' ') --last;
    return std::string(text.substr(first, last - first));
}

bool isNumeric(std::string_view text) {
    const std::string t = trim(text);
    if (t.empty()) return false;
    if (t[0] == '&') {
        const PrefixedNumber n = scanPrefixed(t);
        if (n.digits == 0 || n.digits + 2 != t.size()) return false;
        return prefixedIsHex(t) ? n.digits <= 8 : (n.digits <= 11 && n.value <= 0xFFFFFFFFull);
    }
    if (scanDecimal(t) != t.size()) return false;
    // Without an exponent, a number of fewer than 309 characters stays below
    // the largest double: only longer ones need reading to the end.
    if (t.size() < 309 && t.find_first_of("Ee") == std::string::npos) return true;
    return std::isfinite(cNumber(t));
}

double leadingValue(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') compact.push_back(c);
    // A sign may stand before a prefixed number as before a decimal one.
    const std::size_t signLength = !compact.empty() && (compact[0] == '+' || compact[0] == '-') ? 1 : 0;
    const std::string_view afterSign = std::string_view(compact).substr(signLength);
    if (afterSign.size() >= 2 && afterSign[0] == '&') {
        const PrefixedNumber n = scanPrefixed(afterSign);
        if (n.digits == 0) return 0.0;
        const double value = prefixedValue(n);
        return compact[0] == '-' ? -value : value;
    }
    const std::size_t length = scanDecimal(compact);
    if (length == 0) return 0.0;
    compact.resize(length);
    // Most operands are a few plain digits: their value is exact without strtod.
    if (length <= kExactDigits && std::all_of(compact.begin(), compact.end(), isDigit)) {
        double value = 0;
        for (char c : compact) value = value * 10 + (c - '0');
        return value;
    }
    return cNumber(compact);
}

double cNumber(const std::string& text) {
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(text.c_str(), nullptr, cLocale);
}

std::string str(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";
    if (value == 0) return " 0";
    // A whole number of up to 15 digits is its own 15-digit form.
    if (std::fabs(value) < kExactWholeLimit && value == std::floor(value)) {
        // Written without printf: this runs for every scaled operand.
        char digits[24];
        digits[0] = value < 0 ? '-' : ' ';
        char* const end = std::to_chars(digits + 1, digits + sizeof digits, static_cast<long long>(std::fabs(value))).ptr;
        return std::string(digits, static_cast<std::size_t>(end - digits));
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    // buffer: d.dddddddddddddde[+-]XX
    std::string digits;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (isDigit(*p)) digits.push_back(*p);
    const int exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = value < 0 ? "-" : " ";
    if (exponent >= 15 || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + exp;
    }
    if (exponent < 0) return out + "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0');
    return out + digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string numberForm(double value) { return str(value) + " "; }

double intFloor(double value) { return std::floor(value); }

double roundHalfEven(double value) {
    const double down = std::floor(value);
    const double diff = value - down;
    if (diff > 0.5) return down + 1;
    if (diff < 0.5) return down;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

std::string hexText(double value) {
    const double rounded = roundHalfEven(value);
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max()))
        throw OverflowError("Overflow");
    const auto bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(rounded));
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%X", bits);
    return buffer;
}

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

int HexToDec(std::string_view digits) {
    if (digits.size() == 2) return 16 * hexDigitValue(digits[0]) + hexDigitValue(digits[1]);
    return digits.empty() ? 0 : hexDigitValue(digits[0]);
}

double HexToDEC_II(std::string_view digits) {
    if (digits.size() == 2) return 16 * hexDigitValue(digits[0]) + hexDigitValue(digits[1]);
    static constexpr int weights[4] = {4096, 256, 16, 1};
    double total = 0;
    for (std::size_t k = 0; k < 4 && k < digits.size(); ++k) total += weights[k] * hexDigitValue(digits[k]);
    return total;
}

} // namespace conv
