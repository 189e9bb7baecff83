#pragma once
// The host language's text and number conversions that the compiled files,
// the statement handlers and the emulator depend on. One copy for everyone.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace conv {

// Raised where the host would raise an overflow (a value that no longer fits).
struct OverflowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Blanks (code 32) removed at both ends.
std::string trim(std::string_view text);

// True when the text, blanks at both ends set aside, is one whole number:
// decimal (sign, digits with at most one point, optional exponent E),
// &H hexadecimal or &O octal.
bool isNumeric(std::string_view text);

// The number at the start of the text: blanks are ignored wherever they
// stand, reading stops at the first character that cannot continue the
// number, 0 when no number begins the text. &H/&O numbers of up to 16 bits
// read as signed 16-bit values, longer ones as signed 32-bit values.
double leadingValue(std::string_view text);

// A decimal number in the C form (point, exponent e), read whatever locale
// the process runs under: the system's, which Qt installs at start-up, may
// use a comma. The longest leading part that forms a number is read, 0 when
// none; beyond the double range it is an infinity, as strtod gives it.
double cNumber(const std::string& text);

// Str: 15 significant digits, a blank in the sign place of a value >= 0,
// no 0 before the point ("  .5"), no trailing zeros.
std::string str(double value);

// The host's number output in a file: Str followed by one blank (" 0 ").
std::string numberForm(double value);

// Int: the greatest whole number not above the value.
double intFloor(double value);

// Nearest whole number, halves to the even neighbour (300.5 -> 300).
double roundHalfEven(double value);

// Hexadecimal digits, upper case, no leading zeros, of the value rounded
// half to even. Negative values come out as 8 digits of two's complement.
// Throws OverflowError outside the signed 32-bit range.
std::string hexText(double value);

// One or two hexadecimal digits (upper case only; any other character is 0).
int HexToDec(std::string_view digits);

// Two or four hexadecimal digits, as HexToDec for each character.
double HexToDEC_II(std::string_view digits);

// The value of one hexadecimal digit "0".."9", "A".."F"; 0 for anything else.
int hexDigitValue(char c);

} // namespace conv
