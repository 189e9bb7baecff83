// Analog, counter and comparator statements compiled from source step to
// the captions and bars that they mean.
#include <string>

#include "compiled_program_fixture.hpp"
#include "emulator/machine/analog_windows.hpp"

namespace emulator_testing {
namespace {

class CompiledAnalog : public CompiledProgram {
protected:
    void steps(int count) {
        for (int k = 0; k < count; ++k) emulator::Executar(machine);
    }
};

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

} // namespace
} // namespace emulator_testing
