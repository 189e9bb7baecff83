#pragma once
// The own buttons of the small device windows: the down-counter's
// "Contar", the settings window's "Atualizar" and the stopwatch window's
// "Iniciar", "Parar" and "Limpar". "Fechar" of each is its slot's close.

namespace emulator {

class Machine;

inline constexpr const char* kAnimationTimeNotNumeric = "Tempo de Animação deve ser um valor numérico!";
inline constexpr int kShortestAnimationMs = 10;
inline constexpr int kLongestAnimationMs = 99999;

// "Contar": one pulse down. A count that reads 0 stays; a count that is
// not a number stays as it is, without a message.
void countDown(Machine& machine);

// "Atualizar": an animation time of 10 to 99999 becomes run mode's step
// interval in milliseconds; anything else shows the message.
void updateAnimationTime(Machine& machine);

void startStopwatch(Machine& machine);  // "Iniciar", as code 110 does
void stopStopwatch(Machine& machine);   // "Parar", as code 111 does
void clearStopwatch(Machine& machine);  // "Limpar", as code 10 does

} // namespace emulator
