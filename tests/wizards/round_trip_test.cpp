// Every statement a wizard types, in both languages, compiles with the real
// compiler: each row drives one item (and its dialog, with valid inputs),
// then compiles the editor's text.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/cp1252.hpp"
#include "common/file_io.hpp"
#include "compiler/compile_driver.hpp"
#include "compiler/fake_compile_host.hpp"
#include "compiler/program_file.hpp"
#include "wizards/statement_items.hpp"
#include "wizards/wizard_fixture.hpp"

namespace {

// One row of the table: each row runs once in English and once in Portuguese, and compile() uses
// the two flags to wrap the typed statement so that its IF block is balanced.
struct RoundTrip {
    const char* item;  // a statement item, or a dialog that no item opens
    std::vector<std::pair<const char*, const char*>> inputs;  // control name, value
    bool opensIf = false;   // the statement opens an IF block: an END IF follows it
    bool closesIf = false;  // ELSE, END IF: an IF block comes before it
};

// Google Test prints a row by its item name alone, so a failure names the item instead of dumping
// the inputs.
void PrintTo(const RoundTrip& row, std::ostream* out) { *out << row.item; }

// Named true values make the table's positional flags readable; the Else1 row sets both, since
// ELSE needs an IF before it and an END IF after it.
constexpr bool kOpensIf = true;
constexpr bool kInsideIf = true;

// Items appear more than once with different inputs, and the rows after the marked comment try
// each input's limits and accepted forms. An item that needs no input has an empty list and is
// only chosen, with no dialog filled.
const std::vector<RoundTrip> kEveryWizardStatement = {
    {"cab13", {{"txtNomeProg", "MOTOR"}, {"txtNomeDe", "ANA"}}},
    {"BlocoWizard", {{"txtNomeProg", "LIGA"}, {"txtNomeDe", "liga o motor"}}},
    {"ifsw", {{"txtEntrada", "3"}}, kOpensIf},
    {"ifnotsw", {{"txtEntrada", "6"}}, kOpensIf},
    {"setwizard", {{"txtsaida", "2"}}},
    {"setwizard", {{"txtsaida", "led1"}}},
    {"clrw", {{"txtsaida", "6"}}},
    {"clrw", {{"txtsaida", "led2"}}},
    {"oscwizard", {{"txtsaida", "4"}}},
    {"oscwizard", {{"txtsaida", "led2"}}},
    {"toggle", {{"txtsaida", "6"}}},
    {"Else1", {}, kOpensIf, kInsideIf},
    {"EndIf1", {}, false, kInsideIf},
    {"cfddsfsdf", {}},
    {"osc", {}},
    {"noosc", {}},
    {"rotateleft", {}},
    {"rotateright", {}},
    {"delay_msvarfwiz", {{"cbovar", "c%"}}},
    {"delay_msariávewiz", {{"cbovar", "h%"}}},
    {"delay_msvariávelcte", {{"txttempo", "250"}}},
    {"delay_msvariávelwiztempo", {{"txttempo", "2"}}},
    {"iftimehoraigual", {{"txtHora", "7"}, {"txtMinuto", "30"}}, kOpensIf},
    {"etete", {{"txtHora", "23"}, {"txtMinuto", "59"}}, kOpensIf},
    {"eretrtrt", {{"txtHora", "00"}, {"txtMinuto", "5"}}, kOpensIf},
    {"asasdsd", {{"txtDia", "1"}, {"txtMes", "2"}, {"txtAno", "9"}}, kOpensIf},
    {"incpwmwizard", {}},
    {"decpwmw", {}},
    {"clrpwmw", {}},
    {"input6wizard", {}},
    {"pulsewiz", {}},
    {"beginwiz", {}},
    {"stopwizard", {}},
    {"pulsecounterwiz", {}},
    {"input6wiz", {}},
    {"dsdsdsdsdsdsd", {}},
    {"beginw", {}},
    {"stopw", {}},
    {"dadadadbffgfgfdg", {}},
    {"termw", {{"cbo1", "10"}}},
    {"txdatabinwizard", {{"cbovar", "h%"}}},
    {"txdatahexw", {{"cbovar", "a%"}}},
    {"txdatawoct", {{"cbovar", "b%"}}},
    {"txdatavarw", {{"cbovar", "c%"}}},
    {"txdatawizstop", {}},
    {"txdatawistop", {}},
    {"txdatawizdate", {}},
    {"txdata_ascwiz", {{"cbo1", "65"}}},
    {"txdatatimewiz", {}},
    {"txdatafreqwiz", {}},
    {"txdatastring", {{"txtTxdata", "ABC"}}},
    {"ifrxdatapar", {{"cbo1", "A"}}, kOpensIf},
    {"dispwizdate", {{"cbolinha", "1"}}},
    {"dispwiztime", {{"cbolinha", "2"}}},
    {"dispwizas", {{"cbolinha", "2"}, {"txtlinha", "OLA MUNDO"}}},
    {"ad_readde", {{"cbolinha", "1"}}},
    {"dispvolty", {{"cbolinha", "2"}}},
    {"dispfreq", {{"cbolinha", "1"}}},
    {"dispmonthwi", {{"cbolinha", "2"}}},
    {"asdsd", {{"cbolinha", "1"}}},
    {"dsdsdsdfsdge", {{"cbolinha", "1"}, {"cbovariavel", "a%"}}},
    {"rtrt", {{"cbolinha", "2"}, {"cbovariavel", "b%"}}},
    {"hjhjh", {{"cbolinha", "1"}, {"cbovariavel", "c%"}}},
    {"uiuiuiui", {{"cbolinha", "2"}, {"cbovariavel", "h%"}}},
    {"dispwizcounter", {{"cbolinha", "1"}}},
    {"dispwizstop", {{"cbolinha", "2"}}},
    {"grtrtrt", {{"cbolinha", "1"}}},
    {"pwmw", {{"cboDuty", "50"}}},
    {"onspedd1", {}},
    {"space_def", {{"cbospace", "8"}}},
    {"ifw", {{"cbovelocidade", "120"}}, kOpensIf},
    {"ifspeedwminus", {{"cbovelocidade", "1"}}, kOpensIf},
    {"ifspeedwm", {{"cbovelocidade", "255"}}, kOpensIf},
    {"counterwizard", {{"txtContador", "500"}}},
    {"pulse_counterwiza", {{"txtContador", "1000"}}, kOpensIf},
    {"maiorwi", {{"txtContador", "50"}}, kOpensIf},
    {"menorwiz", {{"txtContador", "65535"}}, kOpensIf},
    {"dispnumerolinha", {{"cbolinha", "1"}}},
    {"aletas", {{"cbolinha", "4"}}},
    {"vrefwiz", {{"txtVref", "2.55"}}},
    {"mawi", {{"txtMedicao", "5"}}},
    {"adreadwinmaior", {{"txtMedicao", "2.5"}}, kOpensIf},
    {"tensaoreferwi", {{"txtMedicao", "1"}}, kOpensIf},
    {"adreadigualmaiorw", {{"txtMedicao", "2.5"}}, kOpensIf},
    {"tensaomimwi", {{"txtMedicao", "4.75"}}, kOpensIf},
    {"asdasd", {{"txtMedicao", "0"}}, kOpensIf},
    {"ifand", {{"txtTensao1", "1"}, {"txtTensao2", "3"}}, kOpensIf},
    {"outv1", {{"txtOutVoltage", "3.3"}}},
    {"frmhipot", {}},
    // The limits and forms each input still accepts.
    {"delay_msvariávelcte", {{"txttempo", "65535"}}},
    {"delay_msvariávelcte", {{"txttempo", "1.5"}}},
    {"delay_msvariávelcte", {{"txttempo", "1e3"}}},
    {"delay_msvariávelcte", {{"txttempo", "0"}}},
    {"delay_msvariávelwiztempo", {{"txttempo", " 5"}}},
    {"txdatastring", {{"txtTxdata", "+^%~{}()[]"}}},
    {"txdatastring", {{"txtTxdata", "a\"b"}}},
    {"txdatastring", {{"txtTxdata", "255 characters, the longest text one statement sends: ..........................................."
                                    "..............................................................................."
                                    "..............................................................................."}}},
    {"dispwizas", {{"cbolinha", "1"}, {"txtlinha", "(x) {y} 100%"}}},
    {"txdata_ascwiz", {{"cbo1", "0"}}},
    {"txdata_ascwiz", {{"cbo1", "255"}}},
    {"ifrxdatapar", {{"cbo1", "0"}}, kOpensIf},
    {"asasdsd", {{"txtDia", "31"}, {"txtMes", "12"}, {"txtAno", "0"}}, kOpensIf},
    {"vrefwiz", {{"txtVref", "0"}}},
    {"vrefwiz", {{"txtVref", "5"}}},
    {"vrefwiz", {{"txtVref", "1,2"}}},
    {"outv1", {{"txtOutVoltage", "0"}}},
    {"outv1", {{"txtOutVoltage", "5.00"}}},
    {"mawi", {{"txtMedicao", "0.5"}}},
    {"counterwizard", {{"txtContador", "0"}}},
    {"counterwizard", {{"txtContador", "65535"}}},
    {"aletas", {{"cbolinha", "60"}}},
    {"aletas", {{"cbolinha", "1"}}},
    {"pwmw", {{"cboDuty", "0"}}},
    {"pwmw", {{"cboDuty", "100"}}},
    {"termw", {{"cbo1", "255"}}},
    {"space_def", {{"cbospace", "255"}}},
    {"ifsw", {{"txtEntrada", "1"}}, kOpensIf},
};

using Case = std::tuple<RoundTrip, bool>;

// Typing and compiling shared by both test suites below, on top of the wizard fixture's window,
// dialogs and temporary folder.
class WizardTyping : public testing_support::WizardTest {
protected:
    // The item chosen, its dialog filled and Ok pressed; the editor's text.
    QString typeStatement(const RoundTrip& row, bool portuguese) {
        // The language is switched only when Portuguese is asked for; otherwise whatever the
        // fixture holds at that moment is used.
        if (portuguese) this->portuguese();
        const QString name = QString::fromUtf8(row.item);
        // A row whose name is no statement item names a dialog instead, which is shown directly
        // and then filled and pressed the same way.
        const wizards::StatementItem* item = wizards::findStatementItem(row.item);
        if (item)
            choose(name);
        else
            wizards->dialog(name)->show();
        // The dialog is the item's own, or the row's name when no item matches; a null dialog
        // means the item types its statement at once, and nothing is filled or pressed.
        if (const char* dialogOf = item ? item->dialog : row.item) {
            const QString dialogName = QString::fromUtf8(dialogOf);
            // Values go into the controls in the order the row lists them.
            for (const auto& [control, value] : row.inputs)
                fill(dialogName, QString::fromUtf8(control), QString::fromUtf8(value));
            // The header dialog gets an empty name, which the tickComment below turns into no tick
            // at all; every other dialog has its comment box ticked.
            tickComment(dialogName == "frmWizardCabecalho" ? QString() : dialogName);
            press(dialogName);
        }
        // The whole editor text is returned, not just the new line; WizardLanguages clears the
        // editor between its two typings for that reason.
        return text();
    }

    compiler::CompileOutcome compile(QString program, const RoundTrip& row, std::string* status) {
        // A final newline is added so that an appended end if starts on a line of its own.
        if (!program.endsWith('\n')) program += '\n';
        // For an ELSE row this gives three lines: if switch(1) then, the typed else, and the end
        // if appended on the next line.
        if (row.closesIf) program.prepend(QStringLiteral("if switch(1) then\n"));
        if (row.opensIf) program += QStringLiteral("end if\n");
        // The compiler takes CP-1252 bytes, so Portuguese keywords such as então are converted
        // from Qt's UTF-8 first.
        std::string bytes = cp1252::fromUtf8(program.toStdString());
        // Each compile gets a fresh session and host, so nothing carries over from the other
        // language or from an earlier row.
        compiler::CompilerSession session;
        FakeHost host;
        const auto outcome = compiler::CompileProg(session, host, compiler::withCrLfLineEnds(bytes), folder.file("rt.vko"));
        *status = host.status();
        return outcome;
    }

    using FakeHost = testing_support::FakeCompileHost;

    // Hides the fixture's tickComment: an empty name skips the tick.
    void tickComment(const QString& dialogName) {
        if (!dialogName.isEmpty()) WizardTest::tickComment(dialogName);
    }

};

// Parameterised by row and language; each case types one statement, checks that its dialog closed
// and compiles the result.
class WizardRoundTrip : public WizardTyping, public ::testing::WithParamInterface<Case> {
protected:
    void expectCompiles() {
        const auto& [row, portuguese] = GetParam();
        const QString typed = typeStatement(row, portuguese);
        // An empty text means the item typed nothing, which would compile trivially and prove
        // nothing.
        ASSERT_FALSE(typed.trimmed().isEmpty()) << row.item;
        const wizards::StatementItem* item = wizards::findStatementItem(row.item);
        // A dialog still present after Ok is taken as a refusal of the row's inputs.
        if (const char* dialogName = item ? item->dialog : row.item) {
            EXPECT_EQ(dialog(QString::fromUtf8(dialogName)), nullptr) << "the dialog refused its inputs";
        }
        std::string status;
        // On failure the language, the typed text and the compiler's status are printed together.
        EXPECT_EQ(compile(typed, row, &status), compiler::CompileOutcome::Success)
            << (portuguese ? "Português: " : "English: ") << typed.toStdString() << " -> " << status;
    }
};

// The index keeps rows that repeat an item distinct. Every byte that is not an ASCII letter or
// digit becomes an underscore: the item delay_msariávewiz in Portuguese ends in
// delay_msari__vewiz_pt, since the UTF-8 á is two bytes.
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = std::to_string(info.index) + "_";
    for (const char c : std::string(std::get<0>(info.param).item))
        name += (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : '_';
    // The suffix is always three characters, which WizardLanguages relies on when it cuts it off.
    return name + (std::get<1>(info.param) ? "_pt" : "_en");
}

TEST_P(WizardRoundTrip, TypedStatementCompiles) { expectCompiles(); }

// Each statement item must be named by at least one row; rows naming a dialog with no item are
// allowed beyond that.
TEST(WizardRoundTripTable, HoldsEveryStatementItem) {
    for (const wizards::StatementItem& item : wizards::statementItems()) {
        bool listed = false;
        // Names are compared as strings, so repeated rows of one item count once.
        for (const RoundTrip& row : kEveryWizardStatement) listed = listed || std::string(row.item) == item.name;
        EXPECT_TRUE(listed) << item.name;
    }
}

// The statement an item types means the same in both languages: both
// compile to the same bytes. The compiler's English set of an output
// switches it off first and its Portuguese one does not: those rows differ
// by the compiler's own tables.
std::vector<RoundTrip> sameBytesInBothLanguages() {
    std::vector<RoundTrip> rows;
    for (const RoundTrip& row : kEveryWizardStatement) {
        // Only setwizard rows with a numbered output are dropped: for example the input 2 leaves,
        // while led1 stays. The first input is read unchecked, which every setwizard row of the
        // table provides.
        const bool setsAnOutput =
            std::string(row.item) == "setwizard" && !std::string(row.inputs[0].second).starts_with("led");
        if (!setsAnOutput) rows.push_back(row);
    }
    return rows;
}

class WizardLanguages : public WizardTyping, public ::testing::WithParamInterface<RoundTrip> {};

// Both languages are typed and compiled in one test, and the program file left in the folder after
// each compile is read back and compared byte for byte.
TEST_P(WizardLanguages, BothLanguagesCompileToTheSameBytes) {
    const RoundTrip& row = GetParam();
    std::string status;
    const QString english = typeStatement(row, false);
    ASSERT_EQ(compile(english, row, &status), compiler::CompileOutcome::Success) << status;
    const auto englishBytes = fileio::readFile(folder.file(compiler::kProgramFileName));
    // Without clearing, the Portuguese typing would be appended after the English statement and
    // both would compile together.
    window->txtedit()->clear();
    const QString portuguese = typeStatement(row, true);
    ASSERT_EQ(compile(portuguese, row, &status), compiler::CompileOutcome::Success) << status;
    const auto portugueseBytes = fileio::readFile(folder.file(compiler::kProgramFileName));
    // Both files must exist before their contents can be compared.
    ASSERT_TRUE(englishBytes && portugueseBytes);
    EXPECT_EQ(*englishBytes, *portugueseBytes) << english.toStdString() << " / " << portuguese.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Items, WizardLanguages, ::testing::ValuesIn(sameBytesInBothLanguages()),
                         [](const ::testing::TestParamInfo<RoundTrip>& info) {
                             // The row is wrapped as an English case so that caseName can be
                             // reused, and its language suffix is then removed.
                             const std::string name = caseName({Case{info.param, false}, info.index});
                             return name.substr(0, name.size() - 3);  // no language suffix
                         });

// Combine pairs every row with false and true, so each row runs once in English and once in
// Portuguese.
INSTANTIATE_TEST_SUITE_P(Items, WizardRoundTrip,
                         ::testing::Combine(::testing::ValuesIn(kEveryWizardStatement), ::testing::Bool()), caseName);

} // namespace
