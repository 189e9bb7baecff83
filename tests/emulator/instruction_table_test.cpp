// The dispatch tables: codes and sub-operations that must stay without an
// action whatever families are linked, and the ones this core fills.
#include <gtest/gtest.h>

#include "compiler/bytecode.hpp"
#include "emulator/machine/instruction_set.hpp"

namespace {

std::vector<int> rangeOf(int first, int last) {
    std::vector<int> codes;
    for (int code = first; code <= last; ++code) codes.push_back(code);
    return codes;
}

std::vector<int> plainCodesWithoutAction() {
    std::vector<int> codes = {3,   4,   17,  18,  19,  29,  38,  55,  56,  58,  74,  92,  95,
                              120, 121, 122, 123, 137, 138, 231, 232, 233, 250, 251, 255};
    for (auto range : {rangeOf(185, 199), rangeOf(201, 230), rangeOf(235, 249)})
        codes.insert(codes.end(), range.begin(), range.end());
    return codes;
}

std::vector<int> subOperationsWithoutHandler() {
    std::vector<int> codes = {0, 1, 6, 7, 8, 9, 10, 11, 31, 37, 38, 45, 46, 63, 64, 65, 67, 68, 74, 75, 76, 77,
                              80, 81, 82, 83, 84, 85, 87, 88, 89, 90, 91, 100, 102, 103, 104, 105};
    for (int code : rangeOf(108, 255)) codes.push_back(code);
    return codes;
}

TEST(InstructionTable, NoCodeIsRegisteredTwice) { EXPECT_TRUE(emulator::registrationConflicts().empty()); }

TEST(InstructionTable, CodesWithoutActionStayEmpty) {
    const auto& set = emulator::registeredInstructions();
    for (int code : plainCodesWithoutAction()) EXPECT_EQ(set.plain[code], &emulator::noAction) << "plain " << code;
    for (int code : subOperationsWithoutHandler())
        EXPECT_EQ(set.extended[code], &emulator::noAction) << "extended " << code;
}

TEST(InstructionTable, ControlFlowCodesHaveActions) {
    using namespace bytecode;
    const auto& set = emulator::registeredInstructions();
    for (int code : {op_restart, op_goto, op_repeat, op_do, op_return, mark_end_if, mark_end_repeat, mark_end_while})
        EXPECT_NE(set.plain[code], &emulator::noAction) << code;
    for (int code : rangeOf(60, 73))
        if (code != op_goto && code != 67) {
            EXPECT_NE(set.plain[code], &emulator::noAction) << code;
        }
    for (auto range : {rangeOf(77, 82), rangeOf(85, 90)})
        for (int code : range) EXPECT_NE(set.plain[code], &emulator::noAction) << code;
    EXPECT_NE(set.extended[ext_repeat_var], &emulator::noAction);
    EXPECT_NE(set.plain[op_ext_prefix], &emulator::noAction);
}

// Written with operands (or as a block head), so never left to the common
// advance alone.
TEST(InstructionTable, CodesWithOperandsOrBlocksHaveActions) {
    const auto& set = emulator::registeredInstructions();
    for (int code : {57, 94, 112, 113, 144, 145, 155, 156, 157, 41, 42, 27, 28, 143, 9})
        EXPECT_NE(set.plain[code], &emulator::noAction) << code;
    for (int code : rangeOf(46, 51)) EXPECT_NE(set.plain[code], &emulator::noAction) << code;
}

// Outputs, LEDs, flags and their tests, the input tests, the display,
// the serial transmissions and the received-character test, the delays,
// the clock test and the stopwatch commands.
TEST(InstructionTable, DeviceInstructionsHaveActions) {
    const auto& set = emulator::registeredInstructions();
    std::vector<int> codes = {0,   1,   2,   152, 168, 169, 170, 171, 153, 154, 158, 159, 172, 173, 174, 175,
                              9,   10,  110, 111, 20,  36,  27,  28,  39,  103, 40,  41,  42,  44,  45,  52,
                              53,  75,  102, 83,  84,  91,  113, 114, 115, 135, 139, 140, 141, 142, 143};
    for (auto range : {rangeOf(11, 16), rangeOf(21, 26), rangeOf(96, 101), rangeOf(104, 109), rangeOf(116, 119),
                       rangeOf(124, 129), rangeOf(146, 151), rangeOf(160, 167), rangeOf(176, 183)})
        codes.insert(codes.end(), range.begin(), range.end());
    for (int code : codes) EXPECT_NE(set.plain[code], &emulator::noAction) << "plain " << code;
}

// The register instructions: assignment, compares, arithmetic, logic,
// math, display, transmission, GENERAL, character registers, SELECT CASE
// with its BREAK, the call and the delays named by a register.
TEST(InstructionTable, RegisterInstructionsHaveActions) {
    const auto& set = emulator::registeredInstructions();
    std::vector<int> subOperations = {73, 78, 79, 86};
    for (auto range : {rangeOf(12, 30), rangeOf(32, 36), rangeOf(39, 44), rangeOf(47, 62), rangeOf(92, 97)})
        subOperations.insert(subOperations.end(), range.begin(), range.end());
    for (int code : subOperations) EXPECT_NE(set.extended[code], &emulator::noAction) << "extended " << code;
    EXPECT_NE(set.plain[bytecode::mark_case_break], &emulator::noAction);
}

} // namespace
