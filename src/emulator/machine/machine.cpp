#include "emulator/machine/machine.hpp"

#include "emulator/machine/emulator_window.hpp"

namespace emulator {

Machine::Machine(Services services, const InstructionSet& instructions)
    : services_(withDefaults(services)), instructions_(&instructions) {}

void Machine::throwSubscript() { throw SubscriptError("Subscript out of range"); }

DebugWindowModel& Machine::frmDebug() {
    bool created = false;
    DebugWindowModel& window = debug_window.touch(&created);
    if (created) loadEmulatorWindow(*this);
    return window;
}

VariablesModel& Machine::frmvariaveis() { return variables_window.touch(); }

EepromWindowModel& Machine::frmEEPROM() {
    bool created = false;
    EepromWindowModel& window = eeprom_window.touch(&created);
    // Its load lists the addresses 1..256 and clears those bytes of the image.
    if (created)
        for (std::size_t address = 1; address < kEepromSize; ++address) eeprom_image[address] = 0;
    return window;
}

void Machine::setRunMode(bool on) {
    DebugWindowModel& window = frmDebug();
    window.timer1_enabled = on;
    window.command5_caption = std::string(on ? kStopCaption : kRunCaption);
}

void Machine::reportStepError() {
    if (debug_window.isLoaded()) setRunMode(false);
    services_.messages->showMessage(kUnknownError);
}

} // namespace emulator
