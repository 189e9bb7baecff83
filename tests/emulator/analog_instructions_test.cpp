// PWM duty, D/A output and comparator reference, the A/D compares and the
// comparator tests, with the analog windows' own captions.
#include <string>
#include <vector>

#include "emulator/machine/analog_windows.hpp"
#include "machine_fixture.hpp"

namespace emulator_testing {
namespace {

using Trace = std::vector<int>;

// Adds a step helper and a shortcut to the PWM window model, from which the tests read the caption
// and the bar value.
class Analog : public MachineTest {
protected:
    void steps(int count) {
        for (int k = 0; k < count; ++k) emulator::Executar(machine);
    }
    emulator::PwmWindowModel& pwm() { return machine.frmDebugPWM(); }
};

// 31 sets the duty from its byte and 32 adds one percent. 128 shows 128 / 255 = 50.196, cut to
// "50.". The increment then reads 50 back from that caption, shows " 51 %" and sets the bar to 51
// × 2.55 = 130.05.
TEST_F(Analog, PwmSetThenIncrementReadsThePercentageBackFromTheCaption) {
    start({31, 128, 32, 250});
    steps(1);
    EXPECT_EQ(pwm().lblPorcentagem, "50. %");
    EXPECT_DOUBLE_EQ(pwm().progress_value, 128);
    steps(1);
    EXPECT_EQ(pwm().lblPorcentagem, " 51 %");
    EXPECT_FLOAT_EQ(static_cast<float>(pwm().progress_value), 130.05f);
    EXPECT_TRUE(messages.shown.empty());
}

// The increment 32 fails at the design caption "100 %" while running under the timer. Nothing
// changes, pc stays on the instruction and run mode is switched off, so each retry fails the same
// way and adds another message.
TEST_F(Analog, PwmStepBeyondItsRangeFailsAndChangesNothing) {
    start({32, 35, 33, 250});
    emulator::toggleRunMode(machine);
    for (int attempt = 0; attempt < 2; ++attempt) {
        emulator::runTimerTick(machine);
        EXPECT_EQ(pwm().lblPorcentagem, "100 %");
        EXPECT_DOUBLE_EQ(pwm().progress_value, 0);
        EXPECT_EQ(machine.pc, 1);  // the next step tries the same code again
        EXPECT_FALSE(machine.runMode());
        emulator::toggleRunMode(machine);
    }
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"Erro desconhecido", "Erro desconhecido"}));

    // 35 clears the duty to "0 %", and the decrement 33 then fails at 0, leaving pc on it with a
    // third message.
    machine.pc = 2;  // 35, then 33 from 0 %
    steps(2);
    EXPECT_EQ(pwm().lblPorcentagem, "0 %");
    EXPECT_DOUBLE_EQ(pwm().progress_value, 0);
    EXPECT_EQ(machine.pc, 3);
    EXPECT_EQ(messages.shown.size(), 3u);
}

// 33 decrements from the design caption to 99 %, and the bar becomes 99 × 2.55 = 252.45. 34 then
// sets the full duty of 255 whatever the caption holds, even "x".
TEST_F(Analog, PwmDecrementFromTheDesignState) {
    start({33, 34, 250});
    steps(1);
    EXPECT_EQ(pwm().lblPorcentagem, " 99 %");
    EXPECT_FLOAT_EQ(static_cast<float>(pwm().progress_value), 252.45f);
    pwm().lblPorcentagem = "x";
    steps(1);
    EXPECT_EQ(pwm().lblPorcentagem, "100 %");
    EXPECT_DOUBLE_EQ(pwm().progress_value, 255);
}

// One row for the parameterised caption tests: the byte given to the instruction or slider, the
// expected caption and, where used, a second caption.
struct CaptionCase {
    const char* name;
    int value;
    std::string caption;
    std::string second;  // a second caption where the case has one
};
// This PrintTo overload makes gtest print only the case name when it shows a parameter.
void PrintTo(const CaptionCase& c, std::ostream* out) { *out << c.name; }
std::string caseName(const ::testing::TestParamInfo<CaptionCase>& info) { return info.param.name; }

class PwmSet : public Analog, public ::testing::WithParamInterface<CaptionCase> {};

// The set caption is value × 100 / 255, cut to three characters, followed by " %". 3 gives 1.176,
// shown as "1.1", and 1 gives 0.392, shown as ".39".
TEST_P(PwmSet, PercentageIsCutToThreeCharacters) {
    start({31, GetParam().value, 250});
    steps(1);
    EXPECT_EQ(pwm().lblPorcentagem, GetParam().caption);
    EXPECT_DOUBLE_EQ(pwm().progress_value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Table, PwmSet,
                         ::testing::Values(CaptionCase{"Full", 255, "100 %", ""}, CaptionCase{"Half", 128, "50. %", ""},
                                           CaptionCase{"Ten", 26, "10. %", ""}, CaptionCase{"Three", 3, "1.1 %", ""},
                                           CaptionCase{"One", 1, ".39 %", ""}, CaptionCase{"Zero", 0, "0 %", ""}),
                         caseName);

class AnalogOutput : public Analog, public ::testing::WithParamInterface<CaptionCase> {};

// 130 writes value × 5 / 255 volts, with a leading space, both to the D/A caption (followed by
// "V") and to the comparator's reference caption. 128 gives 2.5098, shown as " 2.50", and 1 gives
// 0.0196, shown as " .019".
TEST_P(AnalogOutput, ShowsTheVoltageOnTheDaWindowAndAsReference) {
    start({130, GetParam().value, 250});
    steps(1);
    EXPECT_EQ(machine.frmOutTensao().lblTensao, GetParam().caption);
    EXPECT_EQ(machine.frmComparador().lblVref, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Table, AnalogOutput,
                         ::testing::Values(CaptionCase{"Zero", 0, " 0V", " 0"},
                                           CaptionCase{"Half", 128, " 2.50V", " 2.50"},
                                           CaptionCase{"Full", 255, " 5V", " 5"},
                                           CaptionCase{"OneVolt", 51, " 1V", " 1"},
                                           CaptionCase{"OneStep", 1, " .019V", " .019"}),
                         caseName);

class AdLabel : public Analog, public ::testing::WithParamInterface<CaptionCase> {};

// The A/D slider caption uses the same five volts over 255 steps, without the leading space. 100
// gives "1.96 V" and 200 gives "3.92 V".
TEST_P(AdLabel, ShowsFiveVoltsOver255Steps) {
    emulator::moveAdSlider(machine, GetParam().value);
    EXPECT_EQ(machine.frmAD().lblAd1, GetParam().caption);
    EXPECT_EQ(machine.frmAD().slider_value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Table, AdLabel,
                         ::testing::Values(CaptionCase{"Zero", 0, "0 V", ""}, CaptionCase{"OneVolt", 51, "1 V", ""},
                                           CaptionCase{"Hundred", 100, "1.96 V", ""},
                                           CaptionCase{"Half", 128, "2.50 V", ""},
                                           CaptionCase{"TwoHundred", 200, "3.92 V", ""},
                                           CaptionCase{"Full", 255, "5 V", ""},
                                           CaptionCase{"OneStep", 1, ".019 V", ""}),
                         caseName);

// The comparator slider reads as value / 50 volts. The result is "Verdadeiro" only when that
// voltage is strictly above the reference, and it is recomputed whichever of the slider or the
// reference changes last.
TEST_F(Analog, ComparatorComparesWithTheReferenceWhicheverChangesLast) {
    EXPECT_EQ(machine.frmComparador().lblResultado, "");
    emulator::moveComparatorSlider(machine, 125);
    EXPECT_EQ(machine.frmComparador().lblTensao, "2.5");
    EXPECT_EQ(machine.frmComparador().lblResultado, "Verdadeiro");  // over the design "0,00"

    start({130, 128, 130, 26, 250});
    steps(1);  // Vref " 2.50" after the slider
    // The slider's 2.5 equals the reference 2.50 and is not above it, so the result is "Falso".
    // Slider 126 gives 2.52, which is above.
    EXPECT_EQ(machine.frmComparador().lblResultado, "Falso");
    emulator::moveComparatorSlider(machine, 126);
    EXPECT_EQ(machine.frmComparador().lblResultado, "Verdadeiro");
    emulator::moveComparatorSlider(machine, 125);
    EXPECT_EQ(machine.frmComparador().lblResultado, "Falso");

    // 26 gives 0.5098, shown as " .509", so 2.5 is above it. Slider 25 then gives 0.5, which is
    // below, and 50 gives 1, which is above.
    steps(1);  // Vref " .509"
    EXPECT_EQ(machine.frmComparador().lblResultado, "Verdadeiro");
    emulator::moveComparatorSlider(machine, 25);
    EXPECT_EQ(machine.frmComparador().lblResultado, "Falso");
    emulator::moveComparatorSlider(machine, 50);
    EXPECT_EQ(machine.frmComparador().lblTensao, "1");
    EXPECT_EQ(machine.frmComparador().lblResultado, "Verdadeiro");
}

// The design reference "0,00" and the set value "0,01" are read with the comma as the decimal
// point. Slider 0 is not above 0, and slider 1 gives 0.02, which is above 0.01.
TEST_F(Analog, ComparatorReadsACommaAsTheDecimalPoint) {
    emulator::moveComparatorSlider(machine, 0);
    EXPECT_EQ(machine.frmComparador().lblResultado, "Falso");
    machine.frmComparador().lblVref = "0,01";
    emulator::moveComparatorSlider(machine, 1);
    EXPECT_EQ(machine.frmComparador().lblTensao, "0.02");
    EXPECT_EQ(machine.frmComparador().lblResultado, "Verdadeiro");
}

// One conditional row: the instruction bytes placed before a fixed block, the A/D slider reading,
// the comparator caption to preset ("never" presets nothing) and whether the block runs.
struct ConditionCase {
    const char* name;
    std::vector<int> head;  // the conditional instruction
    int slider;             // A/D reading
    std::string result;     // comparator caption
    bool runs;
};
void PrintTo(const ConditionCase& c, std::ostream* out) { *out << c.name; }

class AnalogCondition : public Analog, public ::testing::WithParamInterface<ConditionCase> {};

// The head, body 201, END IF, then 202.
TEST_P(AnalogCondition, RunsOrSkipsItsBlock) {
    const ConditionCase& c = GetParam();
    std::vector<int> program = c.head;
    // The 201 sits right after the head, so the expected trace positions are offsets from the
    // head's size.
    const int body = static_cast<int>(program.size());
    for (int byte : {201, 252, 252, 255, 202, 250}) program.push_back(byte);
    start(program);
    machine.frmAD().slider_value = c.slider;
    // With "never" the caption stays at its design value "", so 43 and 59 meet a comparator that
    // has never compared.
    if (c.result != "never") machine.frmComparador().lblResultado = c.result;
    // When the condition holds, the trace walks 201, the 252 pair as one step, then 255, then 202.
    // Otherwise it jumps from 0 straight to the 202.
    EXPECT_EQ(trace(), c.runs ? (Trace{0, body, body + 1, body + 3, body + 4}) : (Trace{0, body + 4}));
    EXPECT_TRUE(messages.shown.empty());
}

// 131 tests >, 132 <, 133 >=, 134 <= and 136 ==, and 144 tests strictly between its two bytes. In
// these rows 43 skips only on exactly "Falso" and 59 only on "Verdadeiro", so "" and the
// lower-case "falso" both let 43 run.
INSTANTIATE_TEST_SUITE_P(
    Table, AnalogCondition,
    ::testing::Values(ConditionCase{"GreaterHolds", {131, 99}, 100, "", true},
                      ConditionCase{"GreaterFailsOnEqual", {131, 100}, 100, "", false},
                      ConditionCase{"LessHolds", {132, 101}, 100, "", true},
                      ConditionCase{"LessFailsOnEqual", {132, 100}, 100, "", false},
                      ConditionCase{"GreaterEqualOnEqual", {133, 100}, 100, "", true},
                      ConditionCase{"GreaterEqualFails", {133, 101}, 100, "", false},
                      ConditionCase{"LessEqualOnEqual", {134, 100}, 100, "", true},
                      ConditionCase{"LessEqualFails", {134, 99}, 100, "", false},
                      ConditionCase{"EqualHolds", {136, 128}, 128, "", true},
                      ConditionCase{"EqualFails", {136, 127}, 128, "", false},
                      ConditionCase{"WindowHolds", {144, 50, 150}, 100, "", true},
                      ConditionCase{"WindowLowerBoundIsStrict", {144, 100, 150}, 100, "", false},
                      ConditionCase{"WindowUpperBoundIsStrict", {144, 50, 100}, 100, "", false},
                      ConditionCase{"WindowBelow", {144, 51, 204}, 0, "", false},
                      ConditionCase{"ComparatorTrue", {43}, 0, "Verdadeiro", true},
                      ConditionCase{"ComparatorFalse", {43}, 0, "Falso", false},
                      ConditionCase{"ComparatorNeverCompared", {43}, 0, "never", true},
                      ConditionCase{"ComparatorCaseCounts", {43}, 0, "falso", true},
                      ConditionCase{"NotComparatorFalse", {59}, 0, "Falso", true},
                      ConditionCase{"NotComparatorTrue", {59}, 0, "Verdadeiro", false},
                      ConditionCase{"NotComparatorNeverCompared", {59}, 0, "never", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The compare's operand is the byte 252 and the compare does not hold. The skip resumes at 3, the
// 202, instead of after the later 252 252 255. From there the 252 at 4 takes two bytes and the 255
// runs at 6.
TEST_F(Analog, AdCompareWithTheOperand252StopsItsSkipOnTheOperand) {
    start({131, 252, 201, 202, 252, 252, 255, 250});
    EXPECT_EQ(trace(), (Trace{0, 3, 4, 6}));  // skips only past 201
}

// The three steps run 31, 130 and 131. Afterwards all four analog windows are loaded, but none is
// shown.
TEST_F(Analog, InstructionsCreateTheirWindowsHidden) {
    start({31, 10, 130, 1, 131, 0, 250});
    for (int k = 0; k < 3; ++k) emulator::Executar(machine);
    for (bool loaded : {machine.pwm_window.isLoaded(), machine.output_voltage_window.isLoaded(),
                        machine.comparator_window.isLoaded(), machine.ad_window.isLoaded()})
        EXPECT_TRUE(loaded);
    for (bool visible : {machine.pwm_window.isVisible(), machine.output_voltage_window.isVisible(),
                         machine.comparator_window.isVisible(), machine.ad_window.isVisible()})
        EXPECT_FALSE(visible);
}

} // namespace
} // namespace emulator_testing
