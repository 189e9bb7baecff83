/*
 * Compiles GOTOXY(x,y,z) and its Portuguese keyword into a set or clear of one bit in a 5 x 20 bit
 * matrix. processBitMatrix walks a view of the line with readNumber and skip, and any failed step
 * refuses the line. A match writes op_ext_prefix, the set or clear sub-operation, the cell of row
 * y and a column mask.
 */
#include "compiler/display_bit_matrix.hpp"

#include <optional>
#include <string>

#include "compiler/bytecode.hpp"
#include "compiler/handler_registry.hpp"
#include "compiler/statement_support.hpp"

namespace compiler {

namespace {

constexpr int kColumns = 5;
constexpr int kRows = 20;
// Row y is cell 220 + y - 1, so row 20 is 239. Column x is bit x + 2, so column 1 is 8 and column
// 5 is 128. 0xF8 holds all five column bits.
constexpr int kFirstCell = 220;  // row 1
constexpr int kFirstColumnBit = 3;
constexpr int kColumnBits = 0xF8;

// A whole number lowest..highest written without sign or leading zero, at
// the start of text; advances text past it.
std::optional<int> readNumber(std::string_view& text, int lowest, int highest) {
    std::size_t digits = 0;
    int value = 0;
    // At most two digits are read and "07" is refused. So "123" leaves "3" behind, which then
    // fails the next comma or ")" check.
    while (digits < text.size() && digits < 2 && text[digits] >= '0' && text[digits] <= '9')
        value = value * 10 + (text[digits++] - '0');
    if (digits == 0 || (digits > 1 && text[0] == '0') || value < lowest || value > highest) return std::nullopt;
    text.remove_prefix(digits);
    return value;
}

bool skip(std::string_view& text, char c) {
    if (text.empty() || text[0] != c) return false;
    text.remove_prefix(1);
    return true;
}

// Keyword, x 1..5, y 1..20, z 0 or 1, each but the last followed by a comma,
// and ")": the 200 forms of each keyword, and nothing else.
void processBitMatrix(CompileContext& ctx, std::string_view keyword) {
    ctx.line_handled = 1;
    std::string_view rest = ctx.current_line;
    if (!statements::begins(rest, keyword)) {
        ctx.line_handled = 0;
        return;
    }
    rest.remove_prefix(keyword.size());
    const auto x = readNumber(rest, 1, kColumns);
    const bool afterX = x && skip(rest, ',');
    const auto y = afterX ? readNumber(rest, 1, kRows) : std::nullopt;
    const bool afterY = y && skip(rest, ',');
    const auto z = afterY ? readNumber(rest, 0, 1) : std::nullopt;
    if (!z || rest != ")") {
        ctx.line_handled = 0;
        return;
    }
    const int bit = 1 << (*x - 1 + kFirstColumnBit);
    statements::HeldBytes bytes(ctx);
    bytes.add(bytecode::op_ext_prefix);
    bytes.add(*z == 1 ? bytecode::ext_cell_bit_set : bytecode::ext_cell_bit_clear);
    bytes.add(kFirstCell + *y - 1);
    // Clearing writes the other columns' bits: x = 2 gives bit 16, and 0xF8 - 16 = 232.
    bytes.add(*z == 1 ? bit : kColumnBits - bit);
    bytes.commit();
}

} // namespace

void Processa_GotoXy(CompileContext& ctx) { processBitMatrix(ctx, "GOTOXY("); }
void Processa_GotoXyPortugues(CompileContext& ctx) {
    static const std::string keyword = statements::keyword("VÁPARAXY(");
    processBitMatrix(ctx, keyword);
}

namespace {
const HandlerRegistration kGotoXySlot{HandlerSlot::GotoXy, 0, "Processa_GotoXy", &Processa_GotoXy};
const HandlerRegistration kGotoXyPortuguesSlot{HandlerSlot::GotoXy, 1, "Processa_GotoXyPortugues",
                                               &Processa_GotoXyPortugues};
} // namespace

} // namespace compiler
