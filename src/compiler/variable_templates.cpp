/*
 * Builds the per-register template blocks and runs a line through them. Statement families
 * register row contributors, each with a step, through static BlockRowsRegistration objects. The
 * first request for a family's blocks collects its contributors, orders them by step and lets each
 * append its rows, so every registration must happen before that request. runBlock offers the line
 * to a block's candidate rows and lets the first matching row's statement write into the listing.
 * It then either rolls the listing back or advances program_counter by the lines written.
 */
#include "compiler/variable_templates.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "common/conversions.hpp"
#include "compiler/bytecode.hpp"
#include "compiler/operands.hpp"

namespace compiler::variables {

namespace {

struct RowsEntry {
    RegisterFamily family;
    int step;
    RowContributor contributor;
};

// A function-local static, so registrations made from other files' static initialisers find the
// vector constructed whatever order those files initialise in.
std::vector<RowsEntry>& rowsRegistry() {
    static std::vector<RowsEntry> entries;
    return entries;
}

void registerRows(RegisterFamily family, int step, RowContributor contributor) {
    rowsRegistry().push_back({family, step, contributor});
}

// Only the family's entries are kept. The stable sort orders them by step and keeps registration
// order among equal steps, then each contributor appends its rows for this register in turn.
TemplateBlock buildBlock(RegisterFamily family, const Register& reg) {
    std::vector<RowsEntry> entries;
    for (const RowsEntry& entry : rowsRegistry())
        if (entry.family == family) entries.push_back(entry);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const RowsEntry& a, const RowsEntry& b) { return a.step < b.step; });
    TemplateBlock block;
    for (const RowsEntry& entry : entries) entry.contributor(reg, block);
    return block;
}

template <std::size_t N>
std::array<TemplateBlock, N> buildBlocks(RegisterFamily family, const Register (&registers)[N]) {
    std::array<TemplateBlock, N> blocks;
    // blocks[i] belongs to registers[i], which positionOf relies on.
    for (std::size_t i = 0; i < N; ++i) blocks[i] = buildBlock(family, registers[i]);
    return blocks;
}

// Registers are matched by index, and the families' indices do not overlap, so a register of
// another family throws logic_error instead of reaching a wrong block.
template <std::size_t N>
std::size_t positionOf(const Register& reg, const Register (&registers)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (registers[i].index == reg.index) return i;
    throw std::logic_error("no template block for register " + std::string(reg.name));
}

// mark is an offset into the listing text; runBlock takes the number of newlines written since it
// as the number of lines the statement wrote.
std::size_t linesSince(const Listing& listing, std::size_t mark) {
    const std::string& text = listing.text();
    return static_cast<std::size_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(mark), text.end(), '\n'));
}

} // namespace

// Each overload files its contributor under the family its step enum belongs to, with the step as
// the sort key.
BlockRowsRegistration::BlockRowsRegistration(IntegerStep step, RowContributor contributor) {
    registerRows(RegisterFamily::Integer, static_cast<int>(step), contributor);
}

BlockRowsRegistration::BlockRowsRegistration(FixedPointStep step, RowContributor contributor) {
    registerRows(RegisterFamily::FixedPoint, static_cast<int>(step), contributor);
}

BlockRowsRegistration::BlockRowsRegistration(CharacterStep step, RowContributor contributor) {
    registerRows(RegisterFamily::Character, static_cast<int>(step), contributor);
}

BlockRowsRegistration::BlockRowsRegistration(AccumulatorStep step, RowContributor contributor) {
    registerRows(RegisterFamily::Accumulator, static_cast<int>(step), contributor);
}

// Goes through push_back so the rows are grouped as they arrive.
TemplateBlock::TemplateBlock(std::initializer_list<TemplateRow> rows) {
    for (const TemplateRow& row : rows) push_back(row);
}

void TemplateBlock::push_back(TemplateRow row) {
    // The new row's index in rows_, which its candidate keeps.
    const std::size_t position = rows_.size();
    rows_.push_back(std::move(row));
    const std::string& text = rows_.back().text;
    // A template shorter than the key turns grouping off for the whole block. The row is still
    // kept, and every row is then tried in order.
    if (text.size() < kKeyLength) {
        grouped_ = false;
        return;
    }
    // For "IFB%=" the key is "IFB" and next is '%'. A template of exactly three characters takes
    // kAnyCharacter and fits any line that begins with its key.
    const Candidate candidate{static_cast<std::uint32_t>(position),
                              text.size() > kKeyLength ? static_cast<unsigned char>(text[kKeyLength]) : kAnyCharacter};
    // Rows join their key's group in push order, so block order holds within a group. A line
    // matches at most one key, so grouping never reorders the rows it tries.
    for (Group& group : groups_) {
        if (std::equal(group.key, group.key + kKeyLength, text.begin())) {
            group.rows.push_back(candidate);
            return;
        }
    }
    // A new key opens a group after the existing ones.
    groups_.push_back({{text[0], text[1], text[2]}, {candidate}});
}

std::optional<std::vector<std::string>> TemplateBlock::lineStarts() const {
    if (!grouped_) return std::nullopt;
    std::vector<std::string> keys;
    for (const Group& group : groups_) keys.emplace_back(group.key, kKeyLength);
    return keys;
}

void LineStartFilter::add(const TemplateBlock& block) {
    static_assert(TemplateBlock::kKeyLength >= 2, "the filter keeps two characters of a group's key");
    // An ungrouped block could fit any line, so from then on the filter lets every line through.
    if (!block.grouped_) everyLine_ = true;
    for (const TemplateBlock::Group& group : block.groups_) {
        // The first two key characters as one number from 0 to 65535: "IF" is 73 × 256 + 70 =
        // 18758, which sets bit 6 of word 293.
        const unsigned key = static_cast<unsigned char>(group.key[0]) * 256u + static_cast<unsigned char>(group.key[1]);
        starts_[key / 64] |= std::uint64_t{1} << (key % 64);
    }
}

const TemplateBlock& integerBlock(const Register& reg) {
    // All eight blocks of the family are built on the first call; a registration made later is
    // never seen.
    static const auto blocks = buildBlocks(RegisterFamily::Integer, kIntegerRegisters);
    return blocks[positionOf(reg, kIntegerRegisters)];
}

const TemplateBlock& fixedPointBlock(const Register& reg) {
    static const auto blocks = buildBlocks(RegisterFamily::FixedPoint, kFixedPointRegisters);
    return blocks[positionOf(reg, kFixedPointRegisters)];
}

const TemplateBlock& characterBlock(const Register& reg) {
    static const auto blocks = buildBlocks(RegisterFamily::Character, kCharacterRegisters);
    return blocks[positionOf(reg, kCharacterRegisters)];
}

const TemplateBlock& accumulatorBlock() {
    // GENERAL has one block, built from the accumulator family's rows.
    static const TemplateBlock block = buildBlock(RegisterFamily::Accumulator, kGeneral);
    return block;
}

bool runBlock(CompileContext& ctx, const Register& reg, const TemplateBlock& block) {
    // The visitor returns true for any matching row, whether its statement accepts or rejects the
    // line. That ends the search, so no later row is tried once one matches.
    return block.forEachCandidate(ctx.current_line, [&](const TemplateRow& row) {
        if (!matches(row, ctx.current_line)) return false;
        // The statement writes as it goes; a rejected or failed statement
        // takes its lines back, so the listing only ever holds whole statements.
        const std::size_t mark = ctx.listing.mark();
        try {
            row.statement(ctx, row.subject != nullptr ? *row.subject : reg, row);
        } catch (...) {
            // An exception leaves no partial statement in the listing before it propagates.
            ctx.listing.rollback(mark);
            throw;
        }
        if (ctx.line_handled == 0) {
            ctx.listing.rollback(mark);
            return true;
        }
        // Example: a statement writing the three head lines and two operand bytes adds 5.
        ctx.program_counter += static_cast<int>(linesSince(ctx.listing, mark));
        if (row.opens_if_block) ctx.blocks.if_balance += 1;
        return true;
    });
}

std::string_view operandText(const CompileContext& ctx, const TemplateRow& row) {
    const std::string_view line = ctx.current_line;
    const std::size_t first = row.operand.first;
    // first is 1-based, and 0 means the row has no operand. A line shorter than the trailing part
    // leaves no operand either.
    if (first < 1 || line.size() < row.operand.trailing) return {};
    const std::size_t last = line.size() - row.operand.trailing;
    if (first > last) return {};
    // Example: operand {6, 4} on "IFB%=12THEN" gives last 7 and the text "12".
    return line.substr(first - 1, last - first + 1);
}

void takeOperand(CompileContext& ctx, const TemplateRow& row) { ctx.argument_text = operandText(ctx, row); }

int asciiCode(char c) { return static_cast<unsigned char>(c); }

char operandCharacter(const CompileContext& ctx, const TemplateRow& row) {
    // Both texts hold the same characters at the same places; the cased one
    // is only missing when a caller filled current_line alone.
    const std::size_t position = row.operand.first;
    const std::string& text = ctx.current_line_cased.size() >= position ? ctx.current_line_cased : ctx.current_line;
    // A position of 0 or past the end of the line gives a space.
    return position >= 1 && position <= text.size() ? text[position - 1] : ' ';
}

void writeInstructionHead(CompileContext& ctx, int sub_operation, const Register& reg) {
    ctx.write(bytecode::op_ext_prefix);
    ctx.write(sub_operation);
    ctx.write(reg.index);
}

std::string valueText(double value) {
    // Most values are character codes: their texts are worked out once.
    static const std::array<std::string, 256> kByteTexts = [] {
        std::array<std::string, 256> texts;
        for (int code = 0; code < 256; ++code) texts[static_cast<std::size_t>(code)] = conv::trim(conv::str(code));
        return texts;
    }();
    // Integral values from 0 to 255 come from the table; any other value, fractions included, is
    // formatted each time.
    if (value >= 0 && value <= 255 && value == static_cast<int>(value)) return kByteTexts[static_cast<std::size_t>(value)];
    return conv::trim(conv::str(value));
}

void characterCodeStatement(CompileContext& ctx, const Register& reg, const TemplateRow& row) {
    writeInstructionHead(ctx, row.sub_operation, reg);
    ctx.write("0");
    // X%=ASC$('a') writes the head, "0" and "97". The character comes from the cased line, so its
    // letter case decides the code.
    ctx.write(valueText(asciiCode(operandCharacter(ctx, row))));
}

void instructionHeadStatement(CompileContext& ctx, const Register& reg, const TemplateRow& row) {
    writeInstructionHead(ctx, row.sub_operation, reg);
}

namespace {

double finiteOrOverflow(double value) {
    // Infinity and NaN both end the compile with the overflow message.
    if (!std::isfinite(value)) throw CompileRuntimeError(kNumericOverflowMessage);
    return value;
}

void sixteenBitStatement(CompileContext& ctx, const Register& reg, const TemplateRow& row, bool highFirst) {
    // The head is written before the operand is checked; a rejected statement relies on runBlock
    // rolling those lines back.
    takeOperand(ctx, row);
    writeInstructionHead(ctx, row.sub_operation, reg);
    if (!conv::isNumeric(ctx.argument_text)) {
        ctx.line_handled = 0;
        return;
    }
    // Scaling comes before the range check, so a fixed-point operand is checked in the register's
    // unit: "2.5" on A@ becomes 250.
    scaleOperand(ctx, reg);
    // The instruction carries 0 to 65535; a value outside it would write
    // lines that are no bytes.
    Check_Limite(ctx, ctx.argument_text);
    if (ctx.line_handled == 0) return;
    if (highFirst) {
        Write_File(ctx, ctx.argument_text);
    } else {
        Write_File2(ctx, ctx.argument_text);
    }
}

} // namespace

void scaleOperand(CompileContext& ctx, const Register& reg) {
    if (reg.family != RegisterFamily::FixedPoint) return;
    // Example: "1.5" on A# (scale 10) becomes Str of 15.
    ctx.argument_text = conv::str(finiteOrOverflow(conv::leadingValue(ctx.argument_text) * reg.scale));
}

void highByteFirstStatement(CompileContext& ctx, const Register& reg, const TemplateRow& row) {
    sixteenBitStatement(ctx, reg, row, true);
}

void lowByteFirstStatement(CompileContext& ctx, const Register& reg, const TemplateRow& row) {
    sixteenBitStatement(ctx, reg, row, false);
}

void byteOperandStatement(CompileContext& ctx, const Register& reg, const TemplateRow& row, double scale,
                          double upper) {
    const std::string_view operand = operandText(ctx, row);
    if (!conv::isNumeric(operand)) {
        ctx.line_handled = 0;
        return;
    }
    // Example with scale 10 and upper 255: "25.5" gives 255 and is written, while "26" gives 260
    // and is refused.
    const double value = finiteOrOverflow(conv::leadingValue(operand) * scale);
    // One operand byte: a value that does not fit it is refused, not cut.
    if (value < 0 || value > upper) {
        ctx.line_handled = 0;
        return;
    }
    // Unlike the 16-bit statements, nothing is written until the operand has passed both checks.
    writeInstructionHead(ctx, row.sub_operation, reg);
    ctx.write(valueText(value));
}

std::string templateFor(const Register& reg, std::string_view pattern) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only the pair "{}" is replaced and a lone brace is copied, so "{}*" on B% gives "B%*".
        if (pattern.substr(i, 2) == "{}") {
            text.append(reg.name);
            ++i;
        } else {
            text.push_back(pattern[i]);
        }
    }
    return text;
}

void appendOperandToTheEndRows(const Register& reg, TemplateBlock& block, std::span<const StatementForm> forms,
                               Statement statement) {
    for (const StatementForm& form : forms) {
        // Example: the constant assignment on B% gives "B%=" with length 3 and an operand starting
        // at position 4. LongerThan makes sure a matching line such as "B%=7" has at least one
        // operand character.
        const std::string text = templateFor(reg, form.pattern);
        block.push_back({.text = text,
                         .test = TemplateTest::LongerThan,
                         .length = text.size(),
                         .statement = statement,
                         .sub_operation = form.sub_operation,
                         .operand = {text.size() + 1, 0}});
    }
}

} // namespace compiler::variables
