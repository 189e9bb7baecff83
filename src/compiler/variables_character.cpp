// The character registers A$ to H$: X$=CHR$(n), X$="c", IFX$=CHR$(n)THEN and
// IFX$="c"THEN, four bytes each. Only the length, the prefix and the operand
// are looked at: the quotes, the closing bracket and THEN are never read.
#include "common/conversions.hpp"
#include "compiler/bytecode.hpp"
#include "compiler/handler_registry.hpp"
#include "compiler/operands.hpp"
#include "compiler/variable_templates.hpp"
#include "compiler/variables_dispatch.hpp"

namespace compiler {

namespace variables {

namespace {

// The value byte holds codes 0 to 127 only.
constexpr double kLargestCharacterCode = 127;

// X$="c" is six characters long, IFX$="c"THEN twelve.
constexpr std::size_t kLiteralSetLength = 6;
constexpr std::size_t kLiteralTestLength = 12;
// LongerThan is strict, so each row is given the shortest accepted length minus one.
constexpr std::size_t kShortestCodeSet = 7;     // longer than six
constexpr std::size_t kShortestCodeTest = 16;   // longer than fifteen
// X$=CHR$( is 8 characters, so the code starts at position 9 and the closing bracket is dropped.
// IFX$=CHR$( is 10 characters, so the code starts at 11 and the five characters of )THEN are
// dropped.
constexpr OperandCut kCodeInSet{9, 1};          // behind X$=CHR$(, before )
constexpr OperandCut kCodeInTest{11, 5};        // behind IFX$=CHR$(, before )THEN
// On X$="c" the cut leaves 6 - 4 - 1 = 1 character. On IFX$="c"THEN it leaves 12 - 6 - 5 = 1.
constexpr OperandCut kLiteralInSet{5, 1};       // between the quotes of X$="c"
constexpr OperandCut kLiteralInTest{7, 5};      // between the quotes of IFX$="c"THEN

// This statement serves both the set and the test rows; only the sub-operation in the head
// differs. The operand is read and checked by Check_Var. Its leading value must be 0 to 127;
// otherwise the line is refused with line_handled at 0. CHR$(65) writes 65.
void codeStatement(CompileContext& ctx, const Register& reg, const TemplateRow& row) {
    writeInstructionHead(ctx, row.sub_operation, reg);
    takeOperand(ctx, row);
    Check_Var(ctx);
    if (ctx.line_handled == 0) return;
    // The value byte holds a code of 0 to 127.
    const double code = conv::leadingValue(ctx.argument_text);
    if (code > kLargestCharacterCode || code < 0) {
        ctx.line_handled = 0;
        return;
    }
    ctx.write(conv::trim(ctx.argument_text));
}

void literalStatement(CompileContext& ctx, const Register& reg, const TemplateRow& row) {
    writeInstructionHead(ctx, row.sub_operation, reg);
    // The one character between the quotes is written as its ASCII code, so "A" writes 65.
    ctx.write(valueText(asciiCode(operandCharacter(ctx, row))));
}

void codeSetRows(const Register& reg, TemplateBlock& block) {
    block.push_back({.text = templateFor(reg, "{}=CHR$("),
                     .test = TemplateTest::LongerThan,
                     .length = kShortestCodeSet - 1,
                     .statement = &codeStatement,
                     .sub_operation = bytecode::ext_char_set,
                     .operand = kCodeInSet});
}

void literalSetRows(const Register& reg, TemplateBlock& block) {
    // The bare X$= prefix also starts every CHR$ line. The fixed length of 6 keeps them apart,
    // since X$=CHR$(n) has at least ten characters.
    block.push_back({.text = templateFor(reg, "{}="),
                     .test = TemplateTest::FixedLength,
                     .length = kLiteralSetLength,
                     .statement = &literalStatement,
                     .sub_operation = bytecode::ext_char_set,
                     .operand = kLiteralInSet});
}

void codeTestRows(const Register& reg, TemplateBlock& block) {
    block.push_back({.text = templateFor(reg, "IF{}=CHR$("),
                     .test = TemplateTest::LongerThan,
                     .length = kShortestCodeTest - 1,
                     .statement = &codeStatement,
                     .sub_operation = bytecode::ext_if_char_equal,
                     .operand = kCodeInTest,
                     .opens_if_block = true});
}

void literalTestRows(const Register& reg, TemplateBlock& block) {
    block.push_back({.text = templateFor(reg, "IF{}="),
                     .test = TemplateTest::FixedLength,
                     .length = kLiteralTestLength,
                     .statement = &literalStatement,
                     .sub_operation = bytecode::ext_if_char_equal,
                     .operand = kLiteralInTest,
                     .opens_if_block = true});
}

const BlockRowsRegistration kCodeSet{CharacterStep::CodeSet, &codeSetRows};
const BlockRowsRegistration kLiteralSet{CharacterStep::LiteralSet, &literalSetRows};
const BlockRowsRegistration kCodeTest{CharacterStep::CodeTest, &codeTestRows};
const BlockRowsRegistration kLiteralTest{CharacterStep::LiteralTest, &literalTestRows};

// The blocks are kept in kCharacterRegisters order, so index i in blocks belongs to register i.
// The starts filter gathers every block's line starts so most lines can be refused at once.
struct CharacterBlocks {
    std::vector<const TemplateBlock*> blocks;
    LineStartFilter starts;

    CharacterBlocks() {
        for (const Register& reg : kCharacterRegisters) {
            blocks.push_back(&characterBlock(reg));
            starts.add(*blocks.back());
        }
    }
};

const CharacterBlocks& characterBlocks() {
    // The blocks are built on the first call and reused after that.
    static const CharacterBlocks instance;
    return instance;
}

} // namespace

} // namespace variables

void Processa_Caracter(CompileContext& ctx) {
    const auto& blocks = variables::characterBlocks();
    // line_handled is set to 1 before the blocks run, because a statement refuses its line by
    // clearing it. The first block that compiles the line ends the search.
    ctx.line_handled = 1;
    if (blocks.starts.mayFit(ctx.current_line)) {
        for (std::size_t i = 0; i < blocks.blocks.size(); ++i)
            if (variables::runBlock(ctx, variables::kCharacterRegisters[i], *blocks.blocks[i])) return;
    }
    // This is reached when no block fits, including lines refused by the start filter.
    ctx.line_handled = 0;
}

namespace {
const HandlerRegistration kCaracter{HandlerSlot::Caracter, 0, "Processa_Caracter", &Processa_Caracter};
} // namespace

} // namespace compiler
