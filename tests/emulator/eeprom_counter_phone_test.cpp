// The EEPROM instructions and window, the down-counter's load and zero test,
// and the phone dialler.
#include <string>
#include <vector>

#include "emulator/machine/eeprom_window.hpp"
#include "machine_fixture.hpp"

namespace emulator_testing {
namespace {

using Trace = std::vector<int>;

// Fixture with a helper that runs a fixed number of steps.
class Eeprom : public MachineTest {
protected:
    void steps(int count) {
        for (int k = 0; k < count; ++k) emulator::Executar(machine);
    }
};

// 8 10, 5 7, 6 c, then the block 201, END IF, 202.
TEST_F(Eeprom, WrittenByteIsWhatTheCompareSees) {
    // Runs the same program twice, comparing against 7 (the written byte) and then 8. When they
    // are equal, the trace visits the block at 6, the end-if bytes at 7 and 9, and 202 at 10. When
    // they differ, it jumps from the compare at 4 straight to 202. In both runs address 10 holds 7
    // and the EEPROM window is never loaded.
    for (const auto& [compared, runs] : {std::pair{7, true}, std::pair{8, false}}) {
        writeProgram({8, 10, 5, 7, 6, compared, 201, 252, 252, 255, 202, 250});
        emulator::reloadProgram(machine);
        EXPECT_EQ(trace(), runs ? (Trace{0, 2, 4, 6, 7, 9, 10}) : (Trace{0, 2, 4, 10})) << compared;
        EXPECT_EQ(machine.end_eeprom, 10);
        EXPECT_EQ(machine.eeprom_image[10], 7);
        EXPECT_FALSE(machine.eeprom_window.isLoaded());
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Eeprom, ComparedByteSwitchesAnOutputOn) {
    // The fourth step lights output 1 green only after an equal compare.
    for (const auto& [compared, on] : {std::pair{7, true}, std::pair{8, false}}) {
        writeProgram({8, 10, 5, 7, 6, compared, 11, 0, 252, 252, 255, 250});
        emulator::reloadProgram(machine);
        // Lamp 1 is reset before each run so that a lamp lit in the first run cannot satisfy the
        // second.
        window().out[0] = {};
        steps(4);
        EXPECT_EQ(window().out[0].visible, on) << compared;
        if (on) {
            EXPECT_EQ(window().out[0].fill_colour, emulator::kColourGreen);
        }
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Eeprom, ByteWrittenBeforeTheWindowOpensIsStillThere) {
    start({8, 20, 5, 65, 7, 250});
    steps(3);  // no address picked yet: nothing transmitted
    EXPECT_EQ(window().txtTxData, "");
    EXPECT_TRUE(machine.eeprom_window.isLoaded());
    // Picking address 20 afterwards shows the byte the program wrote before the window was open.
    emulator::selectEepromAddress(machine, 20);
    EXPECT_EQ(machine.frmEEPROM().cboConteudo, "65");
    emulator::resetProgram(machine);
    // pc 5 is the cell holding 7 (position 4). Run again with address 20 picked, it transmits 65.
    machine.pc = 5;
    steps(1);
    EXPECT_EQ(window().txtTxData, "65");
    EXPECT_TRUE(messages.shown.empty());
}

// The third step writes at address 300, past the image. The error leaves the address register at
// 300 and pc on the write's last operand, cell 6.
TEST_F(Eeprom, AddressBeyondTheImageFailsTheStep) {
    start({8, 1, 8, 44, 5, 3, 250});  // 8 300 as a 16-bit address
    machine.programa[4] = 300;
    steps(3);
    EXPECT_EQ(machine.end_eeprom, 300);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Erro desconhecido"});
    EXPECT_EQ(machine.pc, 6);
}

// Modify stores the box content at the selected address. Selecting another address shows that
// address's own byte (0), and reselecting 10 shows 200 again.
TEST_F(Eeprom, WindowModifiesAndShowsAByteAgainWhenReselected) {
    emulator::selectEepromAddress(machine, 10);
    EXPECT_EQ(machine.frmEEPROM().cboConteudo, "0");
    machine.frmEEPROM().cboConteudo = "200";
    emulator::modifyEeprom(machine);
    emulator::selectEepromAddress(machine, 11);
    EXPECT_EQ(machine.frmEEPROM().cboConteudo, "0");
    emulator::selectEepromAddress(machine, 10);
    EXPECT_EQ(machine.frmEEPROM().cboConteudo, "200");
    EXPECT_EQ(machine.eeprom_image[10], 200);
    EXPECT_TRUE(messages.shown.empty());
}

struct ModifyCase {
    const char* name;
    int address;  // 0: none selected
    std::string content;
    int stored;   // -1: refused with the message
};
void PrintTo(const ModifyCase& c, std::ostream* out) { *out << c.name; }

class EepromModify : public Eeprom, public ::testing::WithParamInterface<ModifyCase> {};

TEST_P(EepromModify, StoresAWholeByteOrRefusesIt) {
    const ModifyCase& c = GetParam();
    // Addresses 1 and 256 hold 9 first, so a refusal shows as that 9 staying. With no address
    // selected, the byte at 1 is the one checked.
    machine.eeprom_image[1] = 9;
    machine.eeprom_image[256] = 9;
    if (c.address) emulator::selectEepromAddress(machine, c.address);
    machine.frmEEPROM().cboConteudo = c.content;
    emulator::modifyEeprom(machine);
    const int at = c.address ? c.address : 1;
    if (c.stored < 0) {
        EXPECT_EQ(messages.shown, std::vector<std::string>{"Valor está fora da faixa!"});
        EXPECT_EQ(machine.eeprom_image[static_cast<std::size_t>(at)], 9);
    } else {
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(machine.eeprom_image[static_cast<std::size_t>(at)], c.stored);
    }
}

// Values are rounded half to even: 254.5 gives 254, while 255.5 gives 256 and is refused like 300
// and -1. Empty text, letters and a missing address selection are refused with the same message.
INSTANTIATE_TEST_SUITE_P(Table, EepromModify,
                         ::testing::Values(ModifyCase{"Whole", 256, "17", 17},
                                           ModifyCase{"HalfRoundsToEven", 1, "254.5", 254},
                                           ModifyCase{"Largest", 1, "255", 255},
                                           ModifyCase{"AboveByHalf", 1, "255.5", -1},
                                           ModifyCase{"Above", 1, "300", -1},
                                           ModifyCase{"Negative", 1, "-1", -1},
                                           ModifyCase{"Empty", 1, "", -1},
                                           ModifyCase{"NoNumber", 1, "abc", -1},
                                           ModifyCase{"NumberWithText", 1, "12x", -1},
                                           ModifyCase{"NoAddress", 0, "5", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Eeprom, CounterLoadAndZeroTest) {
    // 37 0 0, 67 block 201; then 37 44 1 and 67 block 202.
    start({37, 0, 0, 67, 201, 252, 252, 255, 37, 44, 1, 67, 202, 252, 252, 255, 250});
    // The load takes the low byte first, so 37 44 1 loads 44 + 1 × 256 = 300. With 0 loaded, the
    // zero test runs its block (positions 4 to 7). With 300 loaded, it skips. The trace does not
    // list the end marker.
    EXPECT_EQ(trace(), (Trace{0, 3, 4, 5, 7, 8, 11}));
    EXPECT_EQ(machine.frmDebugContador().txtContador, "300");
    EXPECT_TRUE(messages.shown.empty());
}

// The counter window's design count, 12345, is not zero, so the test skips straight away.
TEST_F(Eeprom, CounterTestOnTheDesignCountSkips) {
    start({67, 201, 252, 252, 255, 250});
    EXPECT_EQ(trace(), (Trace{0}));
    EXPECT_EQ(machine.frmDebugContador().txtContador, "12345");
}

// 54 takes a digit count and then the digits, and 10 is shown as 0. So 1 10 2 reads 102, and the
// next instruction starts at cell 6. A count of 0 clears the label, and the phone window stays
// hidden throughout.
TEST_F(Eeprom, PhoneShowsTheDialledDigits) {
    start({54, 3, 1, 10, 2, 54, 0, 54, 2, 0, 9, 250});
    emulator::Executar(machine);
    EXPECT_EQ(machine.frmDebugPhone().lblTelefone, "102");
    EXPECT_EQ(machine.pc, 6);
    emulator::Executar(machine);
    EXPECT_EQ(machine.frmDebugPhone().lblTelefone, "");
    EXPECT_EQ(machine.pc, 8);
    emulator::Executar(machine);
    EXPECT_EQ(machine.frmDebugPhone().lblTelefone, "09");
    EXPECT_FALSE(machine.phone_window.isVisible());
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace emulator_testing
