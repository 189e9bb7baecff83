// REPEAT / REPITA heads on a register or a constant, and the CASE lines of a
// SELECT block, in both languages.
#include "compiler/repeat_select_case.hpp"

#include "statement_fixture.hpp"

namespace {

using testing_support::LineCase;
using testing_support::LineForm;

class RepeatAndCase : public testing_support::FamilyStatements {
protected:
    // REPEAT heads are checked against repeat_balance, so each accepted head raises the repeat
    // count by one and leaves if_balance alone.
    void expectRepeat(const LineCase& c) {
        expectLine(c, {&compiler::Processa_Repeat, &compiler::Processa_RepeatPortugues}, LineForm::Normalised,
                   &compiler::BlockCounters::repeat_balance);
    }
    // CASE lines use the default counter, if_balance, which they must not raise.
    void expectCase(const LineCase& c) {
        expectLine(c, {&compiler::Processa_Selectcase, &compiler::Processa_SelectcasePotugues}, LineForm::Normalised);
    }
};

TEST_F(RepeatAndCase, RepeatHeads) {
    // The register form writes 184, 43 and the register index, A% to H% as 0 to 7; I% is rejected.
    // The constant form writes 93 and the count low byte first, so 256 gives 0, 1. Counts run from
    // 1 to 65535.
    const LineCase cases[] = {
        {"REPEAT(A%)", {184, 43, 0}, 1},
        {"repeat (g%)", {184, 43, 6}, 1},
        {"REPEAT(H%)", {184, 43, 7}, 1},
        {"REPITA(C%)", {184, 43, 2}, 1},
        {"REPEAT(1)", {93, 1, 0}, 1},
        {"REPEAT(255)", {93, 255, 0}, 1},
        {"REPEAT(256)", {93, 0, 1}, 1},
        {"REPEAT(1000)", {93, 232, 3}, 1},
        {"REPEAT(65535)", {93, 255, 255}, 1},
        {"REPITA(300)", {93, 44, 1}, 1},
        // rejected: nothing written, no counter moved
        {"REPEAT(0)", {}},
        {"REPEAT(65536)", {}},
        {"REPEAT(-5)", {}},
        {"REPEAT(I%)", {}},
        {"REPEAT()", {}},
        {"REPEAT(50", {}},
        {"REPITA(X)", {}},
    };
    for (const LineCase& c : cases) expectRepeat(c);
}

TEST_F(RepeatAndCase, RepeatKeepsTheCountAsTyped) {
    // The count is written as typed, "007".
    ASSERT_TRUE(offer("REPEAT(007)", {&compiler::Processa_Repeat}, LineForm::Normalised));
    EXPECT_EQ(written(), (std::vector<std::string>{"93", "007", "0"}));
}

TEST_F(RepeatAndCase, CaseLines) {
    // A quoted case writes 233 and the code of the first character from the case-kept copy ('a'
    // gives 97). A missing closing quote is accepted, but a second character is not. A numeric
    // case writes high before low, so 300 gives 1, 44, and accepts 0 to 65535.
    const LineCase cases[] = {
        {"CASE 'A'", {233, 65}},
        {"case 'a'", {233, 97}},
        {"CASE '5'", {233, 53}},
        {"CASE 'AX", {233, 65}},
        {"CASE 5", {233, 0, 5}},
        {"CASE 300", {233, 1, 44}},
        {"CASE 1000", {233, 3, 232}},
        {"CASE 4096", {233, 16, 0}},
        {"CASE 65535", {233, 255, 255}},
        {"CASO 'A'", {233, 65}},
        {"CASO 1000", {233, 3, 232}},
        {"CASE X", {}},
        {"CASE", {}},
        {"CASE 'AB'", {}},
        {"CASE -1", {}},
        {"CASE 65536", {}},
    };
    for (const LineCase& c : cases) expectCase(c);
}

// LOOP FOR REPEAT closes a head with 253. Any unclosed REPEAT, even one nested among closed ones,
// ends in BlockBalance with the Portuguese status. REPEAT(0) is taken by no handler, so the
// compile reports an unidentified statement.
TEST(RepeatAndCaseInPrograms, BlocksAndTheirBalance) {
    const struct {
        const char* program;
        compiler::CompileOutcome outcome;
        std::vector<int> bytes;
        std::string status;
    } cases[] = {
        {"REPEAT(1000)\r\nLOOP FOR REPEAT", compiler::CompileOutcome::Success, {93, 232, 3, 253}, {}},
        {"REPITA(2)\r\nLOOP FOR REPEAT", compiler::CompileOutcome::Success, {93, 2, 0, 253}, {}},
        {"REPITA(2)", compiler::CompileOutcome::BlockBalance, {}, "Erro de Compilação. Repeat sem Loop for Repeat."},
        {"REPEAT(2)\r\nREPEAT(3)\r\nREPEAT(4)\r\nLOOP FOR REPEAT\r\nLOOP FOR REPEAT",
         compiler::CompileOutcome::BlockBalance, {}, "Erro de Compilação. Repeat sem Loop for Repeat."},
        {"SELECT CASE A%\r\nCASE 300\r\nBREAK\r\nCASE 'x'\r\nBREAK\r\nEND SELECT", compiler::CompileOutcome::Success,
         {184, 44, 0, 233, 1, 44, 234, 234, 233, 120, 234, 234, 232, 232}, {}},
        {"REPEAT(0)", compiler::CompileOutcome::UnidentifiedStatement, {}, compiler::kUnidentifiedStatement},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        const auto compiled = testing_support::compileProgram(c.program);
        EXPECT_EQ(compiled.outcome, c.outcome) << compiled.status;
        EXPECT_EQ(compiled.bytes, c.bytes);
        // The status is compared only where a case gives one.
        if (!c.status.empty()) {
            EXPECT_EQ(compiled.status, c.status);
        }
    }
}

} // namespace
