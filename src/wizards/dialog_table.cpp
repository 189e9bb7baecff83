/*
 * Holds the table of wizard dialogs: for each form name, its caption, its inputs with their fill
 * and checks, and its statement variants in English and Portuguese. Inputs and variants are
 * constexpr arrays; makeDescriptions joins them into DialogDescription entries and adds the few
 * per-dialog flags, and dialogDescriptions builds that vector once, on first use.
 * findDialogDescription searches it by form name, and the composer then walks a description's
 * inputs in order and its variants from top to bottom, taking the first that fits.
 */
#include "wizards/dialog_table.hpp"

#include <cstring>
#include <vector>

namespace wizards {

namespace {

using K = InputKind;
using F = ListFill;
using Acc = Accepts;

// This serves as both the empty message and the not-a-number message of txttempo, so an empty time
// and a letter bring up the same box.
constexpr const char* kNotNumeric = "O valor do tempo tem que ser numérico!";

// ---- inputs -------------------------------------------------------------------

constexpr InputDescription kLine{"cbolinha", "Linha:", K::List, F::Lines};
// It has the same object name as kLine with another caption; the display dialogs fill @1 or #1
// from it.
constexpr InputDescription kLineNumbered{"cbolinha", "Número da Linha:", K::List, F::Lines};
constexpr InputDescription kNumeroLinha[] = {kLine};
// The string box takes 16 characters. Its Accepts is Anything with high 0, so no further length
// check applies, and the value is typed escaped as @2.
constexpr InputDescription kDispString[] = {kLineNumbered, {"txtlinha", "String de Caracteres:", K::Text, F::None, 16}};
constexpr InputDescription kDispVar[] = {kLineNumbered, {"cbovariavel", "Variável:", K::List, F::Registers}};
// The list is filled by the opener (ListFill::None) and labelled through lblnome. The 0..255 range
// is narrowed per variant by firstAtMost: to 60 for Aletas and to 2 for the rpm display.
constexpr InputDescription kAletas[] = {
    {"cbolinha", "", K::List, F::None, 0, Acc::WholeNumber, 0, 255, nullptr, nullptr, "lblnome"}};
// The list offers 1..255 and the check uses the same range, so a value of 0 or 256 is refused with
// the out-of-range message.
constexpr InputDescription kVel[] = {{"cbovelocidade", "Velocidade:", K::List, F::OneTo255, 0, Acc::WholeNumber, 1, 255}};
constexpr InputDescription kSpace[] = {{"cbospace", "Espaço:", K::List, F::OneTo255, 0, Acc::WholeNumber, 1, 255}};
// Five characters hold the largest count, 65535; "70000" passes the length cap but fails the
// range.
constexpr InputDescription kCounter[] = {{"txtContador", "Contagem:", K::Text, F::None, 5, Acc::WholeNumber, 0, 65535}};
// Both legs are Unread: the hypotenuse statement types fixed registers, so the boxes may even be
// empty.
constexpr InputDescription kHipot[] = {{"txtcateto1", "Cateto 1:", K::Text, F::None, 0, Acc::Unread},
                                {"txtcateto2", "Cateto 2:", K::Text, F::None, 0, Acc::Unread}};
// The range 1..6 matches the six items of ListFill::Inputs.
constexpr InputDescription kIfSwitch[] = {
    {"txtEntrada", "Número da entrada:", K::List, F::Inputs, 0, Acc::WholeNumber, 1, 6}};
// Outputs take Anything with high 0: any non-empty item passes, including "led1", which the
// variants then tell apart by its prefix.
constexpr InputDescription kSaidas[] = {{"txtsaida", "Saída:", K::List, F::Outputs}};
constexpr InputDescription kRxdata[] = {{"cbo1", "Caractere:", K::List, F::Characters}};
// This input uses Number, not WholeNumber: the conversion library's numeric test decides validity,
// and the value must then lie in 0..65535.
constexpr InputDescription kDelayCte[] = {
    {"txttempo", "Tempo:", K::Text, F::None, 5, Acc::Number, 0, 65535, kNotNumeric, kNotNumeric}};
constexpr InputDescription kDelayVar[] = {{"cbovar", "Variável: ", K::List, F::Registers}};
// These inputs are checked bottom up (checkBottomUp), so with all three empty the year's message
// shows first. Each value is typed with two digits, so day "7" becomes "07".
constexpr InputDescription kIfDate[] = {
    {"txtDia", "Dia:", K::Text, F::None, 2, Acc::TwoDigits, 1, 31, "Preencha o Dia!"},
    {"txtMes", "Mês:", K::Text, F::None, 2, Acc::TwoDigits, 1, 12, "Preencha o Mês!"},
    {"txtAno", "Ano:", K::Text, F::None, 2, Acc::TwoDigits, 0, 99, "Preencha o Ano!"},
};
// There is no empty message here, so an empty hour reports the out-of-range message.
constexpr InputDescription kIfTime[] = {
    {"txtHora", "Hora:", K::Text, F::None, 2, Acc::TwoDigits, 0, 23},
    {"txtMinuto", "Minuto:", K::Text, F::None, 2, Acc::TwoDigits, 0, 59},
};
// The compiler sends at most 255 characters in one statement.
constexpr InputDescription kTxData[] = {{"txtTxdata", "String:", K::Text, F::None, 0, Acc::Anything, 0, 255}};
constexpr InputDescription kTxDataAsc[] = {{"cbo1", "Código ASCII:", K::List, F::ZeroTo255, 0, Acc::WholeNumber, 0, 255}};
constexpr InputDescription kTxdataVar[] = {{"cbovar", "Nome da Variável:", K::List, F::Registers}};
// This sets the seconds of the terminal statement, 1..255.
constexpr InputDescription kTerm[] = {{"cbo1", "Tempo em segundos:", K::List, F::OneTo255, 0, Acc::WholeNumber, 1, 255}};
// Voltage inputs accept 0..5 and are typed with two decimals, so "3" becomes "3.00".
constexpr InputDescription kAdRead[] = {{"txtMedicao", "Tensão:", K::Text, F::None, 0, Acc::Voltage, 0, 5}};
// The two limits of the window test fill @1 and @2 of the single variant, in order.
constexpr InputDescription kAdRead2[] = {{"txtTensao1", "Tensão 1:", K::Text, F::None, 0, Acc::Voltage, 0, 5},
                                  {"txtTensao2", "Tensão 2:", K::Text, F::None, 0, Acc::Voltage, 0, 5}};
constexpr InputDescription kOutVoltage[] = {{"txtOutVoltage", "Tensão:", K::Text, F::None, 0, Acc::Voltage, 0, 5}};
// This is the duty cycle in percent, 0..100, picked from the ZeroTo100 list.
constexpr InputDescription kPwm[] = {{"cboDuty", "Duty Cycle:", K::List, F::ZeroTo100, 0, Acc::WholeNumber, 0, 100}};
// Four characters allow a value such as "4,75" or "4.75", so a third decimal cannot be entered.
constexpr InputDescription kVref[] = {{"txtVref", "Vref:", K::Text, F::None, 4, Acc::Voltage, 0, 5}};

// ---- statements -----------------------------------------------------------------

constexpr Variant kNumeroLinhaVariants[] = {
    {"Date$", "disp{(}@1{)}{(}date${)}", "display{(}@1{)}{(}data${)}", ";mostra a data no display"},
    {"Periodimeter$", "disp{(}@1{)}{(}Periodimeter${)}", "display{(}@1{)}{(}periodímetro${)}",
     ";mostra o valor do período no display"},
    {"Time$", "disp{(}@1{)}{(}time${)}", "display{(}@1{)}{(}hora${)}", ";mostra a hora no display"},
    {"Ad_read$(decimal)", "disp{(}@1{)}{(}ad_read${(}decimal{)}{)}", "display{(}@1{)}{(}cad${(}decimal{)}{)}",
     ";mostra o valor lido do a/d no display em decimal"},
    {"Ad_read$(voltage)", "disp{(}@1{)}{(}ad_read${(}voltage{)}{)}", "display{(}@1{)}{(}cad${(}voltagem{)}{)}",
     ";mostra o valor lido do a/d no display em volts"},
    {"Freq$", "disp{(}@1{)}{(}freq${)}", "display{(}@1{)}{(}freq${)}", ";mostra o frequência medida no display"},
    {"Month$", "disp{(}@1{)}{(}month${)}", "display{(}@1{)}{(}mês${)}", ";mostra o mês corrente no display"},
    {"Speed$", "disp{(}@1{)}{(}speed${)}", "display{(}@1{)}{(}velocidade${)}",
     ";mostra a velocidade medida no display"},
    {"Pulse_counter$", "disp{(}@1{)}{(}pulse_counter${)}", "display{(}@1{)}{(}contador de pulsos${)}",
     ";mostra o valor do contador de pulsos no display"},
    {"Stopwatch$", "disp{(}@1{)}{(}stopwatch${)}", "display{(}@1{)}{(}cronômetro${)}",
     ";mostra o valor do cronômetro no display"},
};
// The only variant has a null head, so it applies whatever the caption is; the string goes into @2
// escaped.
constexpr Variant kDispStringVariants[] = {
    {nullptr, "disp{(}@1{)}{(}@2{)}", "display{(}@1{)}{(}@2{)}", ";mostra a string de caracteres no display"}};
// Here "#1" types the first character of the line item and "#2" that of the register. With line
// "1" and register "c%", the key string reads disp{(}1{)}{(}c{%}{)}.
constexpr Variant kDispVarVariants[] = {
    {"Disp Decimal", "disp{(}#1{)}{(}#2{%}{)}", "display{(}#1{)}{(}#2{%}{)}",
     ";mostra o valor da variável em decimal no display"},
    {"Disp Bin$", "disp{(}#1{)}{(}bin${(}#2{%}{)}{)}", "display{(}#1{)}{(}bin${(}#2{%}{)}{)}",
     ";mostra o valor da variável em binário no display"},
    {"Disp Oct$", "disp{(}#1{)}{(}oct${(}#2{%}{)}{)}", "display{(}#1{)}{(}oct${(}#2{%}{)}{)}",
     ";mostra o valor da variável em octal no display"},
    {"Disp Hex$", "disp{(}#1{)}{(}hex${(}#2{%}{)}{)}", "display{(}#1{)}{(}hex${(}#2{%}{)}{)}",
     ";mostra o valor da variável em hexadecimal no display"},
};
// The compiler takes at most 60 blades and shows the rpm on line 1 or 2.
// The rpm display is spelled "display(" in both languages: the compiler
// knows no "disp(" form of it.
constexpr Variant kAletasVariants[] = {
    {"Aletas", "aletas_default=@1", "aletas padrão=@1", ";define o número de aletas", nullptr, 60},
    {nullptr, "display{(}@1{)}{(}rpm${)}", "display{(}@1{)}{(}rpm${)}", ";mostra o valor medido de rpm", nullptr, 2},
};
// Each head is a caption set by the opener. Any other head finds no variant and, once the input
// checks pass, types only Enter.
constexpr Variant kVelVariants[] = {
    {"If Speed$=", "if speed$=@1 then", "se velocidade$=@1 então", ";se a velocidade for igual ao especificado..."},
    {"If Speed$>", "if speed$>@1 then", "se velocidade$>@1 então", ";se a velocidade for maior que o especificado..."},
    {"If Speed$<", "if speed$<@1 then", "se velocidade$<@1 então", ";se a velocidade for menor que o especificado..."},
};
constexpr Variant kSpaceVariants[] = {
    {nullptr, "space_default=@1", "espaço padrão=@1", ";define o espaço padrão para o módulo velocímetro"}};
// Counter loads the count, and the three pulse_counter heads compare against it; all of them use
// the input's range of 0..65535.
constexpr Variant kCounterVariants[] = {
    {"Counter", "counter{(}@1{)}", "contador{(}@1{)}", ";carrega o contador"},
    {"If Pulse_Counter$=", "if pulse_counter$=@1 then", "se contador$=@1 então", ";se chegou a uma contagem de pulsos..."},
    {"If Pulse_Counter$>", "if pulse_counter$>@1 then", "se contador$>@1 então", ";se passou de uma contagem de pulsos..."},
    {"If Pulse_Counter$<", "if pulse_counter$<@1 then", "se contador$<@1 então",
     ";se é menor que uma contagem de pulsos..."},
};
// The Portuguese text is null, so the English statement is typed in both languages.
constexpr Variant kHipotVariants[] = {
    {nullptr, "a{%}=hipot{(}b{%},c{%}{)}", nullptr, ";calcula a hipotenusa em função dos argumentos"}};
// The null-headed second entry catches every caption except "If Switch" and types the negated
// test.
constexpr Variant kIfSwitchVariants[] = {
    {"If Switch", "if switch{(}@1{)} then", "se sensor{(}@1{)} então", ";se a entrada é verdadeira..."},
    {nullptr, "if not switch{(}@1{)} then", "se não sensor{(}@1{)} então", ";se a entrada é falsa..."},
};
// The compiler blinks an LED only as osc(ledN) / oscilar(ledN), toggles the
// outputs as toggle(out(N)) / trocar(N), and toggles no LED.
constexpr Variant kSaidasVariants[] = {
    {"Set", "set{(}@1{)}", "ligar{(}@1{)}", ";liga o relé"},
    {"Clr", "clr{(}@1{)}", "desligar{(}@1{)}", ";desliga o relé"},
    {"Osc", "osc{(}@1{)}", "oscilar{(}@1{)}", ";oscila o relé", "led"},
    {"Osc", "osc{(}out{(}@1{)}{)}", "oscilar{(}@1{)}", ";oscila o relé"},
    {"Toggle", nullptr, nullptr, ";inverte o estado do relé", "led"},
    {"Toggle", "toggle{(}out{(}@1{)}{)}", "trocar{(}@1{)}", ";inverte o estado do relé"},
};
// The received character stands between double quotes; the compiler takes
// the character alone, whatever stands on either side of it.
constexpr Variant kRxdataVariants[] = {
    {nullptr, "if rxdata$=\"@1\" then", "se recepção de dados$=\"@1\" então", ";se recebeu determinado caracter..."}};
// The Delay_ms head gives milliseconds, and every other head falls through to the seconds form.
constexpr Variant kDelayCteVariants[] = {
    {"Delay_ms", "delay_ms{(}@1{)}", "tempo_ms{(}@1{)}", ";aguarda n milisegundos"},
    {nullptr, "delay_seg{(}@1{)}", "tempo_seg{(}@1{)}", ";aguarda n segundos"},
};
// These work like the constant delays but use the register's first letter plus a percent sign, so
// "b%" types delay_ms(b%).
constexpr Variant kDelayVarVariants[] = {
    {"Delay_ms", "delay_ms{(}#1{%}{)}", "tempo_ms{(}#1{%}{)}", ";aguarda n milisegundos"},
    {nullptr, "delay_seg{(}#1{%}{)}", "tempo_seg{(}#1{%}{)}", ";aguarda n segundos"},
};
// After the two-digit formatting, day 5, month 3 and year 24 fill in as "05/03/24" between the
// quotes.
constexpr Variant kIfDateVariants[] = {
    {nullptr, "if date$=\"@1/@2/@3\" then", "se data$=\"@1/@2/@3\" então", ";se a data é igual ao parâmetro..."}};
// Hour and minute are joined with an underscore, so 9 and 30 type "09_30".
constexpr Variant kIfTimeVariants[] = {
    {"If Time$=", "if time$=\"@1_@2\" then", "se hora$=\"@1_@2\" então", ";se a hora é igual ao parâmetro..."},
    {"If Time$>", "if time$>\"@1_@2\" then", "se hora$>\"@1_@2\" então", ";se a hora é maior que o parâmetro..."},
    {"If Time$<", "if time$<\"@1_@2\" then", "se hora$<\"@1_@2\" então", ";se a hora é menor que o parâmetro..."},
};
// This is the only variant: the string box's text, already capped at 255 characters, is escaped
// into the parentheses.
constexpr Variant kTxDataVariants[] = {
    {nullptr, "txdata{(}@1{)}", "transmitir{(}@1{)}", ";transmite a string de dados pelo canal serial"}};
// One byte of the compiler's byte list, which ends every value with a comma;
// the transmit statements are read with their blanks, so the Portuguese
// keyword is written as one word.
constexpr Variant kTxDataAscVariants[] = {{nullptr, "txdata_asc{(}@1,{)}", "transmitiremascii{(}@1,{)}",
                                           ";transmite o valor da constante em ASCII pelo canal serial"}};
// The three base conversions have their own heads, and any other head types the decimal form.
constexpr Variant kTxdataVarVariants[] = {
    {"Txdata(Bin$(Var))", "txdata{(}bin${(}#1{%}{)}{)}", "transmitir{(}bin${(}#1{%}{)}{)}",
     ";transmite o valor da variável em binário pelo canal serial"},
    {"Txdata(Hex$(Var))", "txdata{(}hex${(}#1{%}{)}{)}", "transmitir{(}hex${(}#1{%}{)}{)}",
     ";transmite o valor da variável em hexadecimal pelo canal serial"},
    {"Txdata(Oct$(Var))", "txdata{(}oct${(}#1{%}{)}{)}", "transmitir{(}oct${(}#1{%}{)}{)}",
     ";transmite o valor da variável em octal pelo canal serial"},
    {nullptr, "txdata{(}#1{%}{)}", "transmitir{(}#1{%}{)}",
     ";transmite o valor da variável em decimal pelo canal serial"},
};
// frmTerm is built with enterBeforeComment, so the comment goes on the line after the statement.
constexpr Variant kTermVariants[] = {{nullptr, "term{(}@1{)}", "terminal{(}@1{)}",
                                      ";todos os caracteres recebidos pelo canal serial, serão mostrados no display"}};
// The greater-or-equal test is spelled "=>" in English, as the compiler reads it.
constexpr Variant kAdReadVariants[] = {
    {"If Ad_read$>", "if ad_read$>@1 then", "se cad$>@1 então", ";se a tensão medida do ad é maior..."},
    {"If Ad_read$<", "if ad_read$<@1 then", "se cad$<@1 então", ";se a tensão medida do ad é menor..."},
    {"If Ad_read$>=", "if ad_read$=>@1 then", "se cad$>=@1 então", ";se a tensão medida do ad é maior igual..."},
    {"If Ad_read$<=", "if ad_read$<=@1 then", "se cad$<=@1 então", ";se a tensão medida do ad é menor igual..."},
    {"If Ad_read$=", "if ad_read$=@1 then", "se cad$=@1 então", ";se a tensão medida do ad é igual..."},
    {"Max Voltage", "maxvoltage=@1", "máxima voltagem=@1", ";define a máxima voltagem que o sistema pode medir"},
};
// This is one test between two limits; the Portuguese form joins them with "e".
constexpr Variant kAdRead2Variants[] = {{nullptr, "if ad_read$>@1 and ad_read$<@2 then", "se cad$>@1 e cad$<@2 então",
                                         ";se a tensão medida do ad é maior..."}};
// The reference voltage is typed with two decimals, so "2,5" gives vref=2.50.
constexpr Variant kVrefVariants[] = {
    {nullptr, "vref=@1", "tensão de referência=@1", ";este comando informa uma referência para o comparador"}};
constexpr Variant kOutVoltageVariants[] = {
    {nullptr, "out_voltage{(}@1{)}", "saída de tensão{(}@1{)}", ";ajusta a saída de tensão do conversor d/a"}};
// With no Portuguese text, pwm(...) is typed in either language.
constexpr Variant kPwmVariants[] = {{nullptr, "pwm{(}@1{)}", nullptr, ";ajusta o ciclo ativo do pwm"}};

// This builds an entry that keeps the default flags and comment caption of DialogDescription.
DialogDescription description(const char* name, const char* caption, std::span<const InputDescription> inputs,
                std::span<const Variant> variants) {
    return {name, caption, inputs, variants};
}

// The order here is the order dialogDescriptions returns and the lookup scans. The names are all
// distinct, so the first match is the only one.
std::vector<DialogDescription> makeDescriptions() {
    return {
        description("frmNumeroLinha", "Número da Linha", kNumeroLinha, kNumeroLinhaVariants),
        description("frmDispString", "Disp Caracteres", kDispString, kDispStringVariants),
        description("frmDispVar", "", kDispVar, kDispVarVariants),
        description("frmAletas", "", kAletas, kAletasVariants),
        description("frmvel", "", kVel, kVelVariants),
        description("frmSpaceDefault", "Space_Default", kSpace, kSpaceVariants),
        description("frmCounter", "Contagem", kCounter, kCounterVariants),
        description("frmhipot", "Hipotenusa", kHipot, kHipotVariants),
        {.name = "frmIfSwitch", .caption = "If Switch...", .inputs = kIfSwitch, .variants = kIfSwitchVariants,
         .buttonsFirst = true},
        description("frmSaidas", "Form1", kSaidas, kSaidasVariants),
        description("frmRxdata", "If rxdata", kRxdata, kRxdataVariants),
        description("frmDelayMsCte", "", kDelayCte, kDelayCteVariants),
        description("frmDelayMsVar", "", kDelayVar, kDelayVarVariants),
        {.name = "frmIfDate", .caption = "If Date$", .inputs = kIfDate, .variants = kIfDateVariants,
         .checkBottomUp = true},
        description("frmIfTime", "", kIfTime, kIfTimeVariants),
        {.name = "frmTxData", .caption = "TxData", .inputs = kTxData, .variants = kTxDataVariants,
         .commentCaption = "Comentar"},
        description("frmTxDataAsc", "Txdata(ASCII)", kTxDataAsc, kTxDataAscVariants),
        description("frmTxdataVar", "", kTxdataVar, kTxdataVarVariants),
        {.name = "frmTerm", .caption = "Term", .inputs = kTerm, .variants = kTermVariants, .enterBeforeComment = true},
        description("frmAdRead", "", kAdRead, kAdReadVariants),
        description("frmAdRead2", "If Ad_Read", kAdRead2, kAdRead2Variants),
        description("frmOutVoltage", "OutVoltage", kOutVoltage, kOutVoltageVariants),
        description("frmPwm", "Ajuste de Pwm", kPwm, kPwmVariants),
        description("frmVref", "Vref", kVref, kVrefVariants),
    };
}

} // namespace

// The static local is built on the first call and lives to the end of the program, so the returned
// span and the pointers from findDialogDescription stay valid.
std::span<const DialogDescription> dialogDescriptions() {
    static const std::vector<DialogDescription> descriptions = makeDescriptions();
    return descriptions;
}

// The search is a linear, case-sensitive comparison of form names; an unknown name yields nullptr.
const DialogDescription* findDialogDescription(const char* name) {
    for (const DialogDescription& dialog : dialogDescriptions())
        if (std::strcmp(dialog.name, name) == 0) return &dialog;
    return nullptr;
}

} // namespace wizards
