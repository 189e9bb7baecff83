// Constant and register delays, setting the clock and the IF blocks on the
// clock, in both languages.
#include "compiler/delays_clock.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "compiler/compile_driver.hpp"
#include "compiler/program_file.hpp"
#include "fake_compile_host.hpp"
#include "support/temp_folder.hpp"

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

// ---- through the whole driver ---------------------------------------------

// No handler before these may take their lines: every form, typed as a user
// would, reaches its handler and lands in "Main.hex". The IF forms are closed
// by the END IF of their own language, so the block counts must balance too.
TEST(DelaysAndClockPrograms, EveryFormReachesItsHandlerThroughTheDriver) {
    struct Case {
        const char* line;  // UTF-8
        std::vector<int> bytes;
        const char* closing;  // the END IF that balances an IF form, or nullptr
    };
    const Case cases[] = {
        {"DELAY_MS(300)", {27, 255, 27, 45}, nullptr},
        {"delay_seg( 2 )", {28, 2}, nullptr},
        {"TEMPO_MS(510)", {27, 255, 27, 255}, nullptr},
        {"TEMPO_SEG(1)", {28, 1}, nullptr},
        {"DELAY_MS(D%)", {184, 49, 3}, nullptr},
        {"DELAY_SEG(A%)", {184, 50, 0}, nullptr},
        {"TEMPO_MS(F%)", {184, 49, 5}, nullptr},
        {"TEMPO_SEG(G%)", {184, 50, 6}, nullptr},
        {"TIME$=\"23:59:58\"", {184, 63, 23, 59, 58}, nullptr},
        {"HORA$=\"01_02_03\"", {184, 63, 1, 2, 3}, nullptr},
        {"DATE$=\"31/12/99\"", {184, 64, 31, 12, 99}, nullptr},
        {"DATA$=\"01/01/00\"", {184, 64, 1, 1, 0}, nullptr},
        {"IF DATE$=\"25/12/08\" THEN", {184, 65, 25, 12, 8}, "END IF"},
        {"SE DATA$=\"25/12/08\" ENTÃO", {184, 65, 25, 12, 8}, "FIM DO SE"},
        {"IF TIME$=\"07:05\" THEN", {143, 7, 5}, "END IF"},
        {"SE HORA$=\"07:05\" ENTÃO", {143, 7, 5}, "FIM DO SE"},
        {"IF TIME$>\"10:00\" THEN", {184, 90, 10, 0}, "END IF"},
        {"SE HORA$>\"10:00\" ENTÃO", {184, 90, 10, 0}, "FIM DO SE"},
        {"IF TIME$<\"09:09\" THEN", {184, 91, 9, 9}, "END IF"},
        {"se hora$<\"09:09\" então", {184, 91, 9, 9}, "FIM DO SE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        testing_support::TempFolder folder;
        testing_support::FakeCompileHost host;
        compiler::CompilerSession session;
        std::string text = std::string(c.line) + "\r\n";
        std::vector<int> expected{1};
        expected.insert(expected.end(), c.bytes.begin(), c.bytes.end());
        if (c.closing != nullptr) {
            text += std::string(c.closing) + "\r\n";
            expected.insert(expected.end(), {252, 252, 255});
        }
        expected.push_back(250);
        ASSERT_EQ(compiler::CompileProg(session, host, cp1252::fromUtf8(text), folder.file("prog1.vko")),
                  compiler::CompileOutcome::Success)
            << host.status();
        EXPECT_EQ(compiler::readProgramFile(folder.file("Main.hex")).value_or(std::vector<int>{}), expected);
    }
}

} // namespace
