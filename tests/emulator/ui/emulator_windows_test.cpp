// The emulator's Qt windows over the machine, standalone and inside an MDI
// area, on the offscreen platform.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimerEvent>

#include <gtest/gtest.h>

#include "compiler/program_file.hpp"
#include "emulator/emulator_testing_support.hpp"
#include "emulator/machine/emulator_window.hpp"
#include "emulator/ui/emulator_windows.hpp"

namespace {

using emulator::ui::EmulatorWindows;

// Records what the windows report to the shell: each status text and the number of tile requests.
// It also serves the temporary folder as the source directory.
class EmulatorWindowsTest : public ::testing::Test {
protected:
    EmulatorWindowsTest() {
        callbacks.setStatus = [this](const QString& text) { statuses << text; };
        callbacks.tileWindows = [this] { ++tiles; };
        callbacks.sourceDir = [this] { return folder.path(); };
    }

    void writeProgram(const std::vector<int>& bytes) {
        emulator_testing::writeProgramFile(folder, emulator_testing::programFileText(bytes));
    }

    testing_support::TempFolder folder;
    emulator_testing::RecordedMessages messages;
    emulator::ui::ShellCallbacks callbacks;
    QStringList statuses;
    int tiles = 0;
};

TEST_F(EmulatorWindowsTest, StandaloneWindowShowsEveryControlAndLoads) {
    writeProgram({201, 250});
    // A null area opens the emulator window standalone, as a top-level window.
    EmulatorWindows windows(nullptr, callbacks, &messages);
    auto* view = windows.Executar1_Click();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Debugação do Programa"));
    EXPECT_EQ(view->cmdExecutar->text(), QStringLiteral("Executar Passo a Passo "));
    EXPECT_EQ(view->Command1->text(), QStringLiteral("Reiniciar / Resetar"));
    EXPECT_EQ(view->Command2->text(), QStringLiteral("Parar"));
    EXPECT_EQ(view->Command3->text(), QStringLiteral("Fechar"));
    EXPECT_EQ(view->Command4->text(), QStringLiteral("Recarregar Programa"));
    EXPECT_EQ(view->Command5->text(), QStringLiteral("Executar Direto"));
    EXPECT_EQ(view->entrada[5]->text(), QStringLiteral("Entrada 6"));
    EXPECT_EQ(view->lblEstado->text(), QStringLiteral("Estado: Parado"));
    // One load gives one status text and one tile request.
    EXPECT_EQ(statuses, QStringList{QStringLiteral("Modo de Debugação...")});
    EXPECT_EQ(tiles, 1);
    EXPECT_TRUE(messages.shown.empty());
    // After loading, pc points at the program's first byte, index 1.
    EXPECT_EQ(windows.machine().pc, 1);
}

TEST_F(EmulatorWindowsTest, MissingProgramShowsTheMessageAndOpensAllTheSame) {
    // No program file was written to the folder, so the load finds nothing.
    EmulatorWindows windows(nullptr, callbacks, &messages);
    auto* view = windows.Executar1_Click();
    EXPECT_TRUE(view->isVisible());
    // The message is shown, yet the window still opens visible.
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Não existe arquivo compilado para debugar"});
}

TEST_F(EmulatorWindowsTest, StepButtonAndF7StepAndF16Resets) {
    writeProgram({201, 201, 250});
    EmulatorWindows windows(nullptr, callbacks, &messages);
    auto* view = windows.Executar1_Click();
    QTest::mouseClick(view->cmdExecutar, Qt::LeftButton);
    // Each 201 byte is one step: pc moves from 1 to 2, then from 2 to 3.
    EXPECT_EQ(windows.machine().pc, 2);
    EXPECT_EQ(view->lblEstado->text(), QStringLiteral("Estado: Executando"));
    QTest::keyClick(view->txtDisplay1, Qt::Key_F7);
    EXPECT_EQ(windows.machine().pc, 3);
    QTest::keyClick(view, Qt::Key_F7);
    // The third step runs the last byte, and the state shows the end.
    EXPECT_EQ(view->lblEstado->text(), QStringLiteral("Estado: Fim do Programa"));
    // F16 resets pc to 1.
    QTest::keyClick(view, Qt::Key_F16);
    EXPECT_EQ(windows.machine().pc, 1);
}

TEST_F(EmulatorWindowsTest, FramesAndTheirCommands) {
    writeProgram({201, 201, 250});
    EmulatorWindows windows(nullptr, callbacks, &messages);
    auto* view = windows.Executar1_Click();
    QStringList frames;
    for (const QGroupBox* box : view->findChildren<QGroupBox*>()) frames << box->title();
    // Frames are found by title among all group boxes, so their order does not matter.
    for (const char* title : {"Entradas", "Saídas", "Display", "Recepção de Dados", "Transmissão de Dados", "Comando"})
        EXPECT_TRUE(frames.contains(QString::fromUtf8(title))) << title;
    QStringList labels;
    for (const QLabel* label : view->findChildren<QLabel*>()) labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("Caractere:")));
    // The three clear buttons share the caption Limpar.
    for (const QPushButton* clear : {view->Command6, view->Command7, view->Command8})
        EXPECT_EQ(clear->text(), QStringLiteral("Limpar"));

    QTest::mouseClick(view->cmdExecutar, Qt::LeftButton);
    // A reset after a step puts pc back to 1, but the state stays Executando, not Parado.
    QTest::mouseClick(view->Command1, Qt::LeftButton);  // reset
    EXPECT_EQ(windows.machine().pc, 1);
    EXPECT_EQ(view->lblEstado->text(), QStringLiteral("Estado: Executando"));

    windows.machine().debug_window.get()->txtTxData = "abc";
    // Command6 clears the transmit box in both the view and the model.
    QTest::mouseClick(view->Command6, Qt::LeftButton);
    EXPECT_EQ(view->txtTxData->toPlainText(), QString());
    EXPECT_EQ(windows.machine().debug_window.get()->txtTxData, "");

    // The file changes on disk after the load; only Command4 brings it in.
    writeProgram({30, 250});
    QTest::mouseClick(view->cmdExecutar, Qt::LeftButton);
    QTest::mouseClick(view->Command4, Qt::LeftButton);  // reload
    // The reload reads the new file: programa[1] is 30 and pc is back to 1.
    EXPECT_EQ(windows.machine().programa[1], 30);
    EXPECT_EQ(windows.machine().pc, 1);
    // The reload reports its status again, two in all.
    EXPECT_EQ(statuses.size(), 2);
    EXPECT_EQ(tiles, 1);  // a reload does not tile
}

TEST_F(EmulatorWindowsTest, RunModeStepsOnItsTimerUntilTheEnd) {
    writeProgram({201, 201, 250});
    EmulatorWindows windows(nullptr, callbacks, &messages);
    auto* view = windows.Executar1_Click();
    QTest::mouseClick(view->Command5, Qt::LeftButton);
    EXPECT_EQ(view->Command5->text(), QStringLiteral("Parar"));
    EXPECT_TRUE(view->Timer1.isActive());
    // Run mode uses a 200 ms interval unless Atualizar sets another.
    EXPECT_EQ(view->Timer1.interval(), 200);
    // The test delivers the run timer's ticks itself, as the event loop
    // would, so no real interval has to pass and no other timer runs between.
    int ticks = 0;
    // The cap of 10 ends the loop if the timer never stops.
    while (view->Timer1.isActive() && ticks < 10) {
        // A QTimerEvent with the timer's own id is what QTimer turns into a timeout.
        QTimerEvent tick(view->Timer1.timerId());
        QCoreApplication::sendEvent(&view->Timer1, &tick);
        ++ticks;
    }
    EXPECT_EQ(ticks, 3);  // one step for each instruction, the last one ends
    // Reaching the end stops run mode and restores the button caption.
    EXPECT_EQ(view->Command5->text(), QStringLiteral("Executar Direto"));
    EXPECT_EQ(view->lblEstado->text(), QStringLiteral("Estado: Fim do Programa"));
}

TEST_F(EmulatorWindowsTest, StopButtonEndsRunMode) {
    writeProgram({30, 250});
    EmulatorWindows windows(nullptr, callbacks, &messages);
    auto* view = windows.Executar1_Click();
    QTest::mouseClick(view->Command5, Qt::LeftButton);
    // Command2 stops the timer, and the Command5 caption returns.
    QTest::mouseClick(view->Command2, Qt::LeftButton);
    EXPECT_FALSE(view->Timer1.isActive());
    EXPECT_EQ(view->Command5->text(), QStringLiteral("Executar Direto"));
}

TEST_F(EmulatorWindowsTest, UserEditsReachTheModel) {
    writeProgram({250});
    EmulatorWindows windows(nullptr, callbacks, &messages);
    auto* view = windows.Executar1_Click();
    view->entrada[2]->setChecked(true);
    // Checking entrada[2] writes 1 into the model.
    EXPECT_EQ(windows.machine().debug_window.get()->entrada[2], 1);
    // Typing é gives the model the single byte 0xE9, so the model keeps text as one Latin-1 byte
    // per character.
    QTest::sendKeyEvent(QTest::Click, view->txtRecepcao, Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier);
    EXPECT_EQ(windows.machine().debug_window.get()->txtRecepcao.text(), "\xE9");
    windows.machine().debug_window.get()->txtDisplay1 = "Ol\xE1";
    QTest::mouseClick(view->Command8, Qt::LeftButton);
    EXPECT_EQ(view->txtDisplay1->text(), QStringLiteral("Olá"));
    QTest::mouseClick(view->Command7, Qt::LeftButton);
    EXPECT_EQ(view->txtDisplay1->text(), QString());
}

TEST_F(EmulatorWindowsTest, InsideTheMdiAreaOneSubWindowAndFecharDiscardsIt) {
    writeProgram({201, 250});
    QMdiArea area;
    area.show();
    EmulatorWindows windows(&area, callbacks, &messages);
    auto* view = windows.Executar1_Click();
    // There is one emulator subwindow, and opening again does not add a second.
    EXPECT_EQ(area.subWindowList().size(), 1);
    windows.Executar1_Click();
    EXPECT_EQ(area.subWindowList().size(), 1);
    view->txtDisplay1->setText("x");
    windows.machine().debug_window.get()->txtDisplay1 = "x";

    QTest::mouseClick(view->Command3, Qt::LeftButton);
    // Fechar removes the subwindow later on the event loop, so the test waits up to 2000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.subWindowList().isEmpty(); }, 2000));
    EXPECT_TRUE(area.subWindowList().isEmpty());
    EXPECT_FALSE(windows.machine().debug_window.isLoaded());
    EXPECT_EQ(windows.debugWindow(), nullptr);

    auto* again = windows.Executar1_Click();
    EXPECT_EQ(again->txtDisplay1->text(), QString());
    // Each open asks the shell to tile, two in all.
    EXPECT_EQ(tiles, 2);
}

TEST_F(EmulatorWindowsTest, OpenedBesideTheEditorItTakesTheFocusSoF7Steps) {
    writeProgram({201, 201, 250});
    // As in the main window: a window opened beside the maximized editor does
    // not take its maximized state.
    QMdiArea area;
    area.setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    area.resize(800, 600);
    area.show();
    QApplication::setActiveWindow(&area);
    // A maximized editor holding the focus is what the emulator window must take over.
    auto* editor = new QPlainTextEdit;
    QMdiSubWindow* editorFrame = area.addSubWindow(editor);
    editorFrame->showMaximized();
    area.setActiveSubWindow(editorFrame);
    editor->setFocus();
    QApplication::processEvents();
    // Stops the test early if the editor never had the focus.
    ASSERT_EQ(QApplication::focusWidget(), editor);

    // The load arranges the windows side by side, as the main window does.
    callbacks.tileWindows = [&area] {
        const QList<QMdiSubWindow*> frames = area.subWindowList();
        // Each frame gets an equal integer share of the viewport width, placed left to right at i
        // × width; showNormal first drops any maximized state.
        const int width = area.viewport()->width() / static_cast<int>(frames.size());
        for (int i = 0; i < frames.size(); ++i) {
            frames[i]->showNormal();
            frames[i]->setGeometry(i * width, 0, width, area.viewport()->height());
        }
    };
    EmulatorWindows windows(&area, callbacks, &messages);
    auto* view = windows.Executar1_Click();
    QApplication::processEvents();
    // The emulator's frame is the active one after the load and the tile.
    EXPECT_EQ(area.activeSubWindow(), view->parentWidget());
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    // The focus is inside the emulator view or on it, not left on the editor.
    EXPECT_TRUE(view->isAncestorOf(focused) || focused == view);
    QTest::keyClick(focused, Qt::Key_F7);
    EXPECT_EQ(view->lblEstado->text(), QStringLiteral("Estado: Executando"));
    // F7 stepped the emulator and typed nothing into the editor.
    EXPECT_EQ(editor->toPlainText(), QString());

    // With the editor active and maximized again, opening the variables window makes that window
    // the active subwindow.
    area.setActiveSubWindow(editorFrame);
    editorFrame->showMaximized();
    auto* variables = windows.Variaveis_Click();
    QApplication::processEvents();
    EXPECT_EQ(area.activeSubWindow(), variables->parentWidget());
}

TEST_F(EmulatorWindowsTest, TiledOnASmallScreenItsControlsKeepTheirSizeAndScroll) {
    writeProgram({250});
    // The window area of an 800 x 600 screen, shared side by side with the
    // editor: narrower and lower than the emulator window's controls need.
    QMdiArea area;
    // At 800 × 480, shared by three windows, the area is narrower and lower than the controls
    // need.
    area.resize(800, 480);
    area.show();
    // The editor is the first of the three tiled frames.
    area.addSubWindow(new QPlainTextEdit)->show();
    callbacks.tileWindows = [&area] {
        const QList<QMdiSubWindow*> frames = area.subWindowList();
        // The frames split the viewport width into equal integer parts.
        const int width = area.viewport()->width() / static_cast<int>(frames.size());
        for (int i = 0; i < frames.size(); ++i) frames[i]->setGeometry(i * width, 0, width, area.viewport()->height());
    };
    EmulatorWindows windows(&area, callbacks, &messages);
    auto* view = windows.Executar1_Click();
    auto* variables = windows.Variaveis_Click();
    // Tiling again after both windows are open gives each of the three frames a third of the
    // width.
    callbacks.tileWindows();
    QApplication::processEvents();
    for (QWidget* window : {static_cast<QWidget*>(view), static_cast<QWidget*>(variables)}) {
        for (QAbstractButton* control : window->findChildren<QAbstractButton*>()) {
            // Every button keeps at least its minimum size hint instead of being squeezed.
            const QSize needed = control->minimumSizeHint();
            EXPECT_GE(control->width(), needed.width()) << control->text().toStdString();
            EXPECT_GE(control->height(), needed.height()) << control->text().toStdString();
        }
    }
    // What does not fit is reached by scrolling, the step button included.
    auto* page = view->findChild<QScrollArea*>();
    ASSERT_NE(page, nullptr);
    // A positive maximum means the page's content is taller than the view and scrolls.
    EXPECT_GT(page->verticalScrollBar()->maximum(), 0);
    page->ensureWidgetVisible(view->cmdExecutar);
    QApplication::processEvents();
    // After scrolling, the step button's rectangle, mapped into the viewport, lies fully inside
    // it.
    EXPECT_TRUE(page->viewport()->rect().contains(
        QRect(view->cmdExecutar->mapTo(page->viewport(), QPoint(0, 0)), view->cmdExecutar->size())));
}

TEST_F(EmulatorWindowsTest, VariablesWindowEditsAndFecharResetsRegisters) {
    QMdiArea area;
    EmulatorWindows windows(&area, callbacks, &messages);
    auto* view = windows.Variaveis_Click();
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Variáveis"));
    // Integer registers show 0 before any assignment.
    EXPECT_EQ(view->txtInt[0]->text(), QStringLiteral("0"));
    view->txtInt[0]->clear();
    QTest::keyClicks(view->txtInt[0], QStringLiteral("1234567"));
    // Seven digits are typed and five kept: the model holds 12345.
    EXPECT_EQ(windows.machine().integerRegister(0), "12345");
    windows.machine().setCharacterRegister(1, "q");
    windows.refreshViews();
    // A model change reaches the open view through refreshViews.
    EXPECT_EQ(view->txtStr[1]->text(), QStringLiteral("q"));

    // Command1 is Fechar in this window.
    QTest::mouseClick(view->Command1, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.subWindowList().isEmpty(); }, 2000));
    EXPECT_FALSE(windows.machine().variables_window.isLoaded());
    // Closing the window resets its registers, so register 0 reads 0 again.
    EXPECT_EQ(windows.machine().integerRegister(0), "0");
}

TEST_F(EmulatorWindowsTest, VariablesWindowShowsRegistersAnInstructionSetWhileItWasHidden) {
    EmulatorWindows windows(nullptr, callbacks, &messages);
    // Setting a register loads the window's model without showing the window.
    windows.machine().setIntegerRegister(2, "77");
    EXPECT_TRUE(windows.machine().variables_window.isLoaded());
    EXPECT_FALSE(windows.machine().variables_window.isVisible());
    auto* view = windows.Variaveis_Click();
    EXPECT_EQ(view->txtInt[2]->text(), QStringLiteral("77"));
    // Controls are named by register letter: integer index 2 is C, and character index 7 is H.
    EXPECT_EQ(view->txtInt[2]->objectName(), QStringLiteral("txtCint"));
    EXPECT_EQ(view->txtStr[7]->objectName(), QStringLiteral("txtHstr"));
    // A character register takes one character.
    EXPECT_EQ(view->txtStr[0]->maxLength(), 1);
    EXPECT_EQ(view->txtGeneral->text(), QStringLiteral("0"));
    QStringList frames;
    for (const QGroupBox* box : view->findChildren<QGroupBox*>()) frames << box->title();
    EXPECT_TRUE(frames.contains(QStringLiteral("Variáveis Inteiras")));
    EXPECT_TRUE(frames.contains(QStringLiteral("Variáveis Caractere")));
}

// The controls that instructions and the user reach carry their names.
TEST_F(EmulatorWindowsTest, ControlsOfTheEmulatorAndVariableWindowsCarryTheirNames) {
    QMdiArea area;
    EmulatorWindows windows(&area, callbacks, &messages);
    auto* debug = windows.Executar1_Click();
    auto* variables = windows.Variaveis_Click();
    for (const char* name : {"txtDisplay1", "txtDisplay2", "txtRecepcao", "txtTxData", "lblEstado", "cmdExecutar",
                             "Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7",
                             "Command8"})
        EXPECT_NE(debug->findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
    // The timers are named objects too, checked apart from the widgets.
    EXPECT_EQ(debug->Timer1.objectName(), QStringLiteral("Timer1"));
    EXPECT_EQ(debug->Timer2.objectName(), QStringLiteral("Timer2"));
    for (const char* name : {"txtGeneral", "Command1", "txtAint", "txtHstr"})
        EXPECT_NE(variables->findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
}

// GENERAL = A% * 2 / 4 with a fraction, shown on line 2 and transmitted:
// each step's result is in the open windows as soon as the step returns,
// with the point as decimal separator.
TEST_F(EmulatorWindowsTest, RegisterInstructionsShowTheirResultsInTheOpenWindowsAtOnce) {
    writeProgram({184, 12, 0, 0, 7,   // A% = 7
                  184, 92, 0,         // GENERAL = A%
                  184, 21, 0, 2,      // A% = A% / 2
                  184, 15, 0,         // A% on line 2
                  184, 39, 0,         // transmit A%
                  250});
    QMdiArea area;
    EmulatorWindows windows(&area, callbacks, &messages);
    auto* debug = windows.Executar1_Click();
    auto* variables = windows.Variaveis_Click();
    // These are the values after each of the first three steps, A% and then GENERAL as text; 7 / 2
    // shows as 3.5, with a point.
    const QStringList afterEachStep[] = {{"7", "0"}, {"7", "7"}, {"3.5", "7"}};
    for (const QStringList& expected : afterEachStep) {
        QTest::mouseClick(debug->cmdExecutar, Qt::LeftButton);
        EXPECT_EQ(variables->txtInt[0]->text(), expected[0]);
        EXPECT_EQ(variables->txtGeneral->text(), expected[1]);
    }
    QTest::mouseClick(debug->cmdExecutar, Qt::LeftButton);
    EXPECT_EQ(debug->txtDisplay2->text(), QStringLiteral("3.5"));
    QTest::mouseClick(debug->cmdExecutar, Qt::LeftButton);
    // The transmission carries the same text.
    EXPECT_EQ(debug->txtTxData->toPlainText(), QStringLiteral("3.5"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(EmulatorWindowsTest, CompileAndDebugOpensOnlyAfterSuccessAndReloadsAnOpenWindow) {
    writeProgram({201, 250});
    EmulatorWindows windows(nullptr, callbacks, &messages);
    // A failed compile opens nothing and loads no model.
    windows.CompilarDebugar(compiler::CompileOutcome::UnidentifiedStatement);
    EXPECT_EQ(windows.debugWindow(), nullptr);
    EXPECT_FALSE(windows.machine().debug_window.isLoaded());

    // Success opens the window and loads the program.
    windows.CompilarDebugar(compiler::CompileOutcome::Success);
    ASSERT_NE(windows.debugWindow(), nullptr);
    EXPECT_EQ(windows.machine().programa[1], 201);
    // One step moves pc off 1, so the reload below visibly resets it.
    QTest::mouseClick(windows.debugWindow()->cmdExecutar, Qt::LeftButton);

    writeProgram({30, 250});
    // A second success with the window open reloads the new file instead of opening another
    // window, and reports the status again.
    windows.CompilarDebugar(compiler::CompileOutcome::Success);
    EXPECT_EQ(windows.machine().programa[1], 30);
    EXPECT_EQ(windows.machine().pc, 1);
    EXPECT_EQ(statuses.size(), 2);
}


// A locale with the prefix and the suffix its time text must have.
struct RegionalTimeCase {
    const char* locale;
    const char* starts;
    const char* ends;
};

// The regional time text is the locale's time with its seconds, without the
// time zone that the locale's long format appends.
TEST(RegionalTimeText, LocaleTimeWithSecondsAndNoZone) {
    // 14:05:09 has a two-digit minute and second and an afternoon hour, so 12- and 24-hour forms
    // differ.
    const QTime time(14, 5, 9);
    // pt_BR and de_DE give the 24-hour form ending on the seconds. en_US gives a 12-hour form
    // starting 2:05:09 and ending PM, so nothing follows the seconds or the day period.
    for (const RegionalTimeCase& c : {RegionalTimeCase{"pt_BR", "14:05:09", "14:05:09"},
                                      RegionalTimeCase{"de_DE", "14:05:09", "14:05:09"},
                                      RegionalTimeCase{"en_US", "2:05:09", "PM"}}) {
        const QString text = emulator::ui::regionalTimeText(QLocale(QString::fromLatin1(c.locale)), time);
        EXPECT_TRUE(text.startsWith(QString::fromLatin1(c.starts))) << c.locale << " " << text.toStdString();
        EXPECT_TRUE(text.endsWith(QString::fromLatin1(c.ends))) << c.locale << " " << text.toStdString();
    }
}

TEST(EmulatorMessageBox, TextOkButtonNoIconAndTheGivenTitle) {
    const auto box = emulator::ui::makeMessageBox(nullptr, QStringLiteral("Orvane IDE"),
                                                  QString::fromUtf8("Não existe arquivo compilado para debugar"));
    // The box keeps the title it is given.
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Orvane IDE"));
    EXPECT_EQ(box->text(), QString::fromUtf8("Não existe arquivo compilado para debugar"));
    // The box has no icon and a lone OK button.
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
}

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform is set before QApplication is built, because the platform is chosen
    // at construction. Windows then show without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
