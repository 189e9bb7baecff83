#include "compiler/variables_dispatch.hpp"

#include <vector>

#include "compiler/handler_registry.hpp"
#include "compiler/variable_templates.hpp"

namespace compiler {

namespace {

using variables::kFixedPointRegisters;
using variables::kIntegerRegisters;

struct BlockToTry {
    const variables::Register* reg;
    const variables::TemplateBlock* block;
};

// The blocks in the order they are tried, looked up once, with the line
// starts each stage's rows could fit: a line no row could fit (most lines)
// is refused without a look at the rows.
struct Stages {
    std::vector<BlockToTry> second;  // A%, then the fixed-point registers
    BlockToTry third;                // GENERAL
    std::vector<BlockToTry> last;    // B% to H%
    variables::LineStartFilter secondStarts;
    variables::LineStartFilter thirdStarts;
    variables::LineStartFilter anyStarts;

    Stages() : third{&variables::kGeneral, &variables::accumulatorBlock()} {
        second.push_back({&kIntegerRegisters[0], &variables::integerBlock(kIntegerRegisters[0])});
        for (const variables::Register& reg : kFixedPointRegisters)
            second.push_back({&reg, &variables::fixedPointBlock(reg)});
        for (std::size_t i = 1; i < std::size(kIntegerRegisters); ++i)
            last.push_back({&kIntegerRegisters[i], &variables::integerBlock(kIntegerRegisters[i])});
        for (const BlockToTry& entry : second) secondStarts.add(*entry.block);
        thirdStarts.add(*third.block);
        for (const auto* stage : {&second, &last})
            for (const BlockToTry& entry : *stage) anyStarts.add(*entry.block);
        anyStarts.add(*third.block);
    }
};

const Stages& stages() {
    static const Stages instance;
    return instance;
}

bool runFirstFitting(CompileContext& ctx, const std::vector<BlockToTry>& blocks) {
    for (const BlockToTry& entry : blocks)
        if (variables::runBlock(ctx, *entry.reg, *entry.block)) return true;
    return false;
}

} // namespace

void Processa_variaveis2(CompileContext& ctx) {
    const Stages& s = stages();
    ctx.line_handled = 1;
    if (s.secondStarts.mayFit(ctx.current_line) && runFirstFitting(ctx, s.second)) return;
    ctx.line_handled = 0;
}

void Processa_variaveis3(CompileContext& ctx) {
    const Stages& s = stages();
    ctx.line_handled = 1;
    if (s.thirdStarts.mayFit(ctx.current_line) && variables::runBlock(ctx, *s.third.reg, *s.third.block)) return;
    ctx.line_handled = 0;
}

void Processa_variaveis(CompileContext& ctx) {
    const Stages& s = stages();
    if (!s.anyStarts.mayFit(ctx.current_line)) {
        ctx.line_handled = 0;
        return;
    }
    Processa_variaveis2(ctx);
    if (ctx.line_handled == 1) return;
    Processa_variaveis3(ctx);
    if (ctx.line_handled != 0) return;
    ctx.line_handled = 1;
    if (runFirstFitting(ctx, s.last)) return;
    ctx.line_handled = 0;
}

namespace {
const HandlerRegistration kVariaveis{HandlerSlot::Variaveis, 0, "Processa_variaveis", &Processa_variaveis};
} // namespace

} // namespace compiler
