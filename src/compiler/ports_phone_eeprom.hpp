#pragma once
// IF blocks on the whole output or input port, loading the outputs, the
// phone dialler, and the EEPROM: writing a character, setting the address,
// an IF block on the stored character.
#include "compiler/compile_context.hpp"

namespace compiler {

void Processa_IO(CompileContext& ctx);
void Processa_IOPortugues(CompileContext& ctx);
void Processa_CallPhone(CompileContext& ctx);
void Processa_CallPhone_Portugues(CompileContext& ctx);
void Processa_EEPROM(CompileContext& ctx);
void Processa_EEPROM_Portugues(CompileContext& ctx);

} // namespace compiler
