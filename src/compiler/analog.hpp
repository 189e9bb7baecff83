#pragma once
// The analog side: PWM duty, analog output and comparator reference
// voltages, IF blocks on the A/D reading, and the A/D maximum voltage.
#include "compiler/compile_context.hpp"

namespace compiler {

void Processa_PWM(CompileContext& ctx);
void Processa_PWM_Portugues(CompileContext& ctx);
void Processa_MaxVoltage(CompileContext& ctx);
void Processa_MaxVoltagePortugues(CompileContext& ctx);

} // namespace compiler
