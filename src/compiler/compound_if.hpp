#pragma once
// IF blocks over a list of switch inputs (AND, OR, NOT AND, NOT OR) and over
// the last character received on the serial port.
#include "compiler/compile_context.hpp"

namespace compiler {

// What the status bar shows for a list item that names no input.
inline constexpr const char* kSyntaxError = "Erro de Sintaxe";

void Processa_Logicas(CompileContext& ctx);
void Processa_LogicasPortugues(CompileContext& ctx);
void Processa_Rxdata(CompileContext& ctx);
void Processa_Rxdata_Portugues(CompileContext& ctx);

} // namespace compiler
