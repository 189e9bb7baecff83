// IF / SE compares of the integer registers with a number or a character code.
#include "variables_fixture.hpp"

#include <iterator>

#include "compiler/variable_templates.hpp"

namespace {

using testing_support::kOpensBlock;
using testing_support::kRejected;
using testing_support::StatementCase;
using testing_support::VariableStatements;

using IntegerCompares = VariableStatements;

TEST_F(IntegerCompares, EnglishForms) {
    const StatementCase cases[] = {
        {"IF A% = 5 THEN", {"184", "13", "0", "0", "5"}},
        {"if a%=5 then", {"184", "13", "0", "0", "5"}},
        {"IFB%>300THEN", {"184", "16", "1", "1", "44"}},
        {"IFH%<65535THEN", {"184", "17", "7", "255", "255"}},
        {"IFD%=7THEN", {"184", "13", "3", "0", "7"}},
        {"IFD%=ASC$('7')THEN", {"184", "13", "3", "0", "55"}},
        {"IFC%=ASC$('a')THEN", {"184", "13", "2", "0", "97"}},
        {"IFC%=ASC$('A')THEN", {"184", "13", "2", "0", "65"}},
        {"IFA%=ASC$('A')THEN", {"184", "13", "0", "0", "65"}},
        {"IFA%=65THEN", {"184", "13", "0", "0", "65"}},
        {"IFA%=ASC$('A')XXXX", {"184", "13", "0", "0", "65"}},
        {"IFA%=007THEN", {"184", "13", "0", "0", "007"}},
        // the last four characters are dropped unseen
        {"IFA%=12345", {"184", "13", "0", "0", "1"}},
        {"IFE%>1000THEN", {"184", "16", "4", "3", "232"}},
        {"IFA%=1E3THEN", {"184", "13", "0", "3", "232"}},
        {"IFA%=+5THEN", {"184", "13", "0", "0", "+5"}},
        {"IFA%=255.5THEN", {"184", "13", "0", "1", "0"}},  // above 255: rounded, halves to even
        {"IFA%=0THEN", {"184", "13", "0", "0", "0"}},
        {"IFA%=5ELSE", {"184", "13", "0", "0", "5"}},  // the closing word is never read
        {"IFA%=ASC$('\xE3')THEN", {"184", "13", "0", "0", "227"}},  // ã keeps its case
    };
    for (const auto& c : cases) expectStatement(c, kOpensBlock);
}

TEST_F(IntegerCompares, PortugueseForms) {
    const StatementCase cases[] = {
        {"SEF%=5ENT\xC3O", {"184", "13", "5", "0", "5"}},
        {"se f% > 1000 ent\xE3o", {"184", "16", "5", "3", "232"}},
        {"SEA%=ASC$('c')ENT\xC3O", {"184", "13", "0", "0", "99"}},
        {"SEG%<2ENT\xC3O", {"184", "17", "6", "0", "2"}},
        {"SEB%=ASC$('Z')ENT\xC3O", {"184", "13", "1", "0", "90"}},
        {"SEA%=5ENTAO", {"184", "13", "0", "0", "5"}},  // the closing word is never read
        {"SEH%<65535ENT\xC3O", {"184", "17", "7", "255", "255"}},
        // typed in lower case with blanks: the character keeps its case, ã is 227
        {"se a% = asc$('\xE3') ent\xE3o", {"184", "13", "0", "0", "227"}},
        {"  s e  c%<  7 ent\xE3o", {"184", "17", "2", "0", "7"}},
    };
    for (const auto& c : cases) expectStatement(c, kOpensBlock);
}

TEST_F(IntegerCompares, RejectedForms) {
    const StatementCase cases[] = {
        {"IFA%=5000", kRejected},          // nine characters: the operand is empty
        {"IFE%=65536THEN", kRejected},
        {"IFE%=-1THEN", kRejected},
        {"IFG%>=5THEN", kRejected},
        {"IFA%=B%THEN", kRejected},
        {"IFA%=ASC$('AB')THEN", kRejected},
        {"IFA%=ASC$(' ')THEN", kRejected},  // the blank goes with all blanks
        {"IFA%=XTHEN", kRejected},
        {"SEA%=5THEN", kRejected},          // ten characters less ENTÃO's five: empty operand
        {"IFA%=THEN", kRejected},           // empty operand
        {"IFA%<>5THEN", kRejected},         // the "<" form reads >5
        {"IFA%=5THENB%=1", kRejected},      // no statement behind THEN: the operand is 5THEN
        {"SEA%=ASC$('c')THEN", kRejected},  // 18 characters: no Portuguese character form
        {"SEE%=70000ENT\xC3O", kRejected},
    };
    for (const auto& c : cases) expectStatement(c);
}

TEST_F(IntegerCompares, ShortLinesMatchNoCompare) {
    for (const char* line : {"IFA%=5", "IFA%=5TH", "SEA%=5", "IFI%=5THEN"}) {
        SCOPED_TRACE(line);
        compile(line);
        EXPECT_EQ(ctx.line_handled, 0);
        EXPECT_EQ(written(), std::vector<std::string>{});
    }
}

TEST_F(IntegerCompares, EachAcceptedCompareOpensOneBlock) {
    compile("IFA%=1THEN");
    compile("SEB%=2ENT\xC3O");
    compile("IFC%=ASC$('x')THEN");
    compile("IFA%=-1THEN");
    EXPECT_EQ(ctx.blocks.if_balance, 3);
}

// Eight registers, four forms in each keyword set; only the index differs.
TEST_F(IntegerCompares, EveryRegisterHasEveryForm) {
    for (const auto& reg : compiler::variables::kIntegerRegisters) {
        const std::string r(reg.name);
        const std::string index = std::to_string(reg.index);
        const StatementCase forms[] = {
            {"IF" + r + "=ASC$('b')THEN", {"184", "13", index, "0", "98"}},
            {"IF" + r + "=300THEN", {"184", "13", index, "1", "44"}},
            {"IF" + r + ">300THEN", {"184", "16", index, "1", "44"}},
            {"IF" + r + "<300THEN", {"184", "17", index, "1", "44"}},
            {"SE" + r + "=ASC$('b')ENT\xC3O", {"184", "13", index, "0", "98"}},
            {"SE" + r + "=300ENT\xC3O", {"184", "13", index, "1", "44"}},
            {"SE" + r + ">300ENT\xC3O", {"184", "16", index, "1", "44"}},
            {"SE" + r + "<300ENT\xC3O", {"184", "17", index, "1", "44"}},
        };
        for (const auto& form : forms) expectStatement(form, kOpensBlock);
        expectStatement({"IF" + r + "=70000THEN", kRejected});
    }
}

} // namespace
