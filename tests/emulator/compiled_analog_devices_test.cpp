// Analog, EEPROM, counter, pulse, speed and frequency statements compiled
// from source step to the captions, bars and display texts that they mean.
#include <chrono>
#include <string>

#include "compiled_program_fixture.hpp"
#include "emulator/machine/analog_windows.hpp"
#include "emulator/machine/speedometer_window.hpp"

namespace emulator_testing {
namespace {

// Adds a helper that runs a given number of single steps on the compiled program.
class CompiledAnalog : public CompiledProgram {
protected:
    void steps(int count) {
        for (int k = 0; k < count; ++k) emulator::Executar(machine);
    }
};

// Starting from CLRPWM, two INCPWM give 2 % and a bar of 2 × 2.55 = 5.1. SETPWM then DECPWM give
// 99 %. SETPWM then INCPWM at the top fail once, leaving 100 % and 255 with one message.
TEST_F(CompiledAnalog, PwmKeywordsStepTheDutyAndStopAtItsEnds) {
    compileAndOpen("CLRPWM\r\nINCPWM\r\nINCPWM\r\nSETPWM\r\nDECPWM\r\nSETPWM\r\nINCPWM\r\nEND\r\n");
    steps(3);
    EXPECT_EQ(machine.frmDebugPWM().lblPorcentagem, " 2 %");
    EXPECT_FLOAT_EQ(static_cast<float>(machine.frmDebugPWM().progress_value), 5.1f);
    steps(2);
    EXPECT_EQ(machine.frmDebugPWM().lblPorcentagem, " 99 %");
    steps(2);  // INCPWM at 100 %
    EXPECT_EQ(machine.frmDebugPWM().lblPorcentagem, "100 %");
    EXPECT_DOUBLE_EQ(machine.frmDebugPWM().progress_value, 255);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Erro desconhecido"});
}

// Three one-lamp blocks test the comparator, its negation and the counter, and then the pulse
// count is cleared.
const std::string kComparatorAndCounter =
    "IF COMPARATOR THEN\r\n"
    "  SET(1)\r\n"
    "END IF\r\n"
    "IF NOT COMPARATOR THEN\r\n"
    "  SET(2)\r\n"
    "END IF\r\n"
    "IF COUNTER THEN\r\n"
    "  SET(3)\r\n"
    "END IF\r\n"
    "CLEAR PULSE_COUNTER$\r\n"
    "END\r\n";

// Slider 1 is 0.02 V, above the design reference, so SET(1) runs and SET(2) does not. The counter
// caption "0" still opens the COUNTER block, and CLEAR PULSE_COUNTER$ replaces "9" with "0".
TEST_F(CompiledAnalog, ComparatorAndCounterTestsOpenTheirBlocks) {
    compileAndOpen(kComparatorAndCounter);
    machine.frmDebugPulsos().txtContagem = "9";
    emulator::moveComparatorSlider(machine, 1);  // above the reference 0,00
    machine.frmDebugContador().txtContador = "0";
    EXPECT_GT(runToEnd(), 0);
    EXPECT_TRUE(window().out[0].visible);
    EXPECT_FALSE(window().out[1].visible);
    EXPECT_TRUE(window().out[2].visible);
    EXPECT_EQ(machine.frmDebugPulsos().txtContagem, "0");
    EXPECT_TRUE(messages.shown.empty());
}


// As the lamp comments in the test show, the voltage thresholds compile to the bytes 127 for 2.50,
// 51 for 1.00 and 204 for 4.00.
const std::string kAnalogStatements =
    "PWM(50)\r\n"
    "INCPWM\r\n"
    "OUT_VOLTAGE(2.50)\r\n"
    "VREF=1.00\r\n"
    "IF AD_READ$>2.50 THEN\r\n"
    "  SET(1)\r\n"
    "END IF\r\n"
    "IF AD_READ$>1.00 AND AD_READ$<4.00 THEN\r\n"
    "  SET(2)\r\n"
    "END IF\r\n"
    "IF AD_READ$<1.00 THEN\r\n"
    "  SET(3)\r\n"
    "END IF\r\n"
    "END\r\n";

// PWM(50) becomes the byte 127, which is 49.8 % and shows as "49.", so INCPWM reads 49 back and
// lands on 50 %, a bar of 127.5. OUT_VOLTAGE(2.50) likewise becomes 127 and shows " 2.49V", above
// the 1.2 V slider, so the result is "Falso". VREF=1.00 shows " 1V" and puts the reference below
// 1.2 V, so the result becomes "Verdadeiro".
TEST_F(CompiledAnalog, AnalogStatementsDriveTheirWindowsAndTestTheReading) {
    compileAndOpen(kAnalogStatements);
    emulator::moveComparatorSlider(machine, 60);  // 1.2 V
    emulator::moveAdSlider(machine, 200);
    steps(1);
    EXPECT_EQ(machine.frmDebugPWM().lblPorcentagem, "49. %");
    EXPECT_DOUBLE_EQ(machine.frmDebugPWM().progress_value, 127);
    steps(1);
    EXPECT_EQ(machine.frmDebugPWM().lblPorcentagem, " 50 %");
    EXPECT_DOUBLE_EQ(machine.frmDebugPWM().progress_value, 127.5);
    steps(1);
    EXPECT_EQ(machine.frmOutTensao().lblTensao, " 2.49V");
    EXPECT_EQ(machine.frmComparador().lblVref, " 2.49");
    EXPECT_EQ(machine.frmComparador().lblResultado, "Falso");
    steps(1);
    EXPECT_EQ(machine.frmOutTensao().lblTensao, " 1V");
    EXPECT_EQ(machine.frmComparador().lblResultado, "Verdadeiro");
    EXPECT_GT(runToEnd(), 0);
    EXPECT_TRUE(window().out[0].visible);   // 200 > 127
    EXPECT_TRUE(window().out[1].visible);   // 51 < 200 < 204
    EXPECT_FALSE(window().out[2].visible);  // not below 51

    // The lamps are cleared by hand so that the second run shows only what it sets itself. The
    // reading 30 is below 51, so only SET(3) runs.
    for (auto& lamp : window().out) lamp.visible = false;
    emulator::moveAdSlider(machine, 30);
    emulator::resetProgram(machine);
    EXPECT_GT(runToEnd(), 0);
    EXPECT_FALSE(window().out[0].visible);
    EXPECT_FALSE(window().out[1].visible);
    EXPECT_TRUE(window().out[2].visible);
    EXPECT_TRUE(messages.shown.empty());
}

const std::string kMemoryAndCounters =
    "ADDR_MEMORY=10\r\n"
    "WRITE_MEMORY(A)\r\n"
    "IF READ_MEMORY$='A' THEN\r\n"
    "  SET(1)\r\n"
    "END IF\r\n"
    "COUNTER(300)\r\n"
    "IF PULSE_COUNTER$>2 THEN\r\n"
    "  SET(2)\r\n"
    "END IF\r\n"
    "END\r\n";

// Both runs store 'A', which is 65, at EEPROM address 10 and set the counter to 300. The pulse
// count "2.5" is above 2 and lights lamp 2, while the empty count does not.
TEST_F(CompiledAnalog, MemoryCounterAndPulseStatements) {
    for (const auto& [count, counted] : {std::pair{"2.5", true}, std::pair{"", false}}) {
        compileAndOpen(kMemoryAndCounters);
        for (auto& lamp : window().out) lamp.visible = false;
        machine.frmDebugPulsos().txtContagem = count;
        EXPECT_GT(runToEnd(), 0);
        EXPECT_EQ(machine.eeprom_image[10], 65);
        EXPECT_TRUE(window().out[0].visible);
        EXPECT_EQ(machine.frmDebugContador().txtContador, "300");
        EXPECT_EQ(window().out[1].visible, counted) << count;
    }
    EXPECT_TRUE(messages.shown.empty());
}

const std::string kSpeedAndFrequency =
    "SPACE_DEFAULT=20\r\n"
    "ON SPEED\r\n"
    "IF SPEED$=5 THEN\r\n"
    "  SET(1)\r\n"
    "END IF\r\n"
    "DISPLAY(1)(RPM$)\r\n"
    "ALETAS_DEFAULT=4\r\n"
    "DISPLAY(2)(RPM$)\r\n"
    "END\r\n";

// SPACE_DEFAULT=20 shows " 20 m" and ON SPEED enables the timer. A timed run of 4 s on the fake
// clock gives 20 / 4 = 5 m/s, which IF SPEED$=5 accepts. At frequency 50 the first RPM$ shows 50 ×
// 60 = 3000, and after ALETAS_DEFAULT=4 it shows a quarter of that, 750.
TEST_F(CompiledAnalog, SpeedAndRpmStatementsUseTheTimedRunAndTheFrequency) {
    compileAndOpen(kSpeedAndFrequency);
    machine.frmFrequencimetro().txtFreq.set("50");
    steps(2);
    EXPECT_EQ(machine.frmDebugVelocimetro().lblEspaco, " 20 m");
    EXPECT_TRUE(machine.frmDebugVelocimetro().timer1_enabled);
    emulator::startTimedRun(machine);
    monotonic.time += std::chrono::seconds(4);
    emulator::finishTimedRun(machine);
    EXPECT_EQ(machine.frmDebugVelocimetro().lbltempo, " 4 s");
    EXPECT_EQ(machine.frmDebugVelocimetro().lblVelocidade, " 5 m/s");
    EXPECT_GT(runToEnd(), 0);
    EXPECT_TRUE(window().out[0].visible);
    EXPECT_EQ(window().txtDisplay1, "3000");
    EXPECT_EQ(machine.frmFrequencimetro().lblAletas, "4");
    EXPECT_EQ(window().txtDisplay2, "750");
    EXPECT_TRUE(messages.shown.empty());
}

// 2500 / 1000 is 2.5, which is displayed as "2 ms" on both displays.
TEST_F(CompiledAnalog, PeriodStatementShowsTheFrequencyOverAThousand) {
    compileAndOpen("DISP(1)(PERIODIMETER$)\r\nDISP(2)(PERIODIMETER$)\r\nEND\r\n");
    machine.frmFrequencimetro().txtFreq.set("2500");
    EXPECT_GT(runToEnd(), 0);
    EXPECT_EQ(window().txtDisplay1, "2 ms");
    EXPECT_EQ(window().txtDisplay2, "2 ms");
}


TEST_F(CompiledAnalog, GoldenPortugueseAnalogProgram) {
    compileCorpusProgram("analog_portuguese.mac");
    emulator::moveAdSlider(machine, 127);
    EXPECT_GT(runToEnd(), 0);
    EXPECT_EQ(machine.frmOutTensao().lblTensao, " 2V");  // SAÍDA DE TENSÃO(2,50) reads 2
    EXPECT_EQ(machine.frmComparador().lblVref, " 2");
    EXPECT_TRUE(messages.shown.empty());
}

// The phone number keeps its leading zero, and the lower-case write_memory(a) stores 'a' as
// written, unlike the 65 stored by WRITE_MEMORY(A). The second program is compiled and reloaded
// into the same machine, and its blade count appears both in the caption and in blade_count.
TEST_F(CompiledAnalog, PhoneEepromAndGoldenPulseProgramLeaveTheirValues) {
    compileAndOpen("CALLPHONE(0800)\r\nADDR_MEMORY=10\r\nwrite_memory(a)\r\nEND\r\n");
    EXPECT_GT(runToEnd(), 0);
    EXPECT_EQ(machine.frmDebugPhone().lblTelefone, "0800");
    EXPECT_EQ(machine.eeprom_image[10], 'a');
    compileCorpusProgram("pulse_speed_frequency_english.mac");
    emulator::reloadProgram(machine);
    EXPECT_GT(runToEnd(), 0);
    EXPECT_EQ(machine.frmDebugContador().txtContador, "100");
    EXPECT_EQ(machine.frmDebugVelocimetro().lblEspaco, " 8 m");
    EXPECT_TRUE(machine.frmDebugVelocimetro().timer1_enabled);
    EXPECT_EQ(machine.frmFrequencimetro().lblAletas, "4");
    EXPECT_EQ(machine.blade_count, 4);
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace emulator_testing
