#pragma once
// Serial transmission: registers, measured values, byte lists and texts
// (TXDATA / TRANSMITIR on the raw line), and the display's terminal mode
// (TERM / TERMINAL on the normalised line).
#include "compiler/compile_context.hpp"

namespace compiler {

void Processa_Txdata(CompileContext& ctx);
void Processa_TxdataPortugues(CompileContext& ctx);
void Processa_Term(CompileContext& ctx);
void Processa_TermPortugues(CompileContext& ctx);

} // namespace compiler
