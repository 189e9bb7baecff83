#pragma once
// Reading "Main.hex" into program memory the way the emulator's load does.
#include <string>

namespace emulator {

class Machine;

// Stores line k of the file, mask undone, into programa at pc and moves pc
// on, from the pc the caller set. False when the file cannot be read, a
// value does not fit 32 bits, the lines run past the last cell, or the last
// line has no line feed; the cells stored before the failure stay and pc
// stays where storing stopped.
bool readProgramInto(Machine& machine, const std::string& path);

} // namespace emulator
