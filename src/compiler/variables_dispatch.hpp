#pragma once
// The register statements' entry points. The driver calls Processa_variaveis
// in its place of the handler order; it asks Processa_variaveis2 (A% and the
// fixed-point registers), then Processa_variaveis3 (GENERAL and the element
// table), then tries the blocks of B% to H%.
#include "compiler/compile_context.hpp"

namespace compiler {

void Processa_variaveis(CompileContext& ctx);
void Processa_variaveis2(CompileContext& ctx);
void Processa_variaveis3(CompileContext& ctx);
void Processa_Caracter(CompileContext& ctx);

} // namespace compiler
