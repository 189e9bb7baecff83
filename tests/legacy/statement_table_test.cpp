// Every keyword of the legacy statement table, English and Portuguese, with
// the values it writes.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "common/cp1252.hpp"
#include "legacy/statement_table.hpp"

namespace {

using legacy::KeywordAction;

// One expected row: the keyword in both languages and the exact value list it must write, in
// order.
struct KeywordCase {
    const char* english;    // UTF-8
    const char* portuguese; // UTF-8, nullptr when there is none
    std::vector<int> values;
};

// Converts the UTF-8 literal to Windows-1252 before the lookup, so accented keywords such as
// "LIGAR O RELÉ 1" are matched in the table's own encoding rather than as UTF-8 bytes.
const legacy::Keyword* find(const char* utf8) { return legacy::findKeyword(cp1252::fromUtf8(utf8)); }

// Distinct keywords may share values: "END" and "IF SWITCH(4) THEN" both write 99, and "LOOP FOR
// REPEAT" and "NEXT X" both write 253. Only keyword texts must be unique. A few rows write two
// values, for example every SERIAL(...) writes 114 first, and "GOTO 0" writes 30 twice.
const KeywordCase kCases[] = {
    {"TXFILE1", "TRANSMITE ARQUIVO 1 PARA O COMPUTADOR", {153}},
    {"ERASE(FILE1)", "LIMPAR O ARQUIVO 1", {154}},
    {"TXPROG", "TRANSMITE PARA O COMPUTADOR O PROGRAMA VKO", {29}},
    {"INC OUT", "INCREMENTAR A SAÍDA", {58}},
    {"DEC OUT", "DECREMENTAR A SAÍDA", {56}},
    {"MOV OUT,IN", "MOVE A ENTRADA PARA A SAÍDA", {55}},
    {"COMPLEMENT(OUT)", "INVERTE ESTADO DE TODAS AS SAÍDAS", {2}},
    {"STORE FLAG(SWITCH(1))", "ARMAZENE A CHAVE 1 EM BANDEIRA 1", {128}},
    {"STORE FLAG(SWITCH(5))", "ARMAZENE A CHAVE 5 EM BANDEIRA 5", {132}},
    {"STORE FLAG(SWITCH(8))", "ARMAZENE A CHAVE 8 EM BANDEIRA 8", {135}},
    {"SET(1)", "LIGAR O RELÉ 1", {11}},
    {"SET(8)", "LIGAR O RELÉ 8", {18}},
    {"CLR(1)", "DESLIGAR O RELÉ 1", {21}},
    {"CLR(8)", "DESLIGAR O RELÉ 8", {28}},
    {"SET(ALL)", "LIGAR TODOS OS RELÉS", {44}},
    {"CLR(ALL)", "DESLIGAR TODOS OS RELÉS", {45}},
    {"SET(LED1)", "LIGAR O LED1", {115}},
    {"CLR(LED1)", "DESLIGAR O LED1", {116}},
    {"SET(LED2)", "LIGAR O LED2", {118}},
    {"CLR(LED2)", "DESLIGAR O LED2", {119}},
    {"BEEP", "LIGAR O BEEP", {121}},
    {"CLD", "LIMPAR O DISPLAY", {40}},
    {"SERIAL(1200)", "ALTERAR TAXA DE TRANSMISSÃO PARA 1200 BPS", {114, 207}},
    {"SERIAL(2400)", "ALTERAR TAXA DE TRANSMISSÃO PARA 2400 BPS", {114, 103}},
    {"SERIAL(4800)", "ALTERAR TAXA DE TRANSMISSÃO PARA 4800 BPS", {114, 51}},
    {"SERIAL(9600)", "ALTERAR TAXA DE TRANSMISSÃO PARA 9600 BPS", {114, 25}},
    {"SERIAL(19200)", "ALTERAR TAXA DE TRANSMISSÃO PARA 19200 BPS", {114, 12}},
    {"IF SWITCH(1) THEN", "SE CHAVE 1 ESTÁ LIGADA ENTÃO", {96}},
    {"IF SWITCH(4) THEN", "SE CHAVE 4 ESTÁ LIGADA ENTÃO", {99}},
    {"IF SWITCH(8) THEN", "SE CHAVE 8 ESTÁ LIGADA ENTÃO", {103}},
    {"IF NOT SWITCH(1) THEN", "SE CHAVE 1 ESTÁ DESLIGADA ENTÃO", {104}},
    {"IF NOT SWITCH(8) THEN", "SE CHAVE 8 ESTÁ DESLIGADA ENTÃO", {111}},
    {"IF FLAG(SWITCH(1)) THEN", "SE A BANDEIRA 1 ESTÁ LIGADA ENTÃO", {1}},
    {"IF FLAG(SWITCH(2)) THEN", "SE A BANDEIRA 2 ESTÁ LIGADA ENTÃO", {39}},
    {"IF FLAG(SWITCH(3)) THEN", "SE A BANDEIRA 3 ESTÁ LIGADA ENTÃO", {59}},
    {"IF FLAG(SWITCH(4)) THEN", "SE A BANDEIRA 4 ESTÁ LIGADA ENTÃO", {123}},
    {"IF FLAG(SWITCH(8)) THEN", "SE A BANDEIRA 8 ESTÁ LIGADA ENTÃO", {127}},
    {"IF OUT(1) THEN", "SE SAÍDA 1 ESTÁ LIGADA ENTÃO", {46}},
    {"IF OUT(8) THEN", "SE SAÍDA 8 ESTÁ LIGADA ENTÃO", {53}},
    {"ELSE", "SENÃO", {252}},
    {"END IF", "FIM DO SE", {255}},
    {"IF SWITCH(1) THEN NEXT ELSE SKIP", "SE CHAVE(1) ESTÁ LIGADA ENTÃO EXECUTE O PRÓXIMO", {3}},
    {"IF SWITCH(6) THEN NEXT ELSE SKIP", "SE CHAVE(6) ESTÁ LIGADA ENTÃO EXECUTE O PRÓXIMO", {8}},
    {"IF SWITCH(7) THEN NEXT ELSE SKIP", "SE CHAVE(7) ESTÁ LIGADA ENTÃO EXECUTE O PRÓXIMO", {10}},
    {"IF SWITCH(8) THEN NEXT ELSE SKIP", "SE CHAVE(8) ESTÁ LIGADA ENTÃO EXECUTE O PRÓXIMO", {20}},
    {"IF NOT SWITCH(1) THEN NEXT ELSE SKIP", "SE CHAVE(1) ESTÁ DESLIGADA ENTÃO EXECUTE O PRÓXIMO", {31}},
    {"IF NOT SWITCH(8) THEN NEXT ELSE SKIP", "SE CHAVE(8) ESTÁ DESLIGADA ENTÃO EXECUTE O PRÓXIMO", {38}},
    {"IF FLAG(SWITCH(1)) THEN NEXT ELSE SKIP", "SE BANDEIRA 1 ESTÁ LIGADA ENTÃO EXECUTE O PRÓXIMO", {136}},
    {"IF FLAG(SWITCH(8)) THEN NEXT ELSE SKIP", "SE BANDEIRA 8 ESTÁ LIGADA ENTÃO EXECUTE O PRÓXIMO", {143}},
    {"IF OUT(1) THEN NEXT ELSE SKIP", "SE SAÍDA 1 ESTÁ LIGADA ENTÃO EXECUTE O PRÓXIMO", {144}},
    {"IF OUT(8) THEN NEXT ELSE SKIP", "SE SAÍDA 8 ESTÁ LIGADA ENTÃO EXECUTE O PRÓXIMO", {151}},
    {"DO", "FAÇA", {76}},
    {"WHILE SWITCH(1)", "ENQUANTO CHAVE 1 ESTIVER LIGADA VOLTE PARA O FAÇA", {77}},
    {"WHILE SWITCH(8)", "ENQUANTO CHAVE 8 ESTIVER LIGADA VOLTE PARA O FAÇA", {84}},
    {"WHILE NOT SWITCH(1)", "ENQUANTO CHAVE 1 ESTIVER DESLIGADA VOLTE PARA O FAÇA", {85}},
    {"WHILE NOT SWITCH(8)", "ENQUANTO CHAVE 8 ESTIVER DESLIGADA VOLTE PARA O FAÇA", {92}},
    {"WHILE SWITCH(1) DO", "ENQUANTO CHAVE 1 ESTIVER LIGADA FAÇA", {60}},
    {"WHILE SWITCH(8) DO", "ENQUANTO CHAVE 8 ESTIVER LIGADA FAÇA", {67}},
    {"WHILE NOT SWITCH(1) DO", "ENQUANTO CHAVE 1 ESTIVER DESLIGADA FAÇA", {68}},
    {"WHILE NOT SWITCH(8) DO", "ENQUANTO CHAVE 8 ESTIVER DESLIGADA FAÇA", {75}},
    {"LOOP", "VOLTAR PARA O ENQUANTO", {254}},
    {"RESTORE", "RESTAURAR", {95}},
    {"EXIT REPEAT", "SAIR DO REPEAT", {94}},
    {"LOOP FOR REPEAT", "VOLTAR PARA O REPITA", {253}},
    {"NEXT X", nullptr, {253}},
    {"GOTO 0", "VOLTAR PARA O INÍCIO DO PROGRAMA", {30, 30}},
    {"END", "FIM", {99}},
};

// Each spelling is looked up on its own, and both must give a Write action with identical values.
// ASSERT_NE ends the test at the first missing keyword, because the next lines dereference found.
TEST(LegacyStatementTable, EveryKeywordWritesItsValues) {
    for (const KeywordCase& row : kCases) {
        // A null Portuguese spelling is skipped, which in kCases happens only for "NEXT X".
        for (const char* keyword : {row.english, row.portuguese}) {
            if (keyword == nullptr) continue;
            // Puts the keyword text into any failure message from the checks below.
            SCOPED_TRACE(keyword);
            const legacy::Keyword* found = find(keyword);
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->action, KeywordAction::Write);
            EXPECT_EQ(found->values, row.values);
        }
    }
}

// The eight values base + 1 ... base + 8.
std::array<int, 8> plus(int base) {
    // For example, plus(10) gives 11 to 18, which are the SET(1) to SET(8) values listed in
    // kCases.
    return {base + 1, base + 2, base + 3, base + 4, base + 5, base + 6, base + 7, base + 8};
}

// Covers all eight members of each numbered family in both languages, where kCases checks only a
// sample. Two families do not follow base + k, so their lists are written out in full: IF
// FLAG(SWITCH(#)) THEN gives 1, 39, 59, then 123 to 127, and IF SWITCH(#) THEN NEXT ELSE SKIP
// jumps from 8 to 10 and 20.
TEST(LegacyStatementTable, EveryFamilyRunsFromOneToEight) {
    struct Family {
        // Every '#' becomes the same digit. In "ARMAZENE A CHAVE # EM BANDEIRA #" only matching
        // switch and flag numbers are tried, such as CHAVE 3 with BANDEIRA 3.
        const char* english; // '#' for k
        const char* portuguese;
        std::array<int, 8> values;
    };
    const Family families[] = {
        {"STORE FLAG(SWITCH(#))", "ARMAZENE A CHAVE # EM BANDEIRA #", plus(127)},
        {"SET(#)", "LIGAR O RELÉ #", plus(10)},
        {"CLR(#)", "DESLIGAR O RELÉ #", plus(20)},
        {"IF SWITCH(#) THEN", "SE CHAVE # ESTÁ LIGADA ENTÃO", plus(95)},
        {"IF NOT SWITCH(#) THEN", "SE CHAVE # ESTÁ DESLIGADA ENTÃO", plus(103)},
        {"IF FLAG(SWITCH(#)) THEN", "SE A BANDEIRA # ESTÁ LIGADA ENTÃO", {1, 39, 59, 123, 124, 125, 126, 127}},
        {"IF OUT(#) THEN", "SE SAÍDA # ESTÁ LIGADA ENTÃO", plus(45)},
        {"IF SWITCH(#) THEN NEXT ELSE SKIP", "SE CHAVE(#) ESTÁ LIGADA ENTÃO EXECUTE O PRÓXIMO", {3, 4, 5, 6, 7, 8, 10, 20}},
        {"IF NOT SWITCH(#) THEN NEXT ELSE SKIP", "SE CHAVE(#) ESTÁ DESLIGADA ENTÃO EXECUTE O PRÓXIMO", plus(30)},
        {"IF FLAG(SWITCH(#)) THEN NEXT ELSE SKIP", "SE BANDEIRA # ESTÁ LIGADA ENTÃO EXECUTE O PRÓXIMO", plus(135)},
        {"IF OUT(#) THEN NEXT ELSE SKIP", "SE SAÍDA # ESTÁ LIGADA ENTÃO EXECUTE O PRÓXIMO", plus(143)},
        {"WHILE SWITCH(#)", "ENQUANTO CHAVE # ESTIVER LIGADA VOLTE PARA O FAÇA", plus(76)},
        {"WHILE NOT SWITCH(#)", "ENQUANTO CHAVE # ESTIVER DESLIGADA VOLTE PARA O FAÇA", plus(84)},
        {"WHILE SWITCH(#) DO", "ENQUANTO CHAVE # ESTIVER LIGADA FAÇA", plus(59)},
        {"WHILE NOT SWITCH(#) DO", "ENQUANTO CHAVE # ESTIVER DESLIGADA FAÇA", plus(67)},
    };
    for (const Family& family : families)
        for (int k = 1; k <= 8; ++k)
            for (std::string keyword : {std::string(family.english), std::string(family.portuguese)}) {
                // k runs only from 1 to 8, so '0' + k is always one digit character.
                for (char& c : keyword)
                    if (c == '#') c = static_cast<char>('0' + k);
                SCOPED_TRACE(keyword);
                const legacy::Keyword* found = find(keyword.c_str());
                ASSERT_NE(found, nullptr);
                // Index k - 1 picks the family's value. For example, SET family with k = 3 reads
                // values[2], which is plus(10)[2] = 13.
                EXPECT_EQ(found->values, std::vector<int>{family.values[static_cast<std::size_t>(k - 1)]});
            }
}

// LABEL(1) to LABEL(8) record a numbered label carrying the number in labelNumber, and ASSEMBLY
// shows authorship. Neither of these entries writes any value.
TEST(LegacyStatementTable, SpecialEntriesWriteNothing) {
    for (int k = 1; k <= 8; ++k) {
        const std::string label = "LABEL(" + std::to_string(k) + ")";
        const legacy::Keyword* found = find(label.c_str());
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->action, KeywordAction::RecordNumberedLabel);
        EXPECT_EQ(found->labelNumber, k);
        EXPECT_TRUE(found->values.empty());
    }
    const legacy::Keyword* assembly = find("ASSEMBLY");
    ASSERT_NE(assembly, nullptr);
    EXPECT_EQ(assembly->action, KeywordAction::ShowAuthorship);
    EXPECT_TRUE(assembly->values.empty());
}

// Lookup is exact and case-sensitive, with no whitespace folding. Each of these near misses must
// return nullptr: an added space after the comma, a doubled space, a trailing space, numbers 0 and
// 9, "NEXT Y", lowercase Portuguese, the empty string, and the NEXT ELSE SKIP wording with "CHAVE
// 1" where the table has "CHAVE(1)".
TEST(LegacyStatementTable, OnlyTheWholeTextMatches) {
    for (const char* text : {"MOV OUT, IN", "IF  OUT(1) THEN", "SET(9)", "SET(0)", "LABEL(9)", "NEXT Y",
                             "SE CHAVE 1 ESTÁ LIGADA ENTÃO EXECUTE O PRÓXIMO", "ligar o relé 3", "SET(1) ", ""})
        EXPECT_EQ(find(text), nullptr) << text;
}

// Walks keywordRows() itself rather than kCases, so every row is covered. One set holds both
// languages, so an English text that equals a Portuguese one also fails. Empty Portuguese texts
// are skipped.
TEST(LegacyStatementTable, KeywordsAreDistinct) {
    std::set<std::string> seen;
    for (const legacy::KeywordRow& row : legacy::keywordRows())
        for (std::string_view keyword : {row.english, row.portuguese})
            if (!keyword.empty()) {
                // insert(...).second is false when the text was already seen, and the failure
                // message names the repeated keyword.
                EXPECT_TRUE(seen.insert(std::string(keyword)).second) << keyword;
            }
}

} // namespace
