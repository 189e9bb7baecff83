/*
 * Tests the program file. convertListing turns each listing line into its number XORed with 0x6B,
 * and throws CompileRuntimeError on a line that is no number or too large. parseProgramFile reads
 * lines back and undoes the mask. incompleteProgramReason judges a list of values. readProgramFile
 * reads from disk and may cap how many values it keeps. The parameterised LimitedRead suite writes
 * a file and checks that a capped read keeps the first values plus the file's last one, so the
 * completeness verdict matches the whole file.
 */
#include "compiler/program_file.hpp"

#include <gtest/gtest.h>

#include "common/file_io.hpp"
#include "compiler/compile_context.hpp"
#include "support/temp_folder.hpp"

namespace {

// 1 ^ 0x6B = 106 and 250 ^ 0x6B = 145. The blank line between 163 and 250 produces no output line.
TEST(ProgramFile, ConversionReadsEveryNumberFormAndMasksIt) {
    // 163, 0163, 1.63E2 and " 163 " are one value; 163 ^ 0x6B = 200.
    EXPECT_EQ(compiler::convertListing("1\r\n163\r\n0163\r\n1.63E2\r\n 163 \r\n\r\n250\r\n"),
              "106\r\n200\r\n200\r\n200\r\n200\r\n145\r\n");
    // Fractions are floored before masking: 163.9 becomes 163 and -1.5 becomes -2.
    EXPECT_EQ(compiler::convertListing("163.9\r\n-1.5\r\n"), std::to_string(163 ^ 0x6B) + "\r\n" + std::to_string(-2 ^ 0x6B) + "\r\n");
}

// A register name or a value far too large stops the whole conversion with an exception.
TEST(ProgramFile, ConversionStopsOnALineThatIsNoNumber) {
    EXPECT_THROW(compiler::convertListing("1\r\nA%\r\n250\r\n"), compiler::CompileRuntimeError);
    EXPECT_THROW(compiler::convertListing("1\r\n5E12\r\n"), compiler::CompileRuntimeError);
}

TEST(ProgramFile, TheMessageShowsTheListingLineAsTheUserTypedIt) {
    // Listing lines are Windows-1252 bytes; the message box reads UTF-8.
    try {
        // The second line holds a Windows-1252 byte followed by X, and the message must quote it
        // re-encoded as UTF-8.
        compiler::convertListing("1\r\n\xc1X\r\n");
        FAIL() << "no error";
    } catch (const compiler::CompileRuntimeError& error) {
        EXPECT_NE(std::string(error.what()).find("\"\xc3\x81X\""), std::string::npos) << error.what();
    }
}

TEST(ProgramFile, ReaderUndoesTheMask) {
    const auto values = compiler::parseProgramFile("106\r\n200\r\n145\r\n");
    EXPECT_EQ(values, (std::vector<int>{1, 163, 250}));
    // The last value needs no line end; a text that is no number reads 0.
    EXPECT_EQ(compiler::parseProgramFile("106\r\nX\r\n145"), (std::vector<int>{1, 0 ^ 0x6B, 250}));
    EXPECT_EQ(compiler::parseProgramFile(" 0 \r\n"), (std::vector<int>{0x6B}));
}

struct ReaderCase {
    const char* line;
    int value;
};

// Blanks inside a line are ignored (" 1 0 6 " reads 106), and trailing text or '\r' is dropped.
// Halves round to even: 106.5 gives 106, while 107.5 gives 108 and so no longer unmasks to 1. An
// empty line reads 0, which unmasks to 0x6B.
TEST(ProgramFile, ReaderTakesEachLineAsItsLeadingValueRoundedThenUnmasked) {
    const ReaderCase cases[] = {
        {"106", 1},        {" 1 0 6 ", 1},         {"106.5", 1},     {"107.5", 108 ^ 0x6B}, {"106.6", 107 ^ 0x6B},
        {"106abc", 1},     {"&H6A", 1},            {"", 0x6B},       {"-1", -1 ^ 0x6B},     {"145\r", 250},
    };
    for (const auto& c : cases)
        EXPECT_EQ(compiler::parseProgramFile(std::string(c.line) + "\n"), (std::vector<int>{c.value})) << c.line;
}

// Only {1, 66, 0, 0, 250} passes. The failures are an empty list, a lone 0x6B, a list that does
// not end in 250, a value of 300, and 2049 values even when the first is 1 and the last is 250.
TEST(ProgramFile, CompleteProgramCheck) {
    EXPECT_FALSE(compiler::incompleteProgramReason({1, 66, 0, 0, 250}).has_value());
    EXPECT_TRUE(compiler::incompleteProgramReason({}).has_value());
    EXPECT_TRUE(compiler::incompleteProgramReason({0x6B}).has_value());        // a blanked file
    EXPECT_TRUE(compiler::incompleteProgramReason({1, 66, 0}).has_value());    // no end marker
    EXPECT_TRUE(compiler::incompleteProgramReason({1, 300, 250}).has_value()); // no byte
    std::vector<int> tooLong(2049, 0);
    tooLong.front() = 1;
    tooLong.back() = 250;
    EXPECT_TRUE(compiler::incompleteProgramReason(tooLong).has_value());
}

// Reserves the full length up front so appending count copies does not reallocate.
std::string repeated(std::size_t count, const std::string& line) {
    std::string text;
    text.reserve(count * line.size());
    for (std::size_t k = 0; k < count; ++k) text += line;
    return text;
}

// Reading a file with a limit on the values it keeps: the first ones and
// the file's last, so that the check of a complete program says the same as
// for the whole file.
struct LimitedReadCase {
    const char* name;
    std::string text;
    std::size_t maxValues;
    std::size_t expectedSize;
};
// gtest calls this to print a parameter, so a failure names the case instead of dumping its large
// text.
void PrintTo(const LimitedReadCase& c, std::ostream* out) { *out << c.name; }

class LimitedRead : public ::testing::TestWithParam<LimitedReadCase> {
protected:
    testing_support::TempFolder folder;
};

TEST_P(LimitedRead, KeepsTheFirstValuesAndTheLastAndTellsTheSameReason) {
    const std::string path = folder.file("Main.hex");
    ASSERT_TRUE(fileio::atomicWriteFile(path, GetParam().text));
    const std::vector<int> whole = compiler::parseProgramFile(GetParam().text);
    // Expected result: the whole parse when it fits, else its first maxValues values plus its last
    // value, so a capped read has at most maxValues + 1 entries.
    std::vector<int> expected = whole;
    if (whole.size() > GetParam().maxValues) {
        expected.resize(GetParam().maxValues);
        expected.push_back(whole.back());
    }

    const auto values = compiler::readProgramFile(path, GetParam().maxValues);
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->size(), GetParam().expectedSize);
    EXPECT_EQ(*values, expected);
    // The capped list must give the same verdict as the full parse, whatever the reason.
    EXPECT_EQ(compiler::incompleteProgramReason(*values), compiler::incompleteProgramReason(whole));
}

// One header value plus the largest program, so a file of exactly this many lines is read uncut.
constexpr std::size_t kProgramValues = compiler::kMaxProgramSize + 1;  // the header and the largest program

INSTANTIATE_TEST_SUITE_P(
    ProgramFile, LimitedRead,
    ::testing::Values(
        LimitedReadCase{"FewerThanTheLimit", "106\r\n67\r\n145\r\n", 3, 3},
        LimitedReadCase{"OneMoreThanTheLimit", "106\r\n67\r\n0\r\n145\r\n", 3, 4},
        LimitedReadCase{"LastLineWithoutLineFeed", "106\r\n1\r\n2\r\n3\r\n145", 3, 4},
        LimitedReadCase{"OnlyCarriageReturnsAfterTheLastLineFeed", "106\r\n1\r\n2\r\n3\r\n145\r\n\r\r", 3, 4},
        LimitedReadCase{"EmptyLastLine", "106\r\n1\r\n2\r\n3\r\n145\r\n\n", 3, 4},
        LimitedReadCase{"LargestProgram", "106\r\n" + repeated(kProgramValues - 2, "107\r\n") + "145\r\n", kProgramValues,
                        kProgramValues},
        LimitedReadCase{"OneByteMore", "106\r\n" + repeated(kProgramValues - 1, "107\r\n") + "145\r\n", kProgramValues,
                        kProgramValues + 1},
        LimitedReadCase{"MillionLineFeeds", "106\r\n" + std::string(1000000, '\n'), kProgramValues, kProgramValues + 1},
        LimitedReadCase{"ManyValuesThenTheEndMarker", "106\r\n" + repeated(300000, "107\r\n") + "145\r\n", kProgramValues,
                        kProgramValues + 1},
        LimitedReadCase{"LastLineLongerThanAReadBlock",
                        repeated(3000, "106\r\n") + std::string(200000, ' ') + "145", kProgramValues, kProgramValues + 1},
        LimitedReadCase{"CarriageReturnsLongerThanAReadBlockAtTheEnd",
                        repeated(3000, "106\r\n") + "145\r\n" + std::string(200000, '\r'), kProgramValues, kProgramValues + 1},
        LimitedReadCase{"NoLimitReadsLinesAcrossReadBlocks", repeated(100000, "106\r\n") + "145", compiler::kEveryValue, 100001}),
    [](const auto& info) { return std::string(info.param.name); });

// Both a missing file and a folder give no value, with the default cap and with an explicit one.
TEST(ProgramFile, ReaderGivesNothingForAMissingFileOrAFolder) {
    testing_support::TempFolder folder;
    EXPECT_FALSE(compiler::readProgramFile(folder.file("Main.hex")).has_value());
    EXPECT_FALSE(compiler::readProgramFile(folder.path(), kProgramValues).has_value());
}

} // namespace
