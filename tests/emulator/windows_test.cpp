// The windows' sub-models: created hidden on first touch with their design
// values, discarded by "Fechar"; the emulator window's buttons and keys.
#include <ostream>
#include <string>
#include <vector>

#include "machine_fixture.hpp"

namespace emulator_testing {
namespace {

using Windows = MachineTest;

// Reading a register creates the variable window's sub-model but leaves it hidden. A fresh integer
// register reads "0" and a fresh character register reads "".
TEST_F(Windows, RegisterTouchCreatesTheVariableWindowHidden) {
    EXPECT_FALSE(machine.variables_window.isLoaded());
    EXPECT_EQ(machine.integerRegister(3), "0");
    EXPECT_EQ(machine.characterRegister(3), "");
    EXPECT_EQ(machine.frmvariaveis().general.text(), "0");
    EXPECT_TRUE(machine.variables_window.isLoaded());
    EXPECT_FALSE(machine.variables_window.isVisible());
}

// A table row: integer selects the register kind, assigned is the text set, and kept is what reads
// back.
struct CutCase {
    const char* name;
    bool integer;
    std::string assigned;
    std::string kept;
};
// gtest prints each case by its name and not as raw bytes.
void PrintTo(const CutCase& c, std::ostream* out) { *out << c.name; }

class RegisterLimits : public MachineTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(RegisterLimits, LongTextIsCutWithoutError) {
    if (GetParam().integer) {
        machine.setIntegerRegister(0, GetParam().assigned);
        EXPECT_EQ(machine.integerRegister(0), GetParam().kept);
    } else {
        machine.setCharacterRegister(0, GetParam().assigned);
        EXPECT_EQ(machine.characterRegister(0), GetParam().kept);
    }
}

// Integer registers keep five characters, with the sign and the point counted: "-65536" becomes
// "-6553" and "3666.3" becomes "3666.". Character registers keep one. The last argument names each
// instance after its case.
INSTANTIATE_TEST_SUITE_P(Table, RegisterLimits,
                         ::testing::Values(CutCase{"SixDigits", true, "123456", "12345"},
                                           CutCase{"NegativeLong", true, "-65536", "-6553"},
                                           CutCase{"Fraction", true, "3666.3", "3666."},
                                           CutCase{"FitsWhole", true, "-9999", "-9999"},
                                           CutCase{"TwoCharacters", false, "ab", "a"},
                                           CutCase{"OneCharacter", false, "z", "z"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The window is made visible first, so closing resets registers even for a shown window.
TEST_F(Windows, ClosingTheVariableWindowResetsEveryRegister) {
    machine.setIntegerRegister(0, "42");
    machine.setCharacterRegister(7, "k");
    machine.variables_window.setVisible(true);
    emulator::closeVariablesWindow(machine);
    EXPECT_FALSE(machine.variables_window.isLoaded());
    EXPECT_EQ(machine.integerRegister(0), "0");
    EXPECT_EQ(machine.characterRegister(7), "");
}

TEST_F(Windows, EepromImageOutlivesItsWindow) {
    machine.eeprom_image[0] = 9;
    machine.eeprom_image[5] = 7;
    // Index 256 is written as well as 0 and 5, and all three survive the window being closed and
    // reopened.
    machine.eeprom_image[256] = 3;
    machine.frmEEPROM();
    machine.eeprom_window.close();
    machine.frmEEPROM();
    EXPECT_EQ(machine.eeprom_image[0], 9);
    EXPECT_EQ(machine.eeprom_image[5], 7);
    EXPECT_EQ(machine.eeprom_image[256], 3);
}

TEST_F(Windows, PeripheralWindowsStartWithTheirDesignValues) {
    EXPECT_EQ(machine.frmDebugContador().txtContador, "12345");
    EXPECT_EQ(machine.frmDebugPulsos().txtContagem, "0");
    EXPECT_EQ(machine.frmDebugPWM().lblPorcentagem, "100 %");
    EXPECT_EQ(machine.frmComparador().lblVref, "0,00");
    EXPECT_EQ(machine.frmComparador().lblResultado, "");
    EXPECT_EQ(machine.frmDebugVelocimetro().lblVelocidade, "0 m/s");
    // The frequency field keeps five characters: "123456" becomes "12345".
    machine.frmFrequencimetro().txtFreq.set("123456");
    EXPECT_EQ(machine.frmFrequencimetro().txtFreq.text(), "12345");
    machine.frmDebugContador().txtContador = "1";
    // Closing discards the edited "1", so the next touch rebuilds the window with its design value
    // and hidden.
    machine.counter_window.close();
    EXPECT_EQ(machine.frmDebugContador().txtContador, "12345");
    EXPECT_FALSE(machine.counter_window.isVisible());
}

// Reset only returns the pc to 1. Lamps, displays, registers, inicio_loop and the state label are
// left as they were.
TEST_F(Windows, ResetMovesOnlyThePc) {
    start({201, 201, 250});
    emulator::Executar(machine);
    window().out[2].visible = true;
    window().txtDisplay2 = "linha";
    machine.setIntegerRegister(1, "9");
    machine.inicio_loop = 4;
    emulator::resetProgram(machine);
    EXPECT_EQ(machine.pc, 1);
    EXPECT_TRUE(window().out[2].visible);
    EXPECT_EQ(window().txtDisplay2, "linha");
    EXPECT_EQ(machine.integerRegister(1), "9");
    EXPECT_EQ(machine.inicio_loop, 4);
    EXPECT_EQ(window().lblEstado, "Estado: Executando");
}

// Reset keeps run mode on, and the next tick steps once from pc 1 to 2.
TEST_F(Windows, ResetDuringRunModeKeepsRunning) {
    start({201, 201, 250});
    emulator::toggleRunMode(machine);
    emulator::runTimerTick(machine);
    emulator::resetProgram(machine);
    EXPECT_TRUE(machine.runMode());
    emulator::runTimerTick(machine);
    EXPECT_EQ(machine.pc, 2);
}

// Each clear button empties only its own boxes. clearOutputs hides the lamps but leaves
// pisca_saida, and none of them shows a message.
TEST_F(Windows, ClearButtons) {
    start({250});
    window().txtTxData = "dados";
    window().txtDisplay1 = "um";
    window().txtDisplay2 = "dois";
    for (auto& lamp : window().out) lamp.visible = true;
    machine.pisca_saida[4] = 1;
    emulator::clearTransmitBox(machine);
    EXPECT_EQ(window().txtTxData, "");
    EXPECT_EQ(window().txtDisplay1, "um");
    emulator::clearDisplay(machine);
    EXPECT_EQ(window().txtDisplay1, "");
    EXPECT_EQ(window().txtDisplay2, "");
    emulator::clearOutputs(machine);
    for (const auto& lamp : window().out) EXPECT_FALSE(lamp.visible);
    EXPECT_EQ(machine.pisca_saida[4], 1);
    EXPECT_TRUE(messages.shown.empty());
}

// After stop, the caption is restored and a tick leaves the pc at 1. Two toggles bring run mode
// back to off.
TEST_F(Windows, StopButtonSwitchesRunModeOff) {
    start({201, 250});
    emulator::toggleRunMode(machine);
    emulator::stopRunMode(machine);
    EXPECT_FALSE(machine.runMode());
    EXPECT_EQ(window().command5_caption, "Executar Direto");
    emulator::runTimerTick(machine);
    EXPECT_EQ(machine.pc, 1);
    emulator::toggleRunMode(machine);
    emulator::toggleRunMode(machine);
    EXPECT_FALSE(machine.runMode());
}

// F7 steps and reports the key as handled. Key 65 is not handled and leaves the pc alone. The
// reset key returns the pc to 1.
TEST_F(Windows, KeysStepAndReset) {
    start({201, 201, 250});
    EXPECT_TRUE(emulator::emulatorKeyDown(machine, emulator::kKeyF7));
    EXPECT_EQ(machine.pc, 2);
    EXPECT_FALSE(emulator::emulatorKeyDown(machine, 65));
    EXPECT_EQ(machine.pc, 2);
    EXPECT_TRUE(emulator::emulatorKeyDown(machine, emulator::kKeyReset));
    EXPECT_EQ(machine.pc, 1);
}

TEST_F(Windows, ClosingTheEmulatorStopsRunModeAndKeepsMemory) {
    start({201, 250});
    emulator::toggleRunMode(machine);
    emulator::closeEmulatorWindow(machine);
    EXPECT_FALSE(machine.runMode());
    // The first program byte stays at index 1, where the pc starts.
    EXPECT_EQ(machine.programa[1], 201);
}

} // namespace
} // namespace emulator_testing
