/*
 * Tests the compiler's operand helpers against a fresh CompileContext built from a session and a
 * fake host. The writers emit a 16-bit operand as two listing lines. The range checks and the
 * number-text checks clear line_handled when they reject. Before each call the test sets
 * line_handled to 1, so a rejection shows as a drop to 0 and an acceptance leaves it at 1. The
 * last test runs the writers' output through convertListing and parseProgramFile, and expects to
 * get back the floored leading value of the operand text.
 */
#include "compiler/operands.hpp"

#include <gtest/gtest.h>

#include "common/conversions.hpp"
#include "compiler/program_file.hpp"
#include "fake_compile_host.hpp"

namespace {

using compiler::CompileContext;

class Operands : public ::testing::Test {
protected:
    // Declared before ctx on purpose: members are built in declaration order, so session and host
    // already exist when ctx takes references to them.
    compiler::CompilerSession session;
    testing_support::FakeCompileHost host;
    CompileContext ctx{session, host};

    std::vector<std::string> lines() const { return ctx.listing.lines(); }
};

// highFirst holds the two listing lines Write_File should produce, high part first; Write_File2
// must give the same pair in reverse.
struct WriterCase {
    const char* operand;
    std::vector<std::string> highFirst;
};

// Worked values: 1000 = 3*256 + 232 gives "3","232". Halves round to even: 300.5 becomes 300
// ("1","44") and 301.5 becomes 302 ("1","46"). When the high part is 0, the low line may keep the
// typed text, as with "07", " 12", "1E2" and "-3".
TEST_F(Operands, WriteFileSplitsSixteenBitOperands) {
    const WriterCase cases[] = {
        {"1000", {"3", "232"}}, {"4096", {"16", "0"}},   {"256", {"1", "0"}},   {"65535", {"255", "255"}},
        {"255", {"0", "255"}},  {"07", {"0", "07"}},     {" 12", {"0", "12"}},  {"300.5", {"1", "44"}},
        {"301.5", {"1", "46"}}, {"1E2", {"0", "1E2"}},   {"70000", {"17", "23"}}, {"-3", {"0", "-3"}},
        {"255.4", {"0", "255"}},
    };
    for (const auto& c : cases) {
        // Cleared for each case so lines() sees only this call's output.
        ctx.listing.clear();
        ctx.line_handled = 1;
        compiler::Write_File(ctx, c.operand);
        EXPECT_EQ(lines(), c.highFirst) << c.operand;
        // An accepted operand must leave the flag as it was set.
        EXPECT_EQ(ctx.line_handled, 1) << c.operand;

        ctx.listing.clear();
        compiler::Write_File2(ctx, c.operand);
        // Write_File2 writes the same two lines, low part first.
        EXPECT_EQ(lines(), (std::vector<std::string>{c.highFirst[1], c.highFirst[0]})) << c.operand;
    }
}

// Empty text, a register name, trailing letters and a bare dot all clear the flag in both writers.
TEST_F(Operands, WritersRejectTextThatIsNoNumber) {
    for (const char* operand : {"", "A%", "12A", "."}) {
        ctx.line_handled = 1;
        compiler::Write_File(ctx, operand);
        EXPECT_EQ(ctx.line_handled, 0) << operand;
        ctx.line_handled = 1;
        compiler::Write_File2(ctx, operand);
        EXPECT_EQ(ctx.line_handled, 0) << operand;
    }
    // Checked once after all eight calls, so no rejected operand wrote any line in either writer.
    EXPECT_TRUE(ctx.listing.text().empty());
}

// An operand too large to convert throws instead of clearing the flag, which ends the compile.
TEST_F(Operands, WriterOverflowEndsTheCompile) {
    ctx.line_handled = 1;
    EXPECT_THROW(compiler::Write_File(ctx, "5E9"), compiler::CompileRuntimeError);
}

struct CheckCase {
    const char* operand;
    bool passes;
};

// Check_Limite accepts 0 to 65535, fractions included, and the table expects a register name to
// keep the flag. Check_Limite2 caps at 255. Both reject 65535.5, 255.5 and negatives such as -0.5.
TEST_F(Operands, RangeChecks) {
    const CheckCase limite[] = {{"0", true}, {"65535", true}, {"12.5", true}, {"A%", true},
                                {"-1", false}, {"65535.5", false}, {"65536", false}};
    for (const auto& c : limite) {
        ctx.line_handled = 1;
        compiler::Check_Limite(ctx, c.operand);
        EXPECT_EQ(ctx.line_handled, c.passes ? 1 : 0) << c.operand;
    }
    const CheckCase limite2[] = {{"255", true}, {"0", true}, {"255.5", false}, {"256", false}, {"-0.5", false}};
    for (const auto& c : limite2) {
        ctx.line_handled = 1;
        compiler::Check_Limite2(ctx, c.operand);
        EXPECT_EQ(ctx.line_handled, c.passes ? 1 : 0) << c.operand;
    }
}

// Check_Var reads ctx.argument_text. Check_Var2 reads current_line from index 6, so in
// "A@=A@+12.5" it tests "12.5", and "A@=A@+" leaves nothing to test. Forms such as ".5", "5.",
// "1E3", "&HFF" and a leading blank count as numbers.
TEST_F(Operands, CheckVarTestsArgumentTextAndCheckVar2TheLineFromItsSeventhCharacter) {
    const CheckCase var[] = {{"", false}, {".", false}, {"12A", false}, {"A%", false}, {"007", true},
                             {".5", true}, {"5.", true}, {"-3", true}, {"1E3", true}, {"&HFF", true}, {" 12", true}};
    for (const auto& c : var) {
        ctx.argument_text = c.operand;
        ctx.line_handled = 1;
        compiler::Check_Var(ctx);
        EXPECT_EQ(ctx.line_handled, c.passes ? 1 : 0) << c.operand;
    }
    const CheckCase var2[] = {{"A@=A@+12.5", true}, {"A@=A@+", false}, {"A@=A@+1X", false}, {"A@=A@", false}};
    for (const auto& c : var2) {
        ctx.current_line = c.operand;
        ctx.line_handled = 1;
        compiler::Check_Var2(ctx);
        EXPECT_EQ(ctx.line_handled, c.passes ? 1 : 0) << c.operand;
    }
}

// The argument's character at the index of current_line's last character must be ')'; an empty
// line fails.
TEST_F(Operands, CheckLastCaracterWantsAClosingParenthesis) {
    const CheckCase lines[] = {{"REPEAT(5)", true}, {"REPEAT(5", false}, {"", false}};
    for (const auto& c : lines) {
        ctx.current_line = c.operand;
        ctx.line_handled = 1;
        compiler::Check_Last_Caracter(ctx, ctx.current_line);
        EXPECT_EQ(ctx.line_handled, c.passes ? 1 : 0) << c.operand;
    }
    // A shorter argument has no character at the line's last position.
    ctx.current_line = "REPEAT(5)";
    ctx.line_handled = 1;
    compiler::Check_Last_Caracter(ctx, "(5)");
    EXPECT_EQ(ctx.line_handled, 0);
}

// The expected pair is {0, value} because these operands stay below 256. For example, "2.5" floors
// to 2, and "&HFF" reads as 255.
TEST_F(Operands, EveryTextAWriterCopiesReadsBackAsItsLeadingValue) {
    for (const char* operand : {"07", "1E2", "2.5", "&HFF", "&O17", "+65", "-3", " 12", ".5", "5.", "255", "2.5E1"}) {
        ctx.listing.clear();
        ctx.line_handled = 1;
        compiler::Write_File(ctx, operand);
        ASSERT_EQ(ctx.line_handled, 1) << operand;
        // convertListing masks each line and parseProgramFile removes the mask, so only a line
        // that reads as a number survives the round trip unchanged.
        const auto values = compiler::parseProgramFile(compiler::convertListing(ctx.listing.text()));
        const int expected = static_cast<int>(conv::intFloor(conv::leadingValue(operand)));
        EXPECT_EQ(values, (std::vector<int>{0, expected})) << operand;
    }
}

} // namespace
