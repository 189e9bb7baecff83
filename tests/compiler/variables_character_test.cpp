// X$=CHR$(n), X$="c", IFX$=CHR$(n)THEN and IFX$="c"THEN, through Processa_Caracter.
#include "variables_fixture.hpp"

#include <algorithm>

#include "compiler/handler_registry.hpp"
#include "compiler/variable_templates.hpp"

namespace {

using testing_support::kOpensBlock;
using testing_support::kRejected;
using testing_support::StatementCase;
using testing_support::VariableStatements;

// These cases go through Processa_Caracter, the handler that holds the character register
// templates.
class CharacterStatements : public VariableStatements {
protected:
    CharacterStatements() { handler = &compiler::Processa_Caracter; }
};

// Sub-operation 52 sets the register to one code. The CHR$ form reads the text between "CHR$(" and
// the last character as the code, and only 0 to 127 are accepted. The quoted form writes the code
// of the middle character: "x" gives 120 and 'q' gives 113. A$ has index 8 and H$ has index 15.
TEST_F(CharacterStatements, SetForms) {
    const StatementCase cases[] = {
        {"A$=CHR$(65)", {"184", "52", "8", "65"}},
        {"A$=CHR$(127)", {"184", "52", "8", "127"}},
        {"A$=CHR$(065)", {"184", "52", "8", "065"}},
        {"A$=CHR$(0)", {"184", "52", "8", "0"}},
        {"A$=CHR$(32)", {"184", "52", "8", "32"}},
        // the last character is dropped whatever it is
        {"A$=CHR$(65", {"184", "52", "8", "6"}},
        {"a$=\"x\"", {"184", "52", "8", "120"}},
        {"A$=\"X\"", {"184", "52", "8", "88"}},
        {"H$='q'", {"184", "52", "15", "113"}},
        {"B$=#!#", {"184", "52", "9", "33"}},  // the quotes are not checked
        {"C$=\"\xE7\"", {"184", "52", "10", "231"}},
        {"A$=CHR$(128)", kRejected},
        {"A$=CHR$(127.5)", kRejected},
        {"A$=CHR$(-1)", kRejected},
        {"A$=CHR$(-0.5)", kRejected},
        {"A$=CHR$()", kRejected},
        {"A$=CHR$(X)", kRejected},
    };
    for (const auto& c : cases) expectStatement(c);
}

// Sub-operation 53 tests a character register against one code. Only the accepted tests are
// expected to open a block.
TEST_F(CharacterStatements, TestForms) {
    const StatementCase cases[] = {
        {"IFC$=CHR$(13)THEN", {"184", "53", "10", "13"}},
        {"IFH$=\"z\"THEN", {"184", "53", "15", "122"}},
        {"if a$ = \"b\" then", {"184", "53", "8", "98"}},
    };
    for (const auto& c : cases) expectStatement(c, kOpensBlock);
    const StatementCase refused[] = {
        {"IFA$=CHR$(128)THEN", kRejected},
        {"IFA$=CHR$(-5)THEN", kRejected},
        // the operand runs to Len-5 and takes the bracket in
        {"IFA$=CHR$(65)ENT\xC3O", kRejected},
    };
    for (const auto& c : refused) expectStatement(c);
}

TEST_F(CharacterStatements, LinesThatAreNoStatement) {
    // None of these lines fits a character template. A quoted blank or two quoted characters do
    // not fit, I$ is past H$, and there is no Portuguese SE...ENTÃO character form. So nothing is
    // written, line_handled stays 0 and program_counter keeps kEarlierCounter.
    for (const char* line : {"A$=\" \"", "A$=\"AB\"", "A$=B$", "SEA$=\"c\"ENT\xC3O", "I$=CHR$(65)", "A$", "B%=5"}) {
        SCOPED_TRACE(line);
        compile(line);
        EXPECT_EQ(ctx.line_handled, 0);
        EXPECT_EQ(written(), std::vector<std::string>{});
        EXPECT_EQ(ctx.program_counter, kEarlierCounter);
    }
}

TEST_F(CharacterStatements, EveryRegister) {
    for (const auto& reg : compiler::variables::kCharacterRegisters) {
        const std::string r(reg.name);
        const std::string index = std::to_string(reg.index);
        expectStatement({r + "=CHR$(66)", {"184", "52", index, "66"}});
        expectStatement({r + "=\"B\"", {"184", "52", index, "66"}});
        expectStatement({"IF" + r + "=CHR$(66)THEN", {"184", "53", index, "66"}}, kOpensBlock);
        expectStatement({"IF" + r + "=\"B\"THEN", {"184", "53", index, "66"}}, kOpensBlock);
    }
}

// Processa_Caracter must be registered, with a slot that sorts strictly after Term and before
// Velocidade.
TEST(CharacterHandler, RegisteredBetweenTermAndVelocidade) {
    const auto& handlers = compiler::registeredHandlers();
    const auto entry = std::find_if(handlers.begin(), handlers.end(),
                                    [](const compiler::HandlerEntry& e) { return e.name == "Processa_Caracter"; });
    ASSERT_NE(entry, handlers.end());
    EXPECT_GT(entry->slot, compiler::HandlerSlot::Term);
    EXPECT_LT(entry->slot, compiler::HandlerSlot::Velocidade);
    EXPECT_EQ(entry->handler, &compiler::Processa_Caracter);
}

} // namespace
