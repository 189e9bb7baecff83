// Loading "Main.hex" into program memory, and the step at the end marker.
#include <string>
#include <vector>

#include "machine_fixture.hpp"

namespace emulator_testing {
namespace {

// The loader XORs every line's value with this mask, so a raw test line of value v lands in its
// cell as v ^ kMask.
constexpr int kMask = compiler::kFileMask;

using ProgramLoad = MachineTest;

// Cell 0 keeps the header 1 and the program starts in cell 1, where pc rests after loading.
// Opening also sets one status text and tiles the windows once. The first step changes the state
// from Parado to Executando and leaves pc at 1.
TEST_F(ProgramLoad, ThreeLineFileFillsCellsAndFirstStepRestarts) {
    start({30, 250});
    EXPECT_EQ(machine.programa[0], 1);
    EXPECT_EQ(machine.programa[1], 30);
    EXPECT_EQ(machine.programa[2], 250);
    EXPECT_EQ(machine.pc, 1);
    EXPECT_EQ(window().lblEstado, "Estado: Parado");
    EXPECT_EQ(shell.statuses, std::vector<std::string>{"Modo de Debugação..."});
    EXPECT_EQ(shell.tiles, 1);

    emulator::Executar(machine);
    EXPECT_EQ(machine.pc, 1);
    EXPECT_EQ(window().lblEstado, "Estado: Executando");
    EXPECT_TRUE(messages.shown.empty());
}

// With 250 in cell 1, the very first step ends the program. pc never moves past the marker, so
// further steps repeat the end state.
TEST_F(ProgramLoad, EndMarkerAtFirstStepEndsTheProgramAndStays) {
    start({250, 30});
    emulator::Executar(machine);
    EXPECT_EQ(window().lblEstado, "Estado: Fim do Programa");
    EXPECT_EQ(machine.pc, 1);
    emulator::Executar(machine);
    EXPECT_EQ(machine.pc, 1);
    EXPECT_EQ(window().lblEstado, "Estado: Fim do Programa");
}

TEST_F(ProgramLoad, EndStatementStopsLikeTheEndMarker) {
    start({201, 123, 30, 250});
    emulator::toggleRunMode(machine);
    // pc stays at cell 2, on the 123, so the 30 and 250 after it are never reached. Run mode
    // switches itself off and its button caption is restored.
    for (int k = 0; k < 4; ++k) emulator::runTimerTick(machine);
    EXPECT_EQ(machine.pc, 2);
    EXPECT_EQ(window().lblEstado, "Estado: Fim do Programa");
    EXPECT_FALSE(machine.runMode());
    EXPECT_EQ(window().command5_caption, "Executar Direto");
}

TEST_F(ProgramLoad, RunModeReachingTheEndTurnsItselfOff) {
    start({201, 202, 250});
    emulator::toggleRunMode(machine);
    EXPECT_TRUE(machine.runMode());
    EXPECT_EQ(window().command5_caption, "Parar");
    EXPECT_EQ(window().timer1_interval, 200);
    // Five ticks are more than the two instructions need. The run stops on the end marker in cell
    // 3, and later ticks and steps leave pc there.
    for (int k = 0; k < 5; ++k) emulator::runTimerTick(machine);
    EXPECT_FALSE(machine.runMode());
    EXPECT_EQ(window().command5_caption, "Executar Direto");
    EXPECT_EQ(window().lblEstado, "Estado: Fim do Programa");
    EXPECT_EQ(machine.pc, 3);

    emulator::Executar(machine);
    EXPECT_EQ(machine.pc, 3);
    EXPECT_EQ(window().lblEstado, "Estado: Fim do Programa");
}

struct LineReading {
    const char* name;
    std::string line;
    int value;  // before the mask
};

class LineReadings : public MachineTest, public ::testing::WithParamInterface<LineReading> {};

TEST_P(LineReadings, LineReadsAs) {
    // No header is written, so the single line fills cell 0.
    writeProgramText(GetParam().line + "\r\n");
    emulator::showEmulatorWindow(machine);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(machine.programa[0], GetParam().value ^ kMask);
}

// Leading blanks and trailing letters are ignored, and a line without digits reads 0. A half
// rounds to the even neighbour (2.5 to 2, 3.5 to 4). A carriage return inside the digits is
// skipped, so 1\r2 reads 12.
INSTANTIATE_TEST_SUITE_P(
    Table, LineReadings,
    ::testing::Values(LineReading{"LeadingBlanks", "  12", 12}, LineReading{"OneLeadingBlank", " 12", 12},
                      LineReading{"TrailingLetters", "12ab", 12}, LineReading{"LettersOnly", "ab", 0},
                      LineReading{"Empty", "", 0}, LineReading{"HalfDownToEven", "2.5", 2},
                      LineReading{"HalfUpToEven", "3.5", 4}, LineReading{"CarriageReturnInside", "1\r2", 12},
                      LineReading{"Negative", "-7", -7}),
    [](const auto& info) { return std::string(info.param.name); });

// Only lines ending in a line feed are stored. The header and 85 fill cells 0 and 1, and the
// unterminated 145 leaves cell 2 at 0. pc is left on that line's cell, and the windows are not
// tiled, though the window stays visible.
TEST_F(ProgramLoad, LastLineWithoutLineFeedFailsAfterTheCompleteLines) {
    writeProgramText("106\r\n85\r\n145");
    emulator::showEmulatorWindow(machine);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Não existe arquivo compilado para debugar"});
    EXPECT_EQ(machine.programa[0], 1);
    EXPECT_EQ(machine.programa[1], 85 ^ kMask);
    EXPECT_EQ(machine.programa[2], 0);
    EXPECT_EQ(machine.pc, 2);
    EXPECT_EQ(shell.tiles, 0);
    EXPECT_TRUE(machine.debug_window.isVisible());
}

TEST_F(ProgramLoad, MissingFileFailsWithTheWindowOpen) {
    emulator::showEmulatorWindow(machine);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Não existe arquivo compilado para debugar"});
    // With no file, no line is read, so pc stays 0.
    EXPECT_EQ(machine.pc, 0);
    EXPECT_TRUE(machine.debug_window.isVisible());
    EXPECT_EQ(shell.statuses, std::vector<std::string>{"Modo de Debugação..."});
}

TEST_F(ProgramLoad, ValueBeyond32BitsStopsTheLoadAtItsLine) {
    writeProgramText("106\r\n99999999999\r\n145\r\n");
    emulator::showEmulatorWindow(machine);
    EXPECT_EQ(messages.shown.size(), 1u);
    // The value needs more than 32 bits, so the load fails on the second line. pc holds that
    // line's cell, 1, and the cell keeps 0.
    EXPECT_EQ(machine.pc, 1);
    EXPECT_EQ(machine.programa[1], 0);
}

TEST_F(ProgramLoad, MoreLinesThanMemoryFailAtTheLastCell) {
    std::string text;
    for (int k = 0; k < emulator::kCellCount + 1; ++k) text += "106\r\n";
    writeProgramText(text);
    emulator::showEmulatorWindow(machine);
    EXPECT_EQ(messages.shown.size(), 1u);
    // The extra line would need cell kCellCount, so the load fails there, after the last cell has
    // taken its 1.
    EXPECT_EQ(machine.pc, emulator::kCellCount);
    EXPECT_EQ(machine.programa[emulator::kLastCell], 1);
}

// Files around the size of program memory: header and 10000 bytes fill it
// exactly; anything after them, however long, is refused at the last cell.
struct FileAroundMemorySize {
    const char* name;
    std::string tail;  // after kCellCount lines of "106"
    // Whether the load succeeds without a message.
    bool loads;
};

class FilesAroundMemorySize : public MachineTest, public ::testing::WithParamInterface<FileAroundMemorySize> {};

TEST_P(FilesAroundMemorySize, LoadOrRefuseAtTheLastCell) {
    std::string text;
    // Each "106\r\n" line is five characters.
    text.reserve(static_cast<std::size_t>(emulator::kCellCount) * 5 + GetParam().tail.size());
    for (int k = 0; k < emulator::kCellCount; ++k) text += "106\r\n";
    writeProgramText(text + GetParam().tail);
    emulator::showEmulatorWindow(machine);
    EXPECT_EQ(machine.programa[emulator::kLastCell], 1);
    if (GetParam().loads) {
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(machine.pc, 1);
    } else {
        EXPECT_EQ(messages.shown, std::vector<std::string>{"Não existe arquivo compilado para debugar"});
        EXPECT_EQ(machine.pc, emulator::kCellCount);
    }
}

// Once the kCellCount lines fill memory, any further line is refused, even an empty one or one
// without a line feed.
INSTANTIATE_TEST_SUITE_P(
    ProgramLoad, FilesAroundMemorySize,
    ::testing::Values(FileAroundMemorySize{"Exactly", "", true},
                      FileAroundMemorySize{"OneLineWithoutLineFeedMore", "106", false},
                      FileAroundMemorySize{"ValueBeyond32BitsAfterTheLastCell", "99999999999\r\n", false},
                      FileAroundMemorySize{"ManyEmptyLinesMore", std::string(1000000, '\n'), false},
                      FileAroundMemorySize{"ManyValuesMoreThenNoLineFeed", std::string(1000000, '\n') + "106", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramLoad, FailedLoadDoesNotBlockTheNextOne) {
    writeProgramText("106\r\n145");
    emulator::showEmulatorWindow(machine);
    // The failure leaves nothing that stops reloadProgram from reading the new file without a
    // second message.
    ASSERT_EQ(messages.shown.size(), 1u);
    writeProgram({30, 250});
    emulator::reloadProgram(machine);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(machine.pc, 1);
    EXPECT_EQ(machine.programa[2], 250);
}

TEST_F(ProgramLoad, ShorterProgramLeavesTheLongerOnesTail) {
    start({201, 202, 203, 250});
    writeProgram({250});
    emulator::reloadProgram(machine);
    // Reloading writes only the cells the new file covers. Cell 1 gets the new 250, while cells 2
    // to 4 keep 202, 203 and the old end marker.
    EXPECT_EQ(machine.programa[1], 250);
    EXPECT_EQ(machine.programa[2], 202);
    EXPECT_EQ(machine.programa[4], 250);
}

TEST_F(ProgramLoad, ReloadWhileRunningGoesOnWithTheNewProgram) {
    start({201, 201, 201, 250});
    machine.pisca_saida[2] = 1;
    emulator::toggleRunMode(machine);
    emulator::runTimerTick(machine);
    writeProgram({30, 250});
    emulator::reloadProgram(machine);
    // The reload puts pc back on cell 1 but keeps run mode and the blink flags. The status is set
    // again, but the windows are not tiled a second time.
    EXPECT_EQ(machine.pc, 1);
    EXPECT_TRUE(machine.runMode());
    EXPECT_EQ(machine.pisca_saida[2], 1);
    EXPECT_EQ(shell.tiles, 1);
    EXPECT_EQ(shell.statuses.size(), 2u);
}

TEST_F(ProgramLoad, LoadAfterCloseResetsBlinkFlagsAndControlsButKeepsVariables) {
    start({201, 250});
    window().txtDisplay1 = "texto";
    machine.pisca_saida[0] = 1;
    machine.cont_repeat = 7;
    emulator::toggleRunMode(machine);
    emulator::closeEmulatorWindow(machine);
    // Closing unloads the window model. Showing it again clears the controls, stops run mode and
    // resets the blink flags, but cont_repeat keeps its 7.
    EXPECT_FALSE(machine.debug_window.isLoaded());
    emulator::showEmulatorWindow(machine);
    EXPECT_EQ(window().txtDisplay1, "");
    EXPECT_FALSE(machine.runMode());
    EXPECT_EQ(machine.pisca_saida[0], 0);
    EXPECT_EQ(machine.cont_repeat, 7);
    EXPECT_EQ(window().lblEstado, "Estado: Parado");
}

TEST_F(ProgramLoad, ShowingAnOpenWindowKeepsItsProgram) {
    start({201, 250});
    writeProgram({30, 250});
    emulator::showEmulatorWindow(machine);
    // Showing a window that is already open does not read the new file.
    EXPECT_EQ(machine.programa[1], 201);
}

TEST_F(ProgramLoad, CompileAndDebugReloadsAnOpenWindow) {
    start({201, 250});
    emulator::Executar(machine);
    writeProgram({30, 250});
    emulator::showEmulatorAfterCompile(machine);
    // After a compile, an open window reloads the file, and pc returns to cell 1 although a step
    // had run.
    EXPECT_EQ(machine.programa[1], 30);
    EXPECT_EQ(machine.pc, 1);
}

TEST_F(ProgramLoad, CompileAndDebugOpensAClosedWindow) {
    writeProgram({30, 250});
    emulator::showEmulatorAfterCompile(machine);
    // A closed window is opened and loaded, and the status is set once.
    EXPECT_TRUE(machine.debug_window.isVisible());
    EXPECT_EQ(machine.programa[1], 30);
    EXPECT_EQ(shell.statuses.size(), 1u);
}

} // namespace
} // namespace emulator_testing
