// Register text conversions: strict and lenient readings, number text, Str
// forms and the rounding conversions with their overflow.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "common/register_text.hpp"
#include "support/comma_locale.hpp"

namespace {

// The first character is the decimal separator and the second a grouping character that strict
// reading skips: "1.5" under kComma gives 15, and "1,000" under kPoint gives 1000.
const conv::NumberFormat kPoint{'.', ','};
const conv::NumberFormat kComma{',', '.'};

struct StrictCase {
    const char* text;
    conv::NumberFormat format;
    double value;
};

class StrictReading : public ::testing::TestWithParam<StrictCase> {};

TEST_P(StrictReading, ReadsTheWholeText) {
    EXPECT_DOUBLE_EQ(conv::strictNumber(GetParam().text, GetParam().format), GetParam().value);
}

// D works as an exponent letter like E, and "&HFFFF" comes back as the sixteen-bit value -1.
INSTANTIATE_TEST_SUITE_P(Table, StrictReading,
                         ::testing::Values(StrictCase{"42", kPoint, 42}, StrictCase{"  -7 ", kPoint, -7},
                                           StrictCase{"1.5", kPoint, 1.5}, StrictCase{"1,5", kComma, 1.5},
                                           StrictCase{"1.5", kComma, 15}, StrictCase{"1,000", kPoint, 1000},
                                           StrictCase{"2E3", kPoint, 2000}, StrictCase{"2D3", kPoint, 2000},
                                           StrictCase{"+.5", kPoint, 0.5}, StrictCase{"&HFF", kPoint, 255},
                                           StrictCase{"&HFFFF", kPoint, -1}, StrictCase{"&O17", kPoint, 15}));

class StrictMismatch : public ::testing::TestWithParam<const char*> {};

TEST_P(StrictMismatch, RaisesTypeMismatch) {
    EXPECT_THROW(conv::strictNumber(GetParam(), kPoint), conv::TypeMismatchError);
}

// Every one of these must throw, from an empty or blank text to a lone sign, a bare exponent or
// prefix, an inner blank, or a comma in front under the point format.
INSTANTIATE_TEST_SUITE_P(Table, StrictMismatch,
                         ::testing::Values("", "   ", "abc", "12ab", "1.5.2", "-", "2E", "&H", "1 2", ",5"));

// A text that reads as a number but exceeds the double range throws OverflowError rather than
// TypeMismatchError.
TEST(StrictReading, BeyondTheDoubleRangeOverflows) {
    EXPECT_THROW(conv::strictNumber("1E999", kPoint), conv::OverflowError);
}

struct LenientCase {
    const char* text;
    double value;
};

class LenientReading : public ::testing::TestWithParam<LenientCase> {};

TEST_P(LenientReading, ReadsTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(conv::lenientNumber(GetParam().text), GetParam().value);
}

// Blanks, tabs and line feeds inside the number are skipped, so " 1 2\t3" gives 123 and "1\n2"
// gives 12. A carriage return ends the number, so "1\r2" gives 1. A comma always ends it, so "1,5"
// gives 1.
INSTANTIATE_TEST_SUITE_P(Table, LenientReading,
                         ::testing::Values(LenientCase{"", 0}, LenientCase{"1.5", 1.5}, LenientCase{"1,5", 1},
                                           LenientCase{" 1 2\t3", 123}, LenientCase{"12ab", 12},
                                           LenientCase{"abc", 0}, LenientCase{"2D2", 200},
                                           LenientCase{"-3e1", -30}, LenientCase{"&H10", 16},
                                           LenientCase{"0,00", 0}, LenientCase{" 2.50", 2.5},
                                           LenientCase{"1\n2", 12}, LenientCase{"1\r2", 1}));

struct TextCase {
    double value;
    conv::NumberFormat format;
    const char* text;
};

class NumberText : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberText, WritesTheValue) {
    EXPECT_EQ(conv::numberText(GetParam().value, GetParam().format), GetParam().text);
}

// Text keeps 15 significant digits: 10/3 prints 3.33333333333333. 1125899906842624 (16 digits)
// goes to E form rounded to 15 digits, and 1E15 itself is already written in E form.
INSTANTIATE_TEST_SUITE_P(Table, NumberText,
                         ::testing::Values(TextCase{0.5, kPoint, "0.5"}, TextCase{-0.5, kPoint, "-0.5"},
                                           TextCase{3.5, kComma, "3,5"}, TextCase{70000, kPoint, "70000"},
                                           TextCase{-9999, kPoint, "-9999"}, TextCase{0, kPoint, "0"},
                                           TextCase{10.0 / 3, kPoint, "3.33333333333333"},
                                           TextCase{1e15, kPoint, "1E+15"},
                                           TextCase{1125899906842624.0, kPoint, "1.12589990684262E+15"},
                                           TextCase{1e200, kPoint, "1E+200"}));

// checkedResult treats NaN like an infinity and throws.
TEST(NumberText, InfinityOverflows) {
    EXPECT_THROW(conv::numberText(INFINITY, kPoint), conv::OverflowError);
    EXPECT_THROW(conv::checkedResult(NAN), conv::OverflowError);
}

// trimmedStrForm is Str without the leading sign blank, while str still keeps it.
TEST(StrForms, TrimmedStrForm) {
    EXPECT_EQ(conv::trimmedStrForm(0.5), ".5");
    EXPECT_EQ(conv::trimmedStrForm(-3), "-3");
    EXPECT_EQ(conv::trimmedStrForm(65535), "65535");
    EXPECT_EQ(conv::str(20), " 20");
    EXPECT_EQ(conv::integerText(-42), "-42");
}

TEST(IntAndFix, RoundDownAndTowardsZero) {
    EXPECT_EQ(conv::intFloor(-2.5), -3);
    EXPECT_EQ(conv::intFloor(2.9), 2);
    EXPECT_EQ(conv::fixOf(-2.5), -2);
    EXPECT_EQ(conv::fixOf(2.9), 2);
}

// 32767.5 rounds half to even up to 32768, which is past the range and throws; 32767.4 rounds to
// 32767 and passes. NaN throws as well.
TEST(IntegerConversions, RoundHalfToEvenWithinRange) {
    EXPECT_EQ(conv::toInt16(2.5), 2);
    EXPECT_EQ(conv::toInt16(3.5), 4);
    EXPECT_EQ(conv::toInt16(-32768), -32768);
    EXPECT_EQ(conv::toInt16(32767.4), 32767);
    EXPECT_THROW(conv::toInt16(32767.5), conv::OverflowError);
    EXPECT_THROW(conv::toInt16(-32769), conv::OverflowError);
    EXPECT_THROW(conv::toInt16(NAN), conv::OverflowError);
    EXPECT_EQ(conv::toInt32(-2147483648.0), INT32_MIN);
    EXPECT_THROW(conv::toInt32(2147483648.0), conv::OverflowError);
    EXPECT_EQ(conv::toByte(255.4), 255);
    EXPECT_THROW(conv::toByte(256), conv::OverflowError);
    EXPECT_THROW(conv::toByte(-1), conv::OverflowError);
}

// A system whose numbers use a comma changes nothing: the point stays the
// decimal separator of every reading and every number text.
TEST(PointWhateverTheLocale, ReadingsAndTextsUnderACommaLocale) {
    // The helper switches the process locale to one with a decimal comma, and the test skips when
    // no such locale is installed. These calls use the default format, which must stay the point.
    testing_support::CommaLocale comma;
    if (!comma.available()) GTEST_SKIP() << "no locale with a decimal comma";
    EXPECT_DOUBLE_EQ(conv::strictNumber("2.5"), 2.5);
    EXPECT_DOUBLE_EQ(conv::strictNumber("-0.25E2"), -25);
    EXPECT_DOUBLE_EQ(conv::lenientNumber("1.5abc"), 1.5);
    EXPECT_DOUBLE_EQ(conv::leadingValue("300.5"), 300.5);
    EXPECT_TRUE(conv::isNumeric("2.5"));
    EXPECT_EQ(conv::numberText(3.5), "3.5");
    EXPECT_EQ(conv::numberText(1.84456181995723E+19), "1.84456181995723E+19");
    EXPECT_EQ(conv::trimmedStrForm(0.5), ".5");
    EXPECT_EQ(conv::numberForm(-2.75), "-2.75 ");
}

} // namespace
