#include "compiler/variables_dispatch.hpp"

#include "compiler/handler_registry.hpp"
#include "compiler/variable_templates.hpp"

namespace compiler {

namespace {

using variables::kFixedPointRegisters;
using variables::kIntegerRegisters;

const variables::Register& registerA = kIntegerRegisters[0];

} // namespace

void Processa_variaveis2(CompileContext& ctx) {
    ctx.line_handled = 1;
    if (variables::runBlock(ctx, registerA, variables::integerBlock(registerA))) return;
    for (const variables::Register& reg : kFixedPointRegisters)
        if (variables::runBlock(ctx, reg, variables::fixedPointBlock(reg))) return;
    ctx.line_handled = 0;
}

void Processa_variaveis3(CompileContext& ctx) {
    ctx.line_handled = 1;
    if (variables::runBlock(ctx, variables::kGeneral, variables::accumulatorBlock())) return;
    ctx.line_handled = 0;
}

void Processa_variaveis(CompileContext& ctx) {
    Processa_variaveis2(ctx);
    if (ctx.line_handled == 1) return;
    Processa_variaveis3(ctx);
    if (ctx.line_handled != 0) return;
    ctx.line_handled = 1;
    for (std::size_t i = 1; i < std::size(kIntegerRegisters); ++i)
        if (variables::runBlock(ctx, kIntegerRegisters[i], variables::integerBlock(kIntegerRegisters[i]))) return;
    ctx.line_handled = 0;
}

namespace {
const HandlerRegistration kVariaveis{HandlerSlot::Variaveis, 0, "Processa_variaveis", &Processa_variaveis};
} // namespace

} // namespace compiler
