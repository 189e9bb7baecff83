#pragma once
// Text, clock and measured values and registers on line 1 or 2 of the
// controller's display. Both handlers see the raw line (blanks and letter
// case as typed): a text keeps them.
#include "compiler/compile_context.hpp"

namespace compiler {

// What the status bar shows when a radix form names no register it can show.
inline constexpr const char* kUnknownRegister = "Variável não identificada";

void Processa_Display(CompileContext& ctx);
void Processa_Display_Portugues(CompileContext& ctx);

} // namespace compiler
