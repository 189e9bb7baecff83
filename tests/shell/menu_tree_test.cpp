// The main window's menu bar as the program starts, and the commands of the
// Arquivo menu that can lose the editor's text.
#include <filesystem>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "common/file_io.hpp"
#include "shell/file_dialogs.hpp"
#include "shell/shell_commands.hpp"
#include "shell_fixture.hpp"

namespace {

using shell::SaveAnswer;
using testing_support::ShellTest;

// One line per entry: path of control names, caption, state ("on"/"off",
// then "ticked"/"unticked" for items with a tick); "-" for a separator.
void describe(QMenu* menu, const QString& path, QStringList& out) {
    // Walks the actions in menu order and descends into each submenu with its control name added
    // to the path, so "Models/Linguagem/Inglês" names an item two levels down.
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            out << path + "/-";
            continue;
        }
        QString line = path + "/" + action->objectName() + "|" + action->text() + "|" +
                       (action->isEnabled() ? "on" : "off");
        // Only checkable items get a tick field; Espanhol is not checkable, so its line ends at
        // "on".
        if (action->isCheckable()) line += action->isChecked() ? "|ticked" : "|unticked";
        out << line;
        // A submenu is listed right after its own line, before the parent's next item.
        if (action->menu()) describe(action->menu(), path + "/" + action->objectName(), out);
    }
}

// Top-level entries carry no path prefix and no tick field, because they are not passed through
// describe.
QStringList describeBar(QMenuBar* bar) {
    QStringList out;
    for (QAction* action : bar->actions()) {
        out << action->objectName() + "|" + action->text() + "|" + (action->isEnabled() ? "on" : "off");
        if (action->menu()) describe(action->menu(), action->objectName(), out);
    }
    return out;
}

TEST_F(ShellTest, EveryMenuItemStartsWithItsCaptionAndState) {
    // The four recent-file items start with empty captions and enabled, while their parent "arq"
    // is disabled.
    const QStringList expected = {
        "Arquivo|Arquivo|on",
        "Arquivo/Novo|Novo|on",
        "Arquivo/Abrir|Abrir|on",
        "Arquivo/SalvarComo|Salvar|on",
        "Arquivo/Fechar|Fechar|on",
        "Arquivo/Limpar|Limpar|on",
        "Arquivo/-",
        "Arquivo/arq|Arquivos recentes|off",
        "Arquivo/arq/arq1||on",
        "Arquivo/arq/arq2||on",
        "Arquivo/arq/arq3||on",
        "Arquivo/arq/arq4||on",
        "Arquivo/-",
        "Arquivo/Imprimir|Imprimir|on",
        "Arquivo/-",
        "Arquivo/Conf|Configurações|off",
        "Arquivo/-",
        "Arquivo/Sair|Sair|on",
        "Editar|Editar|on",
        "Editar/Desfazer|Desfazer                      Ctrl+Z|off",
        "Editar/-",
        "Editar/Recortar|Recortar                      Ctrl+X|off",
        "Editar/Copiar|Copiar                          Ctrl+C|off",
        "Editar/Colar|Colar                            Ctrl+V|off",
        "Editar/Execlkuior|Excluir                          Del|off",
        "Editar/-",
        "Editar/Localizar|Localizar                       F3|on",
        "Editar/GoTo|GoTo                            F4|on",
        "Editar/-",
        "Editar/In|Indentar|on",
        "Editar/upper|Maiúscula|on",
        "Editar/loweer|Minúscula|on",
        "Editar/Comentar|Comentar|off",
        "Ver|Ver|on",
        "Ver/MemProg|Memória de Programa|on",
        "Ver/Terminal|Terminal|on",
        "Ver/Display|Display|on",
        "Ver/Semaforo|Semáforo|on",
        "Ver/cancela|Cancela|on",
        "Ver/tabascii|Tabela ASCII|on",
        "Ver/Calculadora|Calculadora|on",
        "Ver/ControlSaidas|Controle das Saídas|on",
        "Ver/Ploter|Ploter|on",
        "Ver/Pwm|Pwm|on",
        "Ver/Paralela|Paralela|on",
        "Ver/Tabela|Tabela Periódica|on",
        "Ver/XInterface|X-Interface|on",
        "Models|Modelos|on",
        "Models/Comentar12|Sempre Comentar?|on|unticked",
        "Models/Linguagem|Linguagem|on",
        "Models/Linguagem/Português|Português|on|unticked",
        "Models/Linguagem/Inglês|Inglês|on|ticked",
        "Models/Linguagem/Espanhol|Espanhol|on",
        "Models/Wizard|Monitor|on",
        "Models/Wizard/OrgWizard|Organização|on",
        "Models/Wizard/entr1|Entradas|on",
        "Models/Wizard/saiw|Saídas|on",
        "Models/Wizard/Serw|Serial|on",
        "Models/Wizard/DisplayWizard|Display|on",
        "Models/Wizard/DelayWiz|Delay|on",
        "Models/Wizard/DataeHora|Data e Hora|on",
        "Models/Wizard/PwmWizard|Pwm|on",
        "Models/Wizard/Vel|Velocidade|on",
        "Models/Wizard/ContadorWiz|Contador|on",
        "Models/Wizard/freqwiz|Frequencímetro|on",
        "Models/Wizard/CompWizard|Comparador|on",
        "Models/Wizard/adw|A/D|on",
        "Models/Wizard/dadada|D/A|on",
        "Models/Wizard/stop|Stopwatch|on",
        "Models/Wizard/Perio|Periodímetro|on",
        "Executar|Executar|on",
        "Executar/LimparComp|Limpar|on",
        "Executar/Compilar|Compilar                  F10|on",
        "Executar/CompílarDebugar|Compilar e Debugar|on",
        "Debug|Debug|on",
        "Debug/Executar1|Executar|on",
        "Debug/Variáveis|Variáveis|on",
        "Debug/Eeprom|Eeprom|on",
        "Debug/Comparador|Comparador|on",
        "Debug/ad|A/D|on",
        "Debug/da|D/A|on",
        "Debug/PwmDebug|Pwm|on",
        "Debug/frmDebugVelocimetro123|Velocímetro|on",
        "Debug/Frequencímetro|Frequencímetro|on",
        "Debug/DebugContador|Contador|on",
        "Debug/ContPulsos|Contador de Pulsos|on",
        "Debug/Flags|Flags|on",
        "Debug/Leds|Leds|on",
        "Debug/Telefone|Telefone|on",
        "Debug/-",
        "Debug/Config|Configurações|on",
        "Dispositivo|Dispositivo|off",
        "Janela|Janela|on",
        "Janela/FecharTudo|Fechar Tudo|on",
        "Janela/-",
        "Janela/Vertical|Vertical|on",
        "Janela/Horizontal|Horizontal|on",
        "Janela/Cascata|Cascata|on",
        "Aux|Auxílio|on",
        "Aux/Índice|Índice|off",
        "Aux/Links|Web Links|on",
        "Aux/-",
        "Aux/Sobre|Sobre|on",
    };
    const QStringList actual = describeBar(window->menuBar());
    // Sizes are compared first; the loop then checks only the shared prefix, so one missing item
    // shows both a count mismatch and the first shifted entry.
    EXPECT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i)
        EXPECT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "entry " << i;
    // Nothing but the title: no item can be chosen from Dispositivo.
    EXPECT_TRUE(window->menu("Dispositivo")->actions().isEmpty());
}

TEST_F(ShellTest, LanguageItemsSwapTheirTicksAndTheFlag) {
    // Choosing Português sets portuguese_mode to 1 and moves the tick away from Inglês.
    window->menuAction("Português")->trigger();
    EXPECT_EQ(window->state().portuguese_mode, 1);
    EXPECT_TRUE(window->menuAction("Português")->isChecked());
    EXPECT_FALSE(window->menuAction("Inglês")->isChecked());
    // Choosing the ticked item again leaves it ticked, so the pair never ends with both unticked.
    window->menuAction("Português")->trigger();  // chosen again: stays Portuguese
    EXPECT_TRUE(window->menuAction("Português")->isChecked());
    window->menuAction("Inglês")->trigger();
    EXPECT_EQ(window->state().portuguese_mode, 0);
    EXPECT_FALSE(window->menuAction("Português")->isChecked());
    EXPECT_TRUE(window->menuAction("Inglês")->isChecked());
    // Comentar12 starts unticked, so one trigger ticks it.
    window->menuAction("Comentar12")->trigger();
    EXPECT_TRUE(window->menuAction("Comentar12")->isChecked());
}

// The menu and toolbar commands with the question about unsaved changes
// answered by the test.
class SaveQuestionTest : public ShellTest {
protected:
    // The hooks are installed on the window that ShellTest::SetUp creates, so the base SetUp must
    // run first.
    void SetUp() override {
        ShellTest::SetUp();
        installAnswers();
    }

    // The hooks belong to a window's commands object, so each replacement window needs them
    // installed again.
    void installAnswers() {
        questions = 0;
        // The lambda reads answer through this, so a case can change answer after installing and
        // the next question sees the new value.
        window->commands().askToSave = [this] {
            ++questions;
            return answer;
        };
        // Stands in for the save-as step; saveAsResult false means no name was given.
        window->commands().saveAs = [this] {
            ++saveAsCalls;
            return saveAsResult;
        };
    }

    // An opened program, then edited.
    void editSavedProgram() {
        // The text is saved as "prog" in the fixture folder and then changed, so the editor holds
        // unsaved edits to a named program.
        window->txtedit()->setPlainText("\tLED1 = 1");
        // A failed ASSERT here ends only this helper; the calling test goes on.
        ASSERT_TRUE(window->saveProgram(QString::fromStdString(folder.path()), "prog"));
        window->txtedit()->setPlainText("\tLED1 = 0");
    }

    // Defaults to Cancel, so a test that never sets answer keeps its text.
    SaveAnswer answer = SaveAnswer::Cancel;
    int questions = 0;
    int saveAsCalls = 0;
    bool saveAsResult = false;
};

// With No, Novo asks once, empties the editor, gives it the default caption ending in "/prog1.vko"
// and clears current_file_path.
TEST_F(SaveQuestionTest, NovoGivesTheNewProgramCaptionsAndName) {
    answer = SaveAnswer::No;
    editSavedProgram();
    window->menuAction("Novo")->trigger();
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(window->txtedit()->toPlainText().isEmpty());
    EXPECT_EQ(window->editor()->windowTitle(), window->defaultCaption());
    EXPECT_TRUE(window->editor()->windowTitle().endsWith("/prog1.vko"));
    EXPECT_TRUE(window->windowTitle().startsWith("Orvane Ver 1.0A"));
    EXPECT_TRUE(window->state().current_file_path.empty());

    // The first compile asks for a name and compiles nothing.
    window->txtedit()->setPlainText("\tLED1 = 1");
    // The new program has no name yet, so Compilar shows the save dialog even though saveAs is
    // stubbed.
    window->menuAction("Compilar")->trigger();
    // Lets the dialog be shown before it is looked up.
    QApplication::processEvents();
    auto* save = window->findChild<shell::SaveDialog*>("frmSalvar");
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->isVisible());
    // Closed here so the dialog does not outlive the test.
    save->close();
}

TEST_F(SaveQuestionTest, AnswersDecideWhatHappensToUnsavedText) {
    struct Case {
        const char* command;  // menu item
        SaveAnswer answer;
        bool textGoes;
    };
    // For each command, No discards the text and Cancel keeps it, with exactly one question either
    // way.
    const Case cases[] = {
        {"Novo", SaveAnswer::No, true},       {"Novo", SaveAnswer::Cancel, false},
        {"Fechar", SaveAnswer::No, true},     {"Fechar", SaveAnswer::Cancel, false},
        {"FecharTudo", SaveAnswer::No, true}, {"FecharTudo", SaveAnswer::Cancel, false},
    };
    for (const Case& c : cases) {
        // A fresh window per case, so an editor closed by one case does not affect the next.
        window = makeWindow();
        installAnswers();
        answer = c.answer;
        editSavedProgram();
        window->menuAction(c.command)->trigger();
        EXPECT_EQ(questions, 1) << c.command;
        // existingEditor is checked first because Fechar and FecharTudo with No leave no editor,
        // and txtedit would then have nothing to read.
        const bool editorHasText = window->existingEditor() && !window->txtedit()->toPlainText().isEmpty();
        EXPECT_EQ(editorHasText, !c.textGoes) << c.command << " " << static_cast<int>(c.answer);
    }
}

// With Yes on a program that already has files, Fechar writes the edited text to prog.mac where it
// was saved, closes the editor and never calls saveAs.
TEST_F(SaveQuestionTest, SimSavesTheProgramWhereItLivesBeforeItGoes) {
    answer = SaveAnswer::Yes;
    editSavedProgram();
    window->menuAction("Fechar")->trigger();
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(window->existingEditor(), nullptr);
    const auto mac = fileio::readFile(folder.file("prog.mac"));
    ASSERT_TRUE(mac.has_value());
    EXPECT_EQ(*mac, "\tLED1 = 0");
    EXPECT_EQ(saveAsCalls, 0);
}

// With Yes on an unnamed program, saveAs is called; it returns false, so Novo stops and the typed
// text stays.
TEST_F(SaveQuestionTest, SimOnANewProgramAsksForANameAndStaysWhenNoneIsGiven) {
    answer = SaveAnswer::Yes;
    window->menuAction("Novo")->trigger();
    // An empty new program has nothing to lose, so no question is asked.
    EXPECT_EQ(questions, 0);  // nothing to lose yet
    window->txtedit()->setPlainText("\tLED1 = 1");
    window->menuAction("Novo")->trigger();
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(saveAsCalls, 1);
    EXPECT_EQ(window->txtedit()->toPlainText(), "\tLED1 = 1");
}

// Text equal to what the files hold counts as saved, so Novo asks nothing.
TEST_F(SaveQuestionTest, NothingIsAskedWhenTheTextIsSavedOrCleared) {
    editSavedProgram();
    window->txtedit()->setPlainText("\tLED1 = 1");  // back to what the files hold
    window->menuAction("Novo")->trigger();
    EXPECT_EQ(questions, 0);
    EXPECT_TRUE(window->txtedit()->toPlainText().isEmpty());

    window->txtedit()->setPlainText("texto");
    window->menuAction("Limpar")->trigger();  // an explicit clear never asks
    EXPECT_EQ(questions, 0);
    EXPECT_TRUE(window->txtedit()->toPlainText().isEmpty());
}

// With Cancel, closing the window, Sair and toolbar button 18 each ask once and change nothing,
// which makes three questions.
TEST_F(SaveQuestionTest, ClosingTheWindowOrQuittingCanBeCancelled) {
    editSavedProgram();
    answer = SaveAnswer::Cancel;
    window->close();
    EXPECT_TRUE(window->isVisible());
    window->menuAction("Sair")->trigger();
    window->toolbarButtonClicked(18);  // "Fechar" on the toolbar quits as "Sair" does
    EXPECT_EQ(questions, 3);
    EXPECT_EQ(window->txtedit()->toPlainText(), "\tLED1 = 0");

    answer = SaveAnswer::No;
    window->close();
    EXPECT_FALSE(window->isVisible());
    // With No the window closes; the count rises by one only, so the editor closing with it adds
    // no question.
    EXPECT_EQ(questions, 4);  // the editor closing with it does not ask again
}

// Closing the editor's MDI frame directly also asks, and Cancel keeps the editor open.
TEST_F(SaveQuestionTest, TheEditorsOwnCloseControlAsksToo) {
    editSavedProgram();
    auto* frame = qobject_cast<QMdiSubWindow*>(window->editor()->parentWidget());
    ASSERT_NE(frame, nullptr);
    answer = SaveAnswer::Cancel;
    frame->close();
    // Lets the frame's close handling finish before the count is read.
    QApplication::processEvents();
    EXPECT_EQ(questions, 1);
    ASSERT_NE(window->existingEditor(), nullptr);

    answer = SaveAnswer::No;
    window->menuAction("Fechar")->trigger();  // asked once, not again by the frame
    QApplication::processEvents();
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(window->existingEditor(), nullptr);
}

// Without installed hooks, the question text goes to the fixture's sink and the answer discards
// the text.
TEST_F(ShellTest, WithRecordedMessagesTheQuestionIsRecordedAndAnsweredNao) {
    window->txtedit()->setPlainText("texto");
    window->menuAction("Novo")->trigger();
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0], shell::kSaveQuestion);
    EXPECT_TRUE(window->txtedit()->toPlainText().isEmpty());
}

// A recent-file item opens the path in its caption; the editor's title becomes that caption, and
// current_file_path becomes the matching .mac path.
TEST_F(ShellTest, RecentFileItemsOpenTheFileTheirCaptionNames) {
    window->txtedit()->setPlainText("\tLED1 = 1");
    ASSERT_TRUE(window->saveProgram(QString::fromStdString(folder.path()), "prog"));
    window->newProgram();
    QAction* first = window->menuAction("arq1");
    // The caption is set by hand to the saved .vko path.
    first->setText(QString::fromStdString(folder.file("prog.vko")));
    first->trigger();
    EXPECT_EQ(window->txtedit()->toPlainText(), "\tLED1 = 1");
    EXPECT_EQ(window->editor()->windowTitle(), first->text());
    EXPECT_EQ(window->state().current_file_path, folder.file("prog.mac"));
    EXPECT_TRUE(sink.texts.empty());

    // With an empty caption the open fails with one message, and current_file_path keeps the
    // previous program.
    window->menuAction("arq2")->trigger();  // its caption is empty
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0], "Erro ao abrir o arquivo!");
    EXPECT_EQ(window->state().current_file_path, folder.file("prog.mac"));
}

} // namespace
