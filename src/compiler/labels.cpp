#include "compiler/labels.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/conversions.hpp"
#include "common/cp1252.hpp"
#include "compiler/bytecode.hpp"
#include "compiler/handler_registry.hpp"

namespace compiler {

namespace {

// The declaration keyword of slot n is the prefix, the slot digit, the suffix.
struct DeclarationKeyword {
    std::string_view prefix;
    std::string_view suffix;
};

constexpr DeclarationKeyword kEnglishDeclaration{"LABEL", "FOR"};
constexpr DeclarationKeyword kPortugueseDeclaration{"ETIQUETA", "PARA"};

// Row 20 is where a jump lands whose name the first 20 rows do not hold.
constexpr int kLastSearchedRow = 19;
constexpr int kFallbackRow = 20;

using SlotKeywords = std::array<std::string, kLabelSlots>;

SlotKeywords slotKeywords(const DeclarationKeyword& keyword) {
    SlotKeywords keywords;
    for (int n = 1; n <= kLabelSlots; ++n)
        keywords[static_cast<std::size_t>(n - 1)] =
            std::string(keyword.prefix) + std::to_string(n) + std::string(keyword.suffix);
    return keywords;
}

void processLabel(CompileContext& ctx, const DeclarationKeyword& keyword, const SlotKeywords& declarations) {
    ctx.line_handled = 1;
    const std::string& line = ctx.current_line;
    // Every slot's declaration begins with the keyword's prefix: a line that
    // does not is compared with the slot names only.
    const bool mayDeclare = line.starts_with(keyword.prefix);
    for (int n = 1; n <= kLabelSlots; ++n) {
        std::string& slot = ctx.label_name_slots[static_cast<std::size_t>(n - 1)];
        const std::string& declaration = declarations[static_cast<std::size_t>(n - 1)];
        if (mayDeclare && line.size() > declaration.size() && line.starts_with(declaration)) {
            ctx.argument_text = line.substr(declaration.size());
            slot = ctx.argument_text;
            return;
        }
        if (!slot.empty() && line == slot) {
            if (ctx.first_pass) {
                if (ctx.label_count >= kLabelRows) ctx.reportError(kTooManyLabelPoints);
                LabelRow& row = ctx.label_table[static_cast<std::size_t>(ctx.label_count)];
                row.address = std::to_string(ctx.program_counter);
                row.name = line;
                ctx.label_count += 1;
            }
            return;
        }
    }
    ctx.line_handled = 0;
}

bool isDeclared(const CompileContext& ctx, const std::string& name) {
    for (const std::string& slot : ctx.label_name_slots)
        if (slot == name) return true;
    return false;
}

// The row of the label point that a jump to this name reaches: the first of
// rows 0 to 19 with the name, else row 20. None when no label point of this
// compile holds the name.
std::optional<int> labelRowOf(const CompileContext& ctx, const std::string& name) {
    const int filled = ctx.label_count;
    for (int row = 0; row <= kLastSearchedRow && row < filled; ++row)
        if (ctx.label_table[static_cast<std::size_t>(row)].name == name) return row;
    if (filled > kFallbackRow && ctx.label_table[kFallbackRow].name == name) return kFallbackRow;
    return std::nullopt;
}

// GOTO and CALL: the keyword, then a declared name. head are the values
// before the address, which follows low byte first.
template <std::size_t N>
void processJump(CompileContext& ctx, std::string_view keyword, const int (&head)[N]) {
    ctx.line_handled = 1;
    const std::string& line = ctx.current_line;
    if (line.size() <= keyword.size() || line[0] != keyword[0] || !line.starts_with(keyword)) {
        ctx.line_handled = 0;
        return;
    }
    ctx.argument_text = line.substr(keyword.size());
    if (!isDeclared(ctx, ctx.argument_text)) {
        ctx.line_handled = 0;
        return;
    }
    const std::optional<int> row = labelRowOf(ctx, ctx.argument_text);
    if (!row && !ctx.first_pass) {
        // Declared but never a label point: no address to jump to. Pass 1
        // counts the bytes, since the label point may still come further down.
        ctx.line_handled = 0;
        return;
    }
    const int address =
        row ? static_cast<int>(conv::leadingValue(ctx.label_table[static_cast<std::size_t>(*row)].address)) : 0;
    for (int value : head) ctx.write(value);
    ctx.write(address % 256);
    ctx.write(address / 256);
    ctx.program_counter += static_cast<int>(N) + 2;
}

constexpr int kGotoHead[] = {bytecode::op_goto};
constexpr int kCallHead[] = {bytecode::op_ext_prefix, bytecode::ext_call};

const std::string kGotoPortugues = cp1252::fromUtf8("VÁPARA");
const std::string kCallPortugues = cp1252::fromUtf8("CHAMAR");

} // namespace

void Processa_Label(CompileContext& ctx) {
    static const SlotKeywords declarations = slotKeywords(kEnglishDeclaration);
    processLabel(ctx, kEnglishDeclaration, declarations);
}

void Processa_Label_Portugues(CompileContext& ctx) {
    static const SlotKeywords declarations = slotKeywords(kPortugueseDeclaration);
    processLabel(ctx, kPortugueseDeclaration, declarations);
}

void Processa_Call(CompileContext& ctx) { processJump(ctx, "CALL", kCallHead); }
void Processa_Call_Portugues(CompileContext& ctx) { processJump(ctx, kCallPortugues, kCallHead); }
void Processa_Goto(CompileContext& ctx) { processJump(ctx, "GOTO", kGotoHead); }
void Processa_Goto_Portugues(CompileContext& ctx) { processJump(ctx, kGotoPortugues, kGotoHead); }

namespace {
const HandlerRegistration kLabelSlot{HandlerSlot::Label, 0, "Processa_Label", &Processa_Label};
const HandlerRegistration kLabelPortuguesSlot{HandlerSlot::Label, 1, "Processa_Label_Portugues",
                                              &Processa_Label_Portugues};
const HandlerRegistration kCallSlot{HandlerSlot::Call, 0, "Processa_Call", &Processa_Call};
const HandlerRegistration kCallPortuguesSlot{HandlerSlot::Call, 1, "Processa_Call_Portugues",
                                             &Processa_Call_Portugues};
const HandlerRegistration kGotoSlot{HandlerSlot::Goto, 0, "Processa_Goto", &Processa_Goto};
const HandlerRegistration kGotoPortuguesSlot{HandlerSlot::Goto, 1, "Processa_Goto_Portugues",
                                             &Processa_Goto_Portugues};
} // namespace

} // namespace compiler
