// One statement of each family compiled through the whole driver between
// jumps to a label placed after it: the label's address, learnt in pass 1,
// is where the statement's bytes end in pass 2.
#include "statement_fixture.hpp"

namespace {

// Keyword-table slots are filtered out, so only the statement handlers are compared, in the order
// registeredHandlers() yields them. A handler added, dropped, renamed or moved fails the check.
// Names must match as spelt, including Processa_SelectcasePotugues, and Processa_TermPortugues
// must stand before Processa_Term.
TEST(StatementFamiliesInTheDriver, EveryStatementHandlerStandsInItsPlaceOfTheFixedOrder) {
    const std::vector<std::string> order = {
        "Processa_Display", "Processa_Display_Portugues", "Processa_Txdata", "Processa_TxdataPortugues",
        "Processa_TxPanel", "Processa_TxPanelPortugues", "Processa_GotoXy", "Processa_GotoXyPortugues",
        "Processa_CallPhone", "Processa_CallPhone_Portugues", "Processa_Label", "Processa_Label_Portugues",
        "Processa_Call", "Processa_Call_Portugues", "Processa_Goto", "Processa_Goto_Portugues", "Processa_Logicas",
        "Processa_LogicasPortugues", "Processa_Repeat", "Processa_RepeatPortugues", "Processa_Rxdata",
        "Processa_Rxdata_Portugues", "Processa_variaveis", "Processa_Delays", "Processa_Delays_Portugues",
        "Processa_EEPROM", "Processa_EEPROM_Portugues", "Processa_PWM", "Processa_PWM_Portugues", "Processa_RTC",
        "Processa_RTCPortugues", "Processa_MaxVoltage", "Processa_MaxVoltagePortugues", "Processa_Contador",
        "Processa_ContadorPortugues", "Processa_FrequencyOut", "Processa_FrequencyOutPortugues", "Processa_IO",
        "Processa_IOPortugues", "Processa_Selectcase", "Processa_SelectcasePotugues", "Processa_TermPortugues",
        "Processa_Term", "Processa_Caracter", "Processa_Velocidade", "Processa_VelocidadePortugues",
    };
    std::vector<std::string> registered;
    for (const compiler::HandlerEntry& entry : compiler::registeredHandlers())
        if (!compiler::isKeywordTableSlot(entry.slot)) registered.push_back(entry.name);
    EXPECT_EQ(registered, order);
}

struct FamilyStatement {
    const char* line;  // UTF-8
    std::vector<int> bytes;
};

TEST(StatementFamiliesInTheDriver, ALabelAfterAStatementHasTheSameAddressInBothPasses) {
    // Each case pairs a source line with every byte its statement writes. Multi-line cases include
    // their closing lines, such as 252, 252, 255 for END IF or FIMDOSE.
    const FamilyStatement cases[] = {
        {"REPEAT(1000)\r\nLOOP FOR REPEAT", {93, 232, 3, 253}},
        {"SELECT CASE A%\r\nCASE 300\r\nBREAK\r\nEND SELECT", {184, 44, 0, 233, 1, 44, 234, 234, 232, 232}},
        {"IF AND WITH SWITCH(1), NOT SWITCH(3), THEN\r\nEND IF", {157, 2, 0, 33, 252, 252, 255}},
        {"SE RECEPÇÃO DE DADOS$='x' ENTÃO\r\nFIMDOSE", {9, 120, 252, 252, 255}},
        {"DISP(1)(Hi)", {41, 2, 72, 105}},
        {"disp(1)(bin$(h$))", {184, 56, 15}},
        {"GOTOXY(3,12,1)", {184, 110, 231, 32}},
        {"TXDATA_ASC(300,-1,)", {113, 2, 44, 255}},
        {"TXDATA(Hello)", {113, 5, 72, 101, 108, 108, 111}},
        {"term(12)", {184, 86, 12}},
        {"TXPANEL_RUN(Hello World)", {113, 14, 27, 11, 72, 69, 76, 76, 79, 32, 87, 79, 82, 76, 68, 28}},
        {"SAÍDA DE TENSÃO(2,50)", {130, 127}},
        {"IF AD_READ$>1.00 AND AD_READ$<4.00 THEN\r\nEND IF", {144, 51, 204, 252, 252, 255}},
        {"COUNTER(1000)", {37, 232, 3}},
        {"FREQUENCY_OUT$(3000)", {184, 11, 83}},
        {"IF SPEED$>100 THEN\r\nEND IF", {184, 71, 100, 252, 252, 255}},
        {"CALLPHONE(0800)", {54, 4, 10, 8, 10, 10}},
        {"write_memory(a)", {5, 97}},
        {"LOADOUT,63", {57, 63}},
    };
    for (const FamilyStatement& c : cases) {
        SCOPED_TRACE(c.line);
        // LABEL1 FOR here declares the label and writes nothing. The first GOTO jumps forward to a
        // label not yet reached, so its address can only come from pass 1. The last GOTO jumps
        // back, so both must agree.
        const std::string program = std::string("LABEL1 FOR here\r\nGOTO here\r\n") + c.line + "\r\nhere\r\nGOTO here";
        const auto compiled = testing_support::compileProgram(program);
        ASSERT_EQ(compiled.outcome, compiler::CompileOutcome::Success) << compiled.status;
        // The leading GOTO writes three values (66, the address, 0), so the label sits at 3 plus
        // the statement's length. REPEAT(1000) writes 93, 232, 3, 253, since 1000 = 232 + 3 × 256.
        // So here is 7, and the whole output is 66, 7, 0, those four bytes, then 66, 7, 0.
        const int here = 3 + static_cast<int>(c.bytes.size());
        std::vector<int> expected{66, here, 0};
        expected.insert(expected.end(), c.bytes.begin(), c.bytes.end());
        expected.insert(expected.end(), {66, here, 0});
        EXPECT_EQ(compiled.bytes, expected);
    }
}

TEST(StatementFamiliesInTheDriver, ARejectedStatementEndsTheCompileOnTheUnidentifiedStatement) {
    // Each line is malformed or out of range for its family, such as REPITA(0), an empty text,
    // PWM(101) or COUNTER(-1). No handler takes it, so the driver ends with UnidentifiedStatement
    // and that status rather than with a handler error.
    for (const char* line : {"REPITA(0)", "CASE 70000", "DISP(1)()", "TERM()", "TXDATA_ASC(1,2)", "TXPANEL_RUN()",
                             "PWM(101)", "VREF=5.5", "MAXVOLTAGE=70", "ALETAS_DEFAULT=61", "COUNTER(-1)",
                             "SPACE_DEFAULT=300", "IF OUT$=256 THEN", "CALLPHONE(1A)", "ADDR_MEMORY=999"}) {
        SCOPED_TRACE(line);
        // SET(1) compiles first, so the failure comes from the second line.
        const auto compiled = testing_support::compileProgram(std::string("SET(1)\r\n") + line);
        EXPECT_EQ(compiled.outcome, compiler::CompileOutcome::UnidentifiedStatement);
        EXPECT_EQ(compiled.status, compiler::kUnidentifiedStatement);
    }
}

} // namespace
