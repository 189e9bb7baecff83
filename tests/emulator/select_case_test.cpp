// SELECT CASE on the bytes the compiler writes: every CASE is tested in
// turn, the first that matches runs its body and its BREAK leaves the block;
// the default body runs when none matched.
#include <string>
#include <vector>

#include "machine_fixture.hpp"

namespace emulator_testing {
namespace {

using Trace = std::vector<int>;

// SELECT CASE A%: CASE 5 (body 201 at address 6), CASE 300 (body 202 at
// 12), default (body 203 at 17), END SELECT at 18, then 204 at 20.
const std::vector<int> kIntegerSelect = {184, 44, 0, 233, 0, 5, 201, 234, 234, 233, 1, 44, 202, 234, 234,
                                         231, 231, 203, 232, 232, 204, 250};

// SELECT CASE A$: CASE 'x' (body at 5), CASE 'A' (body at 10), default
// (body at 15), END SELECT at 16, then 204 at 18.
const std::vector<int> kCharacterSelect = {184, 44, 8, 233, 120, 201, 234, 234, 233, 65, 202, 234, 234,
                                           231, 231, 203, 232, 232, 204, 250};

struct SelectCase {
    const char* name;
    std::vector<int> program;
    const char* integer;    // A%
    const char* character;  // A$
    const char* received;   // the received character
    Trace trace;
};

class SelectCaseBlock : public MachineTest, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(SelectCaseBlock, RunsExactlyTheMatchingBody) {
    const SelectCase& c = GetParam();
    start(c.program);
    machine.setIntegerRegister(0, c.integer);
    machine.setCharacterRegister(0, c.character);
    window().txtRecepcao.set(c.received);
    EXPECT_EQ(trace(), c.trace);
    EXPECT_TRUE(messages.shown.empty());
}

std::vector<int> withRegister(std::vector<int> program, int r) {
    program[2] = r;
    return program;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SelectCaseBlock,
    ::testing::Values(
        SelectCase{"FirstCase", kIntegerSelect, "5", "", "", {0, 6, 7, 20}},
        SelectCase{"SecondCaseHighByteFirst", kIntegerSelect, "300", "", "", {0, 12, 13, 20}},
        SelectCase{"Default", kIntegerSelect, "7", "", "", {0, 17, 18, 19, 20}},
        SelectCase{"FractionCounts", kIntegerSelect, "5.5", "", "", {0, 17, 18, 19, 20}},
        SelectCase{"CharacterFirst", kCharacterSelect, "0", "x", "", {0, 5, 6, 18}},
        SelectCase{"CharacterSecond", kCharacterSelect, "0", "A", "", {0, 10, 11, 18}},
        SelectCase{"CharacterCaseCounts", kCharacterSelect, "0", "X", "", {0, 15, 16, 17, 18}},
        SelectCase{"EmptyCharacterMatchesNothing", kCharacterSelect, "0", "", "", {0, 15, 16, 17, 18}},
        SelectCase{"ReceivedCharacter", withRegister(kCharacterSelect, 16), "0", "x", "A", {0, 10, 11, 18}},
        SelectCase{"NothingReceived", withRegister(kCharacterSelect, 16), "0", "x", "", {0, 15, 16, 17, 18}},
        SelectCase{"FixedPointRegisterMatchesNothing", withRegister(kIntegerSelect, 17), "5", "", "",
                   {0, 17, 18, 19, 20}},
        SelectCase{"NoDefaultAndNoMatch", {184, 44, 0, 233, 0, 5, 201, 234, 234, 232, 232, 204, 250}, "4", "", "",
                   {0, 11}},
        // CASE 1000 is 233 3 232: its value byte is no END SELECT.
        SelectCase{"ValueByteLikeAMarker",
                   {184, 44, 0, 233, 0, 5, 201, 234, 234, 233, 3, 232, 202, 234, 234, 232, 232, 204, 250}, "5", "", "",
                   {0, 6, 7, 17}},
        SelectCase{"ValueByteLikeAMarkerMatches",
                   {184, 44, 0, 233, 0, 5, 201, 234, 234, 233, 3, 232, 202, 234, 234, 232, 232, 204, 250}, "1000", "",
                   "", {0, 12, 13, 17}},
        SelectCase{"BreakInTheDefaultBody",
                   {184, 44, 0, 233, 0, 5, 201, 234, 234, 231, 231, 203, 234, 234, 232, 232, 204, 250}, "9", "", "",
                   {0, 11, 12, 16}}),
    [](const auto& info) { return std::string(info.param.name); });

class SelectCaseErrors : public MachineTest {};

TEST_F(SelectCaseErrors, IntegerRegisterThatIsNoNumberFailsOnTheCaseValue) {
    start(kIntegerSelect);
    machine.setIntegerRegister(0, "");
    emulator::Executar(machine);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Erro desconhecido"});
    EXPECT_EQ(machine.pc, 6);  // the low byte of CASE 5
    EXPECT_EQ(machine.var_select, 0);
}

TEST_F(SelectCaseErrors, BlockWithoutEndFailsBeyondMemory) {
    start({184, 44, 0, 233, 0, 5, 201, 250});
    emulator::Executar(machine);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Erro desconhecido"});
    EXPECT_EQ(machine.pc, 10001);
}

} // namespace
} // namespace emulator_testing
