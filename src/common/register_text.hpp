#pragma once
// How the emulator reads and writes the texts that hold its registers and
// device values: the strict and lenient number readings, Int and Fix, the
// number text of a double, the integer text and the Str forms, and the
// rounding conversions to 16- and 32-bit integers and bytes.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/conversions.hpp"

namespace conv {

// Raised where the host would raise a type mismatch (a text that is no number).
struct TypeMismatchError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Raised where the host would raise a division by zero.
struct DivisionByZeroError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Raised where the host would raise an invalid procedure call or argument
// (the square root of a negative value, a character code beyond 255).
struct InvalidArgumentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The platform's number format: the decimal separator and the digit grouping
// that the strict reading accepts and the number text writes.
struct NumberFormat {
    char decimal_separator = '.';
    char group_separator = ',';
};

// The process-wide number format: the point and the comma, whatever the
// system's locale, so a fraction written by one instruction reads back in
// the next (the lenient reading knows only the point).
NumberFormat& platformNumberFormat();

// The whole text (blanks around it ignored) as one number in the given
// format: sign, digits with group separators before the decimal separator,
// fraction, exponent (E or D), or &H / &O integers. Anything else, the empty
// text included, raises TypeMismatchError.
double strictNumber(std::string_view text, const NumberFormat& format = platformNumberFormat());

// Blanks, tabs and line feeds removed, the longest leading number read:
// sign, digits, a point, an exponent with E or D; &H and &O prefixes. A text
// that does not start with a number reads 0. Never fails.
double lenientNumber(std::string_view text);

// Fix: towards zero (Int is intFloor).
double fixOf(double value);

// The number text of a double: 15 significant digits, no trailing zeros, a
// 0 before the separator below 1, a leading minus when negative, exponent
// form from 1E+15 up and below 1E-04. Raises OverflowError for infinities
// and NaN (a result beyond the double range).
std::string numberText(double value, const NumberFormat& format = platformNumberFormat());

// The decimal digits of a whole number, a leading minus when negative.
std::string integerText(long long value);

// Str (str) without the blank it puts before a value that is not negative.
std::string trimmedStrForm(double value);

// Nearest whole number, halves to the even neighbour, in the target's range;
// OverflowError outside it.
std::int16_t toInt16(double value);
std::int32_t toInt32(double value);
std::uint8_t toByte(double value);

// A value that must stay within the double range (no infinity, no NaN).
double checkedResult(double value);

// Floating division as the host raises its errors: a non-zero value divided
// by 0 is a division by zero, 0 divided by 0 an overflow.
double checkedQuotient(double dividend, double divisor);

} // namespace conv
