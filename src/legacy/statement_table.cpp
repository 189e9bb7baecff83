/*
 * Expands the keyword table into one lookup map from each spelled keyword, in Windows-1252, to the
 * values it writes or the action it takes. Family rows, whose English keyword holds '#', become
 * eight entries per language, one for each digit; other rows become one entry per language. The
 * map is built on the first findKeyword call and matches only the whole statement, so callers must
 * upper-case and trim it first.
 */
#include "legacy/statement_table.hpp"

#include <unordered_map>

#include "common/cp1252.hpp"

namespace legacy {
namespace {

// The eight values base + 1 ... base + 8 of a regular family.
constexpr std::array<int, 8> fromBase(int base) {
    // For example, fromBase(10) gives 11 to 18, so SET(3) and LIGAR O RELÉ 3 both write 13.
    return {base + 1, base + 2, base + 3, base + 4, base + 5, base + 6, base + 7, base + 8};
}

// Family rows give values[k - 1] to digit k; other rows write values[0 .. width), so ASSEMBLY,
// with width 0, writes nothing. If two rows spell the same keyword, buildMap's emplace keeps the
// earlier row.
constexpr KeywordRow kRows[] = {
    // Files, program transfer and the output value.
    {"TXFILE1", "TRANSMITE ARQUIVO 1 PARA O COMPUTADOR", {153}, 1},
    {"ERASE(FILE1)", "LIMPAR O ARQUIVO 1", {154}, 1},
    {"TXPROG", "TRANSMITE PARA O COMPUTADOR O PROGRAMA VKO", {29}, 1},
    {"INC OUT", "INCREMENTAR A SAÍDA", {58}, 1},
    {"DEC OUT", "DECREMENTAR A SAÍDA", {56}, 1},
    {"MOV OUT,IN", "MOVE A ENTRADA PARA A SAÍDA", {55}, 1},
    {"COMPLEMENT(OUT)", "INVERTE ESTADO DE TODAS AS SAÍDAS", {2}, 1},
    {"STORE FLAG(SWITCH(#))", "ARMAZENE A CHAVE # EM BANDEIRA #", fromBase(127), 8},
    // Relays, LEDs, beep and display.
    {"SET(#)", "LIGAR O RELÉ #", fromBase(10), 8},
    {"CLR(#)", "DESLIGAR O RELÉ #", fromBase(20), 8},
    {"SET(ALL)", "LIGAR TODOS OS RELÉS", {44}, 1},
    {"CLR(ALL)", "DESLIGAR TODOS OS RELÉS", {45}, 1},
    {"SET(LED1)", "LIGAR O LED1", {115}, 1},
    {"CLR(LED1)", "DESLIGAR O LED1", {116}, 1},
    {"SET(LED2)", "LIGAR O LED2", {118}, 1},
    {"CLR(LED2)", "DESLIGAR O LED2", {119}, 1},
    {"BEEP", "LIGAR O BEEP", {121}, 1},
    {"CLD", "LIMPAR O DISPLAY", {40}, 1},
    // Serial rate: 114, then the rate code.
    {"SERIAL(1200)", "ALTERAR TAXA DE TRANSMISSÃO PARA 1200 BPS", {114, 207}, 2},
    {"SERIAL(2400)", "ALTERAR TAXA DE TRANSMISSÃO PARA 2400 BPS", {114, 103}, 2},
    {"SERIAL(4800)", "ALTERAR TAXA DE TRANSMISSÃO PARA 4800 BPS", {114, 51}, 2},
    {"SERIAL(9600)", "ALTERAR TAXA DE TRANSMISSÃO PARA 9600 BPS", {114, 25}, 2},
    {"SERIAL(19200)", "ALTERAR TAXA DE TRANSMISSÃO PARA 19200 BPS", {114, 12}, 2},
    // Conditional blocks.
    {"IF SWITCH(#) THEN", "SE CHAVE # ESTÁ LIGADA ENTÃO", fromBase(95), 8},
    {"IF NOT SWITCH(#) THEN", "SE CHAVE # ESTÁ DESLIGADA ENTÃO", fromBase(103), 8},
    {"IF FLAG(SWITCH(#)) THEN", "SE A BANDEIRA # ESTÁ LIGADA ENTÃO", {1, 39, 59, 123, 124, 125, 126, 127}, 8},
    {"IF OUT(#) THEN", "SE SAÍDA # ESTÁ LIGADA ENTÃO", fromBase(45), 8},
    {"ELSE", "SENÃO", {252}, 1},
    {"END IF", "FIM DO SE", {255}, 1},
    // One-statement tests.
    {"IF SWITCH(#) THEN NEXT ELSE SKIP", "SE CHAVE(#) ESTÁ LIGADA ENTÃO EXECUTE O PRÓXIMO", {3, 4, 5, 6, 7, 8, 10, 20}, 8},
    {"IF NOT SWITCH(#) THEN NEXT ELSE SKIP", "SE CHAVE(#) ESTÁ DESLIGADA ENTÃO EXECUTE O PRÓXIMO", fromBase(30), 8},
    {"IF FLAG(SWITCH(#)) THEN NEXT ELSE SKIP", "SE BANDEIRA # ESTÁ LIGADA ENTÃO EXECUTE O PRÓXIMO", fromBase(135), 8},
    {"IF OUT(#) THEN NEXT ELSE SKIP", "SE SAÍDA # ESTÁ LIGADA ENTÃO EXECUTE O PRÓXIMO", fromBase(143), 8},
    // Loops and repetition.
    {"DO", "FAÇA", {76}, 1},
    {"WHILE SWITCH(#)", "ENQUANTO CHAVE # ESTIVER LIGADA VOLTE PARA O FAÇA", fromBase(76), 8},
    {"WHILE NOT SWITCH(#)", "ENQUANTO CHAVE # ESTIVER DESLIGADA VOLTE PARA O FAÇA", fromBase(84), 8},
    {"WHILE SWITCH(#) DO", "ENQUANTO CHAVE # ESTIVER LIGADA FAÇA", fromBase(59), 8},
    {"WHILE NOT SWITCH(#) DO", "ENQUANTO CHAVE # ESTIVER DESLIGADA FAÇA", fromBase(67), 8},
    {"LOOP", "VOLTAR PARA O ENQUANTO", {254}, 1},
    {"RESTORE", "RESTAURAR", {95}, 1},
    {"EXIT REPEAT", "SAIR DO REPEAT", {94}, 1},
    {"LOOP FOR REPEAT", "VOLTAR PARA O REPITA", {253}, 1},
    {"NEXT X", "", {253}, 1},
    // Program flow and the special entries.
    {"GOTO 0", "VOLTAR PARA O INÍCIO DO PROGRAMA", {30, 30}, 2},
    {"END", "FIM", {99}, 1},
    {"LABEL(#)", "", {}, 8, KeywordAction::RecordNumberedLabel},
    {"ASSEMBLY", "", {}, 0, KeywordAction::ShowAuthorship},
};

// Only the English keyword decides, so LABEL(#) is a family and yields LABEL(1) to LABEL(8).
bool isFamily(const KeywordRow& row) { return row.english.find('#') != std::string_view::npos; }

// The keyword in Windows-1252 with the family digit put in.
std::string spelled(std::string_view utf8, int k) {
    // The text is converted before the digit is put in, so accented keywords such as LIGAR O RELÉ
    // # match the Windows-1252 statement byte for byte.
    std::string text = cp1252::fromUtf8(utf8);
    // Non-family rows are spelled with k = 0, which changes nothing because they hold no '#'.
    for (char& c : text)
        if (c == '#') c = static_cast<char>('0' + k);
    return text;
}

using KeywordMap = std::unordered_map<std::string, Keyword>;

KeywordMap buildMap() {
    KeywordMap map;
    auto add = [&map](const KeywordRow& row, int k, const Keyword& keyword) {
        map.emplace(spelled(row.english, k), keyword);
        // Rows with no Portuguese keyword add only the English spelling.
        if (!row.portuguese.empty()) map.emplace(spelled(row.portuguese, k), keyword);
    };
    for (const KeywordRow& row : kRows) {
        if (isFamily(row)) {
            // Each digit gets its own Keyword. A LABEL row keeps only the number k and writes
            // nothing; the others write the one value of that digit, so IF FLAG(SWITCH(2)) THEN
            // writes 39.
            for (int k = 1; k <= 8; ++k) {
                Keyword keyword{{}, row.action, 0};
                if (row.action == KeywordAction::RecordNumberedLabel)
                    keyword.labelNumber = k;
                else
                    keyword.values = {row.values[static_cast<std::size_t>(k - 1)]};
                add(row, k, keyword);
            }
        } else {
            // Only the first width values are kept, so SERIAL(9600) writes 114 then 25, and GOTO 0
            // writes 30 twice.
            add(row, 0, Keyword{std::vector<int>(row.values.begin(), row.values.begin() + row.width), row.action, 0});
        }
    }
    return map;
}

} // namespace

std::span<const KeywordRow> keywordRows() { return kRows; }

const Keyword* findKeyword(std::string_view statement) {
    // The map is built once, because a function-local static is initialised once even across
    // threads. Returned pointers stay valid because the map is never changed after that.
    static const KeywordMap map = buildMap();
    // The statement is copied into a std::string key for every lookup. The match is exact, with
    // case and blanks included.
    const auto found = map.find(std::string(statement));
    return found == map.end() ? nullptr : &found->second;
}

} // namespace legacy
