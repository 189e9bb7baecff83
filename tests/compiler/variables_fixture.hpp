#pragma once
// Runs one source line through Processa_variaveis the way the driver hands it
// over (blanks removed, upper case, case-kept copy beside it) and reads back
// what the statement left in the listing.
#include <iterator>
#include <string>
#include <vector>

#include "compiler/variable_templates.hpp"
#include "compiler/variables_dispatch.hpp"
#include "statement_fixture.hpp"

namespace testing_support {

// A line the statements compile: its byte lines, or none when it is rejected.
struct StatementCase {
    std::string line;
    std::vector<std::string> bytes;
};

inline const std::vector<std::string> kRejected{};

// What an accepted IF compare adds to if_balance.
inline constexpr int kOpensBlock = 1;

class VariableStatements : public FamilyStatements {
protected:
    // The handler the lines are offered to (the character registers have their own).
    void (*handler)(compiler::CompileContext&) = &compiler::Processa_variaveis;

    // The line is Windows-1252, as the driver holds it.
    void compile(const std::string& typed) {
        prepareLine(typed, LineForm::Normalised);
        handler(ctx);
    }

    // A statement whose value overflows the host's arithmetic ends the
    // compile and leaves nothing of itself behind.
    void expectCompileEnds(const std::string& typed) {
        SCOPED_TRACE(typed);
        EXPECT_THROW(compile(typed), compiler::CompileRuntimeError);
        EXPECT_EQ(written(), std::vector<std::string>{});
        EXPECT_EQ(ctx.program_counter, kEarlierCounter);
    }

    // Compiles the case and checks the lines, the flag and the counter.
    void expectStatement(const StatementCase& c, int ifBalanceRaise = 0) {
        SCOPED_TRACE(c.line);
        const int balanceBefore = ctx.blocks.if_balance;
        compile(c.line);
        EXPECT_EQ(written(), c.bytes);
        if (c.bytes.empty()) {
            EXPECT_EQ(ctx.line_handled, 0);
            EXPECT_EQ(ctx.program_counter, kEarlierCounter);
            EXPECT_EQ(ctx.blocks.if_balance, balanceBefore);
        } else {
            EXPECT_EQ(ctx.line_handled, 1);
            EXPECT_EQ(ctx.program_counter, kEarlierCounter + static_cast<int>(c.bytes.size()));
            EXPECT_EQ(ctx.blocks.if_balance, balanceBefore + ifBalanceRaise);
        }
    }
};

// The sixteen registers that hold numbers: A% to H%, then A@ to D# (not A$ to H$).
inline std::vector<compiler::variables::Register> numericRegisters() {
    using compiler::variables::kFixedPointRegisters;
    using compiler::variables::kIntegerRegisters;
    std::vector<compiler::variables::Register> registers(std::begin(kIntegerRegisters), std::end(kIntegerRegisters));
    registers.insert(registers.end(), std::begin(kFixedPointRegisters), std::end(kFixedPointRegisters));
    return registers;
}

} // namespace testing_support
