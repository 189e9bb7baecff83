#include "compiler/variables_dispatch.hpp"

#include <cstdint>
#include <string>
#include <unordered_map>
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

// The blocks of a stage in the order they are tried, and for each line
// start the few of them whose rows begin so: a line is offered to those only.
class Stage {
public:
    void add(BlockToTry entry) {
        all_.push_back(entry);
        const auto starts = entry.block->lineStarts();
        if (!starts) {
            everyLine_ = true;
            return;
        }
        for (const std::string& start : *starts) {
            std::vector<BlockToTry>& blocks = byStart_[keyOf(start)];
            if (blocks.empty() || blocks.back().block != entry.block) blocks.push_back(entry);
        }
    }

    const std::vector<BlockToTry>& blocksFor(std::string_view line) const {
        if (everyLine_) return all_;
        static const std::vector<BlockToTry> kNone;
        if (line.size() < 3) return kNone;
        const auto found = byStart_.find(keyOf(line));
        return found == byStart_.end() ? kNone : found->second;
    }

    const std::vector<BlockToTry>& all() const { return all_; }

private:
    static std::uint32_t keyOf(std::string_view text) {
        return static_cast<unsigned char>(text[0]) << 16 | static_cast<unsigned char>(text[1]) << 8 |
               static_cast<unsigned char>(text[2]);
    }
    std::vector<BlockToTry> all_;
    std::unordered_map<std::uint32_t, std::vector<BlockToTry>> byStart_;
    bool everyLine_ = false;
};

// The blocks in the order they are tried, looked up once, with the line
// starts each stage's rows could fit: a line no row could fit (most lines)
// is refused without a look at the rows.
struct Stages {
    Stage second;                    // A%, then the fixed-point registers
    BlockToTry third;                // GENERAL
    Stage last;                      // B% to H%
    variables::LineStartFilter secondStarts;
    variables::LineStartFilter thirdStarts;
    variables::LineStartFilter anyStarts;

    Stages() : third{&variables::kGeneral, &variables::accumulatorBlock()} {
        second.add({&kIntegerRegisters[0], &variables::integerBlock(kIntegerRegisters[0])});
        for (const variables::Register& reg : kFixedPointRegisters)
            second.add({&reg, &variables::fixedPointBlock(reg)});
        for (std::size_t i = 1; i < std::size(kIntegerRegisters); ++i)
            last.add({&kIntegerRegisters[i], &variables::integerBlock(kIntegerRegisters[i])});
        for (const BlockToTry& entry : second.all()) secondStarts.add(*entry.block);
        thirdStarts.add(*third.block);
        for (const Stage* stage : {&second, &last})
            for (const BlockToTry& entry : stage->all()) anyStarts.add(*entry.block);
        anyStarts.add(*third.block);
    }
};

const Stages& stages() {
    static const Stages instance;
    return instance;
}

bool runFirstFitting(CompileContext& ctx, const Stage& stage) {
    for (const BlockToTry& entry : stage.blocksFor(ctx.current_line))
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
