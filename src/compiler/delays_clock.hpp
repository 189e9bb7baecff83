#pragma once
// Delays (a constant or a register's count of milliseconds or seconds) and
// the real-time clock: setting its time and date, IF blocks on them.
#include "compiler/compile_context.hpp"

namespace compiler {

void Processa_Delays(CompileContext& ctx);
void Processa_Delays_Portugues(CompileContext& ctx);
void Processa_RTC(CompileContext& ctx);
void Processa_RTCPortugues(CompileContext& ctx);

} // namespace compiler
