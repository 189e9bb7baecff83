// How Processa_variaveis finds a register statement: its place among the
// driver's handlers, the order of the template blocks and rows, lines that
// no template matches, and what a rejected statement leaves behind.
#include "variables_fixture.hpp"

#include <algorithm>

#include "common/file_io.hpp"
#include "compiler/compile_driver.hpp"
#include "compiler/handler_registry.hpp"
#include "compiler/variable_templates.hpp"
#include "support/temp_folder.hpp"

namespace {

using testing_support::kRejected;
using testing_support::StatementCase;
using testing_support::VariableStatements;
namespace variables = compiler::variables;

using VariableDispatch = VariableStatements;

// There is one case per register family. Integer registers take indices 0 to 7, @ registers start
// at 17 and # registers at 21, so D@ writes 20 and D# writes 24. D#+3 is scaled by 10 to 30.
TEST_F(VariableDispatch, StatementsOfEveryRegisterFamily) {
    const StatementCase cases[] = {
        // the road of one statement through the three procedures
        {"b% = b% + 300", {"184", "18", "1", "44", "1"}},
        {"b% = 5", {"184", "12", "1", "0", "5"}},
        {"B%=5", {"184", "12", "1", "0", "5"}},
        {"A%=5", {"184", "12", "0", "0", "5"}},
        {"D@=D@-3", {"184", "19", "20", "44", "1"}},
        {"D#=D#+3", {"184", "18", "24", "30", "0"}},
        {"B%=ASC$('A')", {"184", "12", "1", "0", "65"}},
        {"B%=ASC(65)", kRejected},
        {"B%=65536", kRejected},
        // the number form refuses these; a later handler may take them
        {"A%=TROCARA%", kRejected},
    };
    for (const auto& c : cases) expectStatement(c);
}

TEST_F(VariableDispatch, LinesThatMatchNoTemplate) {
    for (const char* line : {"I%=5", "B%", "B%=", "A@", "IFI%=5THEN", "GENERAL=I%", "X=5", "LCD"}) {
        SCOPED_TRACE(line);
        compile(line);
        EXPECT_EQ(ctx.line_handled, 0);
        EXPECT_EQ(written(), std::vector<std::string>{});
        EXPECT_EQ(ctx.program_counter, kEarlierCounter);
    }
}

// The same line is compiled once with first_pass set and once with it cleared. The written bytes
// and the program counter must be the same in both passes, and this holds for the refused line
// B%=X too.
TEST_F(VariableDispatch, BothPassesWriteTheSameBytes) {
    for (const char* line : {"B%=300", "IFC%<9THEN", "A#=A#-1.5", "F%=HEX$(ABCD)", "H%=RANDOM$", "B%=X"}) {
        SCOPED_TRACE(line);
        ctx.first_pass = 1;
        compile(line);
        const auto firstPass = written();
        const int firstCounter = ctx.program_counter;
        ctx.first_pass = 0;
        compile(line);
        EXPECT_EQ(written(), firstPass);
        EXPECT_EQ(ctx.program_counter, firstCounter);
    }
}

// Processa_variaveis2 is called directly, with line_handled cleared first, so a 1 afterwards can
// only come from it. It takes statements of A% and of the fixed-point registers. It leaves the B%
// and H% lines and the unreadable A%=X unhandled.
TEST_F(VariableDispatch, SecondProcedureTakesOnlyAAndTheFixedPointRegisters) {
    const struct {
        const char* line;
        int handled;
    } cases[] = {
        {"A%=5", 1}, {"A%=A%+1", 1}, {"IFA%=1THEN", 1}, {"SEA%=1ENT\xC3O", 1}, {"A@=A@+1", 1},
        {"D#=D#-1", 1}, {"B%=5", 0}, {"H%=H%+1", 0}, {"IFB%=1THEN", 0}, {"A%=X", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ctx.current_line = ctx.current_line_cased = c.line;
        ctx.line_handled = 0;
        compiler::Processa_variaveis2(ctx);
        EXPECT_EQ(ctx.line_handled, c.handled);
    }
}

// The variables handler must sit in its own Variaveis slot, which sorts after Rxdata and before
// Delays in the registry.
TEST_F(VariableDispatch, RegisteredBetweenReceiveAndDelays) {
    const auto& handlers = compiler::registeredHandlers();
    const auto entry = std::find_if(handlers.begin(), handlers.end(),
                                    [](const compiler::HandlerEntry& e) { return e.name == "Processa_variaveis"; });
    ASSERT_NE(entry, handlers.end());
    EXPECT_EQ(entry->slot, compiler::HandlerSlot::Variaveis);
    EXPECT_GT(entry->slot, compiler::HandlerSlot::Rxdata);
    EXPECT_LT(entry->slot, compiler::HandlerSlot::Delays);
    EXPECT_EQ(entry->handler, &compiler::Processa_variaveis);
}

// Where a row stands in a register's block.
std::size_t rowPosition(const variables::TemplateBlock& block, const std::string& text) {
    // find_if gives the first row with this text. When no row has it, the result is block.size(),
    // which callers compare against.
    const auto row = std::find_if(block.begin(), block.end(),
                                  [&text](const variables::TemplateRow& r) { return r.text == text; });
    return static_cast<std::size_t>(row - block.begin());
}

// Rows listed in the order their block must try them.
void expectInOrder(const variables::TemplateBlock& block, const std::vector<std::string>& inOrder) {
    // Positions are only required never to fall, so other rows may lie between the listed ones. A
    // missing row returns from this helper through ASSERT_LT before the order check runs.
    std::size_t previous = 0;
    for (const std::string& text : inOrder) {
        const std::size_t position = rowPosition(block, text);
        ASSERT_LT(position, block.size()) << text << " missing";
        EXPECT_GE(position, previous) << text << " out of order";
        previous = position;
    }
}

// Only the relative order of these rows is checked. For B% the list runs from B%=BIN$( to SEB%<,
// with the factorial rows for 0 and 8 between HEX$ and RANDOM$.
TEST(VariableTemplateOrder, IntegerBlockFollowsTheStepOrder) {
    for (const variables::Register& reg : variables::kIntegerRegisters) {
        const std::string r(reg.name);
        SCOPED_TRACE(r);
        const auto& block = variables::integerBlock(reg);
        const std::vector<std::string> inOrder = {
            r + "=BIN$(", r + "=HEX$(", r + "=0!", r + "=8!", r + "=RANDOM$", r + "=" + r + "+",
            r + "=" + r + "-", r + "=ASC$('", r + "=", "IF" + r + "=ASC$('", "IF" + r + "=", "IF" + r + ">",
            "IF" + r + "<", "SE" + r + "=ASC$('", "SE" + r + "=", "SE" + r + ">", "SE" + r + "<",
        };
        expectInOrder(block, inOrder);
    }
}

// This is the full step list, and only A% has the HIPOT row after HEX$. The "+" and "-" texts each
// appear twice in it, once as percent rows and once as add or subtract rows, so they are checked
// apart from the rest below.
TEST(VariableTemplateOrder, IntegerBlockHoldsEveryStepInOrder) {
    for (const variables::Register& reg : variables::kIntegerRegisters) {
        const std::string r(reg.name);
        SCOPED_TRACE(r);
        std::vector<std::string> inOrder = {r + "=BIN$(", r + "=HEX$("};
        if (r == "A%") inOrder.push_back("A%=HIPOT(B%,C%)");
        for (const std::string& text :
             {r + "=0!", r + "=RANDOM$", r + "=" + r + "+", r + "=" + r + "-", r + "=SQUARE" + r, r + "=NOT" + r,
              r + "=SWAP" + r, r + "=" + r + "XOR", r + "=" + r + "AND", r + "=" + r + "OR", r + "=" + r + "+",
              r + "=" + r + "-", r + "=" + r + "*", r + "=" + r + "/", r + "=" + r + "^", r + "=ASC$('", r + "=",
              "IF" + r + "=", "SE" + r + "<"})
            inOrder.push_back(text);
        // the percent and the add rows share their text; the percent row is first
        const auto& block = variables::integerBlock(reg);
        // Every row whose text is exactly r=r+ is collected, and there must be two such rows.
        std::vector<std::size_t> plusRows;
        for (std::size_t i = 0; i < block.size(); ++i)
            if (block[i].text == r + "=" + r + "+") plusRows.push_back(i);
        ASSERT_EQ(plusRows.size(), 2u);
        // The first of the two rows must be the percent test. This lets a line ending in % reach
        // the percent statement before the add statement.
        EXPECT_EQ(block[plusRows[0]].test, variables::TemplateTest::LongerThanEndingInPercent);
        EXPECT_EQ(block[plusRows[1]].test, variables::TemplateTest::LongerThan);
        // Both shared texts are removed from the list, because rowPosition only finds the first
        // row of a text and could not place the second.
        for (const std::string& shared : {r + "=" + r + "+", r + "=" + r + "-"})
            inOrder.erase(std::remove(inOrder.begin(), inOrder.end(), shared), inOrder.end());
        expectInOrder(block, inOrder);
        // The percent row must come before SQUARE and the plain add row after OR, which pins each
        // row to its own stretch of the block.
        EXPECT_LT(plusRows[0], rowPosition(block, r + "=SQUARE" + r));
        EXPECT_GT(plusRows[1], rowPosition(block, r + "=" + r + "OR"));
    }
}

// A@ alone carries the geometry rows and the full constant table. B@, C@ and D@ carry ANG_SPEED$
// and PI, G and E. The scale-10 # registers have no function or constant rows, so their list
// starts at SQUARE.
TEST(VariableTemplateOrder, FixedPointBlocksHoldEveryStepInOrder) {
    for (const variables::Register& reg : variables::kFixedPointRegisters) {
        const std::string r(reg.name);
        SCOPED_TRACE(r);
        std::vector<std::string> inOrder;
        if (r == "A@") inOrder = {"A@=CIRCUNF(B%)", "A@=AREA_CIRCUNF(B%)", "A@=ANG_SPEED$", "A@=VEL_ANG$"};
        // Only the scale-100 registers get the function rows, LN( through COTAN(.
        if (reg.scale == 100) {
            if (r != "A@") inOrder.push_back(r + "=ANG_SPEED$");
            for (const char* function : {"LN(", "LOG(", "EXP(", "COS(", "SIN(", "TAN(", "COSEC(", "SEC(", "COTAN("})
                inOrder.push_back(r + "=" + function);
            if (r == "A@") {
                for (const char* constant : {"G", "C", "CTE_G", "NA", "R", "C2", "&0", "U0", "H", "K", "QE", "ME", "MP",
                                             "MN", "MD", "A", "UB", "ATM", "PI", "E"})
                    inOrder.push_back(r + "=" + constant);
            } else {
                for (const char* constant : {"PI", "G", "E"}) inOrder.push_back(r + "=" + constant);
            }
        }
        for (const std::string& text : {r + "=SQUARE" + r, r + "=NOT" + r, r + "=SWAP" + r, r + "=" + r + "*",
                                        r + "=" + r + "/", r + "=" + r + "^", r + "=", "IF" + r + "=", "IF" + r + ">",
                                        "IF" + r + "<"})
            inOrder.push_back(text);
        expectInOrder(variables::fixedPointBlock(reg), inOrder);
    }
}

// The add row must come before the subtract row. The second check also fails if the subtract row
// is missing, because rowPosition then returns block.size().
TEST(VariableTemplateOrder, FixedPointBlocksAddBeforeSubtract) {
    for (const variables::Register& reg : variables::kFixedPointRegisters) {
        const std::string r(reg.name);
        const auto& block = variables::fixedPointBlock(reg);
        EXPECT_LT(rowPosition(block, r + "=" + r + "+"), rowPosition(block, r + "=" + r + "-")) << r;
        EXPECT_LT(rowPosition(block, r + "=" + r + "-"), block.size()) << r;
    }
}

// WholeLine needs the line to equal the text. FixedLength needs the text as a prefix and a line of
// exactly the given length, 13 here. LongerThan needs the prefix and a line longer than the
// number, so "B%=1" (4 > 3) fits and "B%=" does not. The percent test also needs a final %.
TEST(VariableTemplateTests, FourShapes) {
    using variables::TemplateTest;
    const variables::TemplateRow whole{"B%=RANDOM$", TemplateTest::WholeLine, 0, nullptr};
    const variables::TemplateRow fixed{"B%=HEX$(", TemplateTest::FixedLength, 13, nullptr};
    const variables::TemplateRow longer{"B%=", TemplateTest::LongerThan, 3, nullptr};
    const variables::TemplateRow percent{"B%=B%+", TemplateTest::LongerThanEndingInPercent, 6, nullptr};
    EXPECT_TRUE(matches(whole, "B%=RANDOM$"));
    EXPECT_FALSE(matches(whole, "B%=RANDOM$X"));
    EXPECT_TRUE(matches(fixed, "B%=HEX$(12AB)"));
    EXPECT_FALSE(matches(fixed, "B%=HEX$(12AB))"));
    EXPECT_FALSE(matches(fixed, "B%=HEX(12ABC)"));
    EXPECT_TRUE(matches(longer, "B%=1"));
    EXPECT_FALSE(matches(longer, "B%="));
    EXPECT_FALSE(matches(longer, "C%=1"));
    EXPECT_TRUE(matches(percent, "B%=B%+5%"));
    EXPECT_FALSE(matches(percent, "B%=B%+5"));
    EXPECT_FALSE(matches(percent, "B%=B%+"));
}

// Within each family the names run A, B, C and so on, and the indices count up from the first
// index. Integers use 0 to 7 and characters start at 8. The @ registers use 17 to 20 with scale
// 100, and the # registers use 21 to 24 with scale 10.
TEST(RegisterTable, IndicesAndScalesOfEveryFamily) {
    const struct {
        const variables::Register* registers;
        std::size_t count;
        const char* sign;
        int firstIndex;
        double scale;
    } families[] = {
        {variables::kIntegerRegisters, std::size(variables::kIntegerRegisters), "%", 0, 1},
        {variables::kCharacterRegisters, std::size(variables::kCharacterRegisters), "$", 8, 1},
        {variables::kFixedPointRegisters, 4, "@", 17, 100},
        {variables::kFixedPointRegisters + 4, 4, "#", 21, 10},
    };
    std::vector<int> indices;
    for (const auto& family : families) {
        for (std::size_t i = 0; i < family.count; ++i) {
            const variables::Register& reg = family.registers[i];
            // 'A' + i builds the letter, so the i-th register of a family must carry the i-th
            // letter and the family's sign.
            const std::string expectedName = std::string(1, static_cast<char>('A' + i)) + family.sign;
            EXPECT_EQ(reg.name, expectedName);
            EXPECT_EQ(reg.index, family.firstIndex + static_cast<int>(i)) << expectedName;
            EXPECT_EQ(reg.scale, family.scale) << expectedName;
            indices.push_back(reg.index);
        }
    }
    EXPECT_EQ(std::size(variables::kFixedPointRegisters), 8u);
    // index 16 names no register, and GENERAL has none
    EXPECT_EQ(std::count(indices.begin(), indices.end(), 16), 0);
    EXPECT_EQ(variables::kGeneral.index, variables::kNoRegisterIndex);
}

// A register the table does not hold has no template anywhere.
TEST(VariableTemplateOrder, NoRowOfAnyBlockFitsAnUnknownRegister) {
    std::vector<const variables::TemplateBlock*> blocks{&variables::accumulatorBlock()};
    for (const variables::Register& reg : variables::kIntegerRegisters) blocks.push_back(&variables::integerBlock(reg));
    for (const variables::Register& reg : variables::kFixedPointRegisters) blocks.push_back(&variables::fixedPointBlock(reg));
    for (const variables::Register& reg : variables::kCharacterRegisters) blocks.push_back(&variables::characterBlock(reg));
    // I% is past H% and E@ is past the four @ registers. No row of any block, the accumulator's
    // included, may match these lines.
    for (const char* line : {"I%=5", "I%=I%+1", "IFI%=5THEN", "SEI%=5ENT\xC3O", "E@=E@+1", "I%=BIN$(0000000000000001)"})
        for (const variables::TemplateBlock* block : blocks)
            for (const variables::TemplateRow& row : *block) EXPECT_FALSE(matches(row, line)) << line << " fits " << row.text;
}

// The block runner on rows of its own: it counts what an accepted statement
// wrote, takes back what a rejected or failed one wrote, and hands a row that
// names its own register that register.
class BlockRunner : public VariableStatements {
protected:
    // writeHead writes the instruction head for whatever register runBlock passes in. For the
    // GENERAL=C% row the result is 184, 92, 2.
    static void writeHead(compiler::CompileContext& ctx, const variables::Register& reg,
                          const variables::TemplateRow& row) {
        variables::writeInstructionHead(ctx, row.sub_operation, reg);
    }
    // This writes bytes and then clears line_handled, so the test can see how runBlock treats a
    // row that refuses the line after writing.
    static void writeThenRefuse(compiler::CompileContext& ctx, const variables::Register& reg,
                                const variables::TemplateRow& row) {
        writeHead(ctx, reg, row);
        ctx.line_handled = 0;
    }
    // This writes bytes and then throws, so the test can check that runBlock removes those bytes
    // before the exception leaves.
    static void writeThenFail(compiler::CompileContext& ctx, const variables::Register& reg,
                              const variables::TemplateRow& row) {
        writeHead(ctx, reg, row);
        throw compiler::CompileRuntimeError("failed");
    }

    // Each run starts from one earlier listing line, kEarlierCounter and line_handled set to 1, so
    // added bytes and a cleared flag can be told apart. It passes kGeneral, so any register index
    // that appears comes from the row.
    bool run(const variables::TemplateBlock& block, const char* line) {
        ctx.current_line = ctx.current_line_cased = line;
        ctx.listing.clear();
        ctx.write(kEarlierLine);
        ctx.program_counter = kEarlierCounter;
        ctx.line_handled = 1;
        return variables::runBlock(ctx, variables::kGeneral, block);
    }
};

TEST_F(BlockRunner, CountsTakesBackAndNamesTheRowsRegister) {
    using variables::TemplateTest;
    const variables::Register& registerC = variables::kIntegerRegisters[2];
    // The boolean field marks a row whose acceptance opens a block (OPEN), and the last pointer
    // names the register handed to the handler in place of kGeneral.
    const variables::TemplateBlock block{
        {"GENERAL=C%", TemplateTest::WholeLine, 0, &writeHead, 92, {}, 0, false, &registerC},
        {"OPEN", TemplateTest::WholeLine, 0, &writeHead, 13, {}, 0, true, &registerC},
        {"REFUSE", TemplateTest::WholeLine, 0, &writeThenRefuse, 1, {}, 0, true},
        {"FAIL", TemplateTest::WholeLine, 0, &writeThenFail, 1},
        {"REFUSE", TemplateTest::WholeLine, 0, &writeHead, 2},  // never reached: the first match decides
    };
    // GENERAL=C% is written for C%: the head carries index 2, and its three bytes move
    // program_counter on by 3.
    EXPECT_TRUE(run(block, "GENERAL=C%"));
    EXPECT_EQ(written(), (std::vector<std::string>{"184", "92", "2"}));
    EXPECT_EQ(ctx.program_counter, kEarlierCounter + 3);
    EXPECT_EQ(ctx.blocks.if_balance, 0);

    // OPEN writes its own three bytes and raises if_balance to 1. The counter is again
    // kEarlierCounter+3 because run resets it on each call.
    EXPECT_TRUE(run(block, "OPEN"));
    EXPECT_EQ(ctx.program_counter, kEarlierCounter + 3);
    EXPECT_EQ(ctx.blocks.if_balance, 1);

    // runBlock still returns true because a row matched. The refused row's bytes are removed and
    // the counter is restored. Its block flag is not counted, so if_balance stays 1.
    EXPECT_TRUE(run(block, "REFUSE"));
    EXPECT_EQ(ctx.line_handled, 0);
    EXPECT_EQ(written(), std::vector<std::string>{});
    EXPECT_EQ(ctx.program_counter, kEarlierCounter);
    EXPECT_EQ(ctx.blocks.if_balance, 1);

    // The exception passes out of runBlock, but the bytes are already gone and the counter is back
    // at kEarlierCounter.
    EXPECT_THROW(run(block, "FAIL"), compiler::CompileRuntimeError);
    EXPECT_EQ(written(), std::vector<std::string>{});
    EXPECT_EQ(ctx.program_counter, kEarlierCounter);

    // No row fits OTHER, so runBlock returns false and nothing is written.
    EXPECT_FALSE(run(block, "OTHER"));
    EXPECT_EQ(written(), std::vector<std::string>{});
}

// A rejected line ends the compile, and the listing saved for the editor
// holds the earlier statements only.
TEST(VariableStatementsInTheDriver, RejectedLineEndsTheCompileWithoutItsBytes) {
    testing_support::TempFolder work;
    testing_support::FakeCompileHost host;
    compiler::CompilerSession session;
    // There are two CRLF lines. B%=7 compiles, and B%=65536 is refused, which ends the compile
    // with UnidentifiedStatement and records the line.
    const auto outcome = compiler::CompileProg(session, host, "B%=7\r\nB%=65536\r\n", work.file("prog.vko"));
    EXPECT_EQ(outcome, compiler::CompileOutcome::UnidentifiedStatement);
    EXPECT_EQ(host.status(), compiler::kUnidentifiedStatement);
    EXPECT_EQ(session.compile_error_line, "B%=65536");
    // Auxiliar.hex holds only the listing before the refused line: a leading 1, then 184, 12, 1,
    // 0, 7, each on its own CRLF line.
    EXPECT_EQ(fileio::readFile(work.file("Auxiliar.hex")).value_or(""), "1\r\n184\r\n12\r\n1\r\n0\r\n7\r\n");
}

} // namespace

namespace {

// The line starts a block tells the dispatch: each group once, in order, or
// nothing when a short template lets the block fit any line.
TEST(VariableTemplateSearch, LineStartsOfABlock) {
    using variables::TemplateTest;
    // The rows are keyed by their first three characters, so "B%=5" and "B%=" share "B%=" and
    // "IFB%=" gives "IFB". lineStarts lists each key once, in the order it is first seen.
    const variables::TemplateBlock grouped{
        {"B%=5", TemplateTest::WholeLine, 0, nullptr},
        {"IFB%=", TemplateTest::LongerThan, 8, nullptr},
        {"B%=", TemplateTest::LongerThan, 3, nullptr},
    };
    EXPECT_EQ(grouped.lineStarts(), (std::vector<std::string>{"B%=", "IFB"}));
    const variables::TemplateBlock ungrouped{
        {"B%=5", TemplateTest::WholeLine, 0, nullptr},
        {"B%", TemplateTest::WholeLine, 0, nullptr},
    };
    // "B%" is shorter than three characters, so it has no key and the block could fit lines that
    // no key covers. lineStarts therefore gives nullopt.
    EXPECT_EQ(ungrouped.lineStarts(), std::nullopt);
    const auto starts = variables::integerBlock(variables::kIntegerRegisters[1]).lineStarts();
    ASSERT_TRUE(starts.has_value());
    // The real block of B% yields exactly three line starts: B%=, IFB and SEB.
    EXPECT_EQ(*starts, (std::vector<std::string>{"B%=", "IFB", "SEB"}));
}

} // namespace
