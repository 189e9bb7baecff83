// GOTOXY / VÁPARAXY: one bit of the display's bit matrix set or cleared.
#include "compiler/display_bit_matrix.hpp"

#include "statement_fixture.hpp"

namespace {

using testing_support::LineCase;
using testing_support::LineForm;

class BitMatrix : public testing_support::FamilyStatements {
protected:
    void expectBit(const LineCase& c) {
        // Both spellings are offered the normalised line, which is why gotoxy ( 3 , 12 , 1 )
        // writes the same bytes as GOTOXY(3,12,1). An empty list expects nothing written.
        expectLine(c, {&compiler::Processa_GotoXy, &compiler::Processa_GotoXyPortugues}, LineForm::Normalised);
    }
};

TEST_F(BitMatrix, Forms) {
    const LineCase cases[] = {
        {"GOTOXY(1,1,1)", {184, 110, 220, 8}},
        {"GOTOXY(3,12,1)", {184, 110, 231, 32}},
        {"gotoxy ( 3 , 12 , 1 )", {184, 110, 231, 32}},
        {"GOTOXY(2,1,0)", {184, 111, 220, 232}},
        {"GOTOXY(4,9,0)", {184, 111, 228, 184}},
        {"GOTOXY(5,20,1)", {184, 110, 239, 128}},
        {"GOTOXY(5,20,0)", {184, 111, 239, 120}},
        {"VÁPARAXY(5,20,0)", {184, 111, 239, 120}},
        {"váparaxy(1,15,1)", {184, 110, 234, 8}},
        {"GOTOXY(0,1,1)", {}},
        {"GOTOXY(6,1,1)", {}},
        {"GOTOXY(1,0,1)", {}},
        {"GOTOXY(1,21,1)", {}},
        {"GOTOXY(1,1,2)", {}},
        {"GOTOXY(1,01,1)", {}},
        {"GOTOXY(+1,1,1)", {}},
        {"GOTOXY(1,1)", {}},
        {"GOTOXY(1,1,1,1)", {}},
        {"GOTOXY(1,1,1)X", {}},
        {"VAPARAXY(1,1,1)", {}},
    };
    for (const LineCase& c : cases) expectBit(c);
}

TEST_F(BitMatrix, EveryOneOfTheTwoHundredFormsOfEachKeyword) {
    int accepted = 0;
    for (const char* keyword : {"GOTOXY(", "VÁPARAXY("})
        for (int x = 1; x <= 5; ++x)
            for (int y = 1; y <= 20; ++y)
                for (int z = 0; z <= 1; ++z) {
                    const std::string line =
                        keyword + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) + ")";
                    // Column x selects one bit, 1 << (x + 2): x = 1 gives 8 and x = 5 gives 128.
                    // Code 110 sets it by writing the mask; 111 clears it by writing 248 - mask,
                    // so GOTOXY(4,9,0) writes 248 - 64 = 184. Row y is written as 219 + y, so y =
                    // 12 gives 231.
                    const int setMask = 1 << (x + 2);
                    expectBit({line, {184, z == 1 ? 110 : 111, 219 + y, z == 1 ? setMask : 248 - setMask}});
                    accepted += ctx.line_handled;
                }
    // 2 keywords × 5 columns × 20 rows × 2 values: all 400 forms must be taken.
    EXPECT_EQ(accepted, 400);
}

} // namespace
