/*
 * Keeps the two dispatch tables and the single device-tick slot, which registration objects fill
 * during static initialisation. Function-local statics make each table exist on first use,
 * whatever order the source files initialise in. A second registration for an occupied slot
 * replaces the first and is recorded in the conflict list.
 */
#include "emulator/machine/instruction_set.hpp"

namespace emulator {

namespace {

InstructionSet& mutableRegistered() {
    static InstructionSet set;
    return set;
}

std::vector<std::string>& conflicts() {
    static std::vector<std::string> list;
    return list;
}

void place(std::array<Instruction, 256>& table, std::uint8_t code, Instruction instruction, const char* kind) {
    // A slot counts as taken when it holds anything other than noAction.
    if (table[code] != &noAction) conflicts().push_back(std::string(kind) + " " + std::to_string(code));
    table[code] = instruction;
}

Instruction& deviceTick() {
    static Instruction tick = &noAction;
    return tick;
}

} // namespace

void noAction(Machine&) {}

const InstructionSet& registeredInstructions() { return mutableRegistered(); }

const std::vector<std::string>& registrationConflicts() { return conflicts(); }

PlainRegistration::PlainRegistration(std::uint8_t code, Instruction instruction) {
    place(mutableRegistered().plain, code, instruction, "plain");
}

ExtendedRegistration::ExtendedRegistration(std::uint8_t subOperation, Instruction instruction) {
    place(mutableRegistered().extended, subOperation, instruction, "extended");
}

DeviceTickRegistration::DeviceTickRegistration(Instruction tick) {
    if (deviceTick() != &noAction) conflicts().push_back("device tick");
    deviceTick() = tick;
}

void runDeviceTick(Machine& machine) { deviceTick()(machine); }

} // namespace emulator
