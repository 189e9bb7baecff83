// frmCentral: its controls, the file commands, the compile and the downloader.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolBar>

#include <filesystem>

#include "common/file_io.hpp"
#include "legacy/central_window.hpp"
#include "link/fake_link.hpp"
#include "support/paste_paths.hpp"
#include "support/temp_folder.hpp"

namespace {

using legacy::ui::CentralWindow;

class RecordingSink : public shell::MessageSink {
public:
    void show(const QString& text, const QString& title, shell::MessageIcon icon) override {
        texts << text;
        titles << title;
        icons.push_back(icon);
    }
    QStringList texts;
    QStringList titles;
    std::vector<shell::MessageIcon> icons;
};

class CentralWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        legacy::ui::CentralWindowServices services;
        services.chooseOpenFile = [this](QWidget*, const QString& proposed) {
            openProposed = proposed;
            return openAnswer;
        };
        services.chooseSaveFile = [this](QWidget*, const QString& proposed) {
            saveProposed = proposed;
            return saveAnswer;
        };
        services.messages = &sink;
        services.startProgram = [this](const QString& program) -> std::optional<qint64> {
            started << program;
            return startResult;
        };
        services.quit = [this] { ++quits; };
        services.serialPort = &port;
        services.sendPause = [this] { ++pauses; };
        services.workingDir = QString::fromStdString(work.path());
        services.programDir = QString::fromStdString(programs.path());
        window = std::make_unique<CentralWindow>(services);
    }
    void TearDown() override {
        window.reset();
        QApplication::processEvents();
    }

    QString workFile(const char* name) const { return QString::fromStdString(work.file(name)); }
    std::string fileBytes(const char* name) const {
        return fileio::readFile(work.file(name)).value_or("<missing>");
    }
    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }
    void type(const QString& text) { window->txtCentral()->setPlainText(text); }

    testing_support::TempFolder work, programs;
    RecordingSink sink;
    QString openAnswer, saveAnswer, openProposed, saveProposed;
    QStringList started;
    std::optional<qint64> startResult = 4242;
    int quits = 0;
    testing_support::LinkTrace trace;
    testing_support::FakeClock clock{trace};
    testing_support::FakePort port{trace, clock};
    int pauses = 0;
    std::unique_ptr<CentralWindow> window;
};

TEST_F(CentralWindowTest, ControlsCarryTheirNames) {
    EXPECT_EQ(window->objectName(), "frmCentral");
    EXPECT_TRUE(window->windowTitle().startsWith("VKO - "));
    EXPECT_TRUE(window->windowTitle().endsWith("  Versão 1.0 111"));
    EXPECT_EQ(window->txtCentral()->objectName(), "txtCentral");
    EXPECT_EQ(window->Toolbar1()->objectName(), "Toolbar1");
    auto* files = window->findChild<QMenu*>("Arquivos");
    ASSERT_NE(files, nullptr);
    QStringList fileItems;
    for (QAction* item : files->actions()) fileItems << (item->isSeparator() ? "-" : item->text());
    EXPECT_EQ(fileItems, (QStringList{"Novo", "Abrir", "Salvar", "-", "Sair"}));
    QStringList topItems;
    for (QAction* item : window->menuBar()->actions()) topItems << item->text();
    EXPECT_EQ(topItems, (QStringList{"Arquivos", "Compilar", "Transferir", "Sobre"}));
    for (const char* name : {"Novo", "Abrir", "Salvar", "Traco", "Sair", "Compilar", "Transferir", "Sobre"})
        EXPECT_NE(action(name), nullptr) << name;
    QStringList keys;
    for (QAction* button : window->Toolbar1()->actions()) keys << button->data().toString();
    EXPECT_EQ(keys, (QStringList{"Novo", "Compilar", "Transferir"}));
    const std::pair<const char*, const char*> labels[] = {
        {"Label4", "TRX 7702"}, {"Label2", "TRX-7702"}, {"Label3", "Label3"}};
    for (const auto& [name, text] : labels) {
        auto* label = window->findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), QString::fromUtf8(text));
    }
    EXPECT_NE(window->findChild<QLabel*>("Label1"), nullptr);
}

// Typing a program before Novo checks that Novo clears the editor before the compile.
TEST_F(CentralWindowTest, NovoThenCompilarWritesMainVkoAndMainHex) {
    type("SET(1)");
    window->Salvar_Click(); // cancelled: no name yet
    action("Novo")->trigger();
    EXPECT_TRUE(window->txtCentral()->toPlainText().isEmpty());
    type("CALLPHONE(1203)\nBEEP");
    action("Compilar")->trigger();
    // With no file name yet, Compilar saves the editor text as Main.vko, ending every line with CR
    // LF, the last line included. It then writes the compiled values one per line into Main.hex.
    EXPECT_EQ(fileBytes("Main.vko"), "CALLPHONE(1203)\r\nBEEP\r\n");
    EXPECT_EQ(fileBytes("Main.hex"), "54\r\n4\r\n1\r\n2\r\n10\r\n3\r\n121\r\n250\r\n");
    // The 8 bytes are the six values of CALLPHONE(1203), the one value of BEEP and the end value
    // 250.
    EXPECT_EQ(sink.texts, QStringList{"Gerado:  8  bytes de código."});
    EXPECT_EQ(sink.titles, QStringList{"Resultado da Compilação"});
    // The compile leaves Main.vko as the program's name, so later saves and compiles use that
    // file.
    EXPECT_EQ(window->legacyFileName(), "Main.vko");
}

// The Toolbar1_Compilar button and the Compilar menu item must give the same Main.hex and the same
// message. The file is removed between the two, so the second check reads only what the second
// compile wrote.
TEST_F(CentralWindowTest, ToolbarAndMenuCompileAlike) {
    type("LIGAR O RELÉ 3\nFIM");
    window->findChild<QAction*>("Toolbar1_Compilar")->trigger();
    const std::string byToolbar = fileBytes("Main.hex");
    std::filesystem::remove(work.file("Main.hex"));
    action("Compilar")->trigger();
    EXPECT_EQ(fileBytes("Main.hex"), byToolbar);
    EXPECT_EQ(byToolbar, "13\r\n99\r\n250\r\n");
    EXPECT_EQ(sink.texts.size(), 2);
    EXPECT_EQ(sink.texts[0], sink.texts[1]);

    // The toolbar's Novo key clears the editor just as the menu item does.
    window->Toolbar1_ButtonClick("Novo");
    EXPECT_TRUE(window->txtCentral()->toPlainText().isEmpty());
    // A key no button has is ignored: it neither compiles nor shows a message, so the count stays
    // at 2.
    window->Toolbar1_ButtonClick("Outro");
    EXPECT_EQ(sink.texts.size(), 2);
}

// With an empty editor the compile stops before any file is written.
TEST_F(CentralWindowTest, CompilingNothingSaysSo) {
    action("Compilar")->trigger();
    EXPECT_EQ(sink.texts, QStringList{"Não há arquivo a compilar! "});
    EXPECT_EQ(sink.titles, QStringList{"Atenção!"});
    EXPECT_FALSE(std::filesystem::exists(work.file("Main.vko")));
}

// Saving converts the text to Windows-1252, so É is written as the single byte 0xC9. Every line,
// the last one included, ends with CR LF.
TEST_F(CentralWindowTest, SaveThenOpenAddsALineEnd) {
    type("SET(1)\nLIGAR O RELÉ 2");
    saveAnswer = workFile("prog.vko");
    action("Salvar")->trigger();
    EXPECT_EQ(fileBytes("prog.vko"), "SET(1)\r\nLIGAR O REL\xC9 2\r\n");
    EXPECT_EQ(window->legacyFileName(), saveAnswer);

    action("Novo")->trigger();
    openAnswer = saveAnswer;
    action("Abrir")->trigger();
    // Opening turns each CR LF back into a line end, so the final CR LF shows as a trailing
    // newline. Saving that text again adds one more CR LF, as the last check shows.
    EXPECT_EQ(window->txtCentral()->toPlainText(), "SET(1)\nLIGAR O RELÉ 2\n");
    EXPECT_EQ(window->legacyFileName(), openAnswer);
    action("Salvar")->trigger();
    EXPECT_EQ(fileBytes("prog.vko"), "SET(1)\r\nLIGAR O REL\xC9 2\r\n\r\n");
}

// With no file name yet, both dialogs propose Main.vko in the working folder.
TEST_F(CentralWindowTest, TheDialogsProposeMainVko) {
    action("Abrir")->trigger();
    EXPECT_EQ(openProposed, workFile("Main.vko"));
    action("Salvar")->trigger();
    EXPECT_EQ(saveProposed, workFile("Main.vko"));
}

TEST_F(CentralWindowTest, CancelledDialogsKeepTextAndName) {
    type("BEEP");
    saveAnswer = workFile("mine.vko");
    action("Salvar")->trigger();
    // An empty answer cancels the next save and the next open.
    saveAnswer.clear();
    type("CLD");
    action("Salvar")->trigger();
    action("Abrir")->trigger();
    // Neither cancelled dialog changed the editor text or the remembered name mine.vko.
    EXPECT_EQ(window->txtCentral()->toPlainText(), "CLD");
    EXPECT_EQ(window->legacyFileName(), workFile("mine.vko"));
    // The next compile saves into the program's own file, not Main.vko.
    action("Compilar")->trigger();
    EXPECT_EQ(fileBytes("mine.vko"), "CLD\r\n");
    EXPECT_FALSE(std::filesystem::exists(work.file("Main.vko")));
    EXPECT_EQ(fileBytes("Main.hex"), "40\r\n250\r\n");
}

// Each failure is reported through the sink, and the text and the still empty file name stay as
// they were.
TEST_F(CentralWindowTest, FilesThatCannotBeOpenedOrWritten) {
    type("BEEP");
    openAnswer = workFile("missing.vko");
    action("Abrir")->trigger();
    EXPECT_EQ(sink.texts.value(0), "Não foi possível abrir o arquivo " + openAnswer + ".");
    EXPECT_EQ(window->txtCentral()->toPlainText(), "BEEP");
    EXPECT_TRUE(window->legacyFileName().isEmpty());

    // A folder with the chosen file's name makes the write fail.
    std::filesystem::create_directory(work.file("folder.vko"));
    saveAnswer = workFile("folder.vko");
    action("Salvar")->trigger();
    EXPECT_EQ(sink.texts.value(1), "Não foi possível gravar o arquivo " + saveAnswer + ".");
    EXPECT_TRUE(window->legacyFileName().isEmpty());
    EXPECT_EQ(window->txtCentral()->toPlainText(), "BEEP");
}

TEST_F(CentralWindowTest, OpenedBytesAboveAsciiAndControlCharacters) {
    ASSERT_TRUE(fileio::atomicWriteFile(work.file("odd.vko"), "ligar o rel\xE9 3\r\n\x01\x02\r\n"));
    openAnswer = workFile("odd.vko");
    action("Abrir")->trigger();
    // The byte 0xE9 is read as the Windows-1252 é. The line holding only control characters adds
    // no value to Main.hex.
    EXPECT_TRUE(window->txtCentral()->toPlainText().startsWith("ligar o relé 3\n"));
    action("Compilar")->trigger();
    EXPECT_EQ(fileBytes("Main.hex"), "13\r\n250\r\n");
}

TEST_F(CentralWindowTest, NonBreakingBlanksReachTheCompiler) {
    type(QString::fromUtf8("DISP(1) \u00A0x."));
    action("Compilar")->trigger();
    // The non-breaking blank is kept and not turned into a plain blank. It is saved as byte 0xA0
    // and compiled as the text value 160, before the 120 of x.
    EXPECT_EQ(fileBytes("Main.vko"), "DISP(1) \xA0x.\r\n");
    EXPECT_EQ(fileBytes("Main.hex"), "41\r\n2\r\n160\r\n120\r\n250\r\n");
}

TEST_F(CentralWindowTest, AMegabyteLineStopsTheCompileWithItsLine) {
    type("BEEP\nDISP(1) " + QString(1 << 20, QLatin1Char('A')) + ".");
    action("Compilar")->trigger();
    EXPECT_EQ(sink.texts, QStringList{"Erro de Compilação, na linha  2"});
    EXPECT_FALSE(std::filesystem::exists(work.file("Main.hex")));
    // Main.vko is still written before the compile fails. Besides the A's it holds 17 bytes: 6 for
    // "BEEP\r\n", 8 for "DISP(1) ", 1 for the period and 2 for the final CR LF.
    EXPECT_EQ(std::filesystem::file_size(work.file("Main.vko")), (1u << 20) + 17u);
}

TEST_F(CentralWindowTest, AFailedCompilarLeavesNoMainHexToSend) {
    type("CALLPHONE(12)");
    action("Compilar")->trigger();
    // This is an ASSERT, so the later absence of Main.hex can only come from the failed compile
    // removing it.
    ASSERT_EQ(fileBytes("Main.hex"), "54\r\n2\r\n1\r\n2\r\n250\r\n");

    type("CALLPHONE(12)\nMOV OUT, IN");
    window->Toolbar1_ButtonClick("Compilar");
    EXPECT_EQ(sink.texts.last(), "Erro de Compilação, na linha  2");
    EXPECT_FALSE(std::filesystem::exists(work.file("Main.hex")));
    EXPECT_EQ(fileBytes("Main.vko"), "CALLPHONE(12)\r\nMOV OUT, IN\r\n");
    // The earlier program is not sent in place of the one on screen.
    window->send_hex_file();
    // With no Main.hex, nothing is written to the port and the open failure is reported.
    EXPECT_TRUE(port.written.empty());
    EXPECT_EQ(sink.texts.last(), "Não foi possível abrir o arquivo Main.hex.");

    // A good compile after the failure writes both files anew.
    type("BEEP");
    action("Compilar")->trigger();
    EXPECT_EQ(fileBytes("Main.hex"), "121\r\n250\r\n");
    EXPECT_EQ(fileBytes("Main.vko"), "BEEP\r\n");
}

TEST_F(CentralWindowTest, TransferirStartsTheDownloaderBesideTheProgram) {
    action("Transferir")->trigger();
    const QString downloader = QString::fromStdString(programs.file("gravador"));
    // The downloader is looked up as gravador in programDir. While that file is missing, the
    // window reports it and does not try to start it.
    EXPECT_EQ(window->downloaderPath(), downloader);
    EXPECT_TRUE(started.isEmpty());
    ASSERT_EQ(sink.texts.size(), 1);
    EXPECT_EQ(sink.texts[0], "O programa gravador não foi encontrado: " + downloader);

    // An executable file at that path is enough for the window to start it. Its content does not
    // matter because the start is faked.
    QFile program(downloader);
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\n");
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    window->Toolbar1_ButtonClick("Transferir");
    EXPECT_EQ(started, QStringList{downloader});
    // The id returned by the start is kept as downloaderTask.
    EXPECT_EQ(window->downloaderTask(), 4242);

    // With startResult empty the start fails, and the failure is reported with the downloader's
    // path.
    startResult.reset();
    action("Transferir")->trigger();
    EXPECT_EQ(sink.texts.last(), "Não foi possível iniciar o programa gravador: " + downloader);
}

TEST_F(CentralWindowTest, SairQuitsAndSobreShowsTheAboutBox) {
    action("Sair")->trigger();
    EXPECT_EQ(quits, 1);
    // Triggering Sobre twice still leaves exactly one visible frmSobre.
    action("Sobre")->trigger();
    action("Sobre")->trigger();
    int aboutBoxes = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "frmSobre" && widget->isVisible()) ++aboutBoxes;
    EXPECT_EQ(aboutBoxes, 1);
    // About boxes are top-level windows that the fixture does not own, so they are closed here to
    // leave none for later tests.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "frmSobre") widget->close();
}

// send_hex_file and run_vkov are called directly because no menu item or button triggers them.
TEST_F(CentralWindowTest, TheProceduresNoControlRuns) {
    type("CALLPHONE(12)");
    action("Compilar")->trigger();
    window->send_hex_file();
    // The five values of Main.hex are written in file order, with one pause per byte.
    EXPECT_EQ(port.written, (std::vector<std::uint8_t>{54, 2, 1, 2, 250}));
    EXPECT_EQ(pauses, 5);
    EXPECT_EQ(sink.texts.last(), "Fim da Gravação!");

    // run_vkov starts vkov from programDir through the same startProgram service.
    window->run_vkov();
    EXPECT_EQ(started, QStringList{QString::fromStdString(programs.file("vkov"))});
}

TEST_F(CentralWindowTest, EmptyPastesChangeNothing) {
    window->show();
    // The helpers from paste_paths check that every text box of the window is guarded and that
    // empty pastes leave the typed text as it was.
    testing_support::expectEveryTextBoxGuarded(window.get());
    QPlainTextEdit* text = window->txtCentral();
    text->setFocus();
    QTest::keyClicks(text, "LEDON");
    testing_support::expectEmptyPastesChangeNothing(text, "txtCentral");
    EXPECT_EQ(text->toPlainText(), "LEDON");
}

} // namespace
