// The "Ver" menu's nine panels: their windows and controls by name, one
// instance each, the port guard's messages, and the closing of every serial
// panel when the port closes.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "panels/output_windows.hpp"
#include "panels/terminal_plotter_windows.hpp"
#include "panels/qt/panels_fixture.hpp"
#include "panels/qt_panel_link.hpp"
#include "shell/tool_windows.hpp"

namespace {

using testing_support::PanelsTest;

// One row per Ver menu item: the menu action to trigger, the objectName and title the opened
// window must have, whether it is modal, and the object names of controls (timers included) that
// must exist inside it.
struct PanelRow {
    const char* menuItem;
    const char* window;
    const char* caption;
    bool modal;
    std::vector<const char*> controls;
};

// Built once as a function-local static and shared by every caller; it holds nine rows, and only
// Terminal and Display are expected to be modal.
const std::vector<PanelRow>& panelRows() {
    static const std::vector<PanelRow> rows = {
        {"Terminal", "frmTerminal", "Terminal", true,
         {"txtCaractere", "btnEnviar", "txtTx", "txtRx", "Command1", "Command2", "Command3", "Timer1"}},
        {"Display", "frmDisplay", "Display", true, {"txtLinha1", "txtLinha2", "btnEnviar", "Command1", "Command2"}},
        {"Semaforo", "frmSema", "Controle de Semáforo", false, {"red", "yellow", "green", "Timer1", "Timer2"}},
        {"cancela", "frmCancela", "TRX 7702 - Aplicações", false,
         {"ln1", "ln2", "ln3", "semr", "semy", "semg", "LBLTIME", "Timer1", "Timer2"}},
        {"ControlSaidas", "frmInOut", "Controle das Saídas", false,
         {"opsaida1", "optsaida2", "optsaida3", "optsaida4", "optsaida5", "optsaida6", "Command1", "Timer1"}},
        {"Ploter", "frmOsciloscopio", "Programa de Amostragem de Conversão A/D", false,
         {"linr", "Line3", "Timer1", "Command1"}},
        {"Pwm", "frmConPWM", "Controle do PWM", false, {"sl1", "lblPWM", "Timer1", "Command1"}},
        {"Paralela", "frmParalela", "Paralela", false,
         {"shOut1", "shOut4", "shInput1", "shInput4", "Command1", "Command2", "Command3", "Command4", "Command5",
          "Command6", "Command7", "Command8", "Command9", "Command10", "Command11", "Command12", "Command13",
          "Timer1"}},
        {"XInterface", "frmXinterface", "X-Interface", false,
         {"shOut1", "shOut4", "shInput1", "shInput4", "Command1", "Command3", "Command4", "Command6", "Command7",
          "Command8", "Command10", "Command11", "Command13", "Timer1"}},
    };
    return rows;
}

// With the port open on the echo firmware, each row's item is chosen twice: the first choice opens
// the panel, and the second must hand back the same window and leave one child of that name under
// its parent. No guard message may reach the sink.
TEST_F(PanelsTest, EveryPanelOpensWithItsNamesOnceAndModalWhereItShouldBe) {
    openPort(Firmware::Echo);
    for (const PanelRow& row : panelRows()) {
        SCOPED_TRACE(row.window);
        choose(row.menuItem);
        panels::PanelWindow* window = panel<panels::PanelWindow>(row.window);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), row.window);
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(row.caption));
        EXPECT_EQ(window->isModal(), row.modal);
        for (const char* name : row.controls)
            EXPECT_NE(control<QObject>(window, name), nullptr) << name;
        choose(row.menuItem);
        EXPECT_EQ(panel<panels::PanelWindow>(row.window), window) << "no second instance";
        // Counting the parent's children by name catches a second window that the launchers
        // created but no longer track, which the pointer check above would miss.
        EXPECT_EQ(window->parent()->findChildren<panels::PanelWindow*>(QString::fromLatin1(row.window)).size(), 1);
        if (row.modal) window->closePanel();  // lets the user reach the menu again
    }
    EXPECT_TRUE(sink.texts.empty());
}

// The port is never opened here, so each of the seven listed serial panels hits its guard: one
// message with an empty title and no icon, and afterwards the panel is neither tracked nor alive.
TEST_F(PanelsTest, ClosedPortGuardsShowTheirMessageOnceAndThePanelGoes) {
    struct Case {
        const char* menuItem;
        const char* window;
        const char* message;
    };
    const Case cases[] = {
        {"ControlSaidas", "frmInOut", "Abra a porta de comunicação!"},
        {"cancela", "frmCancela", "Abra a porta de comunicação!"},
        {"Semaforo", "frmSema", "Abra a porta de comunicação!"},
        {"Display", "frmDisplay", "A porta de comunicação deve estar aberta!"},
        {"Terminal", "frmTerminal", "A porta de comunicação deve estar aberta!"},
        {"Pwm", "frmConPWM", "Abra a porta de comunicação para utilizar este módulo!"},
        {"Ploter", "frmOsciloscopio", "Abra a porta de comunicação para utilizar este módulo!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        sink.clear();
        choose(c.menuItem);
        // A few event-loop passes let whatever was posted while the panel was launched run before
        // the checks.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        EXPECT_EQ(sink.texts, std::vector<QString>{QString::fromUtf8(c.message)});
        EXPECT_EQ(sink.titles, std::vector<QString>{QString()}) << "the application's title";
        EXPECT_EQ(sink.icons, std::vector<shell::MessageIcon>{shell::MessageIcon::None});
        EXPECT_EQ(launchers->panel(QString::fromLatin1(c.window)), nullptr);
        // Checked in the main window's children too: the launchers forgetting the panel is not
        // enough, because the widget itself must be gone.
        EXPECT_EQ(window->findChild<QWidget*>(QString::fromLatin1(c.window)), nullptr) << "destroyed";
    }
    EXPECT_TRUE(controller.received().empty());
}

// Builds the two panels directly, outside the launchers, and runs Form_Load without opening the
// port: each must grey its send button and report through the context's callback, so the same
// message arrives twice; the terminal's Timer1 must stay stopped.
TEST_F(PanelsTest, DisplayAndTerminalLoadedWithThePortClosedHaveEnviarDisabled) {
    panels::PanelContext context{launchers->link(), [this](const QString& text) { sink.show(text, {}, {}); }};
    panels::DisplayWindow display(context);
    panels::TerminalWindow terminal(context);
    display.Form_Load();
    terminal.Form_Load();
    EXPECT_FALSE(control<QPushButton>(&display, "btnEnviar")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(&terminal, "btnEnviar")->isEnabled());
    EXPECT_FALSE(control<QTimer>(&terminal, "Timer1")->isActive());
    const QString message = QString::fromUtf8("A porta de comunicação deve estar aberta!");
    EXPECT_EQ(sink.texts, (std::vector<QString>{message, message}));
}

// Runs twice, closing the port once through the FechaCanal item and once through the main window's
// quitting signal; each time, five serial panels must stop their timers during the close itself
// and be destroyed once events run, with no message.
TEST_F(PanelsTest, EveryOpenSerialPanelClosesWhenThePortCloses) {
    for (const char* closing : {"FechaCanal", "quitting"}) {
        SCOPED_TRACE(closing);
        openPort(Firmware::Outputs);
        for (const char* item : {"ControlSaidas", "Pwm", "cancela", "Semaforo", "Ploter"}) choose(item);
        // QPointer makes a timer already deleted with its panel read as null instead of dangling;
        // a null timer counts as stopped below.
        std::vector<QPointer<QTimer>> timers;
        for (const char* name : {"frmInOut", "frmConPWM", "frmCancela", "frmSema", "frmOsciloscopio"}) {
            ASSERT_NE(launchers->panel(QString::fromLatin1(name)), nullptr) << name;
            for (QTimer* timer : launchers->panel(QString::fromLatin1(name))->findChildren<QTimer*>())
                timers.push_back(timer);
        }
        if (std::string(closing) == "FechaCanal")
            choose("FechaCanal");
        else
            emit window->quitting();
        // Checked before any event processing, so a timer left running until some later event
        // fails here.
        for (const QPointer<QTimer>& timer : timers)
            EXPECT_TRUE(!timer || !timer->isActive()) << "stopped at once";
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        for (const char* name : {"frmInOut", "frmConPWM", "frmCancela", "frmSema", "frmOsciloscopio"})
            EXPECT_EQ(window->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
        EXPECT_TRUE(sink.texts.empty());
        // The close handler is run directly after either way of closing, before the next round
        // opens the port again.
        comm->FechaCanal_Click();
    }
}

// "Fechar" and the window's close box stop the panel's timers at once: no
// tick runs between the closing and the window's destruction.
TEST_F(PanelsTest, ClosingAPanelStopsItsTimersAtOnce) {
    openPort(Firmware::Outputs);
    struct Case {
        const char* menuItem;
        const char* window;
        bool byButton;
    };
    const Case cases[] = {
        {"ControlSaidas", "frmInOut", true}, {"Pwm", "frmConPWM", false},   {"Semaforo", "frmSema", false},
        {"cancela", "frmCancela", false},    {"Ploter", "frmOsciloscopio", true}, {"Paralela", "frmParalela", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        choose(c.menuItem);
        panels::PanelWindow* panel = launchers->panel(QString::fromLatin1(c.window));
        ASSERT_NE(panel, nullptr);
        std::vector<QPointer<QTimer>> timers;
        for (QTimer* timer : panel->findChildren<QTimer*>()) timers.push_back(timer);
        ASSERT_FALSE(timers.empty());
        // The panel's close button is Command13 on frmParalela and Command1 on the others;
        // c.window is wrapped in std::string so that the comparison is by text, not by pointer.
        const QString fechar = QString::fromLatin1(c.window == std::string("frmParalela") ? "Command13" : "Command1");
        // Held while opening, so that nothing ticks before the closing; what
        // still ran after it would tick below.
        releasePanelTimers(panel);
        if (c.byButton)
            control<QPushButton>(panel, fechar.toLatin1().constData())->click();
        else
            panel->parentWidget()->close();  // the MDI frame's close box
        // Right after the close and before any event runs, every timer must already be stopped or
        // deleted, and the launchers must already have forgotten the panel.
        for (const QPointer<QTimer>& timer : timers) EXPECT_TRUE(!timer || !timer->isActive());
        EXPECT_EQ(launchers->panel(QString::fromLatin1(c.window)), nullptr);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        EXPECT_EQ(window->findChild<QWidget*>(QString::fromLatin1(c.window)), nullptr) << "destroyed";
    }
    // No tick reached a panel: with the outputs firmware, an output panel's tick sends a letter,
    // which would show up here.
    EXPECT_TRUE(controller.received().empty());
}

// The port is closed underneath two open panels; raising each one must close it once events run,
// and the only message expected is the Pwm panel's wording, shown once.
TEST_F(PanelsTest, APanelThatBecomesActiveWithThePortClosedCloses) {
    openPort(Firmware::Outputs);
    choose("ControlSaidas");
    choose("Pwm");
    // The port goes without a word to the panels (as when another part of
    // the program closes it directly): the next activation finds it closed.
    comm->com().close();
    sink.clear();
    ASSERT_TRUE(shell::raiseToolWindow(*window, QStringLiteral("frmInOut")));
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("frmInOut")), nullptr);
    // The area may have made the other panel active by itself meanwhile.
    if (launchers->panel(QStringLiteral("frmConPWM"))) shell::raiseToolWindow(*window, QStringLiteral("frmConPWM"));
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("frmConPWM")), nullptr);
    EXPECT_EQ(sink.texts,
              std::vector<QString>{QString::fromUtf8("Abra a porta de comunicação para utilizar este módulo!")});
}

// Writes Main.hex of a program of one comment into the test's folder.
void compileSmallProgram(shell::MainWindow& window, const std::string& path) {
    window.state().current_file_path = path;
    window.txtedit()->setPlainText(QString::fromUtf8("' só um comentário"));
    window.compileProg();
}

// A download with the controller told not to answer must fail, leave the port closed when choose
// returns, and take both open panels with it once events run; the acknowledgement timeout is cut
// to 100 ms so that the failure comes quickly.
TEST_F(PanelsTest, AFailedDownloadClosesTheOpenPanels) {
    compileSmallProgram(*window, folder.file("prog.vko"));
    openPort(Firmware::Loader);
    controller.setBehaviour({.answers = false});
    comm->setTimings({.ackTimeout = std::chrono::milliseconds(100)});
    choose("ControlSaidas");
    choose("Semaforo");
    ASSERT_NE(launchers->panel(QStringLiteral("frmInOut")), nullptr);
    choose("TxPGM");
    EXPECT_FALSE(comm->com().isOpen());
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("frmInOut")), nullptr);
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("frmSema")), nullptr);
}

// A radio download with three delay counts runs the event loop during its waits. A tick posted
// beforehand must run inside the transfer, send nothing and leave the output cycle where it was.
// The next tick after the download must send again.
TEST_F(PanelsTest, ARadioDownloadKeepsThePanelsQuietUntilItEnds) {
    compileSmallProgram(*window, folder.file("prog.vko"));
    window->state().rf_delay_count = 3;
    openPort(Firmware::Loader);
    choose("RfCOM");
    choose("ControlSaidas");
    auto* panel = this->panel<panels::OutputControlWindow>("frmInOut");
    ASSERT_NE(panel, nullptr);
    int ticksDuringDownload = 0;
    bool downloadRunning = false;
    // The radio waits let window events run: the panel's timer comes round
    // in the middle of the transfer.
    QTimer::singleShot(0, panel, [&] {
        ++ticksDuringDownload;
        downloadRunning = launchers->link().exchangeRunning();
        panel->Timer1_Timer();
    });
    choose("TxPGM");
    EXPECT_EQ(ticksDuringDownload, 1);
    EXPECT_TRUE(downloadRunning);
    const auto program = controller.received();
    // 'a' is the first letter of the output panel's cycle, so finding none among the received
    // bytes means the tick during the download sent nothing; next_output still at 0 shows it did
    // not advance the cycle either.
    EXPECT_EQ(std::count(program.begin(), program.end(), 'a'), 0);
    EXPECT_EQ(panel->model().next_output, 0);
    panel->Timer1_Timer();
    ASSERT_TRUE(controller.waitForReceived(program.size() + 1, testing_support::SimulatedController::kBytesDeadline));
    EXPECT_EQ(controller.received().back(), 'a') << "after the download the panel sends again";
}

// Five panels' polling timers must be running with an interval from 10 to 16 ms. The timers are
// held, so only their settings are checked.
TEST_F(PanelsTest, FastPollsRunEveryTenToSixteenMilliseconds) {
    openPort(Firmware::Echo);
    for (const char* item : {"cancela", "Semaforo", "Ploter", "Paralela", "XInterface"}) choose(item);
    const std::pair<const char*, const char*> polls[] = {
        {"frmCancela", "Timer1"}, {"frmSema", "Timer2"}, {"frmOsciloscopio", "Timer1"},
        {"frmParalela", "Timer1"}, {"frmXinterface", "Timer1"},
    };
    // Inside this loop, window is the panel name from the table and shadows the fixture's main
    // window.
    for (const auto& [window, timerName] : polls) {
        QTimer* timer = control<QTimer>(launchers->panel(QString::fromLatin1(window)), timerName);
        ASSERT_NE(timer, nullptr) << window;
        EXPECT_TRUE(timer->isActive()) << window;
        EXPECT_GE(timer->interval(), 10) << window;
        EXPECT_LE(timer->interval(), 16) << window;
    }
}

} // namespace
