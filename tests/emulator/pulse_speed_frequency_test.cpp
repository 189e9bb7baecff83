// The pulse counter, the speedometer with its timed run, and rpm and period
// from the frequency meter.
#include <chrono>
#include <string>
#include <vector>

#include "emulator/machine/pulse_counter.hpp"
#include "emulator/machine/speedometer_window.hpp"
#include "machine_fixture.hpp"

namespace emulator_testing {
namespace {

using Trace = std::vector<int>;
using namespace std::chrono_literals;

class PulseAndSpeed : public MachineTest {
protected:
    // Unlike trace, this never checks for the end marker, so it runs exactly count steps.
    void steps(int count) {
        for (int k = 0; k < count; ++k) emulator::Executar(machine);
    }
    // A timed run of the given length on the monotonic clock.
    void timedRun(common::Duration length) {
        // Advancing the fake monotonic clock between start and finish makes the measured run
        // exactly length long.
        emulator::startTimedRun(machine);
        monotonic.time += length;
        emulator::finishTimedRun(machine);
    }
    emulator::SpeedometerWindowModel& speedometer() { return machine.frmDebugVelocimetro(); }
};

struct IfCase {
    const char* name;
    std::string text;       // the count, or the speed caption
    std::vector<int> head;  // the IF head
    // Whether the body between the head and END IF runs.
    bool runs;
};
// gtest prints a parameter through this overload, so failures show only the case's name.
void PrintTo(const IfCase& c, std::ostream* out) { *out << c.name; }
std::string caseName(const ::testing::TestParamInfo<IfCase>& info) { return info.param.name; }

// The head, body 201, END IF, then 202.
std::vector<int> withBlock(std::vector<int> head) {
    for (int byte : {201, 252, 252, 255, 202, 250}) head.push_back(byte);
    return head;
}
Trace blockTrace(const IfCase& c) {
    const int body = static_cast<int>(c.head.size());
    // Program addresses are the cell index minus one, because the header is cell 0. With a
    // four-byte head, a running block traces 0, 4, 5, 7, 8 (head, 201, first 252, 255, 202), and a
    // skipped block goes 0, 8, straight to the 202.
    return c.runs ? Trace{0, body, body + 1, body + 3, body + 4} : Trace{0, body + 4};
}

class PulseCompare : public PulseAndSpeed, public ::testing::WithParamInterface<IfCase> {};

TEST_P(PulseCompare, ComparesTheCountText) {
    start(withBlock(GetParam().head));
    machine.frmDebugPulsos().txtContagem = GetParam().text;
    EXPECT_EQ(trace(), blockTrace(GetParam()));
    EXPECT_TRUE(messages.shown.empty());
}

// 184 prefixes these codes. 2, 3 and 4 test whether the count is equal to, greater than or less
// than the two operand bytes, taken high byte first (1, 44 is 300). An empty count fails every
// test, even less than 65535. Letters read as 0, and 2.5 is greater than 2 but not equal to it.
INSTANTIATE_TEST_SUITE_P(Table, PulseCompare,
                         ::testing::Values(IfCase{"ZeroEqualsZero", "0", {184, 2, 0, 0}, true},
                                           IfCase{"ZeroNotGreater", "0", {184, 3, 0, 0}, false},
                                           IfCase{"ZeroLessThanOne", "0", {184, 4, 0, 1}, true},
                                           IfCase{"HighByteFirst", "300", {184, 2, 1, 44}, true},
                                           IfCase{"EmptyNotEqual", "", {184, 2, 0, 0}, false},
                                           IfCase{"EmptyNotGreater", "", {184, 3, 0, 0}, false},
                                           IfCase{"EmptyNotLess", "", {184, 4, 255, 255}, false},
                                           IfCase{"TextReadsZero", "abc", {184, 2, 0, 0}, true},
                                           IfCase{"FractionNotEqual", "2.5", {184, 2, 0, 2}, false},
                                           IfCase{"FractionGreater", "2.5", {184, 3, 0, 2}, true}),
                         caseName);

TEST_F(PulseAndSpeed, ClearAndCloseBothStartTheCountAgain) {
    // 184 5 clears the count, and closing the pulse window clears it too.
    start({184, 5, 250});
    machine.frmDebugPulsos().txtContagem = "17";
    steps(1);
    EXPECT_EQ(machine.frmDebugPulsos().txtContagem, "0");
    machine.frmDebugPulsos().txtContagem = "17";
    machine.pulse_window.close();
    EXPECT_EQ(machine.frmDebugPulsos().txtContagem, "0");
}

TEST_F(PulseAndSpeed, ContarAddsOnePulse) {
    // Whole numbers, negative ones too, gain one. Text that is empty or not a number stays as it
    // is and shows no message.
    for (const auto& [before, after] : {std::pair{"5", "6"}, {"0", "1"}, {"41", "42"}, {"-3", "-2"}}) {
        machine.frmDebugPulsos().txtContagem = before;
        emulator::countPulse(machine);
        EXPECT_EQ(machine.frmDebugPulsos().txtContagem, after);
    }
    EXPECT_TRUE(messages.shown.empty());
    for (const char* text : {"", "abc", "5x"}) {
        machine.frmDebugPulsos().txtContagem = text;
        emulator::countPulse(machine);
        EXPECT_EQ(machine.frmDebugPulsos().txtContagem, text);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PulseAndSpeed, TimedRunOverTheProgramsDistance) {
    // 184 69 takes the distance from the next byte, 20, and shows it without opening the window.
    // Time is the run rounded to whole seconds, halves to even. Speed is the distance over those
    // seconds in whole units: 20/4=5; 2.9 s shows 3 s, and 20/3 gives 6; 2.5 s shows 2 s, giving
    // 10.
    start({184, 69, 20, 250});
    steps(1);
    EXPECT_EQ(speedometer().lblEspaco, " 20 m");
    EXPECT_FALSE(machine.speedometer_window.isVisible());
    timedRun(4s);
    EXPECT_EQ(speedometer().lbltempo, " 4 s");
    EXPECT_EQ(speedometer().lblVelocidade, " 5 m/s");
    timedRun(2900ms);
    EXPECT_EQ(speedometer().lbltempo, " 3 s");
    EXPECT_EQ(speedometer().lblVelocidade, " 6 m/s");
    timedRun(2500ms);  // a half rounds to the even neighbour
    EXPECT_EQ(speedometer().lbltempo, " 2 s");
    EXPECT_EQ(speedometer().lblVelocidade, " 10 m/s");
}

TEST_F(PulseAndSpeed, RunOfNoWholeSecondKeepsThePreviousSpeed) {
    speedometer().lblEspaco = " 20 m";
    timedRun(4s);
    // 400 ms rounds to 0 s, so no speed is divided out and the 5 m/s from the first run remains.
    timedRun(400ms);
    EXPECT_EQ(speedometer().lbltempo, " 0 s");
    EXPECT_EQ(speedometer().lblVelocidade, " 5 m/s");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PulseAndSpeed, ButtonsFollowTheRunAndTheProgramStepsMeanwhile) {
    start({184, 70, 0, 201, 252, 252, 255, 250});
    speedometer().lblEspaco = " 20 m";
    emulator::startTimedRun(machine);
    EXPECT_FALSE(speedometer().btnInicio_enabled);
    EXPECT_TRUE(speedometer().btnFim_enabled);
    monotonic.time += 4s;
    // The head is three bytes, so the block runs from address 3, and the trace ends before the end
    // marker at 7.
    EXPECT_EQ(trace(), (Trace{0, 3, 4, 6}));  // the speed of no finished run: 0
    emulator::finishTimedRun(machine);
    EXPECT_TRUE(speedometer().btnInicio_enabled);
    EXPECT_FALSE(speedometer().btnFim_enabled);
    EXPECT_EQ(speedometer().lblVelocidade, " 5 m/s");
}

TEST_F(PulseAndSpeed, ClosingTheWindowDuringARunDiscardsIt) {
    speedometer().lblEspaco = " 20 m";
    emulator::startTimedRun(machine);
    // Closing discards the run. Finishing afterwards leaves the labels at their starting captions
    // and re-enables the start button.
    machine.speedometer_window.close();
    monotonic.time += 4s;
    emulator::finishTimedRun(machine);
    EXPECT_FALSE(speedometer().measuring);
    EXPECT_TRUE(speedometer().btnInicio_enabled);
    EXPECT_EQ(speedometer().lbltempo, "0 s");
    EXPECT_EQ(speedometer().lblVelocidade, "0 m/s");
}

class SpeedCompare : public PulseAndSpeed, public ::testing::WithParamInterface<IfCase> {};

TEST_P(SpeedCompare, ComparesTheLastRunsSpeed) {
    start(withBlock(GetParam().head));
    // An empty text leaves the label as it starts, which compares as speed 0. Codes 70, 71 and 72
    // test equal, greater and less against one operand byte.
    if (!GetParam().text.empty()) speedometer().lblVelocidade = GetParam().text;
    EXPECT_EQ(trace(), blockTrace(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Table, SpeedCompare,
                         ::testing::Values(IfCase{"EqualHolds", " 5 m/s", {184, 70, 5}, true},
                                           IfCase{"GreaterFailsOnEqual", " 5 m/s", {184, 71, 5}, false},
                                           IfCase{"GreaterHolds", " 5 m/s", {184, 71, 4}, true},
                                           IfCase{"LessFailsOnEqual", " 5 m/s", {184, 72, 5}, false},
                                           IfCase{"LessHolds", " 5 m/s", {184, 72, 6}, true},
                                           IfCase{"NoRunIsZero", "", {184, 70, 0}, true},
                                           IfCase{"NoRunIsNotAboveZero", "", {184, 71, 0}, false}),
                         caseName);

TEST_F(PulseAndSpeed, SpeedStartAnimatesTheHiddenWindow) {
    start({184, 66, 250});
    // 184 66 enables the speedometer timer without showing the window. Each animation tick moves
    // the bar, from 99 to 100 and then back to 0.
    steps(1);
    EXPECT_TRUE(speedometer().timer1_enabled);
    EXPECT_FALSE(machine.speedometer_window.isVisible());
    speedometer().pbVelocidade = 99;
    emulator::animateSpeedometer(machine);
    EXPECT_EQ(speedometer().pbVelocidade, 100);
    emulator::animateSpeedometer(machine);
    EXPECT_EQ(speedometer().pbVelocidade, 0);
}

TEST_F(PulseAndSpeed, RpmDividesTheFrequencyByTheBlades) {
    // Rpm is the frequency times 60 over the blade count. 50 Hz gives 3000 on display 1 with 1
    // blade, and 184 101 4 sets 4 blades for 750 on display 2. A blade count of 0 is kept as 1, so
    // 7 Hz gives 420.
    start({184, 98, 184, 101, 4, 184, 99, 184, 101, 0, 184, 98, 250});
    machine.frmFrequencimetro().txtFreq.set("50");
    steps(1);
    EXPECT_EQ(window().txtDisplay1, "3000");
    EXPECT_EQ(machine.blade_count, 1);
    steps(2);
    EXPECT_EQ(machine.frmFrequencimetro().lblAletas, "4");
    EXPECT_EQ(window().txtDisplay2, "750");
    machine.frmFrequencimetro().txtFreq.set("7");
    steps(2);
    EXPECT_EQ(window().txtDisplay1, "420");
    EXPECT_EQ(machine.blade_count, 1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PulseAndSpeed, BladeCountBeyondAByteFailsAfterItsCaption) {
    start({184, 101, 0, 250});
    // The cell is set past a byte's range directly in memory. The caption shows 300, then
    // blade_count is left at 0 and the generic error message appears.
    machine.programa[3] = 300;
    steps(1);
    EXPECT_EQ(machine.frmFrequencimetro().lblAletas, "300");
    EXPECT_EQ(machine.blade_count, 0);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Erro desconhecido"});
}

TEST_F(PulseAndSpeed, PeriodIsTheFrequencyOverAThousand) {
    start({184, 106, 184, 107, 250});
    // Period is the frequency divided by 1000 in whole units, and an empty or non-numeric
    // frequency shows 0 ms. resetProgram sends each pass back to address 0, so both codes run
    // again.
    for (const auto& [frequency, period] :
         {std::pair{"", "0 ms"}, {"abc", "0 ms"}, {"2500", "2 ms"}, {"999", "0 ms"}, {"12000", "12 ms"}}) {
        machine.frmFrequencimetro().txtFreq.set(frequency);
        emulator::resetProgram(machine);
        steps(2);
        EXPECT_EQ(window().txtDisplay1, period) << frequency;
        EXPECT_EQ(window().txtDisplay2, period) << frequency;
    }
}

} // namespace
} // namespace emulator_testing
