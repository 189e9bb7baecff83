#pragma once
// Text, date and time sent to the display panel on the serial line: run
// and static text packets with their checksum. The handlers see the raw line.
#include "compiler/compile_context.hpp"

namespace compiler {

void Processa_TxPanel(CompileContext& ctx);
void Processa_TxPanelPortugues(CompileContext& ctx);

} // namespace compiler
