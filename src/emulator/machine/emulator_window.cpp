/*
 * Carries out the emulator window's commands on the Machine. Loading clears the blink marks, sets
 * pc to 0, copies run_interval_ms into Timer1 and reads the program file, moving pc to 1 on
 * success. Executar checks pc and the cell there, then decodes one instruction under a StepGuard.
 * The guard's flag turns away a second step while the first waits inside a timed delay. Reset,
 * reload and close call cancelWait first so that such a wait ends, and runTimerTick and
 * emulatorKeyDown route Timer1 and the keys into Executar.
 */
#include "emulator/machine/emulator_window.hpp"

#include "compiler/bytecode.hpp"
#include "compiler/program_file.hpp"
#include "emulator/machine/decoder.hpp"
#include "emulator/machine/device_tick.hpp"
#include "emulator/machine/machine.hpp"
#include "emulator/machine/program_loader.hpp"

namespace emulator {

namespace {

// Steps 3 to 5 of the load, and the end of a load that read every line.
bool readProgram(Machine& machine) {
    machine.services().shell->setStatus(kDebugStatus);
    if (!readProgramInto(machine, programFilePath(machine))) {
        machine.services().messages->showMessage(kNoCompiledProgram);
        return false;
    }
    // A program starts at cell 1; on a failed read, pc keeps the 0 that both callers set before
    // reading.
    machine.pc = 1;
    return true;
}

// Clears the step flag however the step ends.
class StepGuard {
public:
    explicit StepGuard(Machine& machine) : machine_(machine) { machine_.step_in_progress = true; }
    // Runs on a normal return and when the step throws, for example WaitCancelled, so the flag
    // cannot stay set.
    ~StepGuard() { machine_.step_in_progress = false; }
    StepGuard(const StepGuard&) = delete;
    StepGuard& operator=(const StepGuard&) = delete;

private:
    Machine& machine_;
};

} // namespace

std::string programFilePath(Machine& machine) {
    return machine.services().shell->sourceDir() + compiler::kProgramFileName;
}

void loadEmulatorWindow(Machine& machine) {
    machine.pisca_saida.fill(0);
    machine.pc = 0;
    machine.debug_window.get()->timer1_interval = machine.run_interval_ms;
    if (readProgram(machine)) machine.services().shell->tileChildWindows();
}

void showEmulatorWindow(Machine& machine) {
    machine.frmDebug();
    machine.debug_window.setVisible(true);
}

void showEmulatorAfterCompile(Machine& machine) {
    // Read before showing, because showing creates a closed window and its load already reads the
    // program; only a window that was open beforehand needs the reload.
    const bool wasOpen = machine.debug_window.isLoaded();
    showEmulatorWindow(machine);
    if (wasOpen) reloadProgram(machine);
}

void Executar(Machine& machine) {
    // A step waiting inside a timed wait still owns pc; a second one would
    // run underneath it.
    if (machine.step_in_progress) return;
    DebugWindowModel& window = machine.frmDebug();
    // A pc outside the program cells, or a cell value outside 0 to 255, reports a step error
    // instead of decoding.
    if (machine.pc < 0 || machine.pc > kLastCell) {
        machine.reportStepError();
        return;
    }
    const std::int32_t value = machine.programa[static_cast<std::size_t>(machine.pc)];
    // Both end marks also stop run mode, so Timer1 steps no further.
    if (value == bytecode::mark_end_program || value == bytecode::op_end) {
        machine.setRunMode(false);
        window.lblEstado = kStateEnded;
        return;
    }
    if (value < 0 || value > 255) {
        machine.reportStepError();
        return;
    }
    if (window.lblEstado != kStateRunning) window.lblEstado = kStateRunning;
    StepGuard guard(machine);
    Decodifica(machine, static_cast<std::uint8_t>(value));
}

void reloadProgram(Machine& machine) {
    cancelWait(machine);
    machine.frmDebug();
    machine.pc = 0;
    readProgram(machine);
}

void resetProgram(Machine& machine) {
    cancelWait(machine);
    // Does not re-read the program; only execution restarts at cell 1.
    machine.pc = 1;
}

void toggleRunMode(Machine& machine) { machine.setRunMode(!machine.runMode()); }

void stopRunMode(Machine& machine) { machine.setRunMode(false); }

void closeEmulatorWindow(Machine& machine) {
    cancelWait(machine);
    machine.debug_window.close();
}

void clearTransmitBox(Machine& machine) { machine.frmDebug().txtTxData.clear(); }

void clearDisplay(Machine& machine) {
    DebugWindowModel& window = machine.frmDebug();
    window.txtDisplay1.clear();
    window.txtDisplay2.clear();
}

void clearOutputs(Machine& machine) {
    for (OutputLamp& lamp : machine.frmDebug().out) lamp.visible = false;
}

void runTimerTick(Machine& machine) {
    if (machine.runMode()) Executar(machine);
}

bool emulatorKeyDown(Machine& machine, int keyCode) {
    if (keyCode == kKeyF7) {
        Executar(machine);
        return true;
    }
    if (keyCode == kKeyReset) {
        resetProgram(machine);
        return true;
    }
    return false;
}

void closeVariablesWindow(Machine& machine) { machine.variables_window.close(); }

} // namespace emulator
