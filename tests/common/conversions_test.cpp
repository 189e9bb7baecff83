/*
 * Pins the number conversions in common/conversions against tables of text and value. It covers
 * which texts count as numeric, reading the leading number, Str text with its sign blank, floor
 * and half-to-even rounding, and hex text both ways. The last test checks that the 15-digit
 * shortcut for whole numbers agrees with the general path at its border.
 */
#include "common/conversions.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

struct NumericCase {
    const char* text;
    bool numeric;
};

// Leading and trailing blanks are allowed, but an embedded blank, a comma, a type suffix or
// parentheses make the text non-numeric.
TEST(IsNumeric, AcceptsOnlyWholeNumbers) {
    const NumericCase cases[] = {
        {"007", true},   {".5", true},      {"5.", true},     {"-3", true},     {"+3", true},
        {"1E3", true},   {"2.5E-2", true},  {"1e3", true},    {"&HFF", true},   {"&O17", true},
        {" 12 ", true},  {" 163 ", true},   {"1.63E2", true}, {"0163", true},   {"5.25", true},
        {"", false},     {"   ", false},    {".", false},     {"-", false},     {"+", false},
        {"1.2.3", false},{"12A", false},    {"A%", false},    {"5%", false},    {"'A'", false},
        {"&H", false},   {"&O8", false},    {"1E", false},    {"1 2", false},   {"1,5", false},
        {"&HFFFFFFFFF", false}, {"1E400", false}, {"(5)", false},
    };
    for (const auto& c : cases) EXPECT_EQ(conv::isNumeric(c.text), c.numeric) << '"' << c.text << '"';
}

// Plain digits stay numeric up to the largest double and no further.
TEST(IsNumeric, LongDigitRunsAreNumericWhileTheyFitADouble) {
    // 308 nines is about 1E308, still below the largest double (about 1.8E308); 309 nines is about
    // 1E309 and is past it.
    EXPECT_TRUE(conv::isNumeric(std::string(308, '9')));
    EXPECT_TRUE(conv::isNumeric("-" + std::string(308, '9')));
    EXPECT_TRUE(conv::isNumeric("1" + std::string(308, '0')));
    EXPECT_FALSE(conv::isNumeric(std::string(309, '9')));
    // 2E308 exceeds the largest double, even though the digits before it are fine.
    EXPECT_FALSE(conv::isNumeric("2" + std::string(308, '0') + ".5"));
}

struct ValueCase {
    const char* text;
    double value;
};

// Reading stops at the first character that cannot continue a number, and blanks are skipped: "1
// 2" gives 12 while "1,5" stops at the comma. "&HFFFF" gives -1 because 65535 - 65536 = -1, and
// "&H8000" gives 32768 - 65536 = -32768. "&H10000" is over sixteen bits, so it stays 65536.
// "-&HFFFF" negates -1 to 1.
TEST(LeadingValue, ReadsTheNumberAtTheStart) {
    const ValueCase cases[] = {
        {"A%", 0},       {"12A", 12},     {"1,5", 1},        {"", 0},          {"1 2", 12},
        {" - 5", -5},    {"12.5", 12.5},  {"255.5", 255.5},  {"1E3", 1000},    {"2.5E-2", 0.025},
        {"1E", 1},       {"1E+", 1},      {"&HFFFF", -1},    {"&H8000", -32768}, {"&HFF", 255},
        {"&H10000", 65536}, {"&O17", 15}, {"&HZZ", 0},       {".5X", 0.5},     {"07", 7},
        {"+4)", 4},      {"--5", 0},
        // A sign may stand before a prefixed number too.
        {"-&H10", -16},  {"+&HFF", 255},  {"- &O17", -15},   {"-&HFFFF", 1},   {"-&HZZ", 0},
        // Sixteen bits are a matter of the value, not of the digits written.
        {"&H0FFFF", -1}, {"&H00010", 16}, {"&O0177777", -1}, {"&H0010000", 65536},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(conv::leadingValue(c.text), c.value) << '"' << c.text << '"';
}

struct StrCase {
    double value;
    const char* text;
};

// 0.29 * 100 is 28.999999999999996 as a double, and it prints " 29" because Str keeps 15
// significant digits. From 1E15 on the text switches to E form, while 123456789012345 (15 digits)
// stays plain; 0.000015 also goes to E form but 0.0001 does not.
TEST(Str, WritesABlankInTheSignPlace) {
    const StrCase cases[] = {
        {5, " 5"},          {0, " 0"},           {-0.0, " 0"},        {0.5, " .5"},         {-0.5, "-.5"},
        {1, " 1"},          {2047, " 2047"},     {-12, "-12"},        {0.29 * 100, " 29"},  {12.25, " 12.25"},
        {1e15, " 1E+15"},   {123456789012345, " 123456789012345"},    {0.0001, " .0001"},   {0.000015, " 1.5E-05"},
        {1.0 / 3, " .333333333333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(conv::str(c.value), c.text) << c.value;
    // numberForm is the Str text with a trailing blank added.
    EXPECT_EQ(conv::numberForm(0), " 0 ");
    EXPECT_EQ(conv::numberForm(-3), "-3 ");
}

TEST(Rounding, IntFloorsAndRoundingGoesHalfToEven) {
    EXPECT_EQ(conv::intFloor(2.7), 2);
    EXPECT_EQ(conv::intFloor(-69.3), -70);
    EXPECT_EQ(conv::intFloor(163.9), 163);
    EXPECT_EQ(conv::intFloor(-1.5), -2);
    // Only the value field of StrCase is used here. 300.5 and 301.5 both go to the even neighbour,
    // 300 and 302.
    const StrCase halves[] = {{300.5, ""}, {301.5, ""}, {0.5, ""}, {1.5, ""}, {-0.5, ""}, {-1.5, ""}, {2.4, ""}, {2.6, ""}};
    const double expected[] = {300, 302, 0, 2, 0, -2, 2, 3};
    for (std::size_t i = 0; i < std::size(halves); ++i)
        EXPECT_EQ(conv::roundHalfEven(halves[i].value), expected[i]) << halves[i].value;
}

// The value is rounded half to even before conversion, so 300.5 gives 300 = 0x12C and 301.5 gives
// 302 = 0x12E. Negatives come out as 32-bit two's complement, so -1 gives FFFFFFFF. 2147483648
// throws although it would fit unsigned, so the accepted range is the signed 32-bit one.
TEST(HexText, UpperCaseWithoutLeadingZeros) {
    EXPECT_EQ(conv::hexText(300.5), "12C");
    EXPECT_EQ(conv::hexText(301.5), "12E");
    EXPECT_EQ(conv::hexText(65535), "FFFF");
    EXPECT_EQ(conv::hexText(70000), "11170");
    EXPECT_EQ(conv::hexText(0), "0");
    EXPECT_EQ(conv::hexText(-1), "FFFFFFFF");
    EXPECT_THROW(conv::hexText(4294967296.0), conv::OverflowError);
    EXPECT_THROW(conv::hexText(2147483648.0), conv::OverflowError);
}

TEST(HexDigits, HexToDecAndHexToDecII) {
    // The table records behaviour as it stands: lowercase digits give 0, and "ABC" gives 10.
    const ValueCase dec[] = {{"FF", 255}, {"0A", 10}, {"A", 10}, {"ABC", 10}, {"", 0}, {"G5", 5}, {"ff", 0}};
    for (const auto& c : dec) EXPECT_EQ(conv::HexToDec(c.text), c.value) << c.text;
    // A text over four digits is read from its first four, so "12345" gives 0x1234 = 4660; a lone
    // "F" gives 61440 = 0xF000.
    const ValueCase dec2[] = {{"FFFF", 65535}, {"9000", 36864}, {"00FF", 255}, {"FF", 255},
                              {"ABC", 43968},  {"12345", 4660}, {"", 0},       {"F", 61440}};
    for (const auto& c : dec2) EXPECT_EQ(conv::HexToDEC_II(c.text), c.value) << c.text;
}

} // namespace

// Whole numbers up to 15 digits take a short road; at the border it must
// give what the general one gives.
TEST(WholeNumbers, ReadAndWriteLikeEveryOtherNumber) {
    // 15 nines is the last shortcut case and 1000000000000000 the first general one; a 20-digit
    // text must give the nearest double.
    const ValueCase values[] = {
        {"999999999999999", 999999999999999.0}, {"1000000000000000", 1e15}, {"0000000000000007", 7},
        {"12345678901234567890", 12345678901234567890.0}, {"65535", 65535}, {"-300", -300},
    };
    for (const auto& c : values) EXPECT_EQ(conv::leadingValue(c.text), c.value) << '"' << c.text << '"';
    // 1E15 + 2 prints as " 1E+15" because only 15 significant digits are kept.
    const StrCase texts[] = {
        {999999999999999.0, " 999999999999999"}, {-999999999999999.0, "-999999999999999"},
        {1e15 + 2, " 1E+15"}, {-1e15, "-1E+15"}, {-70, "-70"}, {65535, " 65535"},
    };
    for (const auto& c : texts) EXPECT_EQ(conv::str(c.value), c.text) << c.value;
}
