#pragma once
// The two dispatch tables of 256 entries: plain codes (Decodifica) and the
// sub-operations after 184 (DecodificaI). An entry without an action only
// lets the common advance run. Each instruction family fills its entries
// from its own source file with a static registration:
//
//   static const emulator::PlainRegistration kRestart{bytecode::op_restart, &restart};
//   static const emulator::ExtendedRegistration kCall{bytecode::ext_call, &call};
//
// Consumers link the CMake target `emulator_machine`, which keeps every
// registration of the archive.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace emulator {

class Machine;

using Instruction = void (*)(Machine&);

// No action: only the decoder's common advance.
void noAction(Machine&);

struct InstructionSet {
    InstructionSet() {
        plain.fill(&noAction);
        extended.fill(&noAction);
    }
    std::array<Instruction, 256> plain;
    std::array<Instruction, 256> extended;
};

// Every entry the linked families registered.
const InstructionSet& registeredInstructions();

// Codes registered twice (a fault of the build); empty when all is well.
const std::vector<std::string>& registrationConflicts();

struct PlainRegistration {
    PlainRegistration(std::uint8_t code, Instruction instruction);
};

struct ExtendedRegistration {
    ExtendedRegistration(std::uint8_t subOperation, Instruction instruction);
};

// The emulator window's one-second device tick (Timer2), registered by the
// family that owns it; nothing happens on a tick until one is registered.
struct DeviceTickRegistration {
    explicit DeviceTickRegistration(Instruction tick);
};
void runDeviceTick(Machine& machine);

} // namespace emulator
