// Display statements: fixed operands, registers, radix forms and free text
// on either line, in both languages, on the raw line.
#include "compiler/display.hpp"

#include "statement_fixture.hpp"

namespace {

using testing_support::LineCase;
using testing_support::LineForm;

class Display : public testing_support::FamilyStatements {
protected:
    void expectDisplay(const LineCase& c) {
        // The raw line is used, so a space as in DISP (1) or inside the brackets changes how the
        // line is read.
        expectLine(c, {&compiler::Processa_Display, &compiler::Processa_Display_Portugues}, LineForm::Raw);
    }
};

TEST_F(Display, FixedOperandsAndRegisters) {
    const LineCase cases[] = {
        {"disp(1)(time$)", {75}},
        {"Disp(2)(Date$)", {20}},
        {"DISP(1)(FREQ$)", {83}},
        {"DISP(2)(STOPWATCH$)", {53}},
        {"DISP(1)(AD_READ$(DECIMAL))", {137}},
        {"DISP(2)(AD_READ$(VOLTAGE))", {140}},
        {"DISP(1)(MONTH$)", {184, 78}},
        {"DISP(2)(SPEED$)", {184, 68}},
        {"DISP(1)(PERIODIMETER$)", {184, 106}},
        {"DISP(2)(PULSE_COUNTER$)", {184, 1}},
        {"DISPLAY(1)(RPM$)", {184, 98}},
        {"display(2)(rpm$)", {184, 99}},
        {"DISPLAY(1)(HORA$)", {75}},
        {"DISPLAY(2)(CRONÔMETRO$)", {53}},
        {"display(1)(cronômetro$)", {52}},
        {"DISPLAY(1)(CAD$(VOLTAGEM))", {139}},
        {"DISPLAY(2)(MÊS$)", {184, 79}},
        {"DISPLAY(1)(PERIODÍMETRO$)", {184, 106}},
        {"DISPLAY(1)(CONTADOR DE PULSOS$)", {184, 0}},
        {"DISP(1)(A%)", {184, 14, 0}},
        {"DISP(2)(H$)", {184, 55, 15}},
        {"DISPLAY(1)(C@)", {184, 14, 19}},
        {"DISP(2)(D#)", {184, 15, 24}},
    };
    for (const LineCase& c : cases) expectDisplay(c);
}

TEST_F(Display, RadixFormsAndText) {
    const LineCase cases[] = {
        {"disp(1)(bin$(h$))", {184, 56, 15}},
        {"DISP(2)(OCT$(C%))", {184, 33, 2}},
        {"DISPLAY(2)(OCT$(C%))", {184, 33, 2}},
        {"DISP(1)(HEX$(B%))", {184, 25, 1}},
        {"DISPLAY(2)(HEX$(A$))", {184, 59, 8}},
        {"DISP(1)(BIN$(A%X)", {184, 23, 0}},
        {"DISP(1)(Hi)", {41, 2, 72, 105}},
        {"DISP(1)(Hello World)", {41, 11, 72, 101, 108, 108, 111, 32, 87, 111, 114, 108, 100}},
        {"DISP(1)(TIME$ )", {41, 6, 84, 73, 77, 69, 36, 32}},
        {"DISP(1)(BIN$(A%)", {41, 7, 66, 73, 78, 36, 40, 65, 37}},
        {"DISP(1)(RPM$)", {41, 4, 82, 80, 77, 36}},
        {"DISPLAY(2)(Olá)", {42, 3, 79, 108, 225}},
        {"DISPLAY(1)(CONTADOR  DE PULSOS$)", {41, 20, 67, 79, 78, 84, 65, 68, 79, 82, 32, 32, 68, 69, 32, 80, 85, 76,
                                              83, 79, 83, 36}},
        {"DISP(1)(" + std::string(255, 'x') + ")", [] {
             // 41, a length byte of 255, then the 255 characters.
             std::vector<int> bytes{41, 255};
             bytes.insert(bytes.end(), 255, 'x');
             return bytes;
         }()},
        // no display statement: nothing written
        {"DISP (1)(TIME$)", {}},
        {"DISP(3)(TIME$)", {}},
        {"DISP(1)()", {}},
        {"DISP(1)(HELLO", {}},
        {"DISP(1)(BIN$(A%X", {}},
        {"DISP(1)(" + std::string(256, 'x') + ")", {}},
    };
    for (const LineCase& c : cases) expectDisplay(c);
}

TEST_F(Display, ARadixFormNamingNoRegisterEndsTheCompile) {
    // Here the radix form is recognised but names no register. The handler therefore throws
    // instead of falling back to text, leaves kUnknownRegister as status and writes nothing.
    for (const char* line : {"DISP(1)(OCT$(A$))", "DISP(2)(HEX$(Z%))", "DISPLAY(1)(BIN$(A@))"}) {
        SCOPED_TRACE(line);
        EXPECT_THROW(offer(line, {&compiler::Processa_Display, &compiler::Processa_Display_Portugues}, LineForm::Raw),
                     compiler::HandlerReportedError);
        EXPECT_EQ(host.status(), compiler::kUnknownRegister);
        EXPECT_EQ(written(), std::vector<std::string>{});
    }
}

TEST(DisplayInPrograms, TextKeepsItsCaseAndAnUnknownRegisterFailsTheCompile) {
    const auto text = testing_support::compileProgram("  DISP(1)(Hi There)  \r\nDISPLAY(2)(HORA$)\r\nDISPLAY(2)(TIME$)");
    EXPECT_EQ(text.outcome, compiler::CompileOutcome::Success);
    EXPECT_EQ(text.bytes, (std::vector<int>{41, 8, 72, 105, 32, 84, 104, 101, 114, 101, 102, 42, 5, 84, 73, 77, 69, 36}));

    // A handler error shows no message box; the status holds the reason and the icons are set to
    // failure.
    const auto bad = testing_support::compileProgram("SET(1)\r\nDISP(1)(OCT$(A$))");
    EXPECT_EQ(bad.outcome, compiler::CompileOutcome::HandlerError);
    EXPECT_EQ(bad.status, compiler::kUnknownRegister);
    EXPECT_TRUE(bad.messages.empty());
    EXPECT_TRUE(bad.failureIcon);
}

} // namespace
