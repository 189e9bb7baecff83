// The digital side of the controller: the six outputs (on with their
// colour, off, all, inverted, blinking), the two LEDs, the eight flags, and
// the IF heads on inputs, outputs, flags and lists of inputs.
#include <algorithm>
#include <vector>

#include "compiler/bytecode.hpp"
#include "emulator/machine/block_scan.hpp"
#include "emulator/machine/decoder.hpp"
#include "emulator/machine/instruction_set.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

namespace {

using namespace bytecode;

// What a table code does to its device: the On, Off, Blink, Toggle, Led, Set and Clear actions
// change window or machine state, while the If actions decide through runBlockIf whether the
// following block runs.
enum class Action {
    OutputOn,
    OutputOff,
    Blink,
    Toggle,
    IfInput,
    IfNotInput,
    IfOutput,
    LedOn,
    LedOff,
    SetFlag,
    ClearFlag,
    IfFlag,
    IfNotFlag,
};

struct Row {
    // The opcode byte; each appears once in kRows, and Registrations maps every one of them to
    // digital.
    std::uint8_t code;
    Action action;
    int number;  // the output, input, LED or flag, from 1
};

// The codes per device: row k of each group is device k.
constexpr Row kRows[] = {
    {11, Action::OutputOn, 1},    {12, Action::OutputOn, 2},    {13, Action::OutputOn, 3},
    {14, Action::OutputOn, 4},    {15, Action::OutputOn, 5},    {16, Action::OutputOn, 6},
    {21, Action::OutputOff, 1},   {22, Action::OutputOff, 2},   {23, Action::OutputOff, 3},
    {24, Action::OutputOff, 4},   {25, Action::OutputOff, 5},   {26, Action::OutputOff, 6},
    {129, Action::Blink, 1},      {128, Action::Blink, 2},      {127, Action::Blink, 3},
    {126, Action::Blink, 4},      {125, Action::Blink, 5},      {124, Action::Blink, 6},
    {151, Action::Toggle, 1},     {150, Action::Toggle, 2},     {149, Action::Toggle, 3},
    {148, Action::Toggle, 4},     {147, Action::Toggle, 5},     {146, Action::Toggle, 6},
    {96, Action::IfInput, 1},     {97, Action::IfInput, 2},     {98, Action::IfInput, 3},
    {99, Action::IfInput, 4},     {100, Action::IfInput, 5},    {101, Action::IfInput, 6},
    {104, Action::IfNotInput, 1}, {105, Action::IfNotInput, 2}, {106, Action::IfNotInput, 3},
    {107, Action::IfNotInput, 4}, {108, Action::IfNotInput, 5}, {109, Action::IfNotInput, 6},
    {46, Action::IfOutput, 1},    {47, Action::IfOutput, 2},    {48, Action::IfOutput, 3},
    {49, Action::IfOutput, 4},    {50, Action::IfOutput, 5},    {51, Action::IfOutput, 6},
    {116, Action::LedOn, 1},      {117, Action::LedOff, 1},     {118, Action::LedOn, 2},
    {119, Action::LedOff, 2},
    {0, Action::SetFlag, 1},      {1, Action::SetFlag, 2},      {2, Action::SetFlag, 3},
    {152, Action::SetFlag, 4},    {168, Action::SetFlag, 5},    {169, Action::SetFlag, 6},
    {170, Action::SetFlag, 7},    {171, Action::SetFlag, 8},
    {153, Action::ClearFlag, 1},  {154, Action::ClearFlag, 2},  {158, Action::ClearFlag, 3},
    {159, Action::ClearFlag, 4},  {172, Action::ClearFlag, 5},  {173, Action::ClearFlag, 6},
    {174, Action::ClearFlag, 7},  {175, Action::ClearFlag, 8},
    {160, Action::IfFlag, 1},     {161, Action::IfFlag, 2},     {162, Action::IfFlag, 3},
    {163, Action::IfFlag, 4},     {176, Action::IfFlag, 5},     {177, Action::IfFlag, 6},
    {178, Action::IfFlag, 7},     {179, Action::IfFlag, 8},
    {164, Action::IfNotFlag, 1},  {165, Action::IfNotFlag, 2},  {166, Action::IfNotFlag, 3},
    {167, Action::IfNotFlag, 4},  {180, Action::IfNotFlag, 5},  {181, Action::IfNotFlag, 6},
    {182, Action::IfNotFlag, 7},  {183, Action::IfNotFlag, 8},
};

// Linear search over kRows; digital only reaches it with a code registered from kRows, so a
// matching row is there to dereference.
const Row& rowOf(std::uint8_t code) {
    return *std::find_if(std::begin(kRows), std::end(kRows), [code](const Row& row) { return row.code == code; });
}

// Turns the 1-based device number into an array index: output 3 is index 2.
std::size_t at(int number) { return static_cast<std::size_t>(number - 1); }

// Only LEDs 1 and 2 exist in the table; any number other than 1 selects LED 2.
bool& ledVisible(Machine& machine, int number) {
    LedWindowModel& leds = machine.frmDebugLeds();
    return number == 1 ? leds.led1_visible : leds.led2_visible;
}

// One action of the table; the code is the byte the step stands on.
void digital(Machine& machine) {
    // The handler re-reads its own opcode from the cell at pc, which lets one function serve every
    // code in the table; any operands come after it through fetch.
    const Row& row = rowOf(static_cast<std::uint8_t>(machine.cell(machine.pc)));
    const std::size_t k = at(row.number);
    switch (row.action) {
    case Action::OutputOn: {
        // Output 6 has no mode byte and is always green.
        const std::int32_t mode = row.number == 6 ? 0 : machine.fetch();
        OutputLamp& lamp = machine.frmDebug().out[k];
        // Any non-zero mode byte gives red and 0 gives green: code 12 followed by 1 lights output
        // 2 red.
        lamp.fill_colour = mode != 0 ? kColourRed : kColourGreen;
        lamp.visible = true;
        break;
    }
    case Action::OutputOff:
        machine.frmDebug().out[k].visible = false;
        // Clearing the blink mark matters: otherwise the next device tick would flip the output
        // visible again.
        machine.pisca_saida[k] = 0;
        break;
    // Only marks the output; deviceTick's blinking flips its visibility once a second, and only
    // while the emulator window is open.
    case Action::Blink: machine.pisca_saida[k] = 1; break;
    case Action::Toggle: {
        OutputLamp& lamp = machine.frmDebug().out[k];
        // Flips the current visibility once; unlike Blink, it leaves no mark behind.
        lamp.visible = !lamp.visible;
        break;
    }
    // An input counts as on only when it equals 1, so IfNotInput is its exact complement for any
    // value.
    case Action::IfInput: runBlockIf(machine, machine.frmDebug().entrada[k] == 1); break;
    case Action::IfNotInput: runBlockIf(machine, machine.frmDebug().entrada[k] != 1); break;
    case Action::IfOutput: runBlockIf(machine, machine.frmDebug().out[k].visible); break;
    case Action::LedOn: ledVisible(machine, row.number) = true; break;
    case Action::LedOff: ledVisible(machine, row.number) = false; break;
    // Flags hold 1 when set and 0 when cleared; the If cases below read them back.
    case Action::SetFlag: machine.frmDebugFlag().chkFlag[k] = 1; break;
    case Action::ClearFlag: machine.frmDebugFlag().chkFlag[k] = 0; break;
    case Action::IfFlag: runBlockIf(machine, machine.frmDebugFlag().chkFlag[k] != 0); break;
    case Action::IfNotFlag: runBlockIf(machine, machine.frmDebugFlag().chkFlag[k] != 1); break;
    }
}

// Changes visibility only: colours and blink marks stay as they were.
void allOutputs(Machine& machine, bool visible) {
    for (OutputLamp& lamp : machine.frmDebug().out) lamp.visible = visible;
}

void allOutputsOn(Machine& machine) { allOutputs(machine, true); }
void allOutputsOff(Machine& machine) { allOutputs(machine, false); }

// A list item: k - 1 asks for input k ticked, 30 + k for input k not
// ticked (k = 1..6); any other byte asks for nothing that can hold.
bool itemHolds(Machine& machine, std::int32_t item) {
    const auto& inputs = machine.frmDebug().entrada;
    // Example: item 2 reads index 2, which is input 3, and holds when it is 1; item 33 reads index
    // 33 - 31 = 2, the same input, and holds when it is not 1.
    if (item >= 0 && item <= 5) return inputs[static_cast<std::size_t>(item)] == 1;
    if (item >= 31 && item <= 36) return inputs[static_cast<std::size_t>(item - 31)] != 1;
    return false;
}

enum class ListForm { And, Or, NotAnd, NotOr };

template <ListForm Form>
void inputList(Machine& machine) {
    // The whole list is read before any item is tested.
    const std::vector<std::int32_t> items = fetchCountedOperands(machine);
    const auto holds = [&machine](std::int32_t item) { return itemHolds(machine, item); };
    // Both results come from the same list. With an empty list, all is true and any is false, so
    // And runs its block and Or skips it.
    const bool all = std::all_of(items.begin(), items.end(), holds);
    const bool any = std::any_of(items.begin(), items.end(), holds);
    bool condition = false;
    // Form is a template argument, so each registered instance takes one fixed branch.
    switch (Form) {
    case ListForm::And: condition = all; break;
    case ListForm::Or: condition = any; break;
    case ListForm::NotAnd: condition = !all; break;
    case ListForm::NotOr: condition = !any; break;
    }
    runBlockIf(machine, condition);
}

// Loading a pattern into the outputs has no emulation; its byte is still
// an operand, not an instruction.
void loadOutputs(Machine& machine) { machine.fetch(); }

struct Registrations {
    Registrations() {
        // Runs during static initialisation and registers digital under every table code; a
        // duplicate would show up in registrationConflicts.
        for (const Row& row : kRows) PlainRegistration(row.code, &digital);
    }
};
const Registrations kTableRegistrations;

// Codes handled outside the table because they act on all outputs or on a list rather than on one
// numbered device.
const PlainRegistration kRegistrations[] = {
    {op_all_outputs_on, &allOutputsOn},
    {op_all_outputs_off, &allOutputsOff},
    {op_if_and_list, &inputList<ListForm::And>},
    {op_if_or_list, &inputList<ListForm::Or>},
    {op_if_not_and_list, &inputList<ListForm::NotAnd>},
    {op_if_not_or_list, &inputList<ListForm::NotOr>},
    {op_load_outputs, &loadOutputs},
};

} // namespace

} // namespace emulator
