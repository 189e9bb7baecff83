#pragma once
// Counted loops (REPEAT / REPITA on a register or a constant) and the CASE
// lines of a SELECT block (a character constant or a 16-bit number).
#include "compiler/compile_context.hpp"

namespace compiler {

void Processa_Repeat(CompileContext& ctx);
void Processa_RepeatPortugues(CompileContext& ctx);
void Processa_Selectcase(CompileContext& ctx);
void Processa_SelectcasePotugues(CompileContext& ctx);

} // namespace compiler
