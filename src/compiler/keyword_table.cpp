#include "compiler/keyword_table.hpp"

#include <algorithm>

#include "common/conversions.hpp"
#include "common/cp1252.hpp"

namespace compiler {

KeywordIndex::KeywordIndex(std::span<const KeywordRow> rows) {
    // emplace keeps the first row of a keyword, as the row order would.
    for (const KeywordRow& row : rows) byKeyword_.emplace(cp1252::fromUtf8(row.keyword), &row);
}

const KeywordRow* KeywordIndex::find(const std::string& line) const {
    const auto hit = byKeyword_.find(line);
    return hit == byKeyword_.end() ? nullptr : hit->second;
}

namespace {

bool aSlotHoldsLabelZero(const CompileContext& ctx) {
    return std::find(ctx.label_name_slots.begin(), ctx.label_name_slots.end(), "0") != ctx.label_name_slots.end();
}

void writeValue(CompileContext& ctx, const KeywordValue& value) {
    if (value.form == ValueForm::Number)
        ctx.write(conv::numberForm(value.byte));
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
