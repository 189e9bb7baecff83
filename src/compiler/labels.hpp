#pragma once
// Labels, GOTO and CALL. Eight label slots hold the declared names; a line
// that is a declared name is a label point, whose address pass 1 records in
// the label table; GOTO and CALL name a slot and jump to, or call, the address
// of its label point.
#include "compiler/compile_context.hpp"

namespace compiler {

// The status text when a program has one label point more than the table holds.
inline constexpr const char* kTooManyLabelPoints =
    "Erro de Compilação. Programa limitado a 21 pontos de label!";

void Processa_Label(CompileContext& ctx);
void Processa_Label_Portugues(CompileContext& ctx);
void Processa_Call(CompileContext& ctx);
void Processa_Call_Portugues(CompileContext& ctx);
void Processa_Goto(CompileContext& ctx);
void Processa_Goto_Portugues(CompileContext& ctx);

} // namespace compiler
