// The shell's own commands: case change, indent, print, calculator, help,
// and the toolbar keys that run them.
#include <filesystem>

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QUrl>

#include "shell/goto_dialog.hpp"
#include "shell/shell_commands.hpp"
#include "shell_fixture.hpp"
#include "pdf_text.hpp"

namespace {

using testing_support::ShellTest;

// Removes every whitespace character, so tabs, line breaks and the spacing that PDF text
// extraction puts between words do not affect the comparison.
QString withoutBlanks(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// Selects `length` characters from `start`.
void select(shell::SourceTextEdit* edit, int start, int length) {
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(start);
    // KeepAnchor leaves the anchor at start, so the range becomes a selection instead of only
    // moving the caret.
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
}

// The selection of 8 characters from position 1 skips the tab and covers exactly "SET OUT1". The
// second line lies outside it and keeps its case, and the changed text stays selected afterwards.
TEST_F(ShellTest, MinusculaLowersTheSelectionInPlace) {
    window->txtedit()->setPlainText("\tSET OUT1\n\tSET OUT2");
    select(window->txtedit(), 1, 8);
    window->menuAction("loweer")->trigger();
    EXPECT_EQ(window->txtedit()->toPlainText(), "\tset out1\n\tSET OUT2");
    EXPECT_EQ(window->txtedit()->textCursor().selectedText(), "set out1");
}

// The 9 selected characters are the whole text across three runs (3 + 1 + 5). Upper case must keep
// each run's colour, so the runs are compared one by one.
TEST_F(ShellTest, MaiusculaKeepsEachCharactersColour) {
    rtf::Document document;
    document.append(U"a%=", rtf::kBlack);
    document.append(U"b", rtf::kBlue);
    document.append(U" ; ok", rtf::kRed);
    window->txtedit()->setRichText(document);
    select(window->txtedit(), 0, 9);
    window->menuAction("upper")->trigger();
    rtf::Document expected;
    expected.append(U"A%=", rtf::kBlack);
    expected.append(U"B", rtf::kBlue);
    expected.append(U" ; OK", rtf::kRed);
    const rtf::Document actual = window->txtedit()->richText();
    // The run counts are asserted first, so the loop below never indexes past either vector.
    ASSERT_EQ(actual.runs.size(), expected.runs.size());
    for (std::size_t i = 0; i < actual.runs.size(); ++i) {
        EXPECT_EQ(QString::fromStdU32String(actual.runs[i].text), QString::fromStdU32String(expected.runs[i].text));
        EXPECT_EQ(actual.runs[i].colour, expected.runs[i].colour) << i;
    }
}

// The program is saved and compiled as Windows-1252: a letter whose other
// case that set cannot hold (µ has only a Greek capital) stays as it is.
TEST_F(ShellTest, CaseChangeStaysWithinTheProgramsCharacterSet) {
    struct Case {
        const char* item;
        const char* text;
        const char* changed;
    };
    const Case cases[] = {
        {"upper", "ação µs ÿ œ š", "AÇÃO µS Ÿ Œ Š"},
        {"loweer", "AÇÃO µS Ÿ Œ Š", "ação µs ÿ œ š"},
    };
    // Each case selects the whole text before triggering the item. The two rows run the same
    // letters in opposite directions.
    for (const Case& c : cases) {
        window->txtedit()->setPlainText(QString::fromUtf8(c.text));
        window->txtedit()->selectAll();
        window->menuAction(c.item)->trigger();
        EXPECT_EQ(window->txtedit()->toPlainText(), QString::fromUtf8(c.changed)) << c.item;
    }
}

// setPlainText leaves no selection, so the item has nothing to act on.
TEST_F(ShellTest, CaseChangeWithoutSelectionChangesNothing) {
    window->txtedit()->setPlainText("set out1");
    window->menuAction("upper")->trigger();
    EXPECT_EQ(window->txtedit()->toPlainText(), "set out1");
}

// The tab only appears after settle, which delivers injected and queued keys. The editor is
// focused first so the key lands in txtedit, at the caret moved to the start.
TEST_F(ShellTest, IndentarTypesOneTabAtTheCaret) {
    focusedEditor()->setPlainText("LED1 = 1");
    window->txtedit()->moveCursor(QTextCursor::Start);
    window->menuAction("In")->trigger();
    settle();
    EXPECT_EQ(window->txtedit()->toPlainText(), "\tLED1 = 1");
}

// Replaces the printer dialog with a hook. The hook records the document name and how many times
// it ran, sends output to a PDF at pdfPath, and returns accept to stand for OK or Cancel.
class PrintTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The lambda reads pdfPath and accept through this when it runs, so a test may change
        // either after SetUp and before printing.
        window->commands().choosePrinter = [this](QPrinter& printer) {
            docName = printer.docName();
            ++dialogs;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfPath);
            return accept;
        };
    }
    QString pdfPath = QString::fromStdString(folder.file("saida.pdf"));
    QString docName;
    int dialogs = 0;
    bool accept = true;
};

TEST_F(PrintTest, PrintingToAPdfFileWritesTheProgramText) {
    const QString program = "\tLED1 = 1\n\tSET OUT1\n\tDELAY_MS 250\n\tGOTO INICIO";
    window->txtedit()->setPlainText(program);
    window->state().current_file_path = folder.file("prog.mac");
    window->menuAction("Imprimir")->trigger();
    EXPECT_EQ(dialogs, 1);
    // Without the folder: the printer dialog's file output goes to the home
    // folder under this name.
    EXPECT_EQ(docName, "prog.mac");
    ASSERT_TRUE(QFile::exists(pdfPath));
    // NFKC normalization folds compatibility forms that PDF text extraction may return, so they
    // compare equal to the program text.
    const QString printed = testing_support::pdfText(pdfPath).normalized(QString::NormalizationForm_KC);
    EXPECT_EQ(withoutBlanks(printed), withoutBlanks(program)) << printed.toStdString();
    EXPECT_TRUE(sink.texts.empty());
}

// With 200 lines, the text must spill onto more than one page.
TEST_F(PrintTest, LongProgramsGoOnSeveralPages) {
    QString program;
    for (int line = 1; line <= 200; ++line) program += QStringLiteral("\tA%=%1\n").arg(line);
    window->txtedit()->setPlainText(program);
    window->menuAction("Imprimir")->trigger();
    const QString printed = testing_support::pdfText(pdfPath);
    EXPECT_EQ(withoutBlanks(printed), withoutBlanks(program));
    QFile file(pdfPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The trailing newline in the pattern keeps "/Type /Pages" from being counted, so only page
    // objects are counted.
    EXPECT_GT(file.readAll().count("/Type /Page\n"), 1);
}

// With accept false, the dialog still runs once, but no file is written and no message shows.
TEST_F(PrintTest, CancelledDialogPrintsNothing) {
    accept = false;
    window->txtedit()->setPlainText("LED1 = 1");
    window->menuAction("Imprimir")->trigger();
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(QFile::exists(pdfPath));
    EXPECT_TRUE(sink.texts.empty());
}

TEST_F(PrintTest, APrinterThatCannotStartGivesTheMessage) {
    // The folder does not exist in the temporary folder, so output cannot start there and exactly
    // one message with an empty title is expected.
    pdfPath = QString::fromStdString(folder.file("no/such/folder/saida.pdf"));
    window->txtedit()->setPlainText("LED1 = 1");
    window->menuAction("Imprimir")->trigger();
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0], "Houve um erro na impressão!");
    EXPECT_EQ(sink.titles[0], "");
}

// The lookup hook finds only mate-calc and xcalc. The search must stop at the first hit, so xcalc
// is never looked up. The lookup order is fixed: gnome-calculator, kcalc, then mate-calc.
TEST_F(ShellTest, CalculatorIsTheFirstInstalledOne) {
    QStringList looked;
    QStringList started;
    auto& commands = window->commands();
    commands.findProgram = [&](const QString& name) {
        looked << name;
        return name == "mate-calc" || name == "xcalc" ? "/usr/bin/" + name : QString();
    };
    commands.startProgram = [&](const QString& program) {
        started << program;
        return true;
    };
    window->menuAction("Calculadora")->trigger();
    EXPECT_EQ(started, QStringList({"/usr/bin/mate-calc"}));
    EXPECT_EQ(looked, QStringList({"gnome-calculator", "kcalc", "mate-calc"}));
    EXPECT_TRUE(sink.texts.empty());

    // With nothing found, nothing is started (the count stays 1) and a single message is shown.
    commands.findProgram = [](const QString&) { return QString(); };
    window->menuAction("Calculadora")->trigger();
    EXPECT_EQ(started.size(), 1);
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_TRUE(sink.texts[0].startsWith("Nenhuma calculadora foi encontrada")) << sink.texts[0].toStdString();
}

// The help folder points into the temporary folder. The opened URL must be a local file whose page
// holds the help title, so the command itself places the page there.
TEST_F(ShellTest, HelpOpensTheShippedPageInTheBrowser) {
    std::vector<QUrl> opened;
    auto& commands = window->commands();
    commands.helpFolder = QString::fromStdString(folder.file("help"));
    commands.openUrl = [&](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    window->toolbarButtonClicked(20);  // "Ajuda"
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_TRUE(opened[0].isLocalFile());
    QFile page(opened[0].toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("Ajuda da Orvane"));
    EXPECT_TRUE(sink.texts.empty());

    // When the browser cannot be opened, exactly one message is shown.
    commands.openUrl = [](const QUrl&) { return false; };
    window->toolbarButtonClicked(20);
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0], "Não foi possível abrir a página de ajuda!");
}

// Each of the 48 buttons by number: "kind|key|tool tip", kind b(utton),
// s(eparator) or _ (blank spacer, no icon).
TEST_F(ShellTest, ToolbarHasItsFortyEightButtonsInOrder) {
    QStringList expected = {
        "b|Novo|Cria um Novo Arquivo",
        "b|Abrir|Abrir um Arquivo",
        "b|Salvar|Salvar um Arquivo",
        "s||Salta para uma posição do Programa",
        "b|GoTo|Salta para uma linha de Programa",
    };
    // Buttons 6 to 11 are blank spacers. Button 4 is a separator that still carries a tool tip.
    for (int i = 6; i <= 11; ++i) expected << "_||";
    expected << "b|Procurar|Procura uma string no arquivo"
             << "s||"
             << "b|AbrirCanal|Abrir Canal de Comunicação"
             << "s||"
             << "b|Debug|Debug"
             << "s||"
             << "b|Fechar|Fechar o Programa"
             << "s||"
             << "b|Ajuda|Ajuda da Orvane"
             << "s||";
    for (int i = 22; i <= 46; ++i) expected << "_||";
    // Button 47 has an icon but no key or tool tip. Together with 22 to 46, this brings the count
    // to exactly 48.
    expected << "b||" << "b|Ok|Compilação Ok";

    QStringList actual;
    for (int number = 1; number <= 48; ++number) {
        const QAction* button = window->toolbarButton(number);
        ASSERT_NE(button, nullptr) << number;
        // A separator is checked first. Any other button without an icon counts as a blank spacer.
        const QString kind = button->isSeparator() ? "s" : button->icon().isNull() ? "_" : "b";
        actual << kind + "|" + button->data().toString() + "|" + button->toolTip();
    }
    EXPECT_EQ(actual, expected);
    // Numbers past 48 give null instead of a button.
    EXPECT_EQ(window->toolbarButton(49), nullptr);
}

TEST_F(ShellTest, ToolbarKeysRunTheirCommands) {
    window->txtedit()->setPlainText("texto");
    window->state().current_file_path = folder.file("x.mac");
    // Answering No lets Novo discard the text without saving.
    window->commands().askToSave = [] { return shell::SaveAnswer::No; };
    window->toolbarButtonClicked(1);  // "Novo"
    EXPECT_TRUE(window->txtedit()->toPlainText().isEmpty());
    EXPECT_TRUE(window->state().current_file_path.empty());

    window->toolbarButtonClicked(5);  // "GoTo"
    EXPECT_NE(window->commands().gotoDialog(false), nullptr);

    // Keys that name nothing do nothing.
    for (int blank : {6, 22, 47, 48}) window->toolbarButtonClicked(blank);
    window->commands().toolbarKey("Ok");
    window->commands().toolbarKey("");
    EXPECT_TRUE(sink.texts.empty());
}

// A program of only a comment is compiled. Compilar shows button 48 and does not open the debug
// window, while CompílarDebugar opens it once.
TEST_F(ShellTest, CompileItemsAndTheDebugButton) {
    int debugOpened = 0;
    window->setDebugWindowOpener([&] { ++debugOpened; });
    int debugItem = 0;
    QObject::connect(window->menuAction("Executar1"), &QAction::triggered, [&] { ++debugItem; });
    window->txtedit()->setPlainText("\t; só comentários");
    window->state().current_file_path = folder.file("prog.mac");

    window->menuAction("Compilar")->trigger();
    EXPECT_TRUE(window->toolbarButton(48)->isVisible());
    EXPECT_EQ(debugOpened, 0);
    window->menuAction("CompílarDebugar")->trigger();
    EXPECT_EQ(debugOpened, 1);
    // With "\tXYZZY" the opener is not called again, and button 47 is shown instead.
    window->txtedit()->setPlainText("\tXYZZY");
    window->menuAction("CompílarDebugar")->trigger();
    EXPECT_TRUE(window->toolbarButton(47)->isVisible());
    EXPECT_EQ(debugOpened, 1);

    window->toolbarButtonClicked(16);  // "Debug" chooses Debug > "Executar"
    EXPECT_EQ(debugItem, 1);
}

TEST_F(ShellTest, ToolItemsOpenTheirWindows) {
    const std::pair<const char*, const char*> items[] = {
        {"tabascii", "frmAscii"}, {"MemProg", "frmMemProg"}, {"Links", "frmLinks"}, {"Sobre", "frmSobre"}};
    for (const auto& [item, form] : items) {
        window->menuAction(item)->trigger();
        // Lets the opened window be shown before it is looked up by object name.
        QApplication::processEvents();
        const QWidget* opened = window->findChild<QWidget*>(form);
        ASSERT_NE(opened, nullptr) << item;
        EXPECT_TRUE(opened->isVisible()) << item;
    }
}

// These are exactly the numbers that the toolbar test marks "b".
TEST_F(ShellTest, ToolbarButtonsHaveIcons) {
    for (int number : {1, 2, 3, 5, 12, 14, 16, 18, 20, 47, 48})
        EXPECT_FALSE(window->toolbarButton(number)->icon().isNull()) << number;
}

TEST_F(ShellTest, WindowArrangementsPlaceTheChildWindows) {
    // Calling txtedit creates the editor's sub-window, so two sub-windows exist once the second
    // one is added.
    window->txtedit();
    auto* second = window->mdiArea()->addSubWindow(new QWidget);
    second->show();
    QApplication::processEvents();
    // Vertical tiling must give equal tops and different lefts. Horizontal tiling must give the
    // reverse.
    window->menuAction("Vertical")->trigger();
    const auto windows = window->mdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[0]->geometry().top(), windows[1]->geometry().top());  // side by side
    EXPECT_NE(windows[0]->geometry().left(), windows[1]->geometry().left());
    window->menuAction("Horizontal")->trigger();
    EXPECT_EQ(windows[0]->geometry().left(), windows[1]->geometry().left());  // one above the other
    EXPECT_NE(windows[0]->geometry().top(), windows[1]->geometry().top());
}

} // namespace
