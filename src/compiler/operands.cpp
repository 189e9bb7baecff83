/*
 * Checks the operand text of statement lines and writes 16-bit operands as two byte lines through
 * ctx.write. The checks only clear line_handled. The writers pick one of two paths: a value up to
 * 255 goes out as a zero line plus its trimmed text, while a larger value is split through its
 * hexadecimal text into high and low bytes, ordered by highFirst.
 */
#include "compiler/operands.hpp"

#include "common/conversions.hpp"

namespace compiler {

namespace {

// Both bounds are exclusive tests, so the bound itself passes: 65535 passes Check_Limite, while
// 65536 and -1 fail.
void checkRange(CompileContext& ctx, std::string_view text, double upper) {
    const double value = conv::leadingValue(text);
    if (value > upper) ctx.line_handled = 0;
    if (value < 0) ctx.line_handled = 0;
}

// The two byte values of a 16-bit operand, as the hexadecimal split gives
// them: a three-digit text splits after its first digit, any other after
// the second; digits after the fourth are never read.
struct SplitBytes {
    int high;
    int low;
};

// The split works on the text's digits. For example, "12C" splits after "1", giving high 1 and low
// 44 from "2C".
SplitBytes splitOperand(double value) {
    std::string hex;
    try {
        hex = conv::hexText(value);
    } catch (const conv::OverflowError&) {
        // An overflow in the conversion ends the compile as a CompileRuntimeError rather than a
        // bad byte.
        throw CompileRuntimeError(kNumericOverflowMessage);
    }
    // A start past the end gives an empty view, so substr never throws on short text.
    auto mid = [&hex](std::size_t from, std::size_t count) {
        return from < hex.size() ? std::string_view(hex).substr(from, count) : std::string_view();
    };
    // A value just above 255 can round down to 255: its two digits are the low byte.
    if (hex.size() <= 2) return {0, conv::HexToDec(hex)};
    if (hex.size() == 3) return {conv::HexToDec(mid(0, 1)), conv::HexToDec(mid(1, 2))};
    return {conv::HexToDec(mid(0, 2)), conv::HexToDec(mid(2, 2))};
}

void writeOperand(CompileContext& ctx, std::string_view text, bool highFirst) {
    if (!conv::isNumeric(text)) {
        ctx.line_handled = 0;
        return;
    }
    const double value = conv::leadingValue(text);
    if (value <= 255) {
        const std::string typed = conv::trim(text);
        if (highFirst) {
            ctx.write("0");
            ctx.write(typed);
        } else {
            ctx.write(typed);
            ctx.write("0");
        }
        return;
    }
    const SplitBytes bytes = splitOperand(value);
    ctx.write(highFirst ? bytes.high : bytes.low);
    ctx.write(highFirst ? bytes.low : bytes.high);
}

} // namespace

void Check_Last_Caracter(CompileContext& ctx, std::string_view dado_processar) {
    const std::size_t position = ctx.current_line.size();
    // The index is current_line's last position, even though the character is read from
    // dado_processar. An empty current_line, or a shorter dado_processar, clears line_handled.
    if (position == 0 || dado_processar.size() < position || dado_processar[position - 1] != ')') ctx.line_handled = 0;
}

void Check_Limite(CompileContext& ctx, std::string_view valor_conferir) { checkRange(ctx, valor_conferir, 65535); }

void Check_Limite2(CompileContext& ctx, std::string_view valor_conferir) { checkRange(ctx, valor_conferir, 255); }

void Check_Var(CompileContext& ctx) {
    if (!conv::isNumeric(ctx.argument_text)) ctx.line_handled = 0;
}

void Check_Var2(CompileContext& ctx) {
    const std::string_view line = ctx.current_line;
    // A line of six characters or fewer is checked as an empty rest.
    const std::string_view rest = line.size() > 6 ? line.substr(6) : std::string_view();
    if (!conv::isNumeric(rest)) ctx.line_handled = 0;
}

void Write_File(CompileContext& ctx, std::string_view dado_escrever) { writeOperand(ctx, dado_escrever, true); }

void Write_File2(CompileContext& ctx, std::string_view dado_escrever) { writeOperand(ctx, dado_escrever, false); }

} // namespace compiler
