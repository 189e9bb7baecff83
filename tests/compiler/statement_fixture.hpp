#pragma once
// Runs one source line through a family's handlers the way the driver hands
// it over (the raw line, or blanks removed and upper case with a case-kept
// copy beside it), and compiles whole programs through the driver, so that
// each statement family's tests read as tables of lines and bytes.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "common/conversions.hpp"
#include "common/cp1252.hpp"
#include "compiler/compile_context.hpp"
#include "compiler/compile_driver.hpp"
#include "compiler/handler_registry.hpp"
#include "compiler/program_file.hpp"
#include "fake_compile_host.hpp"
#include "support/temp_folder.hpp"

namespace testing_support {

// A line and the byte values it writes; none when the line is rejected.
struct LineCase {
    std::string line;  // UTF-8, as typed
    std::vector<int> bytes;
    int ifRaise = 0;  // what an accepted line adds to if_balance
};

enum class LineForm { Raw, Normalised };

class FamilyStatements : public ::testing::Test {
protected:
    compiler::CompilerSession session;
    FakeCompileHost host;
    compiler::CompileContext ctx{session, host};

    // What stood in the listing and the counter before the line, so that a
    // rejected statement is seen to leave both alone.
    static constexpr const char* kEarlierLine = "77";
    static constexpr int kEarlierCounter = 40;

    // Hands the line (Windows-1252) over as the driver does, behind an
    // earlier line and counter, with no handler yet having taken it.
    void prepareLine(const std::string& typed, LineForm form) {
        if (form == LineForm::Raw) {
            ctx.current_line = typed;
            ctx.current_line_cased = typed;
        } else {
            std::string cased;
            for (char c : typed)
                if (c != ' ') cased.push_back(c);
            ctx.current_line_cased = cased;
            ctx.current_line = cp1252::toUpper(cased);
        }
        ctx.listing.clear();
        ctx.write(kEarlierLine);
        ctx.program_counter = kEarlierCounter;
        ctx.line_handled = 0;
    }

    // Offers the line to the handlers in order; true when one took it.
    bool offer(const std::string& utf8, std::initializer_list<compiler::StatementHandler> handlers, LineForm form) {
        prepareLine(cp1252::fromUtf8(utf8), form);
        for (compiler::StatementHandler handler : handlers) {
            handler(ctx);
            if (ctx.line_handled != 0) return true;
        }
        return false;
    }

    // The lines the statement wrote, without the earlier line.
    std::vector<std::string> written() const {
        std::vector<std::string> out = ctx.listing.lines();
        if (out.empty() || out.front() != kEarlierLine) return {"<earlier line lost>"};
        out.erase(out.begin());
        return out;
    }

    // The written lines as the listing conversion reads them.
    std::vector<int> values() const {
        std::vector<int> out;
        for (const std::string& line : written()) out.push_back(static_cast<int>(conv::leadingValue(line)));
        return out;
    }

    // Offers the case and checks its bytes, the flag, the counter and the block counters.
    void expectLine(const LineCase& c, std::initializer_list<compiler::StatementHandler> handlers, LineForm form,
                    int compiler::BlockCounters::*raised = &compiler::BlockCounters::if_balance) {
        SCOPED_TRACE(c.line);
        session.blocks = {};
        const bool taken = offer(c.line, handlers, form);
        EXPECT_EQ(values(), c.bytes);
        if (c.bytes.empty()) {
            EXPECT_FALSE(taken);
            EXPECT_EQ(ctx.program_counter, kEarlierCounter);
            EXPECT_EQ(session.blocks.*raised, 0);
        } else {
            EXPECT_TRUE(taken);
            EXPECT_EQ(ctx.program_counter, kEarlierCounter + static_cast<int>(c.bytes.size()));
            EXPECT_EQ(session.blocks.*raised, c.ifRaise);
        }
    }
};

// A whole program compiled through the driver with every registered family.
struct CompiledProgram {
    compiler::CompileOutcome outcome;
    std::vector<int> bytes;  // the program bytes, header and end mark removed
    std::string status;
    std::vector<RecordedMessage> messages;
    bool failureIcon = false;
};

inline CompiledProgram compileProgram(const std::string& utf8Program) {
    TempFolder work;
    FakeCompileHost host;
    compiler::CompilerSession session;
    CompiledProgram result;
    result.outcome = compiler::CompileProg(session, host, cp1252::fromUtf8(utf8Program), work.file("prog.vko"));
    result.status = host.status();
    result.messages = host.messages;
    result.failureIcon = host.iconsSet && !host.successIcon;
    if (result.outcome == compiler::CompileOutcome::Success) {
        std::vector<int> values = compiler::readProgramFile(work.file("Main.hex")).value_or(std::vector<int>{});
        if (values.size() >= 2) result.bytes.assign(values.begin() + 1, values.end() - 1);
    }
    return result;
}

} // namespace testing_support
