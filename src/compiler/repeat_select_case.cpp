/*
 * Compiles REPEAT/REPITA loop heads and the CASE/CASO lines of a selection block into listing
 * lines. The lines are held in a HeldBytes and committed only once the operand passes. A committed
 * loop head raises repeat_balance, while a CASE line changes no block counter. Both handlers clear
 * line_handled first and set it to 1 only on commit.
 */
#include "compiler/repeat_select_case.hpp"

#include "compiler/bytecode.hpp"
#include "compiler/handler_registry.hpp"
#include "compiler/statement_support.hpp"

namespace compiler {

namespace {

using statements::HeldBytes;

// A count of 0 would never end the loop's first round as written.
constexpr double kSmallestRepeatCount = 1;

// "REPEAT(" / "REPITA(": a register "X%)" or a constant and ")".
void processRepeat(CompileContext& ctx, std::string_view prefix) {
    ctx.line_handled = 0;
    const std::string_view line = ctx.current_line;
    if (line.size() < prefix.size() + 2 || !statements::begins(line, prefix)) return;
    // "REPEAT(A%)" is exactly the prefix plus three characters ending in "%)", so "A%" is looked
    // up and gives 0. Any other shape gives -1 and falls through to the constant form.
    const int registerIndex =
        line.size() == prefix.size() + 3 && line.substr(prefix.size() + 1) == "%)"
            ? statements::registerIndexOf(line.substr(prefix.size(), 2))
            : -1;
    HeldBytes bytes(ctx);
    if (statements::isIntegerRegister(registerIndex)) {
        bytes.add(bytecode::op_ext_prefix);
        bytes.add(bytecode::ext_repeat_var);
        // The register form is the extension prefix, the extension code, then the register index
        // 0..7.
        bytes.add(registerIndex);
    } else {
        bytes.add(bytecode::op_repeat);
        // The constant is held low byte first and must lie in 1..65535: "REPEAT(300)" gives 44
        // then 1. On refusal, HeldBytes takes back the op_repeat line already written.
        if (line.back() != ')' ||
            !statements::holdWord(bytes, statements::slice(line, prefix.size(), 1), false, kSmallestRepeatCount))
            return;
    }
    bytes.commit();
    ctx.blocks.repeat_balance += 1;
    ctx.line_handled = 1;
}

// "CASE'c'" (seven characters, the character as typed) or "CASE" and a number.
void processCase(CompileContext& ctx, std::string_view characterPrefix) {
    ctx.line_handled = 0;
    const std::string_view line = ctx.current_line;
    // "CASE'" without its quote gives "CASE", the keyword of the number form, and a line must be
    // longer than it.
    const std::string_view numberPrefix = characterPrefix.substr(0, 4);
    if (line.size() <= numberPrefix.size() || !statements::begins(line, numberPrefix)) return;
    HeldBytes bytes(ctx);
    bytes.add(bytecode::mark_case);
    // The character form is exactly seven characters, with the code of the sixth read from
    // current_line_cased: "CASE'a'" gives 97. The seventh character is not examined.
    if (line.size() == characterPrefix.size() + 2 && statements::begins(line, characterPrefix))
        bytes.add(statements::codeOf(ctx.current_line_cased[characterPrefix.size()]));
    else if (!statements::holdWord(bytes, line.substr(numberPrefix.size()), true))
        return;
    bytes.commit();
    ctx.line_handled = 1;
}

} // namespace

void Processa_Repeat(CompileContext& ctx) { processRepeat(ctx, "REPEAT("); }
void Processa_RepeatPortugues(CompileContext& ctx) { processRepeat(ctx, "REPITA("); }
void Processa_Selectcase(CompileContext& ctx) { processCase(ctx, "CASE'"); }
void Processa_SelectcasePotugues(CompileContext& ctx) { processCase(ctx, "CASO'"); }

namespace {
const HandlerRegistration kRepeatSlot{HandlerSlot::Repeat, 0, "Processa_Repeat", &Processa_Repeat};
const HandlerRegistration kRepeatPortuguesSlot{HandlerSlot::Repeat, 1, "Processa_RepeatPortugues",
                                               &Processa_RepeatPortugues};
const HandlerRegistration kSelectcaseSlot{HandlerSlot::Selectcase, 0, "Processa_Selectcase", &Processa_Selectcase};
const HandlerRegistration kSelectcasePortuguesSlot{HandlerSlot::Selectcase, 1, "Processa_SelectcasePotugues",
                                                   &Processa_SelectcasePotugues};
} // namespace

} // namespace compiler
