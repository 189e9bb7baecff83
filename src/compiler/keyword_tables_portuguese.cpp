// The Portuguese whole-line keywords, the twins of the English tables in
// the same order; their block keywords move the block counters as the
// English ones do.
#include "compiler/handler_registry.hpp"
#include "compiler/keyword_table.hpp"

namespace compiler {

namespace {

// Rows of the first Portuguese table. Only a whole line matches a keyword, so each spelling is its
// own row, such as "FIM" and "PARAR" both writing 123. A row with n values adds n - 1 to
// program_counter: "TAXA(9600)" writes 184, 85 and 25 and adds 2. asNumber rows are written in the
// number form, so "SESAÍDA(1)ENTÃO" writes 46 that way and raises if_balance. "LAÇODOREPITA" and
// "VOLTARPARAOREPITA" both write 253, one as plain digits and one in the number form, and both
// lower repeat_balance.
constexpr KeywordRow kCaseComplementarPortugues[] = {
    // display panel modes, game, serial rate, system commands
    {"MOFAÇACOMPAINEL", {184, 103}},
    {"MOFAÇAPAINELHORA", {113, 1, 22}},
    {"MOFAÇAPAINELDATA", {113, 1, 23}},
    {"MODEPAINELTEXTO", {113, 1, 24}},
    {"MOFAÇAPAINELPIXEL", {113, 1, 25}},
    {"MOFAÇAINVERSÃO", {113, 1, 28}},
    {"JOGO", {184, 87}},
    {"SEJOGOENTÃO", {184, 88}, kOpensIf},
    {"SENÃOJOGOENTÃO", {184, 89}, kOpensIf},
    {"TAXA(9600)", {184, 85, 25}},
    {"TAXA(19200)", {184, 85, 12}},
    {"NÃOVO", {184, 83}},
    {"LIMPAR", {184, 84}},
    {"ECOARDADOSON", {184, 81}},
    {"ECOARDADOSOFF", {184, 82}},
    {"SEMOPERAÇÃO", {184, 80}},
    {"DESLIGARON", {184, 76}},
    {"DESLIGAROFF", {184, 77}},
    // SELECT CASE default part, comparator, program end and reset
    {"SENÃOSELECIONAR", {231, 231}},
    {"SENÃOCOMPARADORENTÃO", {59}, kOpensIf},
    {"FIM", {123}},
    {"PARAR", {123}},
    {"RELIGARAR", {122}},
    {"SECOMPARADORENTÃO", {43}, kOpensIf},
    // PWM steps, EEPROM address steps, display shifts, stopwatch
    {"INCREMENTARPWM", {32}},
    {"DECREMENTARPWM", {33}},
    {"LIGARPWM", {34}},
    {"DESLIGARPWM", {35}},
    {"LIMPARPWM", {35}},
    {"INCREMENTARADDR_MEMORY", {3}},
    {"DECREMENTARADDR_MEMORY", {4}},
    {"ROTACIONARDISPLAYPARAESQUERDA", {114}},
    {"ROTACIONARDISPLAYPARADIREITA", {115}},
    {"INICIARCRONÔMETRO", {110}},
    {"PARARCRONÔMETRO", {111}},
    {"FINALIZARCRONÔMETRO", {111}},
    // modes of input 6, down-counter, output rotation
    {"ENTRADA6COMOENTRADA", {74}},
    {"ENTRADA6COMOCONTADOR", {38}},
    {"ENTRADA6COMOFREQUÊNCIMETRO", {92}},
    {"ENTRADA6COMORPM", {184, 100}},
    {"ENTRADA6COMOCONTAFAÇARDEPULSOS$", {184, 8}},
    {"ENTRADA6COMOCONTADORDEPULSOS$", {184, 8}},
    {"SECONTADORENTÃO", {67}, kOpensIf},
    {"LIMPARCRONÔMETRO", {10}},
    {"ROTACIONARPARAAESQUERDA", {18}},
    // output count and copy, program transmission, REPEAT end and exit
    {"INCREMENTARSAÍDA", {58}},
    {"DECREMENTARSAÍDA", {56}},
    {"SAIDA=ENTRADA", {55}},
    {"TRANSMITIRPROGRAMA", {29}},
    {"SAIRFAÇAREPEAT", {94}},
    {"LAÇODOREPITA", {253}, kClosesRepeat},
    {"VOLTARPARAOREPITA", {asNumber(253)}, kClosesRepeat},
    // IF blocks on the outputs, written in the number form
    {"SESAÍDA(1)ENTÃO", {asNumber(46)}, kOpensIf},
    {"SESAÍDA(2)ENTÃO", {asNumber(47)}, kOpensIf},
    {"SESAÍDA(3)ENTÃO", {asNumber(48)}, kOpensIf},
    {"SESAÍDA(4)ENTÃO", {asNumber(49)}, kOpensIf},
    {"SESAÍDA(5)ENTÃO", {asNumber(50)}, kOpensIf},
    {"SESAÍDA(6)ENTÃO", {asNumber(51)}, kOpensIf},
    // complement, return, display blinking, pulse counter
    {"COMPLEMENTAR(SAÍDA)", {17}},
    {"RETORNAR", {200}},
    {"OSCILAR(DISPLAY)", {184, 9}},
    {"NÃOOSCILAR(DISPLAY)", {184, 10}},
    {"LIMPARCONTADORDEPULSOS$", {184, 5}},
    {"INICIARCONTADORDEPULSOS$", {184, 6}},
    {"PARARCONTADORDEPULSOS$", {184, 7}},
    // flags 1 to 8
    {"LIGAR(FLAG1)", {0}},
    {"LIGAR(FLAG2)", {1}},
    {"LIGAR(FLAG3)", {2}},
    {"LIGAR(FLAG4)", {152}},
    {"LIGAR(FLAG5)", {168}},
    {"LIGAR(FLAG6)", {169}},
    {"LIGAR(FLAG7)", {170}},
    {"LIGAR(FLAG8)", {171}},
    {"DESLIGAR(FLAG1)", {153}},
    {"DESLIGAR(FLAG2)", {154}},
    {"DESLIGAR(FLAG3)", {158}},
    {"DESLIGAR(FLAG4)", {159}},
    {"DESLIGAR(FLAG5)", {172}},
    {"DESLIGAR(FLAG6)", {173}},
    {"DESLIGAR(FLAG7)", {174}},
    {"DESLIGAR(FLAG8)", {175}},
    {"SEFLAG1ENTÃO", {160}, kOpensIf},
    {"SEFLAG2ENTÃO", {161}, kOpensIf},
    {"SEFLAG3ENTÃO", {162}, kOpensIf},
    {"SEFLAG4ENTÃO", {163}, kOpensIf},
    {"SEFLAG5ENTÃO", {176}, kOpensIf},
    {"SEFLAG6ENTÃO", {177}, kOpensIf},
    {"SEFLAG7ENTÃO", {178}, kOpensIf},
    {"SEFLAG8ENTÃO", {179}, kOpensIf},
    {"SENÃOFLAG1ENTÃO", {164}, kOpensIf},
    {"SENÃOFLAG2ENTÃO", {165}, kOpensIf},
    {"SENÃOFLAG3ENTÃO", {166}, kOpensIf},
    {"SENÃOFLAG4ENTÃO", {167}, kOpensIf},
    {"SENÃOFLAG5ENTÃO", {180}, kOpensIf},
    {"SENÃOFLAG6ENTÃO", {181}, kOpensIf},
    {"SENÃOFLAG7ENTÃO", {182}, kOpensIf},
    {"SENÃOFLAG8ENTÃO", {183}, kOpensIf},
    // output toggles and blinks, output k as their English twins
    {"TROCAR(1)", {151}},
    {"TROCAR(2)", {150}},
    {"TROCAR(3)", {149}},
    {"TROCAR(4)", {148}},
    {"TROCAR(5)", {147}},
    {"TROCAR(6)", {146}},
    {"OSCILAR(1)", {129}},
    {"OSCILAR(2)", {128}},
    {"OSCILAR(3)", {127}},
    {"OSCILAR(4)", {126}},
    {"OSCILAR(5)", {125}},
    {"OSCILAR(6)", {124}},
    // WHILE ... LOOP heads on the integer registers
    {"ENQUANTOA%FAÇA", {184, 45, 0}, kOpensWhile},
    {"ENQUANTOB%FAÇA", {184, 45, 1}, kOpensWhile},
    {"ENQUANTOC%FAÇA", {184, 45, 2}, kOpensWhile},
    {"ENQUANTOD%FAÇA", {184, 45, 3}, kOpensWhile},
    {"ENQUANTOE%FAÇA", {184, 45, 4}, kOpensWhile},
    {"ENQUANTOF%FAÇA", {184, 45, 5}, kOpensWhile},
    {"ENQUANTOG%FAÇA", {184, 45, 6}, kOpensWhile},
    {"ENQUANTOH%FAÇA", {184, 45, 7}, kOpensWhile},
    {"ENQUANTONÃOA%FAÇA", {184, 46, 0}, kOpensWhile},
    {"ENQUANTONÃOB%FAÇA", {184, 46, 1}, kOpensWhile},
    {"ENQUANTONÃOC%FAÇA", {184, 46, 2}, kOpensWhile},
    {"ENQUANTONÃOD%FAÇA", {184, 46, 3}, kOpensWhile},
    {"ENQUANTONÃOE%FAÇA", {184, 46, 4}, kOpensWhile},
    {"ENQUANTONÃOF%FAÇA", {184, 46, 5}, kOpensWhile},
    {"ENQUANTONÃOG%FAÇA", {184, 46, 6}, kOpensWhile},
    {"ENQUANTONÃOH%FAÇA", {184, 46, 7}, kOpensWhile},
    // SELECT CASE markers and heads
    {"TRAVAR", {234, 234}},
    {"FIMDASELEÇÃO", {232, 232}},
    {"SELEÇÃODECASOA%", {184, 44, 0}},
    {"SELEÇÃODECASOB%", {184, 44, 1}},
    {"SELEÇÃODECASOC%", {184, 44, 2}},
    {"SELEÇÃODECASOD%", {184, 44, 3}},
    {"SELEÇÃODECASOE%", {184, 44, 4}},
    {"SELEÇÃODECASOF%", {184, 44, 5}},
    {"SELEÇÃODECASOG%", {184, 44, 6}},
    {"SELEÇÃODECASOH%", {184, 44, 7}},
    {"SELEÇÃODECASOA$", {184, 44, 8}},
    {"SELEÇÃODECASOB$", {184, 44, 9}},
    {"SELEÇÃODECASOC$", {184, 44, 10}},
    {"SELEÇÃODECASOD$", {184, 44, 11}},
    {"SELEÇÃODECASOE$", {184, 44, 12}},
    {"SELEÇÃODECASOF$", {184, 44, 13}},
    {"SELEÇÃODECASOG$", {184, 44, 14}},
    {"SELEÇÃODECASOH$", {184, 44, 15}},
    {"SELEÇÃODECASORECEPÇÃODEDADOS$", {184, 44, 16}},
    // register swap and the complements that the register statements leave to this table
    {"A%=TROCARA%", {184, 31, 0}},
    {"B%=TROCARB%", {184, 31, 1}},
    {"C%=TROCARC%", {184, 31, 2}},
    {"D%=TROCARD%", {184, 31, 3}},
    {"E%=TROCARE%", {184, 31, 4}},
    {"F%=TROCARF%", {184, 31, 5}},
    {"G%=TROCARG%", {184, 31, 6}},
    {"H%=TROCARH%", {184, 31, 7}},
    {"B%=NÃOB%", {184, 30, 1}},
    {"C%=NÃOC%", {184, 30, 2}},
};

// Rows of the second Portuguese table, each with a single value, so program_counter moves only by
// the driver's 1. Keys are whole lines: "ENQUANTOSENSOR(1)" closes a DO loop and lowers
// do_while_balance. The longer "ENQUANTOSENSOR(1)FAÇA" is its own row; it opens a WHILE loop and
// raises while_loop_balance, which "LAÇO" lowers again. Each input IF head here raises if_balance.
constexpr KeywordRow kCaseComplementarPortugues1[] = {
    // LEDs
    {"LIGAR(LED1)", {116}},
    {"DESLIGAR(LED1)", {117}},
    {"LIGAR(LED2)", {118}},
    {"DESLIGAR(LED2)", {119}},
    {"OSCILAR(LED1)", {120}},
    {"OSCILAR(LED2)", {121}},
    // IF blocks on inputs 1 to 6
    {"SESENSOR(1)ENTÃO", {96}, kOpensIf},
    {"SESENSOR(2)ENTÃO", {97}, kOpensIf},
    {"SESENSOR(3)ENTÃO", {98}, kOpensIf},
    {"SESENSOR(4)ENTÃO", {99}, kOpensIf},
    {"SESENSOR(5)ENTÃO", {100}, kOpensIf},
    {"SESENSOR(6)ENTÃO", {101}, kOpensIf},
    {"SENÃOSENSOR(1)ENTÃO", {104}, kOpensIf},
    {"SENÃOSENSOR(2)ENTÃO", {105}, kOpensIf},
    {"SENÃOSENSOR(3)ENTÃO", {106}, kOpensIf},
    {"SENÃOSENSOR(4)ENTÃO", {107}, kOpensIf},
    {"SENÃOSENSOR(5)ENTÃO", {108}, kOpensIf},
    {"SENÃOSENSOR(6)ENTÃO", {109}, kOpensIf},
    // DO ... WHILE loop ends
    {"ENQUANTOSENSOR(1)", {77}, kClosesDo},
    {"ENQUANTOSENSOR(2)", {78}, kClosesDo},
    {"ENQUANTOSENSOR(3)", {79}, kClosesDo},
    {"ENQUANTOSENSOR(4)", {80}, kClosesDo},
    {"ENQUANTOSENSOR(5)", {81}, kClosesDo},
    {"ENQUANTOSENSOR(6)", {82}, kClosesDo},
    {"ENQUANTONÃOSENSOR(1)", {85}, kClosesDo},
    {"ENQUANTONÃOSENSOR(2)", {86}, kClosesDo},
    {"ENQUANTONÃOSENSOR(3)", {87}, kClosesDo},
    {"ENQUANTONÃOSENSOR(4)", {88}, kClosesDo},
    {"ENQUANTONÃOSENSOR(5)", {89}, kClosesDo},
    {"ENQUANTONÃOSENSOR(6)", {90}, kClosesDo},
    // WHILE ... LOOP heads on the inputs, and the loop end
    {"ENQUANTOSENSOR(1)FAÇA", {60}, kOpensWhile},
    {"ENQUANTOSENSOR(2)FAÇA", {61}, kOpensWhile},
    {"ENQUANTOSENSOR(3)FAÇA", {62}, kOpensWhile},
    {"ENQUANTOSENSOR(4)FAÇA", {63}, kOpensWhile},
    {"ENQUANTOSENSOR(5)FAÇA", {64}, kOpensWhile},
    {"ENQUANTOSENSOR(6)FAÇA", {65}, kOpensWhile},
    {"ENQUANTONÃOSENSOR(1)FAÇA", {68}, kOpensWhile},
    {"ENQUANTONÃOSENSOR(2)FAÇA", {69}, kOpensWhile},
    {"ENQUANTONÃOSENSOR(3)FAÇA", {70}, kOpensWhile},
    {"ENQUANTONÃOSENSOR(4)FAÇA", {71}, kOpensWhile},
    {"ENQUANTONÃOSENSOR(5)FAÇA", {72}, kOpensWhile},
    {"ENQUANTONÃOSENSOR(6)FAÇA", {73}, kOpensWhile},
    {"LAÇO", {254}, kClosesWhile},
};

// Rows of the third Portuguese table. writeValue sends character values down the same byte path as
// fixed ones, so "LIGAR(7)" writes 113, 1 and the code of 'A' and adds 2 to program_counter.
// "LIGAR(1)" to "LIGAR(5)" write four values and add 3, while "LIGAR(6)" writes one. The
// "INVERTER" rows differ from them only in a last value of 1. "FIMDOSE" writes three values and
// lowers if_balance, the counter that the IF heads raise.
constexpr KeywordRow kCaseComplementarPortugues2[] = {
    // extra outputs 7 to 14, one letter on the serial port
    {"LIGAR(7)", {113, 1, characterCode('A')}},
    {"LIGAR(8)", {113, 1, characterCode('B')}},
    {"LIGAR(9)", {113, 1, characterCode('C')}},
    {"LIGAR(10)", {113, 1, characterCode('D')}},
    {"LIGAR(11)", {113, 1, characterCode('E')}},
    {"LIGAR(12)", {113, 1, characterCode('F')}},
    {"LIGAR(13)", {113, 1, characterCode('G')}},
    {"LIGAR(14)", {113, 1, characterCode('H')}},
    {"DESLIGAR(7)", {113, 1, characterCode('a')}},
    {"DESLIGAR(8)", {113, 1, characterCode('b')}},
    {"DESLIGAR(9)", {113, 1, characterCode('c')}},
    {"DESLIGAR(10)", {113, 1, characterCode('d')}},
    {"DESLIGAR(11)", {113, 1, characterCode('e')}},
    {"DESLIGAR(12)", {113, 1, characterCode('f')}},
    {"DESLIGAR(13)", {113, 1, characterCode('g')}},
    {"DESLIGAR(14)", {113, 1, characterCode('h')}},
    // IF blocks on the extra inputs 7 to 14 (the digit k - 6), END IF
    {"SESENSOR(7)ENTÃO", {184, 104, characterCode('1')}, kOpensIf},
    {"SESENSOR(8)ENTÃO", {184, 104, characterCode('2')}, kOpensIf},
    {"SESENSOR(9)ENTÃO", {184, 104, characterCode('3')}, kOpensIf},
    {"SESENSOR(10)ENTÃO", {184, 104, characterCode('4')}, kOpensIf},
    {"SESENSOR(11)ENTÃO", {184, 104, characterCode('5')}, kOpensIf},
    {"SESENSOR(12)ENTÃO", {184, 104, characterCode('6')}, kOpensIf},
    {"SESENSOR(13)ENTÃO", {184, 104, characterCode('7')}, kOpensIf},
    {"SESENSOR(14)ENTÃO", {184, 104, characterCode('8')}, kOpensIf},
    {"SENÃOSENSOR(7)ENTÃO", {184, 105, characterCode('1')}, kOpensIf},
    {"SENÃOSENSOR(8)ENTÃO", {184, 105, characterCode('2')}, kOpensIf},
    {"SENÃOSENSOR(9)ENTÃO", {184, 105, characterCode('3')}, kOpensIf},
    {"SENÃOSENSOR(10)ENTÃO", {184, 105, characterCode('4')}, kOpensIf},
    {"SENÃOSENSOR(11)ENTÃO", {184, 105, characterCode('5')}, kOpensIf},
    {"SENÃOSENSOR(12)ENTÃO", {184, 105, characterCode('6')}, kOpensIf},
    {"SENÃOSENSOR(13)ENTÃO", {184, 105, characterCode('7')}, kOpensIf},
    {"SENÃOSENSOR(14)ENTÃO", {184, 105, characterCode('8')}, kOpensIf},
    {"FIMDOSE", {252, 252, 255}, kClosesIf},
    // outputs 1 to 6: the wait and the switch-on with its mode byte, no leading switch-off
    {"LIGAR(1)", {27, 255, 11, 0}},
    {"LIGAR(2)", {27, 255, 12, 0}},
    {"LIGAR(3)", {27, 255, 13, 0}},
    {"LIGAR(4)", {27, 255, 14, 0}},
    {"LIGAR(5)", {27, 255, 15, 0}},
    {"LIGAR(6)", {16}},
    {"INVERTER(1)", {27, 255, 11, 1}},
    {"INVERTER(2)", {27, 255, 12, 1}},
    {"INVERTER(3)", {27, 255, 13, 1}},
    {"INVERTER(4)", {27, 255, 14, 1}},
    {"INVERTER(5)", {27, 255, 15, 1}},
    {"LIGAR(TUDO)", {44}},
    {"DESLIGAR(TUDO)", {45}},
    {"DESLIGAR(1)", {21}},
    {"DESLIGAR(2)", {22}},
    {"DESLIGAR(3)", {23}},
    {"DESLIGAR(4)", {24}},
    {"DESLIGAR(5)", {25}},
    {"DESLIGAR(6)", {26}},
    // display clear and the restart from address 0
    {"LIMPARDISPLAY", {40}},
    {"LIMPARODISPLAY", {40}},
    {"PULARPARAOINICIO", {30, 30}},
};

} // namespace

// The span covers its array in row order; KeywordIndex keeps the first row of any repeated
// keyword.
std::span<const KeywordRow> caseComplementarPortuguesRows() { return kCaseComplementarPortugues; }
// Same for the second table, whose rows all hold one value.
std::span<const KeywordRow> caseComplementarPortugues1Rows() { return kCaseComplementarPortugues1; }
// Same for the third table, which holds the rows of up to four values.
std::span<const KeywordRow> caseComplementarPortugues2Rows() { return kCaseComplementarPortugues2; }

// The index is built once, on the first line offered. Each keyword is converted from UTF-8 to
// Windows-1252, and its first two characters and length are marked, so most lines are refused
// before hashing. matchWholeLine writes the matching row's values, or clears line_handled when no
// keyword equals the line. No row of these tables sets givesWayToLabelZero, so a matching line is
// taken whatever the label slots hold.
void Case_ComplementarPortugues(CompileContext& ctx) {
    static const KeywordIndex index(caseComplementarPortuguesRows());
    matchWholeLine(ctx, index);
}

// Same lookup over the second table, with its own index built on its own first call. The driver
// tries it after the first table, in registration order.
void Case_ComplementarPortugues1(CompileContext& ctx) {
    static const KeywordIndex index(caseComplementarPortugues1Rows());
    matchWholeLine(ctx, index);
}

// Same lookup over the third table, the last of the Portuguese ones.
void Case_ComplementarPortugues2(CompileContext& ctx) {
    static const KeywordIndex index(caseComplementarPortugues2Rows());
    matchWholeLine(ctx, index);
}

namespace {
// The three tables register in the PortugueseKeywords slot, which comes after EnglishKeywords.
// Positions 0 to 2 give the order in which registeredHandlers lists them.
const HandlerRegistration kCase_ComplementarPortuguesSlot{HandlerSlot::PortugueseKeywords, 0, "Case_ComplementarPortugues", &Case_ComplementarPortugues};
// Position 1: the table of LED, input IF and loop keywords.
const HandlerRegistration kCase_ComplementarPortugues1Slot{HandlerSlot::PortugueseKeywords, 1, "Case_ComplementarPortugues1", &Case_ComplementarPortugues1};
// Position 2: the table of extra outputs and inputs and the output switches.
const HandlerRegistration kCase_ComplementarPortugues2Slot{HandlerSlot::PortugueseKeywords, 2, "Case_ComplementarPortugues2", &Case_ComplementarPortugues2};
} // namespace

} // namespace compiler
