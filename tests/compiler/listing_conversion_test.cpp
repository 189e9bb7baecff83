// The listing conversion takes most lines (a byte's digits and a line end)
// where they stand, and every other line the general way: both ways must
// give the same values, whatever the line ends look like.
#include <gtest/gtest.h>

#include <string>

#include "compiler/compile_context.hpp"
#include "compiler/program_file.hpp"

namespace {

TEST(ListingConversion, EveryShapeOfLineAndLineEnd) {
    const struct {
        const char* listing;
        const char* program;
    } cases[] = {
        {"163\r\n", "200\r\n"},
        {"0\r\n007\r\n999\r\n", "107\r\n108\r\n908\r\n"},
        {"1000\r\n", "899\r\n"},            // four digits: no byte's digits
        {"1\n163\n", "106\r\n200\r\n"},     // line feeds alone end lines too
        {"163", "200\r\n"},                 // the last line needs no line end
        {"5\r\n12", "110\r\n103\r\n"},
        {"12\r", "103\r\n"},
        {"12\r\r\n", "103\r\n"},            // every carriage return is dropped
        {"16\r3\r\n", "200\r\n"},
        {"\r\n\r\n5\r\n\n", "110\r\n"},     // empty lines write nothing
        {"250\r\n 7\r\n7 \r\n", "145\r\n108\r\n108\r\n"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.listing)));
        EXPECT_EQ(compiler::convertListing(c.listing), c.program);
    }
}

TEST(ListingConversion, ALineThatIsNoNumberStopsItAfterPlainLines) {
    EXPECT_THROW(compiler::convertListing("1\r\n163\r\n1X\r\n250\r\n"), compiler::CompileRuntimeError);
    EXPECT_THROW(compiler::convertListing("1\r\n163\r\n12X"), compiler::CompileRuntimeError);
}

} // namespace
