#pragma once
// Runs one source line through Processa_variaveis the way the driver hands it
// over (blanks removed, upper case, case-kept copy beside it) and reads back
// what the statement left in the listing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "compiler/compile_context.hpp"
#include "compiler/variables_dispatch.hpp"
#include "fake_compile_host.hpp"

namespace testing_support {

// A line the statements compile: its byte lines, or none when it is rejected.
struct StatementCase {
    std::string line;
    std::vector<std::string> bytes;
};

inline const std::vector<std::string> kRejected{};

class VariableStatements : public ::testing::Test {
protected:
    compiler::CompilerSession session;
    FakeCompileHost host;
    compiler::CompileContext ctx{session, host};
    // The handler the lines are offered to (the character registers have their own).
    void (*handler)(compiler::CompileContext&) = &compiler::Processa_variaveis;

    // What the listing held before the line, so a rejected statement is seen
    // to take back its own lines only.
    static constexpr const char* kEarlierLine = "77";
    static constexpr int kEarlierCounter = 40;

    void compile(const std::string& typed) {
        std::string cased;
        for (char c : typed)
            if (c != ' ') cased.push_back(c);
        ctx.current_line_cased = cased;
        ctx.current_line = cp1252::toUpper(cased);
        ctx.listing.clear();
        ctx.write(kEarlierLine);
        ctx.program_counter = kEarlierCounter;
        ctx.line_handled = 0;
        handler(ctx);
    }

    // The lines written for the statement, without the earlier line.
    std::vector<std::string> written() const {
        std::vector<std::string> out = ctx.listing.lines();
        if (out.empty() || out.front() != kEarlierLine) return {"<earlier line lost>"};
        out.erase(out.begin());
        return out;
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

} // namespace testing_support
