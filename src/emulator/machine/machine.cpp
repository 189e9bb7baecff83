/*
 * Out-of-line members of Machine: the constructor fills unset services with defaults, the debug
 * window runs the emulator window's load only on its first touch, and run mode and step errors act
 * on that window.
 */
#include "emulator/machine/machine.hpp"

#include "emulator/machine/emulator_window.hpp"

namespace emulator {

Machine::Machine(Services services, const InstructionSet& instructions)
    : services_(withDefaults(services)), instructions_(&instructions) {}

void Machine::throwSubscript() { throw SubscriptError("Subscript out of range"); }

DebugWindowModel& Machine::frmDebug() {
    bool created = false;
    DebugWindowModel& window = debug_window.touch(&created);
    // The load runs once, when touch has just created the window; later calls only return it.
    if (created) loadEmulatorWindow(*this);
    return window;
}

VariablesModel& Machine::frmvariaveis() { return variables_window.touch(); }

// The image is the controller's EEPROM: opening the window that shows it
// keeps its bytes.
EepromWindowModel& Machine::frmEEPROM() { return eeprom_window.touch(); }

void Machine::setRunMode(bool on) {
    DebugWindowModel& window = frmDebug();
    window.timer1_enabled = on;
    window.command5_caption = std::string(on ? kStopCaption : kRunCaption);
}

void Machine::reportStepError() {
    // setRunMode goes through frmDebug, which would create and load a hidden window, so run mode
    // is only turned off when the window already exists.
    if (debug_window.isLoaded()) setRunMode(false);
    services_.messages->showMessage(kUnknownError);
}

} // namespace emulator
