// Display of registers: a register's text replaces one display line as it
// stands, whatever base the instruction names; the month of the clock; the
// receive window's count.
#include <string>
#include <vector>

#include "machine_fixture.hpp"

namespace emulator_testing {
namespace {

struct DisplayCase {
    std::vector<int> bytes;  // from 184 on
    const char* line1;       // the display lines after the step
    const char* line2;
};

class RegisterDisplay : public MachineTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(RegisterDisplay, ReplacesOneLine) {
    const DisplayCase& c = GetParam();
    std::vector<int> program = c.bytes;
    program.push_back(250);
    start(program);
    window().txtDisplay1 = "old 1";
    window().txtDisplay2 = "old 2";
    machine.setIntegerRegister(0, "123");
    machine.setIntegerRegister(1, "10");
    machine.setIntegerRegister(7, "-3.5");
    machine.setCharacterRegister(0, "x");
    machine.setCharacterRegister(7, "Z");
    emulator::Executar(machine);
    EXPECT_EQ(window().txtDisplay1, c.line1);
    EXPECT_EQ(window().txtDisplay2, c.line2);
    EXPECT_EQ(machine.pc, static_cast<int>(c.bytes.size()) + 1);
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegisterDisplay,
    ::testing::Values(DisplayCase{{184, 14, 0}, "123", "old 2"}, DisplayCase{{184, 15, 0}, "old 1", "123"},
                      DisplayCase{{184, 23, 1}, "10", "old 2"}, DisplayCase{{184, 24, 1}, "old 1", "10"},
                      DisplayCase{{184, 25, 1}, "10", "old 2"}, DisplayCase{{184, 26, 1}, "old 1", "10"},
                      DisplayCase{{184, 32, 1}, "10", "old 2"}, DisplayCase{{184, 33, 1}, "old 1", "10"},
                      DisplayCase{{184, 14, 7}, "-3.5", "old 2"}, DisplayCase{{184, 15, 2}, "old 1", "0"},
                      DisplayCase{{184, 54, 8}, "x", "old 2"}, DisplayCase{{184, 55, 8}, "old 1", "x"},
                      DisplayCase{{184, 56, 15}, "Z", "old 2"}, DisplayCase{{184, 57, 15}, "old 1", "Z"},
                      DisplayCase{{184, 58, 8}, "x", "old 2"}, DisplayCase{{184, 59, 15}, "old 1", "Z"},
                      DisplayCase{{184, 54, 9}, "", "old 2"},  // an empty register empties the line
                      DisplayCase{{184, 14, 8}, "old 1", "old 2"}, DisplayCase{{184, 54, 0}, "old 1", "old 2"},
                      DisplayCase{{184, 14, 17}, "old 1", "old 2"}, DisplayCase{{184, 33, -1}, "old 1", "old 2"}));

class DisplaySteps : public MachineTest {};

TEST_F(DisplaySteps, EveryRegisterShowsItsOwnText) {
    std::vector<int> program;
    for (int r = 0; r < 16; ++r) program.insert(program.end(), {184, r < 8 ? 14 : 55, r});
    program.push_back(250);
    start(program);
    for (int k = 0; k < 8; ++k) {
        machine.setIntegerRegister(k, std::to_string(100 + k));
        machine.setCharacterRegister(k, std::string(1, static_cast<char>('a' + k)));
    }
    for (int r = 0; r < 16; ++r) {
        emulator::Executar(machine);
        if (r < 8) EXPECT_EQ(window().txtDisplay1, std::to_string(100 + r));
        else EXPECT_EQ(window().txtDisplay2, std::string(1, static_cast<char>('a' + r - 8)));
    }
}

TEST_F(DisplaySteps, MonthOfTheClockOnEitherLine) {
    clock.time.month = 3;
    start({184, 78, 184, 79, 250});
    emulator::Executar(machine);
    EXPECT_EQ(window().txtDisplay1, "      MAR");
    EXPECT_EQ(machine.pc, 3);
    clock.time.month = 12;
    emulator::Executar(machine);
    EXPECT_EQ(window().txtDisplay2, "      DEZ");
    EXPECT_EQ(window().txtDisplay1, "      MAR");
}

TEST_F(DisplaySteps, ReceiveWindowCount) {
    start({184, 86, 3, 184, 86, 300, 184, 86, 0, 184, 86, -2, 184, 86, 40000, 250});
    const std::vector<int> counts = {3, 300, 0, 0};
    for (int expected : counts) {
        emulator::Executar(machine);
        EXPECT_EQ(machine.cont_recepcao, expected);
    }
    machine.cont_recepcao = 2;
    emulator::Executar(machine);  // beyond 16 bits: the count stays
    EXPECT_EQ(machine.cont_recepcao, 2);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Erro desconhecido"});
    EXPECT_EQ(machine.pc, 15);
}

// A character typed before each tick reaches line 1 while the window is
// open; the fourth stays in the receive box.
TEST_F(DisplaySteps, ReceiveWindowOpensForThreeTicks) {
    start({184, 86, 3, 250});
    emulator::Executar(machine);
    for (const char* typed : {"a", "b", "c", "d"}) {
        window().txtRecepcao.set(typed);
        emulator::runDeviceTick(machine);
    }
    EXPECT_EQ(window().txtDisplay1, "abc");
    EXPECT_EQ(window().txtRecepcao.text(), "d");
    EXPECT_EQ(machine.cont_recepcao, 0);
}

// A negative count, however it came there, is a closed window: the tick
// neither moves the received text nor counts further down.
TEST_F(DisplaySteps, NegativeReceiveCountIsAClosedWindow) {
    start({250});
    window().txtDisplay1 = "x";
    machine.cont_recepcao = -1;
    window().txtRecepcao.set("a");
    emulator::runDeviceTick(machine);
    EXPECT_EQ(window().txtDisplay1, "x");
    EXPECT_EQ(window().txtRecepcao.text(), "a");
    EXPECT_EQ(machine.cont_recepcao, -1);
}

} // namespace
} // namespace emulator_testing
