// X@=LN(n) and the other compile-time functions: Int(y * 100) hundredths,
// refused when they do not fit the register, a named error when the host
// cannot evaluate them.
#include "variables_fixture.hpp"

#include "compiler/compile_context.hpp"
#include "compiler/compile_driver.hpp"
#include "compiler/math_functions.hpp"
#include "compiler/variable_templates.hpp"
#include "support/temp_folder.hpp"

namespace {

using testing_support::kRejected;
using testing_support::StatementCase;
using testing_support::VariableStatements;

using MathFunctions = VariableStatements;

// Each handled case writes 184, then 12, then the register index (17 for A@ up to 20 for D@), then
// Int(y * 100) as a high byte and a low byte. EXP(2) is 7.389, which gives 738 hundredths; 738 = 2
// × 256 + 226, so the last two bytes are "2" and "226".
TEST_F(MathFunctions, ResultsInHundredths) {
    // "A@=LN(10" loses its final "0" and becomes LN(1), which writes 0. EXP(7) is 1096.6, or
    // 109663 hundredths, which is over 65535 and so refused. COS(180) is negative and is refused
    // in the same way.
    const StatementCase cases[] = {
        {"A@=LN(10)", {"184", "12", "17", "0", "230"}},
        {"A@=LOG(10)", {"184", "12", "17", "0", "100"}},
        {"A@=EXP(1)", {"184", "12", "17", "1", "15"}},
        {"A@=EXP(2)", {"184", "12", "17", "2", "226"}},
        // the 15-digit pi puts SIN(30) just below one half
        {"A@=SIN(30)", {"184", "12", "17", "0", "49"}},
        {"A@=TAN(45)", {"184", "12", "17", "0", "99"}},
        {"A@=SEC(60)", {"184", "12", "17", "0", "199"}},
        {"A@=COS(60)", {"184", "12", "17", "0", "50"}},
        {"A@=COS(90)", {"184", "12", "17", "0", "0"}},
        {"A@=COSEC(90)", {"184", "12", "17", "0", "100"}},
        {"A@=SEC(0)", {"184", "12", "17", "0", "100"}},
        {"A@=COTAN(45)", {"184", "12", "17", "0", "100"}},
        {"B@=COSEC(90)", {"184", "12", "18", "0", "100"}},
        {"C@=LN(1)", {"184", "12", "19", "0", "0"}},
        {"D@=EXP(0)", {"184", "12", "20", "0", "100"}},
        {"a@ = ln( 10 )", {"184", "12", "17", "0", "230"}},
        // the last character is dropped unseen
        {"A@=LN(10]", {"184", "12", "17", "0", "230"}},
        {"A@=LN(10", {"184", "12", "17", "0", "0"}},
        // outside 0 to 65535 hundredths: refused
        {"A@=COS(180)", kRejected},
        {"A@=LN(0.5)", kRejected},
        {"A@=EXP(7)", kRejected},
        {"A@=TAN(90)", kRejected},
        {"A@=SEC(90)", kRejected},
        {"A@=COSEC(180)", kRejected},
        // no number to work on
        {"C@=COS(X)", kRejected},
        {"A@=SIN()", kRejected},
        {"A@=COSEC(", kRejected},
        {"B@=LN(X)", kRejected},
        // no function on the tenths registers
        {"A#=LN(10)", kRejected},
    };
    for (const auto& c : cases) expectStatement(c);
}

// These lines do not merely overflow the register: evaluating them fails on the host, through a
// logarithm of zero or less, COSEC or COTAN of 0 dividing by zero, or an overflow. The compile
// throws CompileRuntimeError, whose text is the matching named message.
TEST_F(MathFunctions, WhatTheHostCannotEvaluateEndsTheCompileWithItsCause) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"A@=LN(0)", compiler::kLogarithmOfNonPositiveMessage},
        {"A@=LN(-1)", compiler::kLogarithmOfNonPositiveMessage},
        {"A@=LOG(0)", compiler::kLogarithmOfNonPositiveMessage},
        {"D@=LOG(-5)", compiler::kLogarithmOfNonPositiveMessage},
        {"A@=COSEC(0)", compiler::kDivisionByZeroMessage},
        {"A@=COTAN(0)", compiler::kDivisionByZeroMessage},
        {"A@=EXP(1000)", compiler::kNumericOverflowMessage},
        {"A@=SIN(1E308)", compiler::kNumericOverflowMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            compile(c.line);
            // Reaching this point means compile returned normally, which counts as a failure
            // because every case here must throw.
            ADD_FAILURE() << "compiled";
        } catch (const compiler::CompileRuntimeError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        // A failing line writes no bytes and leaves the program counter where the fixture set it,
        // so no part of the statement remains.
        EXPECT_EQ(written(), std::vector<std::string>{});
        EXPECT_EQ(ctx.program_counter, kEarlierCounter);
    }
}

// Through the driver the cause is the message the user reads, not the
// read-only-file message.
TEST(MathFunctionsInTheDriver, LogarithmOfZeroNamesItsCause) {
    testing_support::TempFolder work;
    testing_support::FakeCompileHost host;
    compiler::CompilerSession session;
    // The first line compiles and the second fails, so the outcome is RuntimeError rather than a
    // finished program.
    const auto outcome = compiler::CompileProg(session, host, "B%=1\r\nA@=LN(0)\r\n", work.file("prog.vko"));
    EXPECT_EQ(outcome, compiler::CompileOutcome::RuntimeError);
    // This is an ASSERT so that back() is never called on an empty message list.
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().text, compiler::kLogarithmOfNonPositiveMessage);
    EXPECT_NE(host.messages.back().text, compiler::kReadOnlyMessage);
}

// Only the first four entries of kFixedPointRegisters are walked, and each is paired with all nine
// functions at 45.
TEST_F(MathFunctions, EveryHundredthsRegisterHasEveryFunction) {
    const char* functions[] = {"LN", "LOG", "EXP", "COS", "SIN", "TAN", "COSEC", "SEC", "COTAN"};
    for (int i = 0; i < 4; ++i) {
        const auto& reg = compiler::variables::kFixedPointRegisters[i];
        const std::string r(reg.name);
        for (const char* function : functions) {
            // 45 degrees, or e to the 45th (refused), or ln and log of 45
            compile(r + "=" + function + "(45)");
            // EXP(45) is about 3.5E19, far beyond 65535 hundredths, so it is the one function
            // refused here. LN(45) is 3.80 and LOG(45) is 1.65, and both fit.
            const bool fits = std::string(function) != "EXP";
            EXPECT_EQ(ctx.line_handled, fits ? 1 : 0) << r << function;
            if (fits) {
                // A handled line writes five bytes, and the third carries the register's own
                // index.
                ASSERT_EQ(written().size(), 5u) << r << function;
                EXPECT_EQ(written()[2], std::to_string(reg.index));
            }
        }
    }
}

} // namespace
