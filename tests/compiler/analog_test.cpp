// PWM duty, output and reference voltages, A/D compares and windows, and
// the A/D maximum voltage, in both languages.
#include "compiler/analog.hpp"

#include "statement_fixture.hpp"

namespace {

using testing_support::LineCase;
using testing_support::LineForm;

class Analog : public testing_support::FamilyStatements {
protected:
    // Each line is tried with the PWM and maximum voltage processors of both languages, with the
    // line in its normalised form.
    void expectAnalog(const LineCase& c) {
        expectLine(c,
                   {&compiler::Processa_PWM, &compiler::Processa_PWM_Portugues, &compiler::Processa_MaxVoltage,
                    &compiler::Processa_MaxVoltagePortugues},
                   LineForm::Normalised);
    }
};

// Duty runs from 0 to 100, and 100 gives 254. OUT_VOLTAGE accepts a point, a comma or an X between
// the units and the decimals, and 1, 2.5 and 5 give 51, 127 and 255. MAXVOLTAGE runs from 0 to 65;
// 66, -1, an empty value and letters are rejected.
TEST_F(Analog, DutyAndVoltages) {
    const LineCase cases[] = {
        {"PWM(50)", {31, 127}},
        {"pwm(50)", {31, 127}},
        {"PWM(100)", {31, 254}},
        {"PWM(0)", {31, 0}},
        {"PWM(99)", {31, 252}},
        {"OUT_VOLTAGE(2.50)", {130, 127}},
        {"OUT_VOLTAGE(2,50)", {130, 127}},
        {"OUT_VOLTAGE(5)", {130, 255}},
        {"OUT_VOLTAGE(10)", {130, 51}},
        {"OUT_VOLTAGE(2X50)", {130, 127}},
        {"SAÍDA DE TENSÃO(2.50)", {130, 127}},
        {"SAÍDA DE TENSÃO(2,50)", {130, 127}},
        {"saída de tensão(1,00)", {130, 51}},
        {"VREF=1.00", {130, 51}},
        {"TENSÃO DE REFERÊNCIA=2.50", {130, 127}},
        {"MAXVOLTAGE=5", {145, 19}},
        {"MÁXIMA VOLTAGEM=5", {145, 19}},
        {"MAXVOLTAGE=65", {145, 254}},
        // rejected
        {"PWM(101)", {}},
        {"PWM(-1)", {}},
        {"PWM(50", {}},
        {"PWM(X)", {}},
        {"OUT_VOLTAGE(6.00)", {}},
        {"OUT_VOLTAGE(-1.0)", {}},
        {"OUT_VOLTAGE(2.5", {}},
        {"VREF=2X50", {}},
        {"VREF=6", {}},
        {"MAXVOLTAGE=ABC", {}},
        {"MAXVOLTAGE=66", {}},
        {"MAXVOLTAGE=-1", {}},
        {"MAXVOLTAGE=", {}},
    };
    for (const LineCase& c : cases) expectAnalog(c);
}

// English takes > < = <= and =>, but >= is rejected there; Portuguese takes >=. The Portuguese
// value and the single English value need a point with two decimals, so "2.5" and "2,5" fail
// there. A window needs both bounds in range, and 1.05 and 4.09 give the same bytes as 1.00 and
// 4.00.
TEST_F(Analog, CompareBlocks) {
    const LineCase cases[] = {
        {"IF AD_READ$>2.50 THEN", {131, 127}, 1},
        {"IF AD_READ$=>2.5 THEN", {133, 127}, 1},
        {"IF AD_READ$=1 THEN", {136, 51}, 1},
        {"IF AD_READ$<=5.00 THEN", {134, 255}, 1},
        {"IF AD_READ$<0.5 THEN", {132, 25}, 1},
        {"IF AD_READ$>2.50 XXXX", {131, 127}, 1},
        {"IF AD_READ$>1.00 AND AD_READ$<4.00 THEN", {144, 51, 204}, 1},
        {"IF AD_READ$>1.05 AND AD_READ$<4.09 THEN", {144, 51, 204}, 1},
        {"SE CAD$>2.50 ENTÃO", {131, 127}, 1},
        {"SE CAD$=2.50 ENTÃO", {136, 127}, 1},
        {"SE CAD$<2.50 ENTÃO", {132, 127}, 1},
        {"SE CAD$>=2.50 ENTÃO", {133, 127}, 1},
        {"SE CAD$<=2.50 ENTÃO", {134, 127}, 1},
        {"SE CAD$>1.00 E CAD$<4.00 ENTÃO", {144, 51, 204}, 1},
        // rejected: no counter moves
        {"IF AD_READ$>2,5 THEN", {}},
        {"IF AD_READ$>=2.5 THEN", {}},
        {"IF AD_READ$>5.50 THEN", {}},
        {"IF AD_READ$>1.00 AND AD_READ$<X.00 THEN", {}},
        {"IF AD_READ$>1.00 AND AD_READ$<6.00 THEN", {}},
        {"SE CAD$>2.5 ENTÃO", {}},
        {"SE CAD$>=2.5 ENTÃO", {}},
        {"SE CAD$>1.00 E CAD$<9.00 ENTÃO", {}},
    };
    for (const LineCase& c : cases) expectAnalog(c);
}

// END IF closes the window block, so the program compiles and the bytes shown are those of the
// whole program.
TEST(AnalogInPrograms, WindowBlockAndRejectedDuty) {
    const auto window = testing_support::compileProgram("IF AD_READ$>1.00 AND AD_READ$<4.00 THEN\r\nEND IF");
    EXPECT_EQ(window.outcome, compiler::CompileOutcome::Success);
    EXPECT_EQ(window.bytes, (std::vector<int>{144, 51, 204, 252, 252, 255}));

    // The English and Portuguese forms give the same pair, and neither carries over into the
    // other.
    const auto both = testing_support::compileProgram("OUT_VOLTAGE(2,50)\r\nSAÍDA DE TENSÃO(2,50)");
    EXPECT_EQ(both.bytes, (std::vector<int>{130, 127, 130, 127}));

    // A single line that no processor accepts makes the whole compile end as
    // UnidentifiedStatement.
    const auto duty = testing_support::compileProgram("PWM(101)");
    EXPECT_EQ(duty.outcome, compiler::CompileOutcome::UnidentifiedStatement);
}

} // namespace
