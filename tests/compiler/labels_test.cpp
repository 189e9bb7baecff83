// Label declarations, label points, GOTO and CALL: the handlers on their own
// and whole programs through the compile driver.
#include "compiler/labels.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "compiler/compile_driver.hpp"
#include "compiler/program_file.hpp"
#include "fake_compile_host.hpp"
#include "support/temp_folder.hpp"

namespace {

using compiler::CompileOutcome;

class LabelHandlers : public ::testing::Test {
protected:
    // The label, CALL and GOTO handlers in the driver's order; true when one took the line.
    bool offer(const std::string& utf8Line) {
        ctx.current_line = cp1252::fromUtf8(utf8Line);
        for (auto handler : {&compiler::Processa_Label, &compiler::Processa_Label_Portugues,
                             &compiler::Processa_Call, &compiler::Processa_Call_Portugues,
                             &compiler::Processa_Goto, &compiler::Processa_Goto_Portugues}) {
            handler(ctx);
            if (ctx.line_handled) return true;
        }
        return false;
    }

    testing_support::FakeCompileHost host;
    compiler::CompilerSession session;
    compiler::CompileContext ctx{session, host};
};

TEST_F(LabelHandlers, DeclarationsFillTheSlotsInBothLanguages) {
    struct Case {
        const char* line;
        int slot;  // 1..8, 0 when nothing is declared
        const char* name;
    };
    const Case cases[] = {
        {"LABEL1FORLOOPSTART", 1, "LOOPSTART"},
        {"LABEL8FOR1", 8, "1"},
        {"ETIQUETA3PARAINÍCIO", 3, "INÍCIO"},
        {"ETIQUETA8PARAX", 8, "X"},
        {"LABEL9FORX", 0, ""},       // only eight slots
        {"LABEL1FOR", 0, ""},        // no name: not a declaration
        {"ETIQUETA1PARA", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ctx.label_name_slots = {};
        const bool taken = offer(c.line);
        EXPECT_EQ(taken, c.slot != 0);
        for (int n = 1; n <= compiler::kLabelSlots; ++n)
            EXPECT_EQ(cp1252::toUtf8(ctx.label_name_slots[n - 1]), n == c.slot ? c.name : "") << "slot " << n;
        EXPECT_EQ(ctx.listing.text(), "");
        EXPECT_EQ(ctx.program_counter, 0);
    }
}

TEST_F(LabelHandlers, LabelPointsAreRecordedInPassOneOnly) {
    ASSERT_TRUE(offer("LABEL2FORHERE"));
    ASSERT_TRUE(offer("ETIQUETA5PARAALI"));
    ctx.program_counter = 37;
    EXPECT_TRUE(offer("HERE"));
    ctx.program_counter = 300;
    EXPECT_TRUE(offer("ALI"));  // a Portuguese slot's point, taken all the same
    EXPECT_TRUE(offer("HERE"));  // a second point of the same name is a row too
    ASSERT_EQ(ctx.label_count, 3);
    EXPECT_EQ(ctx.label_table[0].name, "HERE");
    EXPECT_EQ(ctx.label_table[0].address, "37");
    EXPECT_EQ(ctx.label_table[1].name, "ALI");
    EXPECT_EQ(ctx.label_table[1].address, "300");
    EXPECT_EQ(ctx.label_table[2].address, "300");

    ctx.first_pass = 0;
    EXPECT_TRUE(offer("HERE"));
    EXPECT_EQ(ctx.label_count, 3);
    EXPECT_EQ(ctx.listing.text(), "");
    EXPECT_EQ(ctx.program_counter, 300);
}

TEST_F(LabelHandlers, JumpsAndCallsWriteTheAddressLowByteFirst) {
    ASSERT_TRUE(offer("LABEL1FORA"));
    ASSERT_TRUE(offer("ETIQUETA2PARAB"));
    ctx.program_counter = 300;
    ASSERT_TRUE(offer("A"));
    ctx.program_counter = 5;
    ASSERT_TRUE(offer("B"));
    ctx.first_pass = 0;

    struct Case {
        const char* line;
        const char* listing;
        int advance;
    };
    const Case cases[] = {
        {"GOTOA", "66\r\n44\r\n1\r\n", 3},
        {"CALLA", "184\r\n51\r\n44\r\n1\r\n", 4},
        {"VÁPARAB", "66\r\n5\r\n0\r\n", 3},
        {"CHAMARB", "184\r\n51\r\n5\r\n0\r\n", 4},
        {"GOTOB", "66\r\n5\r\n0\r\n", 3},  // the slots are shared by both languages
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ctx.listing.clear();
        ctx.program_counter = 10;
        EXPECT_TRUE(offer(c.line));
        EXPECT_EQ(ctx.listing.text(), c.listing);
        EXPECT_EQ(ctx.program_counter, 10 + c.advance);
    }
}

TEST_F(LabelHandlers, JumpsToUnknownNamesAreNotTaken) {
    ASSERT_TRUE(offer("LABEL1FORLATER"));
    struct Case {
        const char* line;
        int pass;  // 1 or 2
        bool taken;
        const char* listing;
    };
    const Case cases[] = {
        {"GOTONOWHERE", 1, false, ""},  // no slot holds the name
        {"CALLNOWHERE", 2, false, ""},
        {"GOTO", 1, false, ""},         // no name at all
        {"GOTOLATER", 1, true, "66\r\n0\r\n0\r\n"},  // pass 1 counts the bytes of a point still to come
        {"CALLLATER", 1, true, "184\r\n51\r\n0\r\n0\r\n"},
        {"GOTOLATER", 2, false, ""},    // pass 2: no label point in the whole program
        {"CHAMARLATER", 2, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ctx.listing.clear();
        ctx.program_counter = 0;
        ctx.first_pass = c.pass == 1 ? 1 : 0;
        EXPECT_EQ(offer(c.line), c.taken);
        EXPECT_EQ(ctx.listing.text(), c.listing);
    }
}

TEST_F(LabelHandlers, TheTwentySecondLabelPointEndsTheCompile) {
    ASSERT_TRUE(offer("LABEL1FORP"));
    for (int i = 0; i < compiler::kLabelRows; ++i) ASSERT_TRUE(offer("P"));
    EXPECT_THROW(offer("P"), compiler::HandlerReportedError);
    EXPECT_EQ(host.status(), compiler::kTooManyLabelPoints);
}

// ---- whole programs --------------------------------------------------------

class LabelPrograms : public ::testing::Test {
protected:
    CompileOutcome compile(const std::string& utf8Text) {
        return compiler::CompileProg(session, host, cp1252::fromUtf8(utf8Text), folder.file("prog1.vko"));
    }
    // The program bytes of "Main.hex", without the header.
    std::vector<int> program() const {
        auto values = compiler::readProgramFile(folder.file("Main.hex")).value_or(std::vector<int>{});
        if (!values.empty()) values.erase(values.begin());
        return values;
    }

    testing_support::TempFolder folder;
    testing_support::FakeCompileHost host;
    compiler::CompilerSession session;
};

TEST_F(LabelPrograms, BackwardAndForwardJumps) {
    ASSERT_EQ(compile("LABEL1 FOR start\r\nstart\r\nSET(1)\r\nGOTO start\r\n"), CompileOutcome::Success)
        << host.status();
    EXPECT_EQ(program(), (std::vector<int>{21, 27, 255, 11, 0, 66, 0, 0, 250}));

    ASSERT_EQ(compile("Label2For Later\r\ngoto later\r\nSET(6)\r\nLater\r\nEND\r\n"), CompileOutcome::Success)
        << host.status();
    EXPECT_EQ(program(), (std::vector<int>{66, 4, 0, 16, 123, 250}));
}

TEST_F(LabelPrograms, CallAndJumpToAddress300) {
    std::string text = "LABEL1FOR SUB\r\n";
    for (int i = 0; i < 150; ++i) text += "ELSESELECT\r\n";  // two bytes each
    text += "SUB\r\nCALL SUB\r\nGOTO SUB\r\nRETURN\r\n";
    ASSERT_EQ(compile(text), CompileOutcome::Success) << host.status();
    const std::vector<int> bytes = program();
    ASSERT_EQ(bytes.size(), 300u + 4 + 3 + 1 + 1);
    EXPECT_EQ(std::vector<int>(bytes.begin() + 300, bytes.end()),
              (std::vector<int>{184, 51, 44, 1, 66, 44, 1, 200, 250}));
}

TEST_F(LabelPrograms, AJumpToANameWithoutLabelPointIsRejected) {
    EXPECT_EQ(compile("LABEL1FOR nowhere\r\nSET(6)\r\nGOTO nowhere\r\n"), CompileOutcome::UnidentifiedStatement);
    EXPECT_EQ(host.status(), compiler::kUnidentifiedStatement);
    EXPECT_EQ(session.compile_error_line, "GOTO nowhere");

    // A label named 0 turns GOTO0 into a jump, which then needs its label point.
    EXPECT_EQ(compile("LABEL1FOR0\r\nGOTO0\r\n"), CompileOutcome::UnidentifiedStatement);
    ASSERT_EQ(compile("LABEL1FOR0\r\nSET(6)\r\n0\r\nGOTO0\r\n"), CompileOutcome::Success) << host.status();
    EXPECT_EQ(program(), (std::vector<int>{16, 66, 1, 0, 250}));
    ASSERT_EQ(compile("GOTO0\r\n"), CompileOutcome::Success);
    EXPECT_EQ(program(), (std::vector<int>{30, 30, 250}));
}

TEST_F(LabelPrograms, ALabelNamedLikeAKeywordTakesTheLine) {
    ASSERT_EQ(compile("LABEL1FOREND\r\nEND\r\nGOTO END\r\n"), CompileOutcome::Success) << host.status();
    EXPECT_EQ(program(), (std::vector<int>{66, 0, 0, 250}));
}

TEST_F(LabelPrograms, ADeclarationFurtherDownChangesNoLineAboveIt) {
    // Both passes must read every line alike, or the addresses learnt in the
    // first would miss the bytes of the second.
    struct Case {
        const char* text;
        std::vector<int> bytes;
    };
    const Case cases[] = {
        // GOTO0 above the declaration of the name 0 stays the restart.
        {"GOTO0\r\nLABEL1FOR0\r\n0\r\nGOTO0\r\n", {30, 30, 66, 2, 0, 250}},
        {"VÁ PARA 0\r\nETIQUETA3PARA0\r\n0\r\nVÁ PARA 0\r\n", {30, 30, 66, 2, 0, 250}},
        // END above the declaration of the name END stays the END statement.
        {"END\r\nLABEL1FOREND\r\nEND\r\nGOTO END\r\n", {123, 66, 1, 0, 250}},
        // A slot declared twice: each jump goes to the point of the name its
        // slot held on that line.
        {"LABEL1FOR A\r\nA\r\nSET(6)\r\nGOTO A\r\nLABEL1FOR B\r\nB\r\nGOTO B\r\n", {16, 66, 0, 0, 66, 4, 0, 250}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(compile(c.text), CompileOutcome::Success) << host.status();
        EXPECT_EQ(program(), c.bytes);
    }
}

TEST_F(LabelPrograms, EveryCompileStartsWithoutLabels) {
    const std::string text = "LABEL1FOR X\r\nX\r\nSET(6)\r\nGOTO X\r\n";
    ASSERT_EQ(compile(text), CompileOutcome::Success);
    const std::vector<int> first = program();
    ASSERT_EQ(compile(text), CompileOutcome::Success);
    EXPECT_EQ(program(), first);

    // A point before its declaration is never a label point, however often compiled.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(compile("X\r\nLABEL1FOR X\r\n"), CompileOutcome::UnidentifiedStatement);
}

TEST_F(LabelPrograms, TwentyOneLabelPointsFitAndTheTwentySecondEndsTheCompile) {
    std::string text = "LABEL1FOR P\r\nLABEL2FOR Q\r\n";
    for (int i = 0; i < 20; ++i) text += "P\r\nSET(6)\r\n";
    text += "Q\r\nGOTO Q\r\n";  // the 21st point is reached through row 20
    ASSERT_EQ(compile(text), CompileOutcome::Success) << host.status();
    const std::vector<int> bytes = program();
    EXPECT_EQ(std::vector<int>(bytes.end() - 4, bytes.end()), (std::vector<int>{66, 20, 0, 250}));

    EXPECT_EQ(compile(text + "P\r\n"), CompileOutcome::HandlerError);
    EXPECT_EQ(host.status(), compiler::kTooManyLabelPoints);
    EXPECT_FALSE(host.successIcon);
}

} // namespace
