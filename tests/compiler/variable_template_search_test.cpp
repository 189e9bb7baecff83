// The template search keeps a block's rows grouped by their first
// characters, and the register handler skips lines that no row of its blocks
// could begin. Neither may change which row decides a line: the first row of
// the block, in block order, whose template fits.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "compiler/compile_context.hpp"
#include "compiler/variable_templates.hpp"
#include "fake_compile_host.hpp"

namespace {

namespace variables = compiler::variables;
using variables::TemplateTest;

// The row a plain walk through the block in order picks.
const variables::TemplateRow* firstFittingRow(const variables::TemplateBlock& block, std::string_view line) {
    for (const variables::TemplateRow& row : block)
        if (variables::matches(row, line)) return &row;
    return nullptr;
}

// The row the grouped search picks.
const variables::TemplateRow* searchedRow(const variables::TemplateBlock& block, std::string_view line) {
    const variables::TemplateRow* found = nullptr;
    block.forEachCandidate(line, [&](const variables::TemplateRow& row) {
        if (!variables::matches(row, line)) return false;
        found = &row;
        return true;
    });
    return found;
}

void writeSubOperation(compiler::CompileContext& ctx, const variables::Register&, const variables::TemplateRow& row) {
    ctx.write(row.sub_operation);
}

class TemplateSearch : public ::testing::Test {
protected:
    compiler::CompilerSession session;
    testing_support::FakeCompileHost host;
    compiler::CompileContext ctx{session, host};

    // The sub-operation of the row that took the line, or none.
    std::optional<std::string> run(const variables::TemplateBlock& block, const std::string& line) {
        ctx.current_line = ctx.current_line_cased = line;
        ctx.listing.clear();
        ctx.line_handled = 1;
        if (!variables::runBlock(ctx, variables::kGeneral, block)) return std::nullopt;
        std::string text = ctx.listing.text();
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        return text;
    }
};

TEST_F(TemplateSearch, FirstFittingRowInBlockOrderAcrossGroups) {
    const variables::TemplateBlock block{
        {"ABC", TemplateTest::FixedLength, 5, &writeSubOperation, 1},
        {"CDE", TemplateTest::WholeLine, 0, &writeSubOperation, 2},
        {"ABC", TemplateTest::LongerThan, 3, &writeSubOperation, 3},
        {"ABCD", TemplateTest::LongerThan, 4, &writeSubOperation, 4},
        {"CDE=", TemplateTest::LongerThan, 4, &writeSubOperation, 5},
        {"ABD", TemplateTest::WholeLine, 0, &writeSubOperation, 6},
    };
    const struct {
        const char* line;
        std::optional<std::string> row;
    } cases[] = {
        {"ABCDE", "1"},  // the fixed length decides before the shorter template behind it
        {"ABCDX", "1"},
        {"ABCD", "3"},   // the earlier of two fitting rows of one group
        {"ABCX", "3"},
        {"ABC", std::nullopt},
        {"ABD", "6"},
        {"CDE", "2"},
        {"CDE=7", "5"},
        {"CDEX", std::nullopt},
        {"AB", std::nullopt},
        {"A", std::nullopt},
        {"XABC", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(run(block, c.line), c.row);
    }
}

TEST_F(TemplateSearch, TemplatesShorterThanTheGroupKeyAreTriedOnEveryLine) {
    const variables::TemplateBlock block{
        {"X=", TemplateTest::LongerThan, 2, &writeSubOperation, 1},
        {"Q", TemplateTest::WholeLine, 0, &writeSubOperation, 2},
        {"", TemplateTest::LongerThan, 0, &writeSubOperation, 3},
    };
    EXPECT_EQ(run(block, "X=1"), "1");
    EXPECT_EQ(run(block, "Q"), "2");
    EXPECT_EQ(run(block, "QQ"), "3");
    EXPECT_EQ(run(block, "Z"), "3");

    variables::LineStartFilter filter;
    filter.add(block);
    for (const char* line : {"", "Z", "ZZZ"}) EXPECT_TRUE(filter.mayFit(line)) << line;
}

TEST(LineStartFilter, LetThroughOnlyLinesThatBeginAsARowDoes) {
    const variables::TemplateBlock ifBlock{{"IFA%=", TemplateTest::LongerThan, 8, nullptr}};
    const variables::TemplateBlock assignBlock{{"B%=", TemplateTest::LongerThan, 3, nullptr},
                                               {"\xC1XY", TemplateTest::WholeLine, 0, nullptr}};
    variables::LineStartFilter filter;
    EXPECT_FALSE(filter.mayFit("IFA%=5THEN"));
    filter.add(ifBlock);
    filter.add(assignBlock);
    for (const char* line : {"IFA%=5THEN", "IFX", "IF", "B%=1", "B%", "\xC1X"}) EXPECT_TRUE(filter.mayFit(line)) << line;
    for (const char* line : {"", "I", "B", "BX", "%B", "FI", "\xC1Y", "C%=1"}) EXPECT_FALSE(filter.mayFit(line)) << line;
}

// Lines near every template of the registered blocks: each row's own text,
// with a character more or less, with operands, and the closing words.
std::vector<std::string> linesNearTheTemplates(const std::vector<const variables::TemplateBlock*>& blocks) {
    std::vector<std::string> lines{"", "I", "IF", "SE", "B", "ENDIF", "GENERAL"};
    for (const variables::TemplateBlock* block : blocks) {
        for (const variables::TemplateRow& row : *block) {
            const std::string& text = row.text;
            for (const char* tail : {"", "1", "5%", "300", "A')", "A')THEN", "5THEN", "5ENT\xC3O", "0000000100000001)", "12AB)"}) {
                lines.push_back(text + tail);
                if (!text.empty()) lines.push_back(text.substr(0, text.size() - 1) + tail);
            }
        }
    }
    return lines;
}

TEST(RegisteredTemplateSearch, PicksWhatAPlainWalkPicksAndTheFilterLetsItThrough) {
    std::vector<const variables::TemplateBlock*> blocks{&variables::accumulatorBlock()};
    for (const variables::Register& reg : variables::kIntegerRegisters) blocks.push_back(&variables::integerBlock(reg));
    for (const variables::Register& reg : variables::kFixedPointRegisters) blocks.push_back(&variables::fixedPointBlock(reg));
    for (const variables::Register& reg : variables::kCharacterRegisters) blocks.push_back(&variables::characterBlock(reg));

    variables::LineStartFilter filter;
    for (const variables::TemplateBlock* block : blocks) filter.add(*block);

    const std::vector<std::string> lines = linesNearTheTemplates(blocks);
    int fitting = 0;
    for (const std::string& line : lines) {
        for (const variables::TemplateBlock* block : blocks) {
            const variables::TemplateRow* expected = firstFittingRow(*block, line);
            EXPECT_EQ(searchedRow(*block, line), expected) << line;
            if (expected != nullptr) {
                ++fitting;
                EXPECT_TRUE(filter.mayFit(line)) << line;
            }
        }
    }
    // The lines reach rows of every register, not only the refusals.
    EXPECT_GT(fitting, static_cast<int>(blocks.size()) * 10);
}

} // namespace
