// Register statements compiled through the whole driver: what reaches the
// compiled file, how far the program counter moves, and which lines end the
// compile and how.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/file_io.hpp"

#include "compiler/bytecode.hpp"
#include "compiler/compile_context.hpp"
#include "compiler/compile_driver.hpp"
#include "compiler/program_file.hpp"
#include "fake_compile_host.hpp"
#include "support/temp_folder.hpp"

namespace {

using compiler::CompileOutcome;

struct ProgramCase {
    const char* program;
    CompileOutcome outcome;
    std::vector<int> bytes;   // program bytes between the header and the end mark
    std::string shown = {};   // status text, or message box text, of a failed compile
    std::string errorLine = {};
};

constexpr const char* kIfWithoutEndIf = "Erro de Compilação. If sem End If.";

TEST(RegisterStatementsInTheDriver, ProgramsAndTheirBytes) {
    const ProgramCase cases[] = {
        // typed blanks and letter case do not matter
        {"b% = 5", CompileOutcome::Success, {184, 12, 1, 0, 5}},
        {"B%=5", CompileOutcome::Success, {184, 12, 1, 0, 5}},
        {"b% = b% + 300", CompileOutcome::Success, {184, 18, 1, 44, 1}},
        // refused by the number form, taken by the Portuguese keyword table:
        // only the table's bytes, and the counter moves by them alone
        {"A%=TROCARA%", CompileOutcome::Success, {184, 31, 0}},
        {"B%=N\xC3OB%\r\nc% = n\xE3o c%", CompileOutcome::Success, {184, 30, 1, 184, 30, 2}},
        {"B%=7\r\nH%=TROCARH%\r\nB%=8", CompileOutcome::Success, {184, 12, 1, 0, 7, 184, 31, 7, 184, 12, 1, 0, 8}},
        // operands up to 255 keep their text in the listing; the file holds the whole part
        {"B%=2.5\r\nC%=C%-5.7\r\nB#=B#+0.05", CompileOutcome::Success,
         {184, 12, 1, 0, 2, 184, 19, 2, 5, 0, 184, 18, 22, 0, 0}},
        // compares open blocks that either block end closes
        {"IFA%=5THEN\r\nENDIF", CompileOutcome::Success, {184, 13, 0, 0, 5, 252, 252, 255}},
        {"SEA%=5ENT\xC3O\r\nFIMDOSE", CompileOutcome::Success, {184, 13, 0, 0, 5, 252, 252, 255}},
        {"SEA%=5ENT\xC3O\r\nENDIF", CompileOutcome::Success, {184, 13, 0, 0, 5, 252, 252, 255}},
        {"IFA%=12345\r\nENDIF", CompileOutcome::Success, {184, 13, 0, 0, 1, 252, 252, 255}},
        {"IFA%=5THEN", CompileOutcome::BlockBalance, {}, kIfWithoutEndIf},
        {"SEA%=5ENT\xC3O", CompileOutcome::BlockBalance, {}, kIfWithoutEndIf},
        // rejected lines end the compile on the unidentified statement
        {"B%=7\r\nB%=65536", CompileOutcome::UnidentifiedStatement, {}, compiler::kUnidentifiedStatement, "B%=65536"},
        {"I%=5", CompileOutcome::UnidentifiedStatement, {}, compiler::kUnidentifiedStatement, "I%=5"},
        {"B%=BIN$(0000000000000201)", CompileOutcome::UnidentifiedStatement, {}, compiler::kUnidentifiedStatement,
         "B%=BIN$(0000000000000201)"},
        {"A@=A@+-2", CompileOutcome::UnidentifiedStatement, {}, compiler::kUnidentifiedStatement, "A@=A@+-2"},
        {"IFA%=B%THEN", CompileOutcome::UnidentifiedStatement, {}, compiler::kUnidentifiedStatement, "IFA%=B%THEN"},
        // a semicolon starts a comment, so the character form loses its end
        {"B%=ASC$(';')", CompileOutcome::UnidentifiedStatement, {}, compiler::kUnidentifiedStatement, "B%=ASC$('"},
        // a scaled operand beyond double precision ends the compile with a message
        {"B%=1\r\nA@=A@+1E307", CompileOutcome::RuntimeError, {}, compiler::kNumericOverflowMessage},
    };
    for (const ProgramCase& c : cases) {
        SCOPED_TRACE(c.program);
        testing_support::TempFolder work;
        testing_support::FakeCompileHost host;
        compiler::CompilerSession session;
        const auto outcome = compiler::CompileProg(session, host, c.program, work.file("prog.vko"));
        EXPECT_EQ(outcome, c.outcome) << host.status();
        if (c.outcome == CompileOutcome::Success) {
            std::vector<int> expected{1};
            expected.insert(expected.end(), c.bytes.begin(), c.bytes.end());
            expected.push_back(250);
            EXPECT_EQ(compiler::readProgramFile(work.file("Main.hex")).value_or(std::vector<int>{}), expected);
            // the counter moved by exactly the bytes written, the end mark included
            EXPECT_EQ(session.program_size, static_cast<int>(c.bytes.size()) + 1);
        } else {
            const std::string shown = c.outcome == CompileOutcome::RuntimeError && !host.messages.empty()
                                          ? host.messages.back().text
                                          : host.status();
            EXPECT_EQ(shown, c.shown);
            if (!c.errorLine.empty()) {
                EXPECT_EQ(session.compile_error_line, c.errorLine);
            }
        }
    }
}

// Pass 1 places the labels, pass 2 jumps to them: a label behind register
// statements gets the address their bytes give it.
TEST(RegisterStatementsInTheDriver, LabelBehindRegisterStatementsGetsTheirLength) {
    testing_support::TempFolder work;
    testing_support::FakeCompileHost host;
    compiler::CompilerSession session;
    const char* program =
        "LABEL1 FOR there\r\n"
        "B%=300\r\n"        // 5 bytes
        "A%=RANDOM$\r\n"    // 3 bytes
        "IFB%<9THEN\r\n"    // 5 bytes
        "ENDIF\r\n"         // 3 bytes
        "A@=A@+1.5\r\n"     // 5 bytes
        "there\r\n"
        "GOTO there\r\n";
    const auto outcome = compiler::CompileProg(session, host, program, work.file("prog.vko"));
    ASSERT_EQ(outcome, CompileOutcome::Success) << host.status();
    using bytecode::op_goto;
    const std::vector<int> expected{1,   184, 12, 1,   1,   44,  184, 47, 0,  184, 17, 1,  0,
                                    9,   252, 252, 255, 184, 18, 17,  150, 0, op_goto, 21, 0, 250};
    EXPECT_EQ(compiler::readProgramFile(work.file("Main.hex")).value_or(std::vector<int>{}), expected);
}

} // namespace

// Every register kind in one program: pass 1 counts what pass 2 writes, so
// a label behind the statements has the same address in both passes.
TEST(RegisterStatementsInTheDriver, EveryRegisterKindCountsAlikeInBothPasses) {
    const struct {
        const char* line;
        int bytes;
    } statements[] = {
        {"A%=A%XOR255", 5},    {"C%=C%OR300", 5},      {"B%=B%*3", 4},          {"A@=A@*0.29", 4},
        {"A@=LN(10)", 5},      {"A@=SIN(30)", 5},      {"A@=G", 5},             {"B@=PI", 5},
        {"A%=HIPOT(B%,C%)", 2}, {"C@=ANG_SPEED$", 3},  {"A%=A%+50%", 4},        {"A#=A#-2.5%", 4},
        {"a% = n\xE3o a%", 3}, {"C@=RAIZC@", 3},       {"A@=1.5", 5},           {"IFA@=5THEN", 5},
        {"ENDIF", 3},          {"A$=CHR$(65)", 4},     {"IFH$=\"z\"THEN", 4},   {"ENDIF", 3},
        {"GENERAL=H%", 3},     {"A%=GENERAL", 3},      {"GENERAL=GENERAL/E%", 3}, {"A%=Z(H)", 5},
        {"B%=N\xC3OB%", 3},    {"D#=D#-3", 5},         {"IFB%>300THEN", 5},     {"ENDIF", 3},
    };
    std::string program = "LABEL1 FOR there\r\n";
    int address = 0;
    for (const auto& statement : statements) {
        program += std::string(statement.line) + "\r\n";
        address += statement.bytes;
    }
    program += "there\r\nGOTO there\r\n";
    testing_support::TempFolder work;
    testing_support::FakeCompileHost host;
    compiler::CompilerSession session;
    ASSERT_EQ(compiler::CompileProg(session, host, program, work.file("prog.vko")), CompileOutcome::Success)
        << host.status();
    // both listings hold the same number of lines: the passes counted alike
    const auto pass1 = fileio::readFile(work.file(compiler::kPass1ListingName)).value_or("");
    const auto pass2 = fileio::readFile(work.file(compiler::kPass2ListingName)).value_or("");
    EXPECT_EQ(std::count(pass1.begin(), pass1.end(), '\n'), std::count(pass2.begin(), pass2.end(), '\n'));
    const auto bytes = compiler::readProgramFile(work.file("Main.hex")).value_or(std::vector<int>{});
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(1 + address + 3 + 1));
    // the jump behind the statements goes to the label's address, the byte after them
    EXPECT_EQ(bytes[static_cast<std::size_t>(1 + address)], bytecode::op_goto);
    EXPECT_EQ(bytes[static_cast<std::size_t>(2 + address)] + 256 * bytes[static_cast<std::size_t>(3 + address)], address);
    EXPECT_EQ(session.program_size, address + 4);
}
