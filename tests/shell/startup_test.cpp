/*
 * Tests the main window's startup and what it offers. startUp sizes the editor, the first status
 * panel and some toolbar buttons from a screen height. It then reopens the program named in the
 * path file, which saveProgram writes, and shows one message when that file cannot be loaded. Most
 * tests make a fresh window with makeWindow and call startUp on it, so each start reads the path
 * file anew. Other tests cover the menu order, closing and recreating the editor, the path file's
 * location, the splash window and the status panel widths.
 */
#include <filesystem>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QProgressBar>
#include <QStatusBar>
#include <QStandardPaths>

#include "common/file_io.hpp"
#include "shell/splash_window.hpp"
#include "shell/toolbar_buttons.hpp"
#include "shell_fixture.hpp"

namespace {

using testing_support::ShellTest;

// Only heights of 768 and 600 get their own layout. 1080 and 800 share the same smaller editor,
// and button 41 is hidden for them.
TEST_F(ShellTest, EditorSizedByScreenHeight) {
    struct Case {
        int height;
        QSize editor;
        int panel1;
        bool button30Visible;
        bool button40Visible;
        bool button41Visible;
    };
    const std::vector<Case> cases = {
        {768, {1020, 655}, 666, true, true, true},
        {600, {801, 483}, 433, false, true, true},
        {1080, {636, 367}, 280, false, true, false},
        {800, {636, 367}, 280, false, true, false},
    };
    for (const Case& c : cases) {
        // Assigning a new window destroys the previous one, so each case starts from a fresh
        // window.
        window = makeWindow();
        window->startUp(c.height);
        EXPECT_EQ(window->txtedit()->size(), c.editor) << c.height;
        EXPECT_EQ(window->statusPanel(1)->width(), c.panel1) << c.height;
        EXPECT_EQ(window->toolbarButton(30)->isVisible(), c.button30Visible) << c.height;
        EXPECT_EQ(window->toolbarButton(40)->isVisible(), c.button40Visible) << c.height;
        EXPECT_EQ(window->toolbarButton(41)->isVisible(), c.button41Visible) << c.height;
    }
}

// The two state fields are set to 1 beforehand to show that startUp resets them. The path file's
// folder was never created, so the reload fails with one message and the default caption built
// from programDir.
TEST_F(ShellTest, MissingPathFileGivesTheMessageAndAnEmptyEditor) {
    window->state().portuguese_mode = 1;
    window->state().find_dialog_open = 1;
    window->startUp(768);
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0], "Erro ao abrir o último arquivo!");
    EXPECT_EQ(sink.titles[0], "");
    EXPECT_EQ(panel(1), "Pronto");
    EXPECT_EQ(panel(2), "TRX7702-2K");
    EXPECT_EQ(panel(3), "Lin: 1");
    EXPECT_TRUE(window->txtedit()->toPlainText().isEmpty());
    EXPECT_EQ(window->editor()->windowTitle(), window->defaultCaption());
    EXPECT_TRUE(window->defaultCaption().endsWith("/ide/prog1.vko"));
    EXPECT_TRUE(window->state().current_file_path.empty());
    EXPECT_EQ(window->state().portuguese_mode, 0);
    EXPECT_EQ(window->state().find_dialog_open, 0);
    EXPECT_EQ(window->state().flag_timer, 10);
}

// saveProgram records prog.vko in the path file. Messages are cleared so that only the second
// start's messages count, and that start must bring back the same rich text and path.
TEST_F(ShellTest, SavedProgramIsReopenedAtTheNextStart) {
    window->startUp(768);
    window->txtedit()->setPlainText("\tLED1 = 1\n\t; fim");
    ASSERT_TRUE(window->saveProgram(QString::fromStdString(folder.path()), "prog"));
    const rtf::Document saved = window->txtedit()->richText();

    sink.clear();
    window = makeWindow();
    window->startUp(768);
    EXPECT_TRUE(sink.texts.empty());
    EXPECT_EQ(window->txtedit()->richText(), saved);
    EXPECT_EQ(window->state().current_file_path, folder.file("prog.vko"));
    EXPECT_EQ(window->editor()->windowTitle(), QString::fromStdString(folder.file("prog.vko")));
}

TEST_F(ShellTest, PathFileIsReadUpToItsCarriageReturn) {
    window->txtedit()->setPlainText("program text");
    ASSERT_TRUE(window->saveProgram(QString::fromStdString(folder.path()), "a"));
    const std::string pathFile = window->pathFile().toStdString();
    // The three contents end in CR LF, in CR followed by other text, and in no line end. Each must
    // yield the same path, so reading stops at the first carriage return.
    for (const std::string& content : {folder.file("a.vko") + "\r\n", folder.file("a.vko") + "\rignored",
                                       folder.file("a.vko")}) {
        ASSERT_TRUE(fileio::atomicWriteFile(pathFile, content));
        window = makeWindow();
        window->startUp(768);
        EXPECT_EQ(window->txtedit()->toPlainText(), "program text");
        EXPECT_EQ(window->state().current_file_path, folder.file("a.vko"));
    }
    EXPECT_TRUE(sink.texts.empty());
}

TEST_F(ShellTest, ReloadOfAFileThatCannotBeReadLeavesTheEditorEmpty) {
    const std::string pathFile = window->pathFile().toStdString();
    std::filesystem::create_directories(std::filesystem::path(pathFile).parent_path());
    ASSERT_TRUE(fileio::atomicWriteFile(folder.file("bad.vko"), "not rich text"));
    ASSERT_TRUE(fileio::atomicWriteFile(folder.file("cut.vko"), "{\\rtf1\\ansi{\\fonttbl{\\f0 Courier New;}}\\cf1 A%=5\\par"));
    // The explicit length keeps the leading zero byte and the bytes after it.
    ASSERT_TRUE(fileio::atomicWriteFile(folder.file("binary.vko"), std::string("\0\x01\x02\xff{\\rtf1}", 11)));
    std::filesystem::create_directories(folder.file("folder.vko"));
    // In order: an empty path file, a file that is gone, plain text, RTF with no closing brace,
    // bytes beginning with a zero byte, and a folder. Each must give one message, an empty editor
    // and no path.
    for (const std::string& content : {std::string(), folder.file("gone.vko") + "\r\n", folder.file("bad.vko"),
                                       folder.file("cut.vko"), folder.file("binary.vko"), folder.file("folder.vko")}) {
        sink.clear();
        ASSERT_TRUE(fileio::atomicWriteFile(pathFile, content));
        window = makeWindow();
        window->startUp(768);
        ASSERT_EQ(sink.texts.size(), 1u) << content;
        EXPECT_EQ(sink.texts[0], "Erro ao abrir o último arquivo!");
        EXPECT_TRUE(window->txtedit()->toPlainText().isEmpty());
        EXPECT_TRUE(window->state().current_file_path.empty());
        EXPECT_EQ(panel(1), "Pronto");
    }
}

TEST_F(ShellTest, MainWindowOffersWhatOtherWindowsUse) {
    EXPECT_EQ(window->objectName(), "mdiCentral");
    // The title keeps its two trailing spaces.
    EXPECT_EQ(window->windowTitle(), "Orvane IDE Ver 1.0B  ");
    EXPECT_EQ(shell::MainWindow::instance(), window.get());
    EXPECT_NE(window->mdiArea(), nullptr);
    window->setStatusText("mensagem");
    EXPECT_EQ(panel(1), "mensagem");

    auto* communication = new QMenu("Comunicação");
    communication->setObjectName("Comunica");
    // The menu must be inserted between Debug and Dispositivo, and it can later be found by its
    // object name.
    window->addCommunicationMenu(communication);
    QStringList order;
    for (QAction* action : window->menuBar()->actions()) order << action->text();
    EXPECT_EQ(order, QStringList({"Arquivo", "Editar", "Ver", "Modelos", "Executar", "Debug", "Comunicação",
                                  "Dispositivo", "Janela", "Auxílio"}));
    EXPECT_EQ(window->menu("Comunica"), communication);

    EXPECT_EQ(window->toolbarButton(1)->data().toString(), "Novo");
    EXPECT_EQ(window->toolbarButton(48)->toolTip(), "Compilação Ok");
    int calls = 0;
    // Replaces the command for the key AbrirCanal, which is button 14.
    window->setToolbarCommand("AbrirCanal", [&] { ++calls; });
    window->toolbarButtonClicked(14);
    EXPECT_EQ(calls, 1);
}

TEST_F(ShellTest, ClosingTheEditorDisablesSaveAndTouchingItBringsItBack) {
    window->txtedit()->setPlainText("texto");
    EXPECT_TRUE(window->menuAction("SalvarComo")->isEnabled());
    // While no editor exists, SalvarComo is disabled and Abrir stays enabled. Calling txtedit
    // again creates an empty editor, enables SalvarComo, and leaves a single sub-window.
    window->closeEditor();
    EXPECT_EQ(window->existingEditor(), nullptr);
    EXPECT_FALSE(window->menuAction("SalvarComo")->isEnabled());
    EXPECT_TRUE(window->menuAction("Abrir")->isEnabled());
    EXPECT_TRUE(window->txtedit()->toPlainText().isEmpty());
    EXPECT_TRUE(window->menuAction("SalvarComo")->isEnabled());
    EXPECT_EQ(window->mdiArea()->subWindowList().size(), 1);
}

TEST_F(ShellTest, NewProgramEmptiesTheEditorAndForgetsThePath) {
    window->txtedit()->setPlainText("texto");
    window->state().current_file_path = folder.file("x.mac");
    window->newProgram();
    EXPECT_TRUE(window->txtedit()->toPlainText().isEmpty());
    // The maximized editor's caption follows the main caption in brackets.
    EXPECT_TRUE(window->windowTitle().startsWith("Orvane Ver 1.0A")) << window->windowTitle().toStdString();
    EXPECT_EQ(window->editor()->windowTitle(), window->defaultCaption());
    EXPECT_TRUE(window->state().current_file_path.empty());
}

} // namespace

namespace {

TEST(PathFileLocation, ReaderAndWriterUseTheUsersConfigurationFolder) {
    // No window is started up here: only where it would read and write.
    shell::MainWindow window;
    const QString expected =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/path.txt");
    EXPECT_EQ(window.pathFile(), expected);
    // The path file must live in the user's configuration folder, not next to the program.
    EXPECT_FALSE(window.pathFile().startsWith(QCoreApplication::applicationDirPath() + "/path.txt"));
}

} // namespace

namespace {

TEST(SplashWindow, PlainWhiteWindowWhoseProgressBarIsHiddenForTheMeasurement) {
    shell::SplashWindow splash;
    splash.show();
    EXPECT_EQ(splash.objectName(), "frmShow");
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash.palette().color(QPalette::Window), QColor(Qt::white));
    auto* bar = splash.findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    // With no time to measure there is no round: the count is 0.
    EXPECT_EQ(splash.calibrate(std::chrono::milliseconds(0)), 0);
    // The bar is hidden once the measurement ends.
    EXPECT_TRUE(bar->isHidden());
}

} // namespace

namespace {

using testing_support::ShellTest;

TEST_F(ShellTest, StatusPanelsKeepTheirWidthsAndTheLastOnesAreCutOffWhenNarrow) {
    window->resize(1024, 768);
    window->startUp(768);
    QApplication::processEvents();
    // These widths add up to 1305, wider than the 1024-pixel window.
    const std::vector<int> widths = {666, 176, 169, 294};
    // Each panel must begin where the previous one ends, so x advances by each width in turn.
    int x = window->statusPanel(1)->x();
    for (int panel = 1; panel <= 4; ++panel) {
        EXPECT_EQ(window->statusPanel(panel)->width(), widths[static_cast<std::size_t>(panel - 1)]) << panel;
        EXPECT_EQ(window->statusPanel(panel)->x(), x) << panel;
        x += widths[static_cast<std::size_t>(panel - 1)];
    }
    EXPECT_GT(x, window->statusBar()->width()) << "together wider than the window: the last panel is cut off";
}

} // namespace
