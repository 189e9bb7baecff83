// IF blocks over a list of switch inputs and over the last received
// character, in both languages.
#include "compiler/compound_if.hpp"

#include "statement_fixture.hpp"

namespace {

using testing_support::LineCase;
using testing_support::LineForm;

class CompoundIf : public testing_support::FamilyStatements {
protected:
    // Each helper hands expectLine the English handler and its Portuguese one, with the line in
    // normalised form.
    void expectList(const LineCase& c) {
        expectLine(c, {&compiler::Processa_Logicas, &compiler::Processa_LogicasPortugues}, LineForm::Normalised);
    }
    void expectReceived(const LineCase& c) {
        expectLine(c, {&compiler::Processa_Rxdata, &compiler::Processa_Rxdata_Portugues}, LineForm::Normalised);
    }
};

TEST_F(CompoundIf, ListsOfInputs) {
    // Bytes are the opcode, the item count, then one byte per item. A plain item is its input
    // number minus one (SWITCH(2) gives 1), and a NOT item is 30 plus the number (NOT SWITCH(3)
    // gives 33). Without a comma before THEN the last item is not counted.
    const LineCase cases[] = {
        {"IF AND WITH SWITCH(1), NOT SWITCH(3), THEN", {157, 2, 0, 33}, 1},
        {"if and with switch(1), switch(2), then", {157, 2, 0, 1}, 1},
        {"IF OR WITH SWITCH(1), SWITCH(2), THEN", {112, 2, 0, 1}, 1},
        {"IF NOT AND WITH SWITCH(6), NOT SWITCH(6), THEN", {156, 2, 5, 36}, 1},
        {"IF NOT OR WITH SWITCH(1), THEN", {155, 1, 0}, 1},
        {"IF AND WITH SWITCH(1), SWITCH(2) THEN", {157, 1, 0}, 1},
        {"SE OU COM SENSOR(2), SENSOR(5), ENTÃO", {112, 2, 1, 4}, 1},
        {"SE E COM SENSOR(1), NÃO SENSOR(3), ENTÃO", {157, 2, 0, 33}, 1},
        {"SE E COM SENSOR(1), ENTÃO", {157, 1, 0}, 1},
        {"SE NÃO E COM SENSOR(4), ENTÃO", {156, 1, 3}, 1},
        {"SE NÃO OU COM NÃO SENSOR(1), ENTÃO", {155, 1, 31}, 1},
        // shorter than the form's minimum: not a compound IF
        {"IF AND WITH SWITCH(1), THEN", {}},
        {"IF OR WITH SWITCH(1), THEN", {}},
        {"IF NOT AND WITH SWITCH(1), THEN", {}},
    };
    for (const LineCase& c : cases) expectList(c);
}

// The item count is one byte: a list of 256 items is no compound IF.
TEST_F(CompoundIf, AListHoldsAt255Items) {
    // Builds an IF AND WITH line of the given number of SWITCH(2) items.
    const auto list = [](int items) {
        std::string line = "IF AND WITH ";
        for (int i = 0; i < items; ++i) line += "SWITCH(2), ";
        return line + "THEN";
    };
    // Opcode 157, count 255, then 255 items of 1.
    std::vector<int> bytes{157, 255};
    bytes.insert(bytes.end(), 255, 1);
    expectList({list(255), bytes, 1});
    // 256 items cannot fit the count byte, so the line is not taken.
    expectList({list(256), {}});
}

// Each line names an input wrongly: out of range, empty, with a leading zero, or with the other
// language's word. The handler throws HandlerReportedError with kSyntaxError in the status, writes
// nothing and leaves the program counter as it was.
TEST_F(CompoundIf, AnItemThatNamesNoInputIsASyntaxError) {
    for (const char* line : {"IF AND WITH SWITCH(7), SWITCH(1), THEN", "IF AND WITH SWITCH(1),, SWITCH(2), THEN",
                             "IF AND WITH SWITCH(01), SWITCH(1), THEN", "SE E COM SENSOR(1), SWITCH(2), ENTÃO"}) {
        SCOPED_TRACE(line);
        EXPECT_THROW(offer(line, {&compiler::Processa_Logicas, &compiler::Processa_LogicasPortugues},
                           LineForm::Normalised),
                     compiler::HandlerReportedError);
        EXPECT_EQ(host.status(), compiler::kSyntaxError);
        EXPECT_EQ(written(), std::vector<std::string>{});
        EXPECT_EQ(ctx.program_counter, kEarlierCounter);
    }
}

TEST_F(CompoundIf, ReceivedCharacter) {
    // Bytes are 9 and then the quoted character's code, and the quoted letter keeps its case: a
    // gives 97, A gives 65. Two characters, or a blank, are not taken.
    const LineCase cases[] = {
        {"IF RXDATA$='a' THEN", {9, 97}, 1},
        {"if rxdata$='A' then", {9, 65}, 1},
        {"IF RXDATA$ = 'a' THEN", {9, 97}, 1},
        {"SE RECEPÇÃO DE DADOS$='x' ENTÃO", {9, 120}, 1},
        {"IF RXDATA$='ab' THEN", {}},
        {"IF RXDATA$=' ' THEN", {}},
    };
    for (const LineCase& c : cases) expectReceived(c);
}

// The END IF adds 252, 252, 255 after the compound IF. An unclosed Portuguese IF fails the block
// balance. A bad item on the second line ends the compile as a HandlerError, with the syntax
// status, no message box and the failure icon.
TEST(CompoundIfInPrograms, BlockAndSyntaxError) {
    const auto block = testing_support::compileProgram("IF AND WITH SWITCH(1), NOT SWITCH(3), THEN\r\nEND IF");
    EXPECT_EQ(block.outcome, compiler::CompileOutcome::Success);
    EXPECT_EQ(block.bytes, (std::vector<int>{157, 2, 0, 33, 252, 252, 255}));

    const auto portuguese = testing_support::compileProgram("SE E COM SENSOR(1), SENSOR(2), ENTÃO");
    EXPECT_EQ(portuguese.outcome, compiler::CompileOutcome::BlockBalance);
    EXPECT_EQ(portuguese.status, "Erro de Compilação. If sem End If.");

    const auto bad = testing_support::compileProgram("SET(1)\r\nIF AND WITH SWITCH(1), SWITCH(9), THEN\r\nEND IF");
    EXPECT_EQ(bad.outcome, compiler::CompileOutcome::HandlerError);
    EXPECT_EQ(bad.status, compiler::kSyntaxError);
    EXPECT_TRUE(bad.messages.empty());
    EXPECT_TRUE(bad.failureIcon);
}

} // namespace
