#pragma once
// What the analog windows do on their own: the A/D slider's label, the
// comparator's input voltage and result, and the captions the PWM and D/A
// instructions write. The instructions and the Qt views share them.
#include <string>

namespace emulator {

class Machine;
struct ComparatorWindowModel;

inline constexpr const char* kComparatorTrue = "Verdadeiro";
inline constexpr const char* kComparatorFalse = "Falso";

// The A/D slider moved to steps (0..255): its label shows steps * 5 / 255 V.
void moveAdSlider(Machine& machine, int steps);

// The comparator slider moved to steps: its input voltage is steps * 0.02 V,
// and the comparator compares at once.
void moveComparatorSlider(Machine& machine, int steps);

// The comparator's output: "Verdadeiro" while the input voltage lies above
// the reference, "Falso" otherwise. A comma in either caption counts as the
// decimal point.
void compareComparator(ComparatorWindowModel& window);

// The D/A output: v * 5 / 255 V on the D/A window and as the comparator's
// reference, which the comparator compares against at once.
void setAnalogOutput(Machine& machine, long long v);

// The PWM window's caption and bar together. A bar value outside 0..255 is
// refused before anything changes.
void setPwm(Machine& machine, const std::string& caption, double bar);

} // namespace emulator
