// Display and serial instructions, stepped from their bytes: texts with
// counted operands, shifts, clock and device readings, transmissions and
// the received-character test.
#include <ostream>
#include <string>
#include <vector>

#include "machine_fixture.hpp"

namespace emulator_testing {
namespace {

// Fixture with a fixed clock and a run helper that appends the end marker and steps until the
// state says ended.
class DisplaySerial : public MachineTest {
protected:
    // The Readings rows expect exactly these clock fields in their time and date forms.
    DisplaySerial() { clock.time = {.year = 2007, .month = 12, .day = 25, .hour = 9, .minute = 5, .second = 7}; }
    void run(std::vector<int> bytes) {
        bytes.push_back(250);
        start(bytes);
        // Stepping stops after at most 50 steps, so a program that never ends fails the assertion
        // instead of hanging.
        for (int step = 0; step < 50 && window().lblEstado != emulator::kStateEnded; ++step) emulator::Executar(machine);
        ASSERT_EQ(window().lblEstado, emulator::kStateEnded);
    }
};

// Each text instruction takes a count and then that many characters. One step consumes 41 2 'A'
// 'B' and stops at 42. Shifting left drops the first character and appends a space. Shifting right
// adds a space in front, after which both lines are 16 characters long.
TEST_F(DisplaySerial, TextsThenShiftLeftThenShiftRight) {
    start({41, 2, 65, 66, 42, 4, 87, 88, 89, 90, 114, 115, 250});
    emulator::Executar(machine);
    EXPECT_EQ(machine.pc - 1, 4);  // right after the two text bytes
    emulator::Executar(machine);
    emulator::Executar(machine);
    EXPECT_EQ(window().txtDisplay1, "B ");
    EXPECT_EQ(window().txtDisplay2, "XYZ ");
    emulator::Executar(machine);
    EXPECT_EQ(window().txtDisplay1, " B" + std::string(14, ' '));
    EXPECT_EQ(window().txtDisplay2, " XYZ" + std::string(12, ' '));
}

// A count of 0 replaces the old text with an empty line. The step stops at position 2, leaving 16
// for the next step.
TEST_F(DisplaySerial, TextOfNoCharactersEmptiesTheLineAndGoesOnAfterTheCount) {
    start({41, 0, 16, 250});
    window().txtDisplay1 = "antes";
    emulator::Executar(machine);
    EXPECT_EQ(window().txtDisplay1, "");
    EXPECT_EQ(machine.pc - 1, 2);
}

TEST_F(DisplaySerial, LongTextIsNotCutAndEmptyLinesShift) {
    std::vector<int> bytes = {42, 20};
    for (int k = 0; k < 20; ++k) bytes.push_back('a' + k);
    bytes.push_back(114);
    run(bytes);
    EXPECT_EQ(window().txtDisplay2, "bcdefghijklmnopqrst ");
    EXPECT_EQ(window().txtDisplay1, "");
}

// 41 sits in the last cell but one with count 5, so its characters would run past 10000.
TEST_F(DisplaySerial, CountRunningPastMemoryIsAnError) {
    start({250});
    machine.programa[9999] = 41;
    machine.programa[10000] = 5;
    machine.pc = 9999;
    emulator::Executar(machine);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Erro desconhecido"});
}

// Program bytes, the expected display lines and the expected transmitted text.
struct LineCase {
    const char* name;
    std::vector<int> bytes;
    std::string line1, line2, transmitted;
};
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class Readings : public DisplaySerial, public ::testing::WithParamInterface<LineCase> {};

// Device values that the rows read: stopwatch 1:05:30, analogue slider 128 and frequency text
// 2500.
TEST_P(Readings, ShowAndSendTheirFixedForms) {
    machine.stopwatch_hours = 1;
    machine.stopwatch_minutes = 5;
    machine.stopwatch_seconds = 30;
    machine.frmAD().slider_value = 128;
    machine.frmFrequencimetro().txtFreq.set("2500");
    run(GetParam().bytes);
    EXPECT_EQ(window().txtDisplay1, GetParam().line1);
    EXPECT_EQ(window().txtDisplay2, GetParam().line2);
    EXPECT_EQ(window().txtTxData, GetParam().transmitted);
    EXPECT_TRUE(messages.shown.empty());
}

// Stopwatch fields are shown without zero padding (1:5:30) and the clock with padding. The two
// date lines use different orders and separators. Transmit rows send the raw byte values 27, 26
// and 200. A later transmission replaces the box, and a count of 0 empties it.
INSTANTIATE_TEST_SUITE_P(
    Table, Readings,
    ::testing::Values(LineCase{"TimeLine1", {75}, "    09:05:07", "", ""},
                      LineCase{"TimeLine2", {102}, "", "    09:05:07", ""},
                      LineCase{"DateLine1", {36}, "    25/12/07", "", ""},
                      LineCase{"DateLine2", {20}, "", "    12-25-2007", ""},
                      LineCase{"StopwatchLines", {52, 53}, "    1:5:30", "    1:5:30", ""},
                      LineCase{"FrequencyLines", {83, 84}, "2500", "2500", ""},
                      LineCase{"AdVoltsLines", {139, 140}, " 2.56 V", " 2.56 V", ""},
                      LineCase{"Clear", {41, 1, 65, 42, 1, 66, 40}, "", "", ""},
                      LineCase{"TransmitBytes", {113, 3, 27, 26, 200}, "", "", "\x1b\x1a\xc8"},
                      LineCase{"TransmitTime", {103}, "", "", "09:05:07"},
                      LineCase{"TransmitDate", {39}, "", "", "25/12/2007"},
                      LineCase{"TransmitStopwatch", {135}, "", "", "1:5:30"},
                      LineCase{"TransmitAdVolts", {141}, "", "", " 2.56 V"},
                      LineCase{"TransmitAdRaw", {142}, "", "", " 128"},
                      LineCase{"TransmitPeriod", {91}, "", "", "2 ms"},
                      LineCase{"LastTransmissionStays", {113, 2, 79, 75, 113, 1, 88}, "", "", "X"},
                      LineCase{"NoBytesEmptiesTheBox", {113, 2, 79, 75, 113, 0}, "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// With no frequency typed, the period form is 0 ms.
TEST_F(DisplaySerial, PeriodOfAnEmptyMeterIsZero) {
    run({91});
    EXPECT_EQ(window().txtTxData, "0 ms");
}

// IF RXDATA$ = 'A': 16 (output 6 on) inside the block.
TEST_F(DisplaySerial, ReceivedCharacterTestRunsItsBlockOnlyOnThatCharacter) {
    // With an empty receive box or 'B', the failed test skips the block and the program ends in 2
    // steps. Only 'A' runs the block, which takes 5 steps. The box keeps its text, so the test
    // does not consume the character.
    for (const char* received : {"", "B", "A"}) {
        start({9, 65, 16, 252, 252, 255, 250});
        window().txtRecepcao.set(received);
        int steps = 0;
        while (steps < 10 && window().lblEstado != emulator::kStateEnded) {
            emulator::Executar(machine);
            ++steps;
        }
        EXPECT_EQ(window().out[5].visible, std::string(received) == "A") << received;
        EXPECT_EQ(steps, std::string(received) == "A" ? 5 : 2) << received;
        EXPECT_EQ(window().txtRecepcao.text(), received);
        // The window is closed so that each pass starts with fresh outputs and a fresh receive
        // box.
        emulator::closeEmulatorWindow(machine);
    }
}

// The operand 0xE7 (231) must match the received character with that byte value, so the character
// is compared as an unsigned byte even where char is signed.
TEST_F(DisplaySerial, ReceivedCharacterCodeAbove127IsItsByte) {
    start({9, 0xE7, 16, 252, 252, 255, 250});
    window().txtRecepcao.set("\xe7");
    for (int step = 0; step < 5; ++step) emulator::Executar(machine);
    EXPECT_TRUE(window().out[5].visible);
}

// A failed test skips with the scan starting on its operand: an operand of
// 252 is itself the marker the scan finds.
TEST_F(DisplaySerial, ReceivedCharacterTestOn252SkipsFromItsOwnOperand) {
    start({9, 252, 16, 11, 0, 250});
    emulator::Executar(machine);
    EXPECT_EQ(machine.pc - 1, 3);  // the marker, then the byte after it, then the common advance
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace emulator_testing
