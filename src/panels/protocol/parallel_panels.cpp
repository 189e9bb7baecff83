/*
 * Defines the two parallel-port layouts as constant tables, together with the model that applies
 * them. press finds a button by control name and picks that output's bits. runUnbound finds a lamp
 * procedure by name. Both end in change, which sets the output lamp, masks port_value with keep,
 * adds sets and writes the whole byte. poll reads the status register once per input lamp. A
 * failed write or read sets failed_, and from then on unusable() makes press, runUnbound and poll
 * do nothing.
 */
#include "panels/protocol/parallel_panels.hpp"

namespace panels {

namespace {

using enum OutputAction;

// Buttons are matched by control name, not by position. For example, Command12 is OUT 3's
// "Inverter".
constexpr std::array kParalelaButtons{
    OutputButton{"Command1", 0, On},  OutputButton{"Command2", 0, Reverse},  OutputButton{"Command3", 0, Off},
    OutputButton{"Command4", 1, On},  OutputButton{"Command5", 1, Reverse},  OutputButton{"Command6", 1, Off},
    OutputButton{"Command7", 2, On},  OutputButton{"Command12", 2, Reverse}, OutputButton{"Command11", 2, Off},
    OutputButton{"Command10", 3, On}, OutputButton{"Command9", 3, Reverse},  OutputButton{"Command8", 3, Off},
};

// The X-Interface has no "Inverter" buttons, only "Ligar" and "Desligar" for each output.
constexpr std::array kXInterfaceButtons{
    OutputButton{"Command1", 0, On},  OutputButton{"Command3", 0, Off},  OutputButton{"Command4", 1, On},
    OutputButton{"Command6", 1, Off}, OutputButton{"Command7", 2, On},   OutputButton{"Command11", 2, Off},
    OutputButton{"Command10", 3, On}, OutputButton{"Command8", 3, Off},
};

// "Ligar" and "Desligar" of the X-Interface only touch their own bit; the
// others stay as they are (bits 4 to 7 are 0 unless a lamp procedure set them).
constexpr std::uint8_t oneBitKeep(int bit) { return static_cast<std::uint8_t>(0xFF & ~(1 << bit)); }

// Run by no control of the X-Interface: outputs 1, 2 and 4 get the reversed
// pattern of the Paralela's two-bit layout; output 3 writes the byte as it is.
constexpr std::array kXInterfaceLampProcedures{
    LampProcedure{"lightOut1DarkRed", 0, 0xFC, 0x01},
    LampProcedure{"lightOut2DarkRed", 1, 0xF3, 0x04},
    LampProcedure{"lightOut3DarkRed", 2, 0xFF, 0x00},
    LampProcedure{"lightOut4DarkRed", 3, 0x3F, 0x40},
};

// OUT n uses bits 2n and 2n+1. With port_value 0x08, OUT 1 "Ligar" writes (0x08 & 0xFC) | 0x02 =
// 0x0A, "Inverter" writes 0x09 and "Desligar" writes 0x08. The status bit 0x80 lights INP 3 when
// set; each of the other three lights its lamp when its bit is clear. The empty procedure list
// makes runUnbound false for every name.
const ParallelLayout kParalela{
    "frmParalela",
    "Paralela",
    {OutputBits{0xFC, 0x02, 0x01}, OutputBits{0xF3, 0x08, 0x04}, OutputBits{0xCF, 0x20, 0x10},
     OutputBits{0x3F, 0x80, 0x40}},
    kParalelaButtons,
    {StatusInput{0x40, 3, false}, StatusInput{0x80, 2, true}, StatusInput{0x20, 1, false},
     StatusInput{0x10, 0, false}},
    {},
};

const ParallelLayout kXInterface{
    "frmXinterface",
    "X-Interface",
    {OutputBits{oneBitKeep(0), 0x01, 0x00}, OutputBits{oneBitKeep(1), 0x02, 0x00},
     OutputBits{oneBitKeep(2), 0x04, 0x00}, OutputBits{oneBitKeep(3), 0x08, 0x00}},
    kXInterfaceButtons,
    {StatusInput{0x40, 0, false}, StatusInput{0x80, 1, true}, StatusInput{0x20, 2, false},
     StatusInput{0x10, 3, false}},
    kXInterfaceLampProcedures,
};

} // namespace

const ParallelLayout& paralelaLayout() { return kParalela; }
const ParallelLayout& xInterfaceLayout() { return kXInterface; }

bool ParallelPanel::press(const std::string& controlName) {
    if (unusable()) return false;
    for (const OutputButton& button : layout_.buttons) {
        if (controlName != button.controlName) continue;
        const OutputBits& bits = layout_.outputs[static_cast<std::size_t>(button.output)];
        // "Desligar" adds nothing, so only keep applies and clears the output's bits.
        const std::uint8_t sets = button.action == On ? bits.on : button.action == Reverse ? bits.reverse : 0;
        return change(button.output, button.action, bits.keep, sets);
    }
    return false;
}

bool ParallelPanel::runUnbound(std::string_view name) {
    if (unusable()) return false;
    for (const LampProcedure& procedure : layout_.lampProcedures)
        if (name == procedure.name) return change(procedure.output, Reverse, procedure.keep, procedure.sets);
    return false;
}

bool ParallelPanel::change(int output, OutputAction action, std::uint8_t keep, std::uint8_t sets) {
    Lamp& lamp = outputLamps[static_cast<std::size_t>(output)];
    switch (action) {
    // "Desligar" only hides the lamp. The lamp keeps its last colour for the next time it shows.
    case On: lamp = {true, kLampOn}; break;
    case Reverse: lamp = {true, kLampDarkRed}; break;
    case Off: lamp.shown = false; break;
    }
    port_value = static_cast<std::uint8_t>((port_value & keep) | sets);
    // failed_ is never cleared here, so a single failed write makes the panel unusable from then
    // on and every later call returns false.
    if (!port_.writeData(port_value)) failed_ = true;
    return !failed_;
}

void ParallelPanel::poll() {
    if (unusable()) return;
    for (const StatusInput& input : layout_.inputs) {
        // One read per input, so each lamp may see a different register value. The first failed
        // read leaves the remaining lamps as they were.
        const auto status = port_.readStatus();
        if (!status) {
            failed_ = true;
            return;
        }
        const bool set = (*status & input.bit) != 0;
        inputLamps[static_cast<std::size_t>(input.lamp)].shown = set == input.shownWhenSet;
    }
}

} // namespace panels
