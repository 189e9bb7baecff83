// Constant and register delays, setting the clock and the IF blocks on the
// clock, in both languages.
#include "compiler/delays_clock.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "compiler/compile_driver.hpp"
#include "fake_compile_host.hpp"

namespace {

class DelaysAndClock : public ::testing::Test {
protected:
    // The two delay handlers, then the two clock handlers, as the driver
    // orders them; true when one took the line.
    bool offer(const std::string& utf8Line) {
        ctx.current_line = cp1252::fromUtf8(utf8Line);
        ctx.listing.clear();
        ctx.program_counter = 0;
        session.blocks = {};
        for (auto handler : {&compiler::Processa_Delays, &compiler::Processa_Delays_Portugues,
                             &compiler::Processa_RTC, &compiler::Processa_RTCPortugues}) {
            handler(ctx);
            if (ctx.line_handled) return true;
        }
        return false;
    }
    std::vector<std::string> written() const { return ctx.listing.lines(); }
    // Trimmed values, as the listing conversion reads them.
    std::vector<int> values() const {
        std::vector<int> result;
        for (const std::string& line : written()) result.push_back(std::stoi(line));
        return result;
    }

    testing_support::FakeCompileHost host;
    compiler::CompilerSession session;
    compiler::CompileContext ctx{session, host};
};

std::vector<int> pairs(int opcode, int count, std::vector<int> tail = {}) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(opcode);
        out.push_back(255);
    }
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

struct DelayCase {
    const char* line;
    bool taken;
    std::vector<int> values;
};

TEST_F(DelaysAndClock, DelaysWriteTheirChunks) {
    const DelayCase cases[] = {
        {"DELAY_MS(1000)", true, {27, 255, 27, 255, 27, 255, 27, 235}},
        {"DELAY_MS(0)", true, {}},
        {"DELAY_MS(5)", true, {27, 5}},
        {"DELAY_SEG(255)", true, {28, 255}},
        {"DELAY_SEG(256)", true, {28, 255, 28, 1}},
        {"TEMPO_MS(65535)", true, pairs(27, 257)},
        {"TEMPO_SEG(300)", true, {28, 255, 28, 45}},
        {"DELAY_SEG(B%)", true, {184, 50, 1}},
        {"DELAY_MS(A%)", true, {184, 49, 0}},
        {"TEMPO_MS(H%)", true, {184, 49, 7}},
        {"TEMPO_SEG(E%)", true, {184, 50, 4}},
        // A failed check still writes the chunks of the value it has.
        {"DELAY_MS(70000)", false, pairs(27, 274, {27, 130})},
        {"DELAY_MS(100", false, {27, 10}},
        {"DELAY_MS(12AB)", false, {27, 12}},
        {"DELAY_MS(Z%)", false, {}},
        {"DELAY_MS()", false, {}},   // too short for a constant
        {"DELAY_SEG(I%)", false, {}},
        {"DELAY(5)", false, {}},
    };
    for (const DelayCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(offer(c.line), c.taken);
        EXPECT_EQ(values(), c.values);
        EXPECT_EQ(ctx.program_counter, static_cast<int>(c.values.size()));
    }
}

TEST_F(DelaysAndClock, TheLastChunkIsWrittenInTheNumberForm) {
    ASSERT_TRUE(offer("DELAY_MS(1000)"));
    EXPECT_EQ(written().back(), " 235 ");
    EXPECT_EQ(written().front(), "27");
}

TEST_F(DelaysAndClock, ADelayFarOutOfRangeEndsTheCompileInsteadOfRunningOn) {
    try {
        offer("DELAY_MS(1E300)");
        ADD_FAILURE() << "no overflow";
    } catch (const compiler::CompileRuntimeError& error) {
        EXPECT_STREQ(error.what(), compiler::kNumericOverflowMessage);
    }
    // In range, a delay never overflows, however far down the program it stands.
    ctx.current_line = "DELAY_MS(65535)";
    ctx.program_counter = 40000;
    compiler::Processa_Delays(ctx);
    EXPECT_EQ(ctx.line_handled, 1);
    EXPECT_EQ(ctx.program_counter, 40000 + 2 * 257);
}

struct ClockCase {
    const char* line;
    bool taken;
    std::vector<std::string> lines;
    int ifBalance;
};

TEST_F(DelaysAndClock, ClockStatements) {
    const ClockCase cases[] = {
        {"TIME$=\"12:30:00\"", true, {"184", "63", "12", "30", "00"}, 0},
        {"HORA$=\"08_05_09\"", true, {"184", "63", "08", "05", "09"}, 0},
        {"DATE$=\"25/12/08\"", true, {"184", "64", "25", "12", "08"}, 0},
        {"DATA$=\"01/02/03\"", true, {"184", "64", "01", "02", "03"}, 0},
        {"IFDATE$=\"25/12/08\"THEN", true, {"184", "65", "25", "12", "08"}, 1},
        {"SEDATA$=\"25/12/08\"ENTÃO", true, {"184", "65", "25", "12", "08"}, 1},
        {"IFTIME$=\"07:05\"THEN", true, {"143", "7", "5"}, 1},
        {"IFTIME$>\"08_30\"THEN", true, {"184", "90", "8", "30"}, 1},
        {"IFTIME$<\"23:59\"THEN", true, {"184", "91", "23", "59"}, 1},
        {"SEHORA$=\"07:05\"ENTÃO", true, {"143", "7", "5"}, 1},
        {"SEHORA$>\"10:00\"ENTÃO", true, {"184", "90", "10", "0"}, 1},
        {"SEHORA$<\"23:59\"ENTÃO", true, {"184", "91", "23", "59"}, 1},
        // Wrong lengths are no clock statements.
        {"TIME$=\"1:2:3\"", false, {}, 0},
        {"SEHORA$=\"7:05\"ENTÃO", false, {}, 0},
        {"IFDATE$=\"25/12/08\"ENTÃO", false, {}, 0},
        // A field that is not two digits could not be read back as a number.
        {"TIME$=\"AB:30:00\"", false, {}, 0},
        {"DATE$=\"25/1X/08\"", false, {}, 0},
        {"IFTIME$=\"8::30\"THEN", false, {}, 0},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(offer(c.line), c.taken);
        EXPECT_EQ(written(), c.lines);
        EXPECT_EQ(ctx.program_counter, static_cast<int>(c.lines.size()));
        EXPECT_EQ(session.blocks.if_balance, c.ifBalance);
    }
}

} // namespace
