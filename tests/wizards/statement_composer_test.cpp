// What a dialog types for given inputs, and what it refuses.
#include <gtest/gtest.h>

#include "wizards/statement_composer.hpp"

namespace {

using wizards::Composition;
using wizards::Refusal;

// One expected typing: the dialog description, the statement head chosen in it, the values in
// input order, the language and the keys it must type.
struct Typed {
    const char* dialog;
    const char* head;
    QStringList values;
    bool portuguese;
    const char* keys;  // without the final {ENTER}
};

class ComposedStatement : public ::testing::TestWithParam<Typed> {};

// The keys use escapes for characters the typing treats specially: the rows show ( as {(} and % as
// {%}.
TEST_P(ComposedStatement, TypesTheCompilersForm) {
    const Typed& row = GetParam();
    const auto result = wizards::composeStatement(*wizards::findDialogDescription(row.dialog), QString::fromUtf8(row.head),
                                                  row.values, row.portuguese, false);
    // A refusal fails the check and prints its message, which says which input was rejected.
    ASSERT_TRUE(std::holds_alternative<Composition>(result)) << std::get<Refusal>(result).message.toStdString();
    // Every composition ends in {ENTER}; it is added here, so the rows leave it out.
    EXPECT_EQ(std::get<Composition>(result).keys, QString::fromUtf8(row.keys) + "{ENTER}");
}

// The rows show how inputs change form: output 2 is wrapped as out(2) while led2 stays bare;
// voltages get two decimals, 5 becoming 5.00 and the Portuguese 2,5 becoming 2.50; date fields 1,
// 2 and 9 become 01/02/09; and the English If Ad_read$>= types =>.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, ComposedStatement,
    ::testing::Values(
        Typed{"frmSaidas", "Osc", {"2"}, false, "osc{(}out{(}2{)}{)}"},
        Typed{"frmSaidas", "Osc", {"led2"}, false, "osc{(}led2{)}"},
        Typed{"frmSaidas", "Osc", {"led1"}, true, "oscilar{(}led1{)}"},
        Typed{"frmSaidas", "Toggle", {"5"}, false, "toggle{(}out{(}5{)}{)}"},
        Typed{"frmSaidas", "Toggle", {"6"}, true, "trocar{(}6{)}"},
        Typed{"frmAletas", "Disp Rpm$", {"1"}, false, "display{(}1{)}{(}rpm${)}"},
        Typed{"frmAletas", "Aletas", {"60"}, true, "aletas padrão=60"},
        Typed{"frmAdRead", "Max Voltage", {"5"}, false, "maxvoltage=5.00"},
        Typed{"frmAdRead", "If Ad_read$>=", {"2.5"}, false, "if ad_read$=>2.50 then"},
        Typed{"frmAdRead", "If Ad_read$>=", {"2,5"}, true, "se cad$>=2.50 então"},
        Typed{"frmAdRead2", "If Ad_Read", {"1", "3"}, true, "se cad$>1.00 e cad$<3.00 então"},
        Typed{"frmOutVoltage", "OutVoltage", {"3.3"}, true, "saída de tensão{(}3.30{)}"},
        Typed{"frmIfDate", "If Date$", {"1", "2", "9"}, false, "if date$=\"01/02/09\" then"},
        Typed{"frmIfTime", "If Time$<", {"7", "30"}, true, "se hora$<\"07_30\" então"},
        Typed{"frmTxDataAsc", "Txdata(ASCII)", {"65"}, false, "txdata_asc{(}65,{)}"},
        Typed{"frmTxDataAsc", "Txdata(ASCII)", {"255"}, true, "transmitiremascii{(}255,{)}"},
        Typed{"frmRxdata", "If rxdata", {"z"}, true, "se recepção de dados$=\"z\" então"},
        Typed{"frmRxdata", "If rxdata", {"A"}, false, "if rxdata$=\"A\" then"},
        Typed{"frmDispVar", "Disp Hex$", {"2", "c%"}, true, "display{(}2{)}{(}hex${(}c{%}{)}{)}"},
        Typed{"frmDelayMsCte", "Delay_seg", {"1.5"}, false, "delay_seg{(}1.5{)}"},
        Typed{"frmTxData", "TxData", {"a+b(c)"}, false, "txdata{(}a{+}b{(}c{)}{)}"}));

// One expected refusal: the message shown and the index within values of the input it names.
struct Refused {
    const char* dialog;
    const char* head;
    QStringList values;
    const char* message;
    int input;
};

class RefusedInput : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedInput, TypesNothingAndNamesTheField) {
    const Refused& row = GetParam();
    const auto result = wizards::composeStatement(*wizards::findDialogDescription(row.dialog), QString::fromUtf8(row.head),
                                                  row.values, false, true);
    // If a composition comes back instead, its keys are printed to show what was typed.
    ASSERT_TRUE(std::holds_alternative<Refusal>(result)) << std::get<Composition>(result).keys.toStdString();
    EXPECT_EQ(std::get<Refusal>(result).message, QString::fromUtf8(row.message));
    // The index tells which of the dialog's inputs the refusal points at, counted from zero.
    EXPECT_EQ(std::get<Refusal>(result).input, row.input);
}

// The range message shared by most refusals, including empty and non-numeric fields in several
// dialogs.
constexpr const char* kRange = "Entrada está fora da faixa!";

// The date dialog checks its fields from last to first: all empty names the year at index 2, then
// the month, then the day. An empty hour in If Time$ gets the range message, not a fill-in one. A
// 256-character TxData and a counter of 65536 are refused.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, RefusedInput,
    ::testing::Values(Refused{"frmDelayMsCte", "Delay_ms", {""}, "O valor do tempo tem que ser numérico!", 0},
                      Refused{"frmDelayMsCte", "Delay_ms", {"abc"}, "O valor do tempo tem que ser numérico!", 0},
                      Refused{"frmDelayMsCte", "Delay_ms", {"70000"}, kRange, 0},
                      Refused{"frmIfDate", "If Date$", {"", "", ""}, "Preencha o Ano!", 2},
                      Refused{"frmIfDate", "If Date$", {"", "", "9"}, "Preencha o Mês!", 1},
                      Refused{"frmIfDate", "If Date$", {"", "2", "9"}, "Preencha o Dia!", 0},
                      Refused{"frmIfDate", "If Date$", {"32", "2", "9"}, kRange, 0},
                      Refused{"frmIfDate", "If Date$", {"1", "13", "9"}, kRange, 1},
                      Refused{"frmIfTime", "If Time$=", {"24", "00"}, kRange, 0},
                      Refused{"frmIfTime", "If Time$=", {"", "00"}, kRange, 0},
                      Refused{"frmIfTime", "If Time$=", {"12", "60"}, kRange, 1},
                      Refused{"frmAletas", "Aletas", {"61"}, kRange, 0},
                      Refused{"frmAletas", "Disp Rpm$", {"3"}, kRange, 0},
                      Refused{"frmAdRead", "If Ad_read$>", {"5.01"}, kRange, 0},
                      Refused{"frmAdRead", "If Ad_read$>", {"-1"}, kRange, 0},
                      Refused{"frmAdRead", "If Ad_read$>", {"x"}, kRange, 0},
                      Refused{"frmVref", "Vref", {""}, kRange, 0},
                      Refused{"frmPwm", "Ajuste de Pwm", {""}, kRange, 0},
                      Refused{"frmCounter", "Counter", {"12a"}, kRange, 0},
                      Refused{"frmCounter", "Counter", {"65536"}, kRange, 0},
                      Refused{"frmIfSwitch", "If Switch", {""}, kRange, 0},
                      Refused{"frmSaidas", "Toggle", {"led1"}, kRange, 0},
                      Refused{"frmSaidas", "Set", {""}, kRange, 0},
                      Refused{"frmTxData", "TxData", {""}, kRange, 0},
                      Refused{"frmTxData", "TxData", {QString(256, 'x')}, kRange, 0},
                      Refused{"frmDispVar", "Disp Decimal", {"1", ""}, kRange, 1}));

// Term is the case where {ENTER} is not the last key: two tabs and the comment text follow it.
TEST(ComposedStatementComment, TermTypesItsEnterBeforeTheComment) {
    const auto result = wizards::composeStatement(*wizards::findDialogDescription("frmTerm"), "Term", {"255"}, false, true);
    EXPECT_EQ(std::get<Composition>(result).keys,
              QString::fromUtf8("term{(}255{)}{ENTER}{TAB}{TAB};todos os caracteres recebidos pelo canal serial, "
                                "serão mostrados no display"));
}

// A head that names no statement types only the {ENTER}, with no statement before it.
TEST(ComposedStatementComment, AHeadOfNoStatementTypesAnEmptyLine) {
    const auto result =
        wizards::composeStatement(*wizards::findDialogDescription("frmNumeroLinha"), "Outro", {"1"}, false, true);
    EXPECT_EQ(std::get<Composition>(result).keys, QStringLiteral("{ENTER}"));
}

} // namespace
