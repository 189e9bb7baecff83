/*
 * Builds the table of Monitor statement items once and serves it read-only. Four builders each
 * fill the part of a StatementItem that its action uses, and leave every other field at the
 * default from the header. typed sets the two key strings. opens sets a dialog and an optional
 * head. aletas and commentBox fix the submenu, action and dialog, and fill the labels. makeItems
 * lists every entry in menu order. statementItems builds that vector on first use and returns a
 * span over it. findStatementItem scans the span for a control name.
 */
#include "wizards/statement_items.hpp"

#include <cstring>
#include <vector>

namespace wizards {

namespace {

using A = ItemAction;

// Aggregate initialisation fills the eight leading fields in declaration order, so the argument
// order must match StatementItem. dialog, head, label1 and label2 stay null, and listLast stays 0.
// The key strings are stored exactly as passed, brace forms such as "txdata{(}date${)}" included,
// and nothing here changes them.
StatementItem typed(const char* menu, const char* name, const char* start, const char* en, const char* pt, A action,
                    const char* english, const char* portuguese) {
    return {menu, name, start, en, pt, action, english, portuguese};
}

// Leaves english and portuguese null, because opening items type nothing themselves. head defaults
// to null. Every DialogOwnCaption entry below omits it, so those dialogs keep their own caption,
// while Dialog and FocusThenDialog entries pass one. For example, "ifsw" stores dialog
// "frmIfSwitch" with head "If Switch".
StatementItem opens(const char* menu, const char* name, const char* start, const char* en, const char* pt, A action,
                    const char* dialog, const char* head = nullptr) {
    StatementItem item{menu, name, start, en, pt, action};
    item.dialog = dialog;
    item.head = head;
    return item;
}

// Every blade or rpm item lives in submenu "freqwiz", uses FillAletas and opens "frmAletas". head
// and label1 are both taken from the arguments. listLast is the last number of the list that
// starts at "1". The "dispnumerolinha" item passes 2, so its list is 1 and 2. The "aletas" item
// passes 255, so its list is 1 to 255.
StatementItem aletas(const char* name, const char* start, const char* en, const char* pt, const char* head,
                     const char* label, int listLast) {
    StatementItem item{"freqwiz", name, start, en, pt, A::FillAletas};
    item.dialog = "frmAletas";
    item.head = head;
    item.label1 = label;
    item.listLast = listLast;
    return item;
}

// Both language captions are null, so the language switches leave these items' captions as set at
// start-up. The key strings stay null, since the box's labels take their place. Both entries open
// "frmWizardCabecalho" from submenu "OrgWizard" with two different label pairs.
StatementItem commentBox(const char* name, const char* start, const char* label1, const char* label2) {
    StatementItem item{"OrgWizard", name, start, nullptr, nullptr, A::CommentBox};
    item.dialog = "frmWizardCabecalho";
    item.label1 = label1;
    item.label2 = label2;
    return item;
}

// The vector's order is the order statementItems returns, grouped by submenu. findStatementItem
// returns the first entry with a matching name, so if two entries shared a control name, the later
// one could never be found.
std::vector<StatementItem> makeItems() {
    // Several entries share one dialog and differ only by head. The four "frmSaidas" items pass
    // "Set", "Clr", "Osc" and "Toggle", and the "frmNumeroLinha" items pass one head per display
    // value. The "pwmw" entry has null English and Portuguese captions, so a language switch never
    // rewrites it. The four "frmDispVar" items use FocusThenDialog rather than Dialog.
    return {
        commentBox("cab13", "Cabeçalho", "Nome do Programa:", "Nome do Desenvolvedor:"),
        commentBox("BlocoWizard", "Bloco de Função", "Nome da Função:", "Comentário:"),

        opens("entr1", "ifsw", "if switch(nº entrada) then", "if switch(nºentrada) then", "se sensor(nº entrada) então",
              A::Dialog, "frmIfSwitch", "If Switch"),
        opens("entr1", "ifnotsw", "if not switch(nº entrada) then", "if not switch(nºentrada) then",
              "se não sensor(nº entrada) então", A::Dialog, "frmIfSwitch", "If Not Switch"),
        typed("entr1", "Else1", "Else", "else", "senão", A::TypeAtFocus, "else", "senão"),
        typed("entr1", "EndIf1", "End If", "end if", "fim do se", A::TypeAtFocus, "end if", "fim do se"),

        opens("saiw", "setwizard", "set(nº saída)", "set (nº saída)", "ligar (nº saída)", A::Dialog, "frmSaidas", "Set"),
        opens("saiw", "clrw", "clr(nº saída)", "clr (nº saída)", "desligar (nº saída)", A::Dialog, "frmSaidas", "Clr"),
        opens("saiw", "oscwizard", "osc(out(nº saída))", "osc (nº saída)", "oscilar (nº saída)", A::Dialog, "frmSaidas",
              "Osc"),
        opens("saiw", "toggle", "toggle(out(nº saída))", "toggle (nº saída)", "inverter (nº saída)", A::Dialog,
              "frmSaidas", "Toggle"),

        opens("Serw", "termw", "term(tempo)", "term(tempo)", "terminal(tempo)", A::DialogOwnCaption, "frmTerm"),
        opens("Serw", "txdatabinwizard", "txdata(bin$(variável))", "txdata(bin$(variável))",
              "transmitir(bin$(variável))", A::Dialog, "frmTxdataVar", "Txdata(Bin$(Var))"),
        opens("Serw", "txdatahexw", "txdata(hex$(variável))", "txdata(hex$(variável))", "transmitir(hex$(variável))",
              A::Dialog, "frmTxdataVar", "Txdata(Hex$(Var))"),
        opens("Serw", "txdatawoct", "txdata(oct$(variável))", "txdata(oct$(variável))", "transmitir(oct$(variável))",
              A::Dialog, "frmTxdataVar", "Txdata(Oct$(Var))"),
        opens("Serw", "txdatavarw", "txdata(variável)", "txdata(variável)", "transmitir(variável)", A::Dialog,
              "frmTxdataVar", "Txdata(Var)"),
        typed("Serw", "txdatawizstop", "txdata(stopwatch$)", "txdata(stopwatch$)", "transmitir(cronômetro)", A::Type,
              "txdata{(}stopwatch${)}", "transmitir{(}cronômetro${)}"),
        // The memory transmit in the compiler's Portuguese form.
        typed("Serw", "txdatawistop", "txdata(read_memory$)", "txdata(read_memory$)", "transmitir(leitura_da_memória$)",
              A::Type, "txdata{(}read_memory${)}", "transmitir{(}memória${)}"),
        typed("Serw", "txdatawizdate", "txdata(date$)", "txdata(date$)", "transmitir(data$)", A::Type,
              "txdata{(}date${)}", "transmitir{(}data${)}"),
        opens("Serw", "txdata_ascwiz", "txdata_asc(código ASCII)", "txdata(caracter ascii)",
              "transmitir_ascii(caracter ascii)", A::DialogOwnCaption, "frmTxDataAsc"),
        typed("Serw", "txdatatimewiz", "txdata(time$)", "txdata(time$)", "transmitir(hora$)", A::Type,
              "txdata{(}time${)}", "transmitir{(}hora${)}"),
        typed("Serw", "txdatafreqwiz", "txdata(freq$)", "txdata(freq$)", "transmitir(freq$)", A::Type,
              "txdata{(}freq${)}", "transmitir{(}freq${)}"),
        opens("Serw", "txdatastring", "txdata(string de caracteres)", "txdata(string de caracteres)",
              "transmitir(conjunto de caracteres)", A::DialogOwnCaption, "frmTxData"),
        opens("Serw", "ifrxdatapar", "if rxdata=\"parâmetro\" then", "if rxdata$=parâmetro then",
              "se recepção de dados=parâmetro então", A::DialogOwnCaption, "frmRxdata"),

        opens("DisplayWizard", "dispwizdate", "disp(número da linha)(date$)", "disp(nºlinha)(date$)",
              "display(nºlinha)(data$)", A::Dialog, "frmNumeroLinha", "Date$"),
        opens("DisplayWizard", "dispwiztime", "disp(número da linha)(time$)", "disp(nºlinha)(time$)",
              "display(nºlinha)(hora$)", A::Dialog, "frmNumeroLinha", "Time$"),
        typed("DisplayWizard", "cfddsfsdf", "cld", "cld", "limpar o display", A::TypeAndEnter, "cld", "limpar o display"),
        opens("DisplayWizard", "dispwizas", "disp(número da linha)(string de caracteres)",
              "disp(nºlinha)(string de caracteres)", "display(nºlinha)(conjunto de caracteres)", A::DialogOwnCaption,
              "frmDispString"),
        opens("DisplayWizard", "ad_readde", "disp(número da linha)(ad_read$(decimal))",
              "disp(nºlinha)(ad_read$(decimal))", "display(nºlinha)(cad$(decimal))", A::Dialog, "frmNumeroLinha",
              "Ad_read$(decimal)"),
        opens("DisplayWizard", "dispvolty", "disp(número da linha)(ad_read$(voltage))",
              "disp(nºlinha)(ad_read$(voltage))", "display(nºlinha)(cad$(voltagem))", A::Dialog, "frmNumeroLinha",
              "Ad_read$(voltage)"),
        opens("DisplayWizard", "dispfreq", "disp(número da linha)(freq$)", "disp(nºlinha)(freq$)",
              "display(nºlinha)(freq$)", A::Dialog, "frmNumeroLinha", "Freq$"),
        opens("DisplayWizard", "dispmonthwi", "disp(número da linha)(month$)", "disp(nºlinha)(month$)",
              "display(nºlinha)(mêS$)", A::Dialog, "frmNumeroLinha", "Month$"),
        opens("DisplayWizard", "asdsd", "disp(número da linha)(speed$)", "disp(nºlinha)(speed$)",
              "display(nºlinha)(velocidade$)", A::Dialog, "frmNumeroLinha", "Speed$"),
        opens("DisplayWizard", "dsdsdsdfsdge", "disp(número da linha)(variável%)", "disp(nºlinha)(variável%)",
              "display(nºlinha)(variável%)", A::FocusThenDialog, "frmDispVar", "Disp Decimal"),
        opens("DisplayWizard", "rtrt", "disp(número da linha)(bin$(variável%))", "disp(nºlinha)(bin$(variável%))",
              "display(nºlinha)(bin$(variável%))", A::FocusThenDialog, "frmDispVar", "Disp Bin$"),
        opens("DisplayWizard", "hjhjh", "disp(número da linha)(hex$(variável%))", "disp(nºlinha)(hex$(variável%))",
              "display(nºlinha)(hex$(variável%))", A::FocusThenDialog, "frmDispVar", "Disp Hex$"),
        opens("DisplayWizard", "uiuiuiui", "disp(número da linha)(oct$(variável%))", "disp(nºlinha)(oct$(variável%))",
              "display(nºlinha)(oct$(variável%))", A::FocusThenDialog, "frmDispVar", "Disp Oct$"),
        typed("DisplayWizard", "osc", "osc(disp)", "osc(disp)", "oscilar(display)", A::TypeAndEnter, "osc{(}disp{)}",
              "oscilar{(}display{)}"),
        typed("DisplayWizard", "noosc", "no osc(disp)", "no osc(disp)", "não oscilar(display)", A::TypeAndEnter,
              "no osc{(}disp{)}", "não oscilar{(}display{)}"),
        opens("DisplayWizard", "dispwizcounter", "disp(número da linha)(pulse_counter$)", "disp(nºlinha)(pulse_counter$)",
              "display(nºlinha)(contador de pulsos$)", A::Dialog, "frmNumeroLinha", "Pulse_counter$"),
        opens("DisplayWizard", "dispwizstop", "disp(número da linha)(stopwatch$)", "disp(nºlinha)(stopwatch$)",
              "display(nºlinha)(cronômetro$)", A::Dialog, "frmNumeroLinha", "Stopwatch$"),
        typed("DisplayWizard", "rotateleft", "rotate display to left", "rotate display to left",
              "rotacionar display para esquerda", A::TypeAtFocus, "rotate display to left",
              "rotacionar display para esquerda"),
        typed("DisplayWizard", "rotateright", "rotate display to right", "rotate display to right",
              "rotacionar display para direita", A::TypeAtFocus, "rotate display to right",
              "rotacionar display para direita"),

        opens("DelayWiz", "delay_msvarfwiz", "delay_ms(variável)", "delay_ms(variável)", "tempo_ms(variável)",
              A::Dialog, "frmDelayMsVar", "Delay_ms"),
        opens("DelayWiz", "delay_msariávewiz", "delay_seg(variável)", "delay_seg(variável)", "tempo_seg(variável)",
              A::Dialog, "frmDelayMsVar", "Delay_seg"),
        opens("DelayWiz", "delay_msvariávelcte", "delay_ms(tempol)", "delay_ms(constante)", "tempo_ms(constante)",
              A::Dialog, "frmDelayMsCte", "Delay_ms"),
        opens("DelayWiz", "delay_msvariávelwiztempo", "delay_seg(tempol)", "delay_seg(constante)",
              "tempo_seg(constante)", A::Dialog, "frmDelayMsCte", "Delay_seg"),

        opens("DataeHora", "iftimehoraigual", "if time$=hora_minuto then", "if time$=parâmetro then",
              "se hora$=parâmetro então", A::Dialog, "frmIfTime", "If Time$="),
        opens("DataeHora", "etete", "if time$>hora_minuto then", "if time$>parâmetro then", "se hora$>parâmetro então",
              A::Dialog, "frmIfTime", "If Time$>"),
        opens("DataeHora", "eretrtrt", "if time$<hora_minuto then", "if time$<parâmetro then",
              "se hora$<parâmetro então", A::Dialog, "frmIfTime", "If Time$<"),
        opens("DataeHora", "asasdsd", "if date$=data then", "if date$=parâmetro then", "se data$=parâmetro então",
              A::DialogOwnCaption, "frmIfDate"),

        typed("PwmWizard", "incpwmwizard", "inc pwm", "inc pwm", "incrementar pwm", A::TypeAndEnter, "inc pwm",
              "incrementar pwm"),
        typed("PwmWizard", "decpwmw", "dec pwm", "dec pwm", "decrementar pwm", A::TypeAndEnter, "dec pwm",
              "decrementar pwm"),
        typed("PwmWizard", "clrpwmw", "clr pwm", "clr pwm", "desligar pwm", A::TypeAndEnter, "clr pwm", "desligar pwm"),
        opens("PwmWizard", "pwmw", "pwm(duty cycle)", nullptr, nullptr, A::DialogOwnCaption, "frmPwm"),

        typed("Vel", "onspedd1", "on speed", "on speed", "velocidade on", A::TypeAndEnter, "on speed", "velocidade on"),
        opens("Vel", "space_def", "space_default", "space default", "espaço padrão", A::DialogOwnCaption,
              "frmSpaceDefault"),
        opens("Vel", "ifw", "if speed$=velocidade then", "if speed$=velocidade then", "se velocidade$=valor então",
              A::Dialog, "frmvel", "If Speed$="),
        opens("Vel", "ifspeedwminus", "if speed$>velocidade then", "if speed$>velocidade then",
              "se velocidade$>valor então", A::Dialog, "frmvel", "If Speed$>"),
        opens("Vel", "ifspeedwm", "if speed$<velocidade then", "if speed$<velocidade then",
              "se velocidade$<valor então", A::Dialog, "frmvel", "If Speed$<"),

        typed("ContadorWiz", "input6wizard", "input6 as counter", "input6 as counter", "entrada6 como contador",
              A::TypeAndEnter, "input6 as counter", "entrada6 como contador"),
        opens("ContadorWiz", "counterwizard", "counter(valor)", "counter(valor)", "contador(valor)", A::Dialog,
              "frmCounter", "Counter"),
        typed("ContadorWiz", "pulsewiz", "clear pulse_counter$", "clear pulse_counter$", "limpar contador de pulsos$",
              A::TypeAndEnter, "clear pulse_counter$", "limpar contador de pulsos$"),
        typed("ContadorWiz", "beginwiz", "begin pulse_counter$", "begin pulse_counter$", "iniciar contador de pulsos$",
              A::TypeAndEnter, "begin pulse_counter$", "iniciar contador de pulsos$"),
        typed("ContadorWiz", "stopwizard", "stop  pulse_counter$", "stop  pulse_counter$", "parar contador de pulsos$",
              A::TypeAndEnter, "stop pulse_counter$", "parar contador de pulsos$"),
        typed("ContadorWiz", "pulsecounterwiz", "input6 as pulse_counter$", "input6 as pulse_counter$",
              "entrada6 como contador de pulsos", A::TypeAndEnter, "input6 as pulse_counter$",
              "entrada6 como contador de pulsos$"),
        opens("ContadorWiz", "pulse_counterwiza", "if pulse_counter$=parâmetro then", "if pulse_counter$=parâmetro then",
              "se contador$=valor então", A::Dialog, "frmCounter", "If Pulse_Counter$="),
        opens("ContadorWiz", "maiorwi", "if pulse_counter$>parâmetro then", "if pulse_counter$>parâmetro then",
              "se contador$>valor então", A::Dialog, "frmCounter", "If Pulse_Counter$>"),
        opens("ContadorWiz", "menorwiz", "if pulse_counter$<parâmetro then", "if pulse_counter$<parâmetro then",
              "se contador$<valor então", A::Dialog, "frmCounter", "If Pulse_Counter$<"),

        typed("freqwiz", "input6wiz", "input6 as input", "input6 as input", "entrada6 como entrada", A::TypeAndEnter,
              "input6 as input", "entrada6 como entrada"),
        // The frequency meter in the compiler's Portuguese spelling.
        typed("freqwiz", "dsdsdsdsdsdsd", "input6 as frequecimeter", "input6 as frequecimeter",
              "entrada6 como frequencímetro", A::TypeAndEnter, "input6 as frequecimeter",
              "entrada6 como frequêncimetro"),
        aletas("dispnumerolinha", "disp(numero da linha)(rpm$)", "disp(nºlinha)(rpm$)", "display(nºlinha)(rpm$)",
               "Disp Rpm$", "Linha", 2),
        aletas("aletas", "aletas_default=valor", "aletas_default", "aletas padrão", "Aletas", "Aletas", 255),

        opens("CompWizard", "vrefwiz", "vref=tensão de referência", "vref=tensão de referência=",
              "tensão de referência=valor", A::DialogOwnCaption, "frmVref"),

        opens("adw", "mawi", "max_voltage=tensão máxima", "max voltage", "máxima voltagem", A::Dialog, "frmAdRead",
              "Max Voltage"),
        opens("adw", "adreadwinmaior", "if ad_read$>tensão de referência then", "if ad_read$>valor then",
              "se cad$>valor então", A::Dialog, "frmAdRead", "If Ad_read$>"),
        opens("adw", "tensaoreferwi", "if ad_read$<tensão de referência then", "if ad_read$<valor then",
              "se cad$<valor então", A::Dialog, "frmAdRead", "If Ad_read$<"),
        opens("adw", "adreadigualmaiorw", "if ad_read$>=tensão de referência then", "if ad_read$>=valor then",
              "se cad$>=valor então", A::Dialog, "frmAdRead", "If Ad_read$>="),
        opens("adw", "tensaomimwi", "if ad_read$<=tensão de referência then", "if ad_read$<=valor then",
              "se cad$<=valor então", A::Dialog, "frmAdRead", "If Ad_read$<="),
        opens("adw", "asdasd", "if ad_read$=tensão de referência then", "if ad_read$=valor then", "se cad$=valor então",
              A::Dialog, "frmAdRead", "If Ad_read$="),
        opens("adw", "ifand", "if ad_read$>tensão de referência1 and ad_read$<tensão de referência2 then",
              "if ad_read$>valor1 and ad_read$<valor2 then", "se cad$>valor1 e cad$<valor2 então", A::DialogOwnCaption,
              "frmAdRead2"),

        opens("dadada", "outv1", "out_voltage(tensão de referência)", "out_voltage(tensão de referência)",
              "saída de tensão(tensão de referência)", A::DialogOwnCaption, "frmOutVoltage"),

        typed("stop", "beginw", "begin stopwatch", "begin stopwatch", "iniciar cronômetro", A::OwnCaptionAndEnter,
              "begin stopwatch", "iniciar cronômetro"),
        typed("stop", "stopw", "stop stopwatch", "stop stopwatch", "parar cronômetro", A::OwnCaptionAndEnter,
              "stop stopwatch", "parar cronômetro"),
        typed("stop", "dadadadbffgfgfdg", "clear stopwatch", "clear stopwatch", "limpar cronômetro",
              A::OwnCaptionAndEnter, "clear stopwatch", "limpar cronômetro"),

        opens("Perio", "grtrtrt", "disp(número linha)(periodimeter$)", "display(nºentrada)(periodimeter$)",
              "display(nºentrada)(periodímetro$)", A::Dialog, "frmNumeroLinha", "Periodimeter$"),
    };
}

} // namespace

// The span views the static vector, so it and every pointer taken from it stay valid until the
// program ends.
std::span<const StatementItem> statementItems() {
    // A function-local static is built on the first call only, and C++ makes that initialisation
    // thread-safe. Every later call returns the same storage.
    static const std::vector<StatementItem> items = makeItems();
    return items;
}

// The precondition is that name is not null, because strcmp reads it. The comparison is exact and
// case-sensitive. For example, "Else1" matches but "else1" gives null.
const StatementItem* findStatementItem(const char* name) {
    // Linear scan in menu order, so the cost grows with the table's length, and the first equal
    // name wins.
    for (const StatementItem& item : statementItems())
        if (std::strcmp(item.name, name) == 0) return &item;
    // Reached for an unknown name or an empty string, since no entry in the table has an empty
    // name.
    return nullptr;
}

} // namespace wizards
