#include "compiler/keyword_table.hpp"

#include <algorithm>

#include "common/conversions.hpp"
#include "common/cp1252.hpp"

namespace compiler {

// The first two characters as one number; a one-character text stands
// alone (no line holds a zero byte, and the lengths tell the rest apart).
std::size_t KeywordIndex::startOf(std::string_view text) {
    const std::size_t first = static_cast<unsigned char>(text[0]);
    return first * 256 + (text.size() > 1 ? static_cast<unsigned char>(text[1]) : 0);
}

KeywordIndex::KeywordIndex(std::span<const KeywordRow> rows) {
    // emplace keeps the first row of a keyword, as the row order would.
    for (const KeywordRow& row : rows) {
        const std::string keyword = cp1252::fromUtf8(row.keyword);
        if (keyword.empty()) {
            // An empty keyword would need the empty line: let every line through to the lookup.
            starts_.fill(~std::uint64_t{0});
            lengths_ = ~std::uint64_t{0};
        } else {
            const std::size_t start = startOf(keyword);
            starts_[start / 64] |= std::uint64_t{1} << (start % 64);
            lengths_ |= std::uint64_t{1} << std::min(keyword.size(), kLongKeyword);
        }
        byKeyword_.emplace(keyword, &row);
    }
}

const KeywordRow* KeywordIndex::find(const std::string& line) const {
    if (((lengths_ >> std::min(line.size(), kLongKeyword)) & 1u) == 0) return nullptr;
    if (!line.empty()) {
        const std::size_t start = startOf(line);
        if (((starts_[start / 64] >> (start % 64)) & 1u) == 0) return nullptr;
    }
    const auto hit = byKeyword_.find(line);
    return hit == byKeyword_.end() ? nullptr : hit->second;
}

namespace {

bool aSlotHoldsLabelZero(const CompileContext& ctx) {
    return std::find(ctx.label_name_slots.begin(), ctx.label_name_slots.end(), "0") != ctx.label_name_slots.end();
}

void writeValue(CompileContext& ctx, const KeywordValue& value) {
    // A value is a byte: its number form is worked out once.
    static const std::array<std::string, 256> kNumberForms = [] {
        std::array<std::string, 256> forms;
        for (int byte = 0; byte < 256; ++byte) forms[static_cast<std::size_t>(byte)] = conv::numberForm(byte);
        return forms;
    }();
    if (value.form == ValueForm::Number)
        ctx.write(kNumberForms[value.byte]);
    else
        ctx.write(value.byte);
}

} // namespace

void matchWholeLine(CompileContext& ctx, const KeywordIndex& table) {
    ctx.line_handled = 1;
    const KeywordRow* row = table.find(ctx.current_line);
    if (row == nullptr || (row->givesWayToLabelZero && aSlotHoldsLabelZero(ctx))) {
        ctx.line_handled = 0;
        return;
    }
    for (const KeywordValue& value : row->values) writeValue(ctx, value);
    // The driver counted the first value before offering the line.
    ctx.program_counter += static_cast<int>(row->values.size) - 1;
    if (row->block.counter != nullptr) ctx.blocks.*(row->block.counter) += row->block.delta;
}

} // namespace compiler
