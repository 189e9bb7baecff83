// Every row of the six whole-line keyword tables, in both languages: the
// values it writes, their form, the table that takes it, the net advance and
// the block counter it moves. The expectations are built from the
// statement families' formulas, not copied from the tables.
#include "compiler/keyword_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/file_io.hpp"
#include "compiler/bytecode.hpp"
#include "compiler/compile_driver.hpp"
#include "compiler/program_file.hpp"
#include "fake_compile_host.hpp"
#include "support/temp_folder.hpp"

namespace {

using compiler::BlockCounters;

// The order matters: kHandlers is indexed by these values, offer returns one of them, and twins
// adds 3 to move from an English table to its Portuguese partner.
enum Table { English, English1, English2, Portuguese, Portuguese1, Portuguese2 };
constexpr int kTableCount = 6;

using TableHandler = void (*)(compiler::CompileContext&);
// The six whole-line tables, in the order offer tries them. The registration test requires the
// driver's last six handlers to be these same functions in this order.
constexpr TableHandler kHandlers[kTableCount] = {
    &compiler::Case_Complementar,           &compiler::Case_Complementar1,
    &compiler::Case_Complementar2,          &compiler::Case_ComplementarPortugues,
    &compiler::Case_ComplementarPortugues1, &compiler::Case_ComplementarPortugues2,
};

// Each value names one block counter and one step of 1 up or down; countersAfter turns it into the
// expected counters.
enum class Moves { Nothing, OpensIf, ClosesIf, OpensDo, ClosesDo, ClosesRepeat, OpensWhile, ClosesWhile };

struct KeywordCase {
    // lines holds each written value as it should appear in the listing. keyword is converted to
    // Windows-1252 before it is offered.
    std::string keyword;  // UTF-8
    Table table;
    std::vector<std::string> lines;
    Moves moves;
};

// Values appear in the listing in two forms: bare digits, and digits between spaces. The program
// tests read both back with std::stoi, so only the table tests see the difference.
std::string fixed(int value) { return std::to_string(value); }
std::string number(int value) { return " " + std::to_string(value) + " "; }

// Counters start from a fresh BlockCounters, as reset leaves them. A row is expected to move
// exactly one counter by exactly 1 and leave the rest at their defaults.
BlockCounters countersAfter(Moves moves) {
    BlockCounters c;
    switch (moves) {
    case Moves::Nothing: break;
    case Moves::OpensIf: c.if_balance = 1; break;
    case Moves::ClosesIf: c.if_balance = -1; break;
    case Moves::OpensDo: c.do_while_balance = 1; break;
    case Moves::ClosesDo: c.do_while_balance = -1; break;
    case Moves::ClosesRepeat: c.repeat_balance = -1; break;
    case Moves::OpensWhile: c.while_loop_balance = 1; break;
    case Moves::ClosesWhile: c.while_loop_balance = -1; break;
    }
    return c;
}

class Cases {
public:
    // Fixed-text values.
    void add(Table t, const std::string& kw, std::vector<int> values, Moves m = Moves::Nothing) {
        // Each value becomes one listing line in bare form.
        std::vector<std::string> lines;
        for (int v : values) lines.push_back(fixed(v));
        cases_.push_back({kw, t, lines, m});
    }
    void addLines(Table t, const std::string& kw, std::vector<std::string> lines, Moves m = Moves::Nothing) {
        cases_.push_back({kw, t, std::move(lines), m});
    }
    // An English keyword and its Portuguese twin, which writes the same.
    void twins(Table en, const std::string& english, const std::string& portuguese, std::vector<int> values,
               Moves m = Moves::Nothing) {
        // en + 3 lands on the matching Portuguese table only for English, English1 and English2.
        add(en, english, values, m);
        add(static_cast<Table>(en + 3), portuguese, values, m);
    }
    const std::vector<KeywordCase>& all() const { return cases_; }

private:
    std::vector<KeywordCase> cases_;
};

// The position in this string is the register number written: A is 0, H is 7.
const std::string kRegisters = "ABCDEFGH";
std::string k(int n) { return std::to_string(n); }

Cases blockKeywords() {
    // Values come from per-family formulas. IFSWITCH(n)THEN writes 95 + n, so IFSWITCH(1)THEN is
    // 96, the value used as a partner in the program test. WHILESWITCH(1) is 77 and
    // WHILESWITCH(1)DO is 60.
    Cases c;
    for (int n = 1; n <= 6; ++n) {
        c.twins(English1, "IFSWITCH(" + k(n) + ")THEN", "SESENSOR(" + k(n) + ")ENTÃO", {95 + n}, Moves::OpensIf);
        c.twins(English1, "IFNOTSWITCH(" + k(n) + ")THEN", "SENÃOSENSOR(" + k(n) + ")ENTÃO", {103 + n},
                Moves::OpensIf);
        c.twins(English1, "WHILESWITCH(" + k(n) + ")", "ENQUANTOSENSOR(" + k(n) + ")", {76 + n}, Moves::ClosesDo);
        c.twins(English1, "WHILENOTSWITCH(" + k(n) + ")", "ENQUANTONÃOSENSOR(" + k(n) + ")", {84 + n},
                Moves::ClosesDo);
        c.twins(English1, "WHILESWITCH(" + k(n) + ")DO", "ENQUANTOSENSOR(" + k(n) + ")FAÇA", {59 + n},
                Moves::OpensWhile);
        // This spelling exists only for switches 1 to 5 and sits in the English1 table, not the
        // Portuguese one.
        if (n <= 5) c.add(English1, "ENQUANTOCHAVE" + k(n) + "ESTIVERLIGADAFAÇA", {59 + n}, Moves::OpensWhile);
        c.twins(English1, "WHILENOTSWITCH(" + k(n) + ")DO", "ENQUANTONÃOSENSOR(" + k(n) + ")FAÇA", {67 + n},
                Moves::OpensWhile);
    }
    // Switches 7 to 14 belong to the third pair of tables. They write 184, then 104 or 105, then
    // the character code of their number minus 6: switch 7 writes '1' (49), switch 14 writes '8'
    // (56).
    for (int n = 7; n <= 14; ++n) {
        const std::string digitCode = fixed('0' + n - 6);
        for (Table t : {English2, Portuguese2}) {
            const bool pt = t == Portuguese2;
            c.addLines(t, (pt ? "SESENSOR(" : "IFSWITCH(") + k(n) + (pt ? ")ENTÃO" : ")THEN"), {"184", "104", digitCode},
                       Moves::OpensIf);
            c.addLines(t, (pt ? "SENÃOSENSOR(" : "IFNOTSWITCH(") + k(n) + (pt ? ")ENTÃO" : ")THEN"),
                       {"184", "105", digitCode}, Moves::OpensIf);
        }
    }
    // ELSE and SENÃO have no Portuguese-table twin: both spellings sit in English1, as DO and FAÇA
    // do below.
    c.add(English1, "ELSE", {252, 255});
    c.add(English1, "SENÃO", {252, 255});
    c.twins(English2, "ENDIF", "FIMDOSE", {252, 252, 255}, Moves::ClosesIf);
    c.add(English1, "DO", {76}, Moves::OpensDo);
    c.add(English1, "FAÇA", {76}, Moves::OpensDo);
    // Each register gives four forms. Loops write r, SELECT CASE on the % register writes r, and
    // on the $ register writes 8 + r; RXDATA$ below takes 16.
    for (int r = 0; r < 8; ++r) {
        const std::string reg = std::string(1, kRegisters[r]) + "%";
        c.twins(English, "WHILE" + reg + "DO", "ENQUANTO" + reg + "FAÇA", {184, 45, r}, Moves::OpensWhile);
        c.twins(English, "WHILENOT" + reg + "DO", "ENQUANTONÃO" + reg + "FAÇA", {184, 46, r}, Moves::OpensWhile);
        c.twins(English, "SELECTCASE" + reg, "SELEÇÃODECASO" + reg, {184, 44, r});
        c.twins(English, "SELECTCASE" + std::string(1, kRegisters[r]) + "$",
                "SELEÇÃODECASO" + std::string(1, kRegisters[r]) + "$", {184, 44, 8 + r});
    }
    c.add(English1, "LOOP", {254}, Moves::ClosesWhile);
    c.add(English1, "VOLTARPARAOENQUANTO", {254}, Moves::ClosesWhile);
    c.add(Portuguese1, "LAÇO", {254}, Moves::ClosesWhile);
    c.twins(English, "SELECTCASERXDATA$", "SELEÇÃODECASORECEPÇÃODEDADOS$", {184, 44, 16});
    c.twins(English, "ELSESELECT", "SENÃOSELECIONAR", {231, 231});
    c.twins(English, "BREAK", "TRAVAR", {234, 234});
    c.twins(English, "ENDSELECT", "FIMDASELEÇÃO", {232, 232});
    c.add(English, "LOOPFORREPEAT", {253}, Moves::ClosesRepeat);
    c.add(English, "LOOPREPEAT", {253}, Moves::ClosesRepeat);
    c.add(Portuguese, "LAÇODOREPITA", {253}, Moves::ClosesRepeat);
    // The only block keyword whose value is written in the spaced form.
    c.addLines(Portuguese, "VOLTARPARAOREPITA", {number(253)}, Moves::ClosesRepeat);
    c.twins(English, "EXITREPEAT", "SAIRFAÇAREPEAT", {94});
    c.twins(English, "RETURN", "RETORNAR", {200});
    c.twins(English, "END", "FIM", {123});
    c.twins(English, "STOP", "PARAR", {123});
    c.twins(English, "RESET", "RELIGARAR", {122});
    // The restart writes 30 twice. RestartGivesWayWhenALabelIsNamedZero covers when GOTO0 and
    // VÁPARA0 are not taken.
    c.add(English2, "GOTO0", {30, 30});
    c.add(English2, "VÁPARA0", {30, 30});
    c.add(Portuguese2, "PULARPARAOINICIO", {30, 30});
    return c;
}

void outputKeywords(Cases& c) {
    // SET(n) writes 20 + n before the four values LIGAR(n) writes, so SET(1) is five values and
    // LIGAR(1) four, the sizes the label test expects. INV and INVERTER differ the same way and
    // end in 1 instead of 0.
    for (int n = 1; n <= 5; ++n) {
        c.add(English2, "SET(" + k(n) + ")", {20 + n, 27, 255, 10 + n, 0});
        c.add(Portuguese2, "LIGAR(" + k(n) + ")", {27, 255, 10 + n, 0});
        c.add(English2, "INV(" + k(n) + ")", {20 + n, 27, 255, 10 + n, 1});
        c.add(Portuguese2, "INVERTER(" + k(n) + ")", {27, 255, 10 + n, 1});
    }
    c.twins(English2, "SET(6)", "LIGAR(6)", {16});
    for (int n = 1; n <= 6; ++n) {
        c.twins(English2, "CLR(" + k(n) + ")", "DESLIGAR(" + k(n) + ")", {20 + n});
        // TOGGLE(OUT(n)) and TROCAR(n) write 152 - n: output 1 gives 151, output 6 gives 146.
        c.twins(English, "TOGGLE(OUT(" + k(n) + "))", "TROCAR(" + k(n) + ")", {152 - n});
        c.add(English, "OSC(OUT(" + k(n) + "))", {130 - n});
        c.add(Portuguese, "OSCILAR(" + k(n) + ")", {130 - n});
        // Output tests open an IF block and write 46 to 51 in the spaced form.
        c.addLines(English, "IFOUT(" + k(n) + ")THEN", {number(45 + n)}, Moves::OpensIf);
        c.addLines(Portuguese, "SESAÍDA(" + k(n) + ")ENTÃO", {number(45 + n)}, Moves::OpensIf);
    }
    c.twins(English2, "SET(ALL)", "LIGAR(TUDO)", {44});
    c.twins(English2, "CLR(ALL)", "DESLIGAR(TUDO)", {45});
    // Outputs 7 to 14 send a one-character packet of 113, 1 and a letter. SET writes a capital
    // (SET(7) writes 'A', 65); CLR writes a small letter (CLR(7) writes 'a', 97).
    for (int n = 7; n <= 14; ++n) {
        c.twins(English2, "SET(" + k(n) + ")", "LIGAR(" + k(n) + ")", {113, 1, 'A' + n - 7});
        c.twins(English2, "CLR(" + k(n) + ")", "DESLIGAR(" + k(n) + ")", {113, 1, 'a' + n - 7});
    }
    c.twins(English, "COMPLEMENT(OUT)", "COMPLEMENTAR(SAÍDA)", {17});
    c.twins(English, "ROTATELEFT", "ROTACIONARPARAAESQUERDA", {18});
    c.add(English, "ROTATELEFT(OUT)", {18});
    c.add(English, "ROTATERIGHT", {19});
    c.add(English, "ROTATERIGHT(OUT)", {19});
    c.twins(English, "INCOUT", "INCREMENTARSAÍDA", {58});
    c.twins(English, "DECOUT", "DECREMENTARSAÍDA", {56});
    c.twins(English, "MOVOUT,IN", "SAIDA=ENTRADA", {55});
}

void ledAndFlagKeywords(Cases& c) {
    c.twins(English1, "SET(LED1)", "LIGAR(LED1)", {116});
    c.twins(English1, "CLR(LED1)", "DESLIGAR(LED1)", {117});
    c.twins(English1, "SET(LED2)", "LIGAR(LED2)", {118});
    c.twins(English1, "CLR(LED2)", "DESLIGAR(LED2)", {119});
    c.twins(English1, "OSC(LED1)", "OSCILAR(LED1)", {120});
    c.twins(English1, "OSC(LED2)", "OSCILAR(LED2)", {121});
    c.add(English1, "OSCILA(LED1)", {120});
    c.add(English1, "OSCILA(LED2)", {121});

    // No formula fits the flag codes, so they are listed per flag; index f - 1 gives flag f.
    const int set[] = {0, 1, 2, 152, 168, 169, 170, 171};
    const int clear[] = {153, 154, 158, 159, 172, 173, 174, 175};
    const int ifSet[] = {160, 161, 162, 163, 176, 177, 178, 179};
    const int ifClear[] = {164, 165, 166, 167, 180, 181, 182, 183};
    for (int f = 1; f <= 8; ++f) {
        const std::string flag = "FLAG" + k(f);
        c.twins(English, "SET(" + flag + ")", "LIGAR(" + flag + ")", {set[f - 1]});
        // The FLAGn=1 and FLAGn=0 forms exist only in English and write the same as SET and CLR.
        c.add(English, flag + "=1", {set[f - 1]});
        c.twins(English, "CLR(" + flag + ")", "DESLIGAR(" + flag + ")", {clear[f - 1]});
        c.add(English, flag + "=0", {clear[f - 1]});
        c.twins(English, "IF" + flag + "THEN", "SE" + flag + "ENTÃO", {ifSet[f - 1]}, Moves::OpensIf);
        c.twins(English, "IFNOT" + flag + "THEN", "SENÃO" + flag + "ENTÃO", {ifClear[f - 1]}, Moves::OpensIf);
    }
}

void deviceKeywords(Cases& c) {
    c.twins(English, "INCPWM", "INCREMENTARPWM", {32});
    c.twins(English, "DECPWM", "DECREMENTARPWM", {33});
    c.twins(English, "SETPWM", "LIGARPWM", {34});
    c.twins(English, "CLRPWM", "DESLIGARPWM", {35});
    c.add(Portuguese, "LIMPARPWM", {35});
    c.add(English2, "CLD", {40});
    c.add(Portuguese2, "LIMPARDISPLAY", {40});
    c.add(Portuguese2, "LIMPARODISPLAY", {40});
    c.twins(English, "ROTATEDISPLAYTOLEFT", "ROTACIONARDISPLAYPARAESQUERDA", {114});
    c.add(English, "ROTATEDISPLAYLEFT", {114});
    c.twins(English, "ROTATEDISPLAYTORIGHT", "ROTACIONARDISPLAYPARADIREITA", {115});
    c.add(English, "ROTATEDISPLAYRIGHT", {115});
    c.twins(English, "OSC(DISP)", "OSCILAR(DISPLAY)", {184, 9});
    c.twins(English, "NOOSC(DISP)", "NÃOOSCILAR(DISPLAY)", {184, 10});
    c.twins(English, "BEGINSTOPWATCH", "INICIARCRONÔMETRO", {110});
    c.twins(English, "STOPSTOPWATCH", "PARARCRONÔMETRO", {111});
    c.add(Portuguese, "FINALIZARCRONÔMETRO", {111});
    c.twins(English, "CLEARSTOPWATCH", "LIMPARCRONÔMETRO", {10});

    c.twins(English, "INPUT6ASINPUT", "ENTRADA6COMOENTRADA", {74});
    c.twins(English, "INPUT6ASCOUNTER", "ENTRADA6COMOCONTADOR", {38});
    c.twins(English, "INPUT6ASFREQUECIMETER", "ENTRADA6COMOFREQUÊNCIMETRO", {92});
    c.twins(English, "INPUT6ASRPM", "ENTRADA6COMORPM", {184, 100});
    c.twins(English, "INPUT6ASPULSE_COUNTER$", "ENTRADA6COMOCONTAFAÇARDEPULSOS$", {184, 8});
    // The readable spelling beside the garbled one that stored programs hold.
    c.add(Portuguese, "ENTRADA6COMOCONTADORDEPULSOS$", {184, 8});
    c.twins(English, "CLEARPULSE_COUNTER$", "LIMPARCONTADORDEPULSOS$", {184, 5});
    c.twins(English, "BEGINPULSE_COUNTER$", "INICIARCONTADORDEPULSOS$", {184, 6});
    c.twins(English, "STOPPULSE_COUNTER$", "PARARCONTADORDEPULSOS$", {184, 7});
    c.twins(English, "IFCOUNTERTHEN", "SECONTADORENTÃO", {67}, Moves::OpensIf);
    c.twins(English, "IFCOMPARATORTHEN", "SECOMPARADORENTÃO", {43}, Moves::OpensIf);
    c.twins(English, "IFNOTCOMPARATORTHEN", "SENÃOCOMPARADORENTÃO", {59}, Moves::OpensIf);
    c.twins(English, "ADDR_MEMORY+=", "INCREMENTARADDR_MEMORY", {3});
    c.add(English, "INCADDR_MEMORY", {3});
    c.twins(English, "ADDR_MEMORY-=", "DECREMENTARADDR_MEMORY", {4});
    c.add(English, "DECADDR_MEMORY", {4});

    c.twins(English, "BAUD(9600)", "TAXA(9600)", {184, 85, 25});
    c.twins(English, "BAUD(19200)", "TAXA(19200)", {184, 85, 12});
    c.twins(English, "ECHODATAON", "ECOARDADOSON", {184, 81});
    c.twins(English, "ECHODATAOFF", "ECOARDADOSOFF", {184, 82});
    c.twins(English, "TXPROG", "TRANSMITIRPROGRAMA", {29});
    c.twins(English, "MODECOMWITHPANEL", "MOFAÇACOMPAINEL", {184, 103});
    c.twins(English, "MODEPANELTIME", "MOFAÇAPAINELHORA", {113, 1, 22});
    c.twins(English, "MODEPANELDATE", "MOFAÇAPAINELDATA", {113, 1, 23});
    c.twins(English, "MODEPANELTEXT", "MODEPAINELTEXTO", {113, 1, 24});
    c.twins(English, "MODEPANELPIXEL", "MOFAÇAPAINELPIXEL", {113, 1, 25});
    c.twins(English, "MODEINVERT", "MOFAÇAINVERSÃO", {113, 1, 28});
    c.twins(English, "NEW", "NÃOVO", {184, 83});
    c.twins(English, "CLEAR", "LIMPAR", {184, 84});
    c.twins(English, "NOOPERATION", "SEMOPERAÇÃO", {184, 80});
    c.twins(English, "SHUTDOWNON", "DESLIGARON", {184, 76});
    c.twins(English, "SHUTDOWNOFF", "DESLIGAROFF", {184, 77});
    c.twins(English, "GAME", "JOGO", {184, 87});
    c.twins(English, "IFGAMETHEN", "SEJOGOENTÃO", {184, 88}, Moves::OpensIf);
    c.twins(English, "IFNOTGAMETHEN", "SENÃOJOGOENTÃO", {184, 89}, Moves::OpensIf);
    c.add(English, "RESTORE", {95});
    c.add(English, "RESTAURAR", {95});

    // File and output-arithmetic keywords keep the codes the controller runs.
    c.addLines(English, "TXFILE1", {number(153)});
    c.addLines(English, "TRANSMITEARQUIVO1PARAOCOMPUTADOR", {number(153)});
    c.addLines(English, "ERASE(FILE1)", {number(154)});
    c.addLines(English, "LIMPAROARQUIVO1", {number(154)});
    c.addLines(English, "ADDOUT,IN", {number(163)});
    c.addLines(English, "SUBOUT,IN", {number(164)});

    // The Portuguese-only register toggles write 184, 31 and the register number. The NÃO forms
    // exist only for B% and C% and write 30 instead.
    for (int r = 0; r < 8; ++r) {
        const std::string reg = std::string(1, kRegisters[r]) + "%";
        c.add(Portuguese, reg + "=TROCAR" + reg, {184, 31, r});
    }
    c.add(Portuguese, "B%=NÃOB%", {184, 30, 1});
    c.add(Portuguese, "C%=NÃOC%", {184, 30, 2});
}

std::vector<KeywordCase> everyKeyword() {
    // All groups are joined into one list. A keyword listed twice fails
    // HoldNoRowBeyondTheKnownKeywordsAndNoneTwice.
    Cases c = blockKeywords();
    outputKeywords(c);
    ledAndFlagKeywords(c);
    deviceKeywords(c);
    return c.all();
}

class KeywordTables : public ::testing::Test {
protected:
    // Offers the line to the six tables as the driver does, after its added 1.
    // Returns the table that took it, or -1.
    int offer(const std::string& utf8Line) {
        // The driver has already added 1 to the counter for this line. A table that takes a row
        // writing n values must leave the counter at n; a line that no table takes keeps the 1.
        // The first table to set line_handled ends the search, as it does in the driver.
        ctx.current_line = cp1252::fromUtf8(utf8Line);
        ctx.program_counter = 1;
        for (int t = 0; t < kTableCount; ++t) {
            kHandlers[t](ctx);
            if (ctx.line_handled) return t;
        }
        return -1;
    }
    std::vector<std::string> written() const { return ctx.listing.lines(); }
    void reset() {
        // The fixture lives through the whole loop of cases, so one case's listing, block counters
        // and label names are cleared before the next.
        ctx.listing.clear();
        session.blocks = BlockCounters{};
        ctx.label_name_slots = {};
    }

    testing_support::FakeCompileHost host;
    compiler::CompilerSession session;
    compiler::CompileContext ctx{session, host};
};

TEST_F(KeywordTables, EveryRowWritesItsValuesAndMovesItsCounter) {
    const auto cases = everyKeyword();
    for (const KeywordCase& c : cases) {
        SCOPED_TRACE(c.keyword);
        reset();
        EXPECT_EQ(offer(c.keyword), c.table);
        EXPECT_EQ(written(), c.lines);
        EXPECT_EQ(ctx.program_counter, static_cast<int>(c.lines.size()));  // net advance = values written
        const BlockCounters expected = countersAfter(c.moves);
        EXPECT_EQ(session.blocks.if_balance, expected.if_balance);
        EXPECT_EQ(session.blocks.do_while_balance, expected.do_while_balance);
        EXPECT_EQ(session.blocks.repeat_balance, expected.repeat_balance);
        EXPECT_EQ(session.blocks.while_loop_balance, expected.while_loop_balance);
    }
}

TEST_F(KeywordTables, HoldNoRowBeyondTheKnownKeywordsAndNoneTwice) {
    // Together with the duplicate check on the cases, this makes tables and expectations match one
    // to one. Every row must name a known keyword in the right table, and no keyword may have two
    // rows. Equal counts at the end mean no known keyword lacks a row.
    const std::span<const compiler::KeywordRow> tables[kTableCount] = {
        compiler::caseComplementarRows(),          compiler::caseComplementar1Rows(),
        compiler::caseComplementar2Rows(),         compiler::caseComplementarPortuguesRows(),
        compiler::caseComplementarPortugues1Rows(), compiler::caseComplementarPortugues2Rows(),
    };
    std::map<std::string, int> expectedTable;
    for (const KeywordCase& c : everyKeyword())
        EXPECT_TRUE(expectedTable.emplace(c.keyword, c.table).second) << "case listed twice: " << c.keyword;
    std::set<std::string> seen;
    for (int t = 0; t < kTableCount; ++t) {
        for (const compiler::KeywordRow& row : tables[t]) {
            const std::string keyword(row.keyword);
            EXPECT_TRUE(seen.insert(keyword).second) << "keyword in two rows: " << keyword;
            const auto known = expectedTable.find(keyword);
            // ASSERT stops the test here, since known would otherwise be the end iterator used
            // below.
            ASSERT_NE(known, expectedTable.end()) << "row without a known keyword: " << keyword;
            EXPECT_EQ(known->second, t) << keyword;
        }
    }
    EXPECT_EQ(seen.size(), expectedTable.size());
}

TEST_F(KeywordTables, OnlyTheWholeLineMatches) {
    // The tables compare the whole line exactly as offered, so out-of-range numbers, leading
    // zeros, trailing text and lowercase spaced text all fail. Spaced upper-case lines such as
    // VOLTAR PARA O REPITA still reach their rows in the program tests, so the driver must pass
    // the tables the line without its spaces.
    const char* notKeywords[] = {
        "IFSWITCH(01)THEN", "IFSWITCH(0)THEN",   "IFSWITCH(15)THEN", "IFSWITCH(1)", "IFSWITCH(1)THENX",
        "XEND",             "ENDIFX",            "ENDIF1",           "INV(6)",      "INVERTER(6)",
        "SET(15)",          "CLR(0)",            "BAUD(4800)",       "INPUT6ASFREQUENCIMETER",
        "ENQUANTOCHAVE6ESTIVERLIGADAFAÇA",       "ROTACIONARPARAADIREITA",          "if switch(1) then",
        "SET(FLAG9)",       "FLAG1=2",           "OSCILAR(7)",       "A%=NÃOA%",    "GOTO00",
    };
    for (const char* line : notKeywords) {
        SCOPED_TRACE(line);
        reset();
        EXPECT_EQ(offer(line), -1);
        EXPECT_EQ(ctx.listing.text(), "");
        EXPECT_EQ(ctx.program_counter, 1);  // the driver's 1 stays
        EXPECT_EQ(session.blocks.if_balance, 0);
    }
}

TEST_F(KeywordTables, RestartGivesWayWhenALabelIsNamedZero) {
    for (const char* line : {"GOTO0", "VÁPARA0"}) {
        SCOPED_TRACE(line);
        reset();
        // With a label named 0 stored in label_name_slots[4], no table takes GOTO0 or VÁPARA0 and
        // nothing is written.
        ctx.label_name_slots[4] = "0";
        EXPECT_EQ(offer(line), -1);
        EXPECT_EQ(ctx.listing.text(), "");
    }
    reset();
    ctx.label_name_slots[4] = "0";
    EXPECT_EQ(offer("PULARPARAOINICIO"), Portuguese2);  // no jump keyword: always the restart
}

TEST(KeywordTableOrder, StructureHandlersStandInTheDriversOrderAndTheTablesLast) {
    const auto& handlers = compiler::registeredHandlers();
    const std::vector<std::string> inOrder = {
        "Processa_Label",      "Processa_Label_Portugues",   "Processa_Call",
        "Processa_Call_Portugues", "Processa_Goto",          "Processa_Goto_Portugues",
        "Processa_variaveis",  "Processa_Delays",            "Processa_Delays_Portugues",
        "Processa_RTC",        "Processa_RTCPortugues",      "Case_Complementar",
        "Case_Complementar1",  "Case_Complementar2",         "Case_ComplementarPortugues",
        "Case_ComplementarPortugues1", "Case_ComplementarPortugues2",
    };
    // Only the listed names are picked from the full registry, so other handlers may sit between
    // them; only their relative order is checked here.
    std::vector<std::string> found;
    for (const compiler::HandlerEntry& entry : handlers)
        if (std::find(inOrder.begin(), inOrder.end(), entry.name) != inOrder.end()) found.push_back(entry.name);
    EXPECT_EQ(found, inOrder);
    // Nothing after the six tables: the driver's added 1 belongs to them alone.
    ASSERT_GE(handlers.size(), 6u);
    // The last six registry entries must be the six tables and the very functions in kHandlers, so
    // the fixture tries them in the driver's order.
    for (std::size_t i = 0; i < 6; ++i) {
        const compiler::HandlerEntry& entry = handlers[handlers.size() - 6 + i];
        EXPECT_EQ(entry.name, inOrder[inOrder.size() - 6 + i]);
        EXPECT_EQ(entry.handler, kHandlers[i]);
    }
}

// ---- whole programs through the compile driver ------------------------------

class KeywordPrograms : public ::testing::Test {
protected:
    compiler::CompileOutcome compile(const std::string& utf8Text) {
        // The source is converted to Windows-1252 before the driver sees it; Main.hex is written
        // to the temporary folder, beside prog1.vko.
        return compiler::CompileProg(session, host, cp1252::fromUtf8(utf8Text), folder.file("prog1.vko"));
    }
    std::string mainHex() const { return fileio::readFile(folder.file("Main.hex")).value_or("<missing>"); }

    testing_support::TempFolder folder;
    testing_support::FakeCompileHost host;
    compiler::CompilerSession session;
};

TEST_F(KeywordPrograms, EveryRowReachesItsTableThroughTheWholeDriver) {
    // No statement handler before the tables may take a keyword line. A row
    // that moves a counter is compiled with a partner that moves it back.
    struct Partner {
        const char* line;
        int value;
        bool before;
    };
    // ENDIF writes three values, so the partner for an opened IF has three entries. Only the first
    // carries a line; the other two only add 252 and 255 to the expectation.
    const auto partnerOf = [](Moves moves) -> std::vector<Partner> {
        switch (moves) {
        case Moves::OpensIf: return {{"ENDIF", 252, false}, {"", 252, false}, {"", 255, false}};
        case Moves::ClosesIf: return {{"IFSWITCH(1)THEN", 96, true}};
        case Moves::OpensDo: return {{"WHILESWITCH(1)", 77, false}};
        case Moves::ClosesDo: return {{"DO", 76, true}};
        case Moves::OpensWhile: return {{"LOOP", 254, false}};
        case Moves::ClosesWhile: return {{"WHILESWITCH(1)DO", 60, true}};
        default: return {};
        }
    };
    for (const KeywordCase& c : everyKeyword()) {
        SCOPED_TRACE(c.keyword);
        const std::vector<Partner> partner = partnerOf(c.moves);
        // Every file here starts with the header mark and ends with 250 after the last line's
        // values.
        std::vector<int> expected{bytecode::mark_header};
        std::string text;
        // A closing keyword is compiled after an opener placed before it; an opening keyword gets
        // its closer after it.
        if (!partner.empty() && partner.front().before) {
            text += std::string(partner.front().line) + "\r\n";
            expected.push_back(partner.front().value);
        }
        text += c.keyword + "\r\n";
        for (const std::string& line : c.lines) expected.push_back(std::stoi(line));
        if (!partner.empty() && !partner.front().before) {
            text += std::string(partner.front().line) + "\r\n";
            for (const Partner& p : partner) expected.push_back(p.value);
        }
        expected.push_back(250);
        const compiler::CompileOutcome outcome = compile(text);
        // LOOPFORREPEAT and its twins get no keyword partner, since REPEAT(n) is no table row. The
        // compile fails on the repeat counter instead.
        if (c.moves == Moves::ClosesRepeat) {
            // Its partner is no keyword; the counter it moved is reported.
            EXPECT_EQ(outcome, compiler::CompileOutcome::BlockBalance);
            EXPECT_EQ(host.status(), "Erro de Compilação. Loop for Repeat sem Repeat.");
            continue;
        }
        ASSERT_EQ(outcome, compiler::CompileOutcome::Success) << host.status();
        EXPECT_EQ(compiler::readProgramFile(folder.file("Main.hex")).value_or(std::vector<int>{}), expected);
    }
}

TEST_F(KeywordPrograms, UnbalancedBlocksReportTheirCounterInOrder) {
    struct Case {
        const char* program;
        const char* status;
    };
    // Each program leaves one or two counters unbalanced, and the status names the first one
    // checked.
    const Case cases[] = {
        {"WHILESWITCH(2)\r\n", "Erro de Compilação. While sem Do."},
        {"ENDIF\r\nDO\r\n", "Erro de Compilação. Do sem While."},  // the DO counter is checked first
        {"FAÇA\r\n", "Erro de Compilação. Do sem While."},
        {"IFSWITCH(1)THEN\r\nENDIF\r\nENDIF\r\n", "Erro de Compilação. End if sem If."},
        {"SEFLAG1ENTÃO\r\n", "Erro de Compilação. If sem End If."},
        {"LOOPFORREPEAT\r\n", "Erro de Compilação. Loop for Repeat sem Repeat."},
        {"VOLTAR PARA O REPITA\r\n", "Erro de Compilação. Loop for Repeat sem Repeat."},
        {"LOOP\r\n", "Erro de Compilação. Loop sem While."},
        {"ENQUANTO SENSOR(1) FAÇA\r\n", "Erro de Compilação. While sem Loop."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(compile(c.program), compiler::CompileOutcome::BlockBalance);
        EXPECT_EQ(host.status(), c.status);
        // Even on a balance failure Main.hex is written, holding a single 0 in the spaced form.
        EXPECT_EQ(mainHex(), " 0 \r\n");
        EXPECT_FALSE(host.successIcon);
    }
}

TEST_F(KeywordPrograms, BlocksBalanceAcrossTheTwoLanguages) {
    // Openers and closers written in different languages, with or without spaces, move the same
    // counters.
    const char* programs[] = {
        "SE SENSOR(1) ENTÃO\r\nSENÃO\r\nFIM DO SE\r\n",
        "FAÇA\r\nENQUANTO SENSOR(4)\r\n",
        "ENQUANTO SENSOR(2) FAÇA\r\nLAÇO\r\n",
        "ENQUANTOCHAVE1ESTIVERLIGADAFAÇA\r\nLAÇO\r\n",
        "IFSWITCH(1)THEN\r\nFIMDOSE\r\n",
        "SE SENSOR(12) ENTÃO\r\nEND IF\r\n",
        "DO\r\nENQUANTONÃOSENSOR(6)\r\n",
        "WHILE NOT B% DO\r\nVOLTARPARAOENQUANTO\r\n",
        "SE COMPARADOR ENTÃO\r\nSE NÃO JOGO ENTÃO\r\nFIMDOSE\r\nFIMDOSE\r\n",
    };
    for (const char* program : programs) {
        SCOPED_TRACE(program);
        EXPECT_EQ(compile(program), compiler::CompileOutcome::Success) << host.status();
    }
}

TEST_F(KeywordPrograms, ALabelAfterAKeywordLiesAsManyBytesFurther) {
    // Every row advances by the values it writes: the jump lands right after them.
    struct Case {
        const char* lines;
        int size;
    };
    // IFSWITCH(7)THEN writes 184, 104, 49 and ENDIF writes 252, 252, 255, so 6 in all. ELSESELECT,
    // BREAK and ENDSELECT write two values each, also 6.
    const Case cases[] = {
        {"NEW\r\n", 2},         {"SET(1)\r\n", 5},       {"LIGAR(1)\r\n", 4},
        {"GOTO0\r\n", 2},       {"SELECTCASEA%\r\n", 3}, {"IFSWITCH(7)THEN\r\nENDIF\r\n", 6},
        {"ELSESELECT\r\nBREAK\r\nENDSELECT\r\n", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        ASSERT_EQ(compile(std::string("LABEL1FORX\r\n") + c.lines + "X\r\nGOTO X\r\n"),
                  compiler::CompileOutcome::Success)
            << host.status();
        const auto values = compiler::readProgramFile(folder.file("Main.hex")).value_or(std::vector<int>{});
        // The file holds the header, the keyword's values, the three values of GOTO X and the
        // closing 250; LABEL1FORX and the label line write nothing.
        ASSERT_EQ(values.size(), static_cast<std::size_t>(1 + c.size + 3 + 1));
        // Addresses count from the first value after the header, so the label's address equals the
        // keyword's size: after SET(1), GOTO X reads 66, 5, 0.
        EXPECT_EQ(std::vector<int>(values.begin() + 1 + c.size, values.end()),
                  (std::vector<int>{66, c.size, 0, 250}));
    }
}

TEST_F(KeywordPrograms, TheSameTextCompilesToTheSameBytes) {
    // The second compile reuses the same session, host and folder, so nothing the first run leaves
    // in them may change the output.
    const std::string text =
        "LABEL1FOR top\r\ntop\r\nIF SWITCH(3) THEN\r\nSET(2)\r\nELSE\r\nCLR(2)\r\nEND IF\r\n"
        "DELAY_MS(600)\r\nGOTO top\r\n";
    ASSERT_EQ(compile(text), compiler::CompileOutcome::Success) << host.status();
    const std::string first = mainHex();
    ASSERT_EQ(compile(text), compiler::CompileOutcome::Success);
    EXPECT_EQ(mainHex(), first);
}

} // namespace
