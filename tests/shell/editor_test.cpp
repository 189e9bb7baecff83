/*
 * Drives the editor window through typing, Enter, the status bar and injected keys, then through
 * compiling. Typed and injected characters pass through the same colouring state. colourMap turns
 * the rich text into one letter per character, '.' for black and 'B' for blue. Enter inside a line
 * moves the rest to a new line behind a tab that is queued as a key. CompileTest starts the window
 * up, clears the sink and names a program; compiling then writes prog.mac beside it and reports
 * through status panel 1, the toolbar's success and failure buttons and the sink.
 */
#include <QDialog>
#include <QMenu>
#include <QProgressBar>
#include <QTextBlock>
#include <QTextCursor>

#include "common/file_io.hpp"
#include "shell/toolbar_buttons.hpp"
#include "shell_fixture.hpp"

namespace {

using testing_support::colourMap;
using testing_support::ShellTest;

TEST_F(ShellTest, TypingColoursOnlyTheValueAfterEquals) {
    shell::SourceTextEdit* edit = focusedEditor();
    QTest::keyClicks(edit, "A%=5 x");
    settle();
    EXPECT_EQ(edit->toPlainText(), "A%=5 x");
    // Only the 5 after "=" is blue; the blank ends the value, so x is black again.
    EXPECT_EQ(colourMap(edit->richText()), "...B..");
}

TEST_F(ShellTest, EnterInTheMiddleOfALineStartsTheSecondPartAfterATab) {
    shell::SourceTextEdit* edit = focusedEditor();
    QTest::keyClicks(edit, "LEDON");
    edit->moveCursor(QTextCursor::Left);
    edit->moveCursor(QTextCursor::Left);
    // With the caret between "LED" and "ON", Enter splits the line and the automatic tab goes
    // ahead of "ON".
    QTest::keyClick(edit, Qt::Key_Return);
    settle();
    EXPECT_EQ(edit->toPlainText(), "LED\n\tON");
    QTest::keyClicks(edit, "X");
    EXPECT_EQ(edit->toPlainText(), "LED\n\tXON") << "the tab arrived before further typing";
}

TEST_F(ShellTest, EnterInsideAColouredValueStartsTheNewLineBlack) {
    struct Case {
        const char* name;
        bool injected;  // Enter sent as "{ENTER}" rather than typed
    };
    const std::vector<Case> cases = {{"typed Enter", false}, {"sent Enter", true}};
    for (const Case& c : cases) {
        window = makeWindow();
        shell::SourceTextEdit* edit = focusedEditor();
        // The caret ends between 56 and 78. After Enter the moved 78 stays blue, while the tab and
        // the X take Enter's black. "..BB...BB" reads A, =, 5, 6, newline, tab, X, 7, 8.
        QTest::keyClicks(edit, "A=5678");
        edit->moveCursor(QTextCursor::Left);
        edit->moveCursor(QTextCursor::Left);
        if (c.injected)
            shell::sendKeys("{ENTER}");
        else
            QTest::keyClick(edit, Qt::Key_Return);
        settle();
        QTest::keyClicks(edit, "X");
        EXPECT_EQ(edit->toPlainText(), "A=56\n\tX78") << c.name;
        EXPECT_EQ(colourMap(edit->richText()), "..BB...BB") << c.name << ": the tab and X keep Enter's black";
    }
}

TEST_F(ShellTest, StatusBarFollowsTheCaretLine) {
    shell::SourceTextEdit* edit = focusedEditor();
    EXPECT_EQ(panel(3), "Lin: 1");
    edit->setPlainText("a\nb\nc\nd");
    edit->moveCursor(QTextCursor::End);
    EXPECT_EQ(panel(3), "Lin: 4");
    edit->moveCursor(QTextCursor::Up);
    EXPECT_EQ(panel(3), "Lin: 3");
    edit->moveCursor(QTextCursor::Start);
    EXPECT_EQ(panel(3), "Lin: 1");
}

TEST_F(ShellTest, InjectedKeysGoThroughTheSameColouringAndIndent) {
    shell::SourceTextEdit* edit = focusedEditor();
    // Braces make "(" and ")" literal and "{ENTER}" a key. The keys are queued and arrive only
    // when events run, so the text is still empty right after the call.
    shell::sendKeys("DISP{(}1{)}X{ENTER}");
    EXPECT_TRUE(edit->toPlainText().isEmpty()) << "keys arrive after the sender returns";
    settle();
    shell::sendKeys(";nota");
    settle();
    EXPECT_EQ(edit->toPlainText(), "DISP(1)X\n\t;nota");
    // "(1)" is blue, and ";" starts an R run that lasts to the end of the line.
    EXPECT_EQ(colourMap(edit->richText()), "....BBB...RRRRR");
}

TEST_F(ShellTest, AutomaticTabQueuesBehindKeysAlreadyWaiting) {
    shell::SourceTextEdit* edit = focusedEditor();
    shell::sendKeys("A{ENTER}BC");
    settle();
    // "B" and "C" were queued before the tab that Enter asks for, so the tab lands after them.
    EXPECT_EQ(edit->toPlainText(), "A\nBC\t");
}

class CompileTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // startUp runs before the sink is cleared, so none of its messages count. The program path
        // makes the compiles write prog.mac in the test folder.
        window->startUp(768);
        sink.clear();
        window->state().current_file_path = folder.file("prog.vko");
    }
};

TEST_F(CompileTest, F10OnAWrongLineSelectsItAndF3FindsItAgain) {
    shell::SourceTextEdit* edit = focusedEditor();
    edit->setPlainText("\t; primeira\n\tXYZZY  42\n\t; de novo: XYZZY  42 fim");
    QTest::keyClick(edit, Qt::Key_F10);
    EXPECT_EQ(panel(1), "Erro de Compilação. Comando não indentificado!");
    EXPECT_EQ(window->state().session.compile_error_flag, 1);
    EXPECT_EQ(edit->textCursor().selectedText(), "XYZZY  42");
    EXPECT_EQ(edit->textCursor().block().blockNumber(), 1);
    EXPECT_TRUE(window->toolbarButton(shell::kCompileFailureButton)->isVisible());
    EXPECT_FALSE(window->toolbarButton(shell::kCompileSuccessButton)->isVisible());
    EXPECT_TRUE(window->menu("Executar")->menuAction()->isEnabled());
    // prog.mac is written even though the compile failed.
    EXPECT_TRUE(fileio::readFile(folder.file("prog.mac")).has_value());

    // After a failed compile, F3 searches for the wrong line's text from errorSearchPosition and
    // opens no dialog.
    QTest::keyClick(edit, Qt::Key_F3);
    EXPECT_EQ(edit->textCursor().selectedText(), "XYZZY  42");
    EXPECT_EQ(edit->textCursor().block().blockNumber(), 2);
    const int secondHit = edit->textCursor().selectionStart();

    QTest::keyClick(edit, Qt::Key_F3);  // past the last: nothing new selected
    EXPECT_EQ(edit->textCursor().selectionStart(), secondHit);
    EXPECT_EQ(window->editor()->errorSearchPosition(), 0);
    QTest::keyClick(edit, Qt::Key_F3);  // from the top again
    EXPECT_EQ(edit->textCursor().block().blockNumber(), 1);
    EXPECT_EQ(edit->textCursor().selectedText(), "XYZZY  42");
}

TEST_F(CompileTest, SuccessfulCompileShowsTheSizeAndOpensTheDebuggerOnRequest) {
    int debugOpened = 0;
    window->setDebugWindowOpener([&] { ++debugOpened; });
    window->txtedit()->setPlainText("\t; só comentários");
    window->compileAndDebug();
    // A text of only comments still yields one byte of program code.
    EXPECT_EQ(panel(1), "Gerado  1 bytes de código de programa.");
    EXPECT_TRUE(window->toolbarButton(shell::kCompileSuccessButton)->isVisible());
    EXPECT_FALSE(window->toolbarButton(shell::kCompileFailureButton)->isVisible());
    EXPECT_EQ(debugOpened, 1);
    EXPECT_EQ(window->state().session.source_dir, folder.path());
    const auto mac = fileio::readFile(folder.file("prog.mac"));
    ASSERT_TRUE(mac);
    // The .mac holds one byte for each accented letter, not their UTF-8 form.
    EXPECT_EQ(*mac, "\t; s\xF3 coment\xE1rios");

    window->txtedit()->setPlainText("\tXYZZY");
    window->compileAndDebug();
    EXPECT_EQ(debugOpened, 1) << "no debugger after a failed compile";
}

TEST_F(CompileTest, CompileOfAnEmptyTextOrAnUnnamedProgram) {
    window->compileProg();
    // An empty text counts as nothing to compile even with a program path set. It gives one titled
    // warning and a status text.
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0], "Não há arquivo a compilar! ");
    EXPECT_EQ(sink.titles[0], "Atenção!");
    EXPECT_EQ(panel(1), "Sem arquivo para compilar");

    window->txtedit()->setPlainText("\tLED1 = 1");
    window->state().current_file_path.clear();
    // With text but no path, compiling opens frmSalvar, not modal, to ask for a name;
    // processEvents lets it appear.
    window->compileProg();
    QApplication::processEvents();
    auto* saveDialog = window->findChild<QDialog*>("frmSalvar");
    ASSERT_NE(saveDialog, nullptr);
    EXPECT_TRUE(saveDialog->isVisible());
    EXPECT_FALSE(saveDialog->isModal());
    EXPECT_TRUE(window->menu("Executar")->menuAction()->isEnabled());
}

TEST_F(CompileTest, ProgressWindowCountsThePassOneLinesAndHidesAtTheEnd) {
    // The bar's maximum is the 3 lines pass one counted, and the bar has reached it; the window is
    // hidden again when the compile ends.
    window->txtedit()->setPlainText("\t; um\n\n\t; dois\n");
    window->compileProg();
    auto* progress = window->findChild<QWidget*>("frmCompilar");
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->windowTitle(), QString::fromUtf8("Compilação"));
    EXPECT_FALSE(progress->isVisible());
    auto* bar = progress->findChild<QProgressBar*>("pb1");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 3);
    EXPECT_EQ(bar->value(), 3);
}

} // namespace
