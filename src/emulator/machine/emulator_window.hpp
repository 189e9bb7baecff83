#pragma once
// The emulator window's commands on the machine: its load, the step, run
// mode, reset, reload, the clear buttons and closing. The Qt window only
// forwards its buttons, keys and timers here.
#include <string>

namespace emulator {

class Machine;

inline constexpr const char* kNoCompiledProgram = "Não existe arquivo compilado para debugar";
inline constexpr const char* kDebugStatus = "Modo de Debugação...";
inline constexpr int kKeyF7 = 118;
inline constexpr int kKeyReset = 127;

// The program file of the current program.
std::string programFilePath(Machine& machine);

// Form_Load: runs when the window's model is created.
void loadEmulatorWindow(Machine& machine);

// Debug menu "Executar" and the toolbar's Debug button: an open window is
// brought forward as it is; a closed one is created and loads the program.
void showEmulatorWindow(Machine& machine);

// "Compilar e Debugar" after a successful compile: shows the window, and
// reloads the program when the window was already open.
void showEmulatorAfterCompile(Machine& machine);

// Executar: one step.
void Executar(Machine& machine);

void reloadProgram(Machine& machine);       // "Recarregar Programa"
void resetProgram(Machine& machine);        // "Reiniciar / Resetar": pc = 1
void toggleRunMode(Machine& machine);       // "Executar Direto" / "Parar"
void stopRunMode(Machine& machine);         // "Parar"
void closeEmulatorWindow(Machine& machine); // "Fechar"
void clearTransmitBox(Machine& machine);    // "Limpar" of "Transmissão de Dados"
void clearDisplay(Machine& machine);        // "Limpar" of "Display"
void clearOutputs(Machine& machine);        // "Limpar" of "Saídas"
void runTimerTick(Machine& machine);        // Timer1: one step while run mode is on

// Form_KeyDown: F7 steps, key 127 resets. True when the key was one of them.
bool emulatorKeyDown(Machine& machine, int keyCode);

// The variable window's "Fechar": every register returns to its initial text.
void closeVariablesWindow(Machine& machine);

} // namespace emulator
