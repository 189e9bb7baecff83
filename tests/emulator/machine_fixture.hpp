#pragma once
// A machine over a temporary program folder, with helpers to write
// "Main.hex" and to follow which program addresses the steps execute.
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "emulator/machine/emulator_window.hpp"
#include "emulator/machine/machine.hpp"
#include "emulator_testing_support.hpp"

namespace emulator_testing {

class MachineTest : public ::testing::Test {
protected:
    explicit MachineTest(const emulator::InstructionSet& set = emulator::registeredInstructions())
        : shell(folder.path()), machine({&clock, &monotonic, &yield, &messages, &shell}, set) {
        yield.clock = &monotonic;
    }

    // Writes the raw text as "Main.hex".
    void writeProgramText(const std::string& text) { writeProgramFile(folder, text); }

    // Header, the bytes from program address 0, masked, CR LF ends.
    void writeProgram(const std::vector<int>& bytes) { writeProgramFile(folder, programFileText(bytes)); }

    // Writes the program and opens the emulator window on it.
    void start(const std::vector<int>& bytes) {
        writeProgram(bytes);
        emulator::showEmulatorWindow(machine);
    }

    // Steps until the end marker (or the step limit), returning the program
    // address of every instruction executed.
    std::vector<int> trace(int maxSteps = 200) {
        std::vector<int> addresses;
        for (int k = 0; k < maxSteps; ++k) {
            if (machine.programa[static_cast<std::size_t>(machine.pc)] == 250) break;
            addresses.push_back(machine.pc - 1);
            emulator::Executar(machine);
        }
        return addresses;
    }

    emulator::DebugWindowModel& window() { return *machine.debug_window.get(); }

    TempFolder folder;
    FakeClock clock;
    FakeMonotonicClock monotonic;
    CountingYield yield;
    RecordedMessages messages;
    FakeShell shell;
    emulator::Machine machine;
};

} // namespace emulator_testing
