#pragma once
// One bit of the display's 5 x 20 bit matrix set or cleared:
// GOTOXY(x,y,z) / VÁPARAXY(x,y,z).
#include "compiler/compile_context.hpp"

namespace compiler {

void Processa_GotoXy(CompileContext& ctx);
void Processa_GotoXyPortugues(CompileContext& ctx);

} // namespace compiler
