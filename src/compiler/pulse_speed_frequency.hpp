#pragma once
// The pulse input and the frequency output: loading the down-counter, IF
// blocks on the pulse count and on the speed, the speed measurement and its
// distance, the blade count of the rpm measurement and the frequency output.
#include "compiler/compile_context.hpp"

namespace compiler {

void Processa_Contador(CompileContext& ctx);
void Processa_ContadorPortugues(CompileContext& ctx);
void Processa_Velocidade(CompileContext& ctx);
void Processa_VelocidadePortugues(CompileContext& ctx);
void Processa_FrequencyOut(CompileContext& ctx);
void Processa_FrequencyOutPortugues(CompileContext& ctx);

} // namespace compiler
