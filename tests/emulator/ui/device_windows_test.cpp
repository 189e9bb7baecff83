// The device windows over their models, on the offscreen platform: names,
// captions, buttons, what instructions wrote before they opened, and
// "Fechar".
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>

#include <gtest/gtest.h>

#include "emulator/emulator_testing_support.hpp"
#include "emulator/machine/emulator_window.hpp"
#include "emulator/ui/emulator_windows.hpp"
#include "support/paste_paths.hpp"

namespace {

using emulator::ui::EmulatorWindows;

// Windows open inside a shown 1000 × 800 MDI area, so isVisible checks hold for child windows.
// Programs are read from the temporary folder that sourceDir reports.
class DeviceWindowsTest : public ::testing::Test {
protected:
    DeviceWindowsTest() {
        callbacks.sourceDir = [this] { return folder.path(); };
        area.resize(1000, 800);
        area.show();
    }
    // Writes the bytes in program file form where the next load will look for them.
    void writeProgram(const std::vector<int>& bytes) {
        emulator_testing::writeProgramFile(folder, emulator_testing::programFileText(bytes));
    }
    // The emulator window's timers keep their interval and running state,
    // but their ticks reach nothing: only the ticks a test runs by hand
    // happen, however long the machine keeps the test waiting.
    static void holdTimers(emulator::ui::DebugWindow* debug) {
        // blockSignals stops timeout from reaching any slot without stopping the timers, so
        // isActive and interval still read their real values.
        debug->Timer1.blockSignals(true);
        debug->Timer2.blockSignals(true);
    }
    // A widget added to an MDI area gets a QMdiSubWindow as its parent; a top-level window does
    // not.
    static bool isChildWindow(QWidget* view) { return qobject_cast<QMdiSubWindow*>(view->parentWidget()) != nullptr; }
    // Captions come in findChildren order, the order the expected lists follow.
    QStringList buttonTexts(QWidget* view) {
        QStringList texts;
        for (const QPushButton* button : view->findChildren<QPushButton*>()) texts << button->text();
        return texts;
    }

    testing_support::TempFolder folder;
    emulator_testing::RecordedMessages messages;
    emulator::ui::ShellCallbacks callbacks;
    QMdiArea area;
};

TEST_F(DeviceWindowsTest, EveryWindowOpensWithItsNameTitleAndButtons) {
    EmulatorWindows windows(&area, callbacks, &messages);
    struct Expected {
        QWidget* view;
        const char* name;
        const char* title;
        QStringList buttons;
        bool child;
    };
    // Each *_Click call opens its window, or brings it forward, and returns its view.
    const Expected cases[] = {
        {windows.Flags_Click(), "frmDebugFlag", "Flag", {"Fechar"}, true},
        {windows.Leds_Click(), "frmDebugLeds", "Leds", {"Fechar"}, true},
        {windows.DebugContador_Click(), "frmDebugContador", "Contador", {"Contar", "Fechar"}, true},
        {windows.PwmDebug_Click(), "frmDebugPWM", "PWM", {"Fechar"}, true},
        {windows.Telefone_Click(), "frmDebugPhone", "Chamar Telefone", {"Fechar"}, true},
        {windows.Config_Click(), "frmConfigDebug", "Configurações do Debug", {"Atualizar", "Fechar"}, false},
        {windows.openStopwatchWindow(), "frmStopwatch", "Cronômetro", {"Iniciar", "Parar", "Limpar", "Fechar"}, false},
    };
    for (const Expected& c : cases) {
        ASSERT_NE(c.view, nullptr) << c.name;
        EXPECT_EQ(c.view->objectName(), QString::fromUtf8(c.name));
        EXPECT_EQ(c.view->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(buttonTexts(c.view), c.buttons) << c.name;
        QStringList buttonNames, expectedNames;
        for (const QPushButton* button : c.view->findChildren<QPushButton*>()) buttonNames << button->objectName();
        // Buttons are named Command1 to CommandN in the same order as their captions, one name per
        // button.
        for (int k = 1; k <= c.buttons.size(); ++k) expectedNames << QStringLiteral("Command%1").arg(k);
        EXPECT_EQ(buttonNames, expectedNames) << c.name;
        EXPECT_EQ(isChildWindow(c.view), c.child) << c.name;
        EXPECT_TRUE(c.view->isVisible()) << c.name;
    }
    // Only the five child windows live in the area; Config and the stopwatch open as top-level
    // windows.
    EXPECT_EQ(area.subWindowList().size(), 5);
    windows.Flags_Click();  // brought forward, not opened twice
    EXPECT_EQ(area.subWindowList().size(), 5);
    // The counter model holds 12345 once the window is open, the value Contar counts down from.
    EXPECT_EQ(windows.machine().frmDebugContador().txtContador, "12345");
}

// The named labels and frames of the windows, with their design texts.
TEST_F(DeviceWindowsTest, LabelsAndFramesCarryTheirNamesAndTexts) {
    EmulatorWindows windows(&area, callbacks, &messages);
    struct Expected {
        QWidget* view;
        const char* child;
        const char* text;
    };
    // Calling Leds_Click or Config_Click again returns the same open view, so several rows check
    // one window.
    const Expected cases[] = {
        {windows.Leds_Click(), "Label1", "Led1"},
        {windows.Leds_Click(), "Label2", "Led2"},
        {windows.DebugContador_Click(), "Label1", "Contador:"},
        {windows.PwmDebug_Click(), "lblPorcentagem", "100 %"},
        {windows.Telefone_Click(), "lblTelefone", ""},
        {windows.Config_Click(), "Label1", "Tempo de Animação:"},
        {windows.Config_Click(), "Label2", "ms"},
    };
    for (const Expected& c : cases) {
        const auto* label = c.view->findChild<QLabel*>(QString::fromUtf8(c.child));
        ASSERT_NE(label, nullptr) << c.child;
        EXPECT_EQ(label->text(), QString::fromUtf8(c.text)) << c.child;
    }
    const auto* ledFrame = windows.Leds_Click()->findChild<QGroupBox*>(QStringLiteral("Frame1"));
    ASSERT_NE(ledFrame, nullptr);
    EXPECT_EQ(ledFrame->title(), QString());
    // Dark green and red as host colour numbers (red in the low byte), hidden.
    const std::pair<const char*, int> leds[] = {{"led1", 128 << 8}, {"led2", 192}};
    for (const auto& [name, colour] : leds) {
        const auto* led =
            dynamic_cast<emulator::ui::OutputLampWidget*>(windows.Leds_Click()->findChild<QWidget*>(QString::fromUtf8(name)));
        ASSERT_NE(led, nullptr) << name;
        EXPECT_FALSE(led->lampVisible()) << name;
        EXPECT_EQ(led->lampColour(), colour) << name;
    }
    // The animation time box opens empty, which Atualizar rejects in a later test.
    EXPECT_EQ(windows.Config_Click()->txtAnimacao->text(), QString());
}

TEST_F(DeviceWindowsTest, FlagsSetByAnInstructionShowAndTheUserTicksThem) {
    writeProgram({168, 250});
    EmulatorWindows windows(&area, callbacks, &messages);
    // Opens the emulator window and loads the program. The step then runs 168 while the flag
    // window is still closed.
    windows.Executar1_Click();
    emulator::Executar(windows.machine());
    EXPECT_FALSE(windows.machine().flag_window.isVisible());
    auto* flags = windows.Flags_Click();
    EXPECT_EQ(flags->Frame1->title(), QStringLiteral("Controle dos Flags"));
    // The flag the instruction set in the model shows ticked as soon as the window opens; Flag8 is
    // chkFlag[7], since captions count from 1.
    EXPECT_TRUE(flags->chkFlag[4]->isChecked());
    EXPECT_EQ(flags->chkFlag[7]->text(), QStringLiteral("Flag8"));
    // A user's tick writes 1 straight into the model.
    flags->chkFlag[1]->click();
    EXPECT_EQ(windows.machine().flag_window.get()->chkFlag[1], 1);

    QTest::mouseClick(flags->Command1, Qt::LeftButton);
    // qWaitFor runs queued events until the model reports the window unloaded, giving up after
    // 2000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !windows.machine().flag_window.isLoaded(); }, 2000));
    // frmDebugFlag() after the close reads 0 at index 4, so the instruction's flag did not outlive
    // the window.
    EXPECT_EQ(windows.machine().frmDebugFlag().chkFlag[4], 0);
}

TEST_F(DeviceWindowsTest, LedsFollowTheirInstructions) {
    writeProgram({116, 118, 119, 250});
    EmulatorWindows windows(&area, callbacks, &messages);
    auto* debug = windows.Executar1_Click();
    auto* leds = windows.Leds_Click();
    // Both lamps start hidden. The first two steps show them, and the third hides led2 again.
    EXPECT_FALSE(leds->led1->lampVisible());
    QTest::mouseClick(debug->cmdExecutar, Qt::LeftButton);
    QTest::mouseClick(debug->cmdExecutar, Qt::LeftButton);
    EXPECT_TRUE(leds->led1->lampVisible());
    EXPECT_TRUE(leds->led2->lampVisible());
    QTest::mouseClick(debug->cmdExecutar, Qt::LeftButton);
    EXPECT_FALSE(leds->led2->lampVisible());
}

TEST_F(DeviceWindowsTest, ContarCountsDownAndTypedCountsAreKept) {
    EmulatorWindows windows(&area, callbacks, &messages);
    auto* counter = windows.DebugContador_Click();
    EXPECT_EQ(counter->txtContador->text(), QStringLiteral("12345"));
    QTest::mouseClick(counter->Command1, Qt::LeftButton);
    // Each Contar press takes one off the count, 12345 to 12344.
    EXPECT_EQ(counter->txtContador->text(), QStringLiteral("12344"));
    counter->txtContador->clear();
    QTest::keyClicks(counter->txtContador, QStringLiteral("1"));
    // Typing reaches the model key by key.
    EXPECT_EQ(windows.machine().counter_window.get()->txtContador, "1");
    QTest::mouseClick(counter->Command1, Qt::LeftButton);
    QTest::mouseClick(counter->Command1, Qt::LeftButton);
    // From 1, the first press gives 0 and the second leaves it at 0, without a message.
    EXPECT_EQ(counter->txtContador->text(), QStringLiteral("0"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DeviceWindowsTest, PwmAndPhoneShowWhatTheModelHolds) {
    EmulatorWindows windows(&area, callbacks, &messages);
    auto& machine = windows.machine();
    // The model is set before the windows open; opening copies it into the views.
    machine.frmDebugPWM().lblPorcentagem = "50 %";
    machine.frmDebugPWM().progress_value = 128;
    machine.frmDebugPhone().lblTelefone = "5551234";
    auto* pwm = windows.PwmDebug_Click();
    auto* phone = windows.Telefone_Click();
    EXPECT_EQ(pwm->lblPorcentagem->text(), QStringLiteral("50 %"));
    EXPECT_EQ(pwm->ProgressBar1->maximum(), 255);
    EXPECT_EQ(pwm->ProgressBar1->minimum(), 0);
    // The bar spans 0 to 255 and shows the model's 128 as it is.
    EXPECT_EQ(pwm->ProgressBar1->value(), 128);
    EXPECT_EQ(phone->Frame1->title(), QStringLiteral("Telefone..."));
    EXPECT_EQ(phone->lblTelefone->text(), QStringLiteral("5551234"));
    machine.frmDebugPhone().lblTelefone = "190";
    // Changes made to an open window's model reach its view through refreshViews.
    windows.refreshViews();
    EXPECT_EQ(phone->lblTelefone->text(), QStringLiteral("190"));
}

TEST_F(DeviceWindowsTest, AtualizarSetsTheRunIntervalOrShowsItsMessage) {
    writeProgram({250});
    EmulatorWindows windows(&area, callbacks, &messages);
    auto* debug = windows.Executar1_Click();
    auto* config = windows.Config_Click();
    // The box takes at most five characters.
    EXPECT_EQ(config->txtAnimacao->maxLength(), 5);
    QTest::mouseClick(config->Command1, Qt::LeftButton);
    // An empty box is not numeric, so Atualizar shows the message and changes nothing.
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Tempo de Animação deve ser um valor numérico!"});
    QTest::keyClicks(config->txtAnimacao, QStringLiteral("150"));
    QTest::mouseClick(config->Command1, Qt::LeftButton);
    EXPECT_EQ(messages.shown.size(), 1U);
    // 150 is accepted without a second message and becomes Timer1's run interval.
    EXPECT_EQ(debug->Timer1.interval(), 150);
}

// A long animation time must still step: the device tick's refresh once a
// second may not start the run timer's interval over.
TEST_F(DeviceWindowsTest, RefreshesDoNotStartTheRunIntervalOver) {
    writeProgram({66, 0, 0, 250});
    EmulatorWindows windows(&area, callbacks, &messages);
    auto* debug = windows.Executar1_Click();
    auto* config = windows.Config_Click();
    QTest::keyClicks(config->txtAnimacao, QStringLiteral("5000"));
    QTest::mouseClick(config->Command1, Qt::LeftButton);
    // PreciseTimer keeps remainingTime close to the real interval, so the millisecond bounds below
    // are meaningful.
    debug->Timer1.setTimerType(Qt::PreciseTimer);
    // Command5 starts run mode on Timer1 with the 5000 ms interval set just before.
    QTest::mouseClick(debug->Command5, Qt::LeftButton);
    ASSERT_TRUE(debug->Timer1.isActive());
    ASSERT_EQ(debug->Timer1.interval(), 5000);
    // No fake clock stands in for a Qt timer: let a little of the interval pass.
    ASSERT_TRUE(QTest::qWaitFor([&] { return debug->Timer1.remainingTime() <= 4700; }, 3000));
    emulator::runDeviceTick(windows.machine());
    windows.refreshViews();
    // A restarted interval would read near 5000. A value of 4800 or less shows that the tick and
    // the refresh kept the running interval.
    EXPECT_LE(debug->Timer1.remainingTime(), 4800);
    // Command5 again stops run mode before the windows go away.
    QTest::mouseClick(debug->Command5, Qt::LeftButton);
}

TEST_F(DeviceWindowsTest, StopwatchButtonsAndItsClosing) {
    writeProgram({250});
    EmulatorWindows windows(&area, callbacks, &messages);
    // Opens the emulator window with its timers held, so only the test's own tick can move the
    // stopwatch.
    holdTimers(windows.Executar1_Click());
    auto& machine = windows.machine();
    auto* stopwatch = windows.openStopwatchWindow();
    machine.stopwatch_seconds = 30;
    QTest::mouseClick(stopwatch->Command1, Qt::LeftButton);
    // Iniciar sets the running flag.
    EXPECT_EQ(machine.stopwatch_running, 1);
    QTest::mouseClick(stopwatch->Command3, Qt::LeftButton);
    // Limpar clears the count from 30 to 0 while the stopwatch keeps running.
    EXPECT_EQ(machine.stopwatch_seconds, 0);
    QTest::mouseClick(stopwatch->Command4, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !machine.stopwatch_window.isLoaded(); }, 2000));
    emulator::runDeviceTick(machine);
    // After Fechar closes the stopwatch window, the stopwatch keeps running: the next tick counts
    // 0 to 1.
    EXPECT_EQ(machine.stopwatch_seconds, 1);
    EXPECT_EQ(machine.stopwatch_running, 1);
}

TEST_F(DeviceWindowsTest, EmulatorWindowShowsWhatInstructionsChange) {
    writeProgram({11, 1, 41, 2, 'H', 'i', 113, 2, 'O', 'K', 250});
    EmulatorWindows windows(&area, callbacks, &messages);
    auto* debug = windows.Executar1_Click();
    for (int step = 0; step < 3; ++step) QTest::mouseClick(debug->cmdExecutar, Qt::LeftButton);
    EXPECT_TRUE(debug->out[0]->lampVisible());
    EXPECT_EQ(debug->txtDisplay1->text(), QStringLiteral("Hi"));
    EXPECT_EQ(debug->txtTxData->toPlainText(), QStringLiteral("OK"));

    // The tick takes the received character in while the receive window is open.
    windows.machine().cont_recepcao = 1;
    QTest::keyClicks(debug->txtRecepcao, QStringLiteral("!"));
    emulator::runDeviceTick(windows.machine());
    windows.refreshViews();
    EXPECT_EQ(debug->txtRecepcao->text(), QString());
    EXPECT_EQ(debug->txtDisplay1->text(), QStringLiteral("Hi!"));
}

// A transmission with a carriage return reads back from the box as a line
// break: the box is set again only when the transmission changed, so the
// user's selection and scrolling survive the refreshes of every tick.
TEST_F(DeviceWindowsTest, TransmitBoxIsSetOnlyWhenTheTransmissionChanged) {
    // The first step transmits four counted bytes: a, carriage return, line feed and b. The second
    // step replaces them with c.
    writeProgram({113, 4, 'a', 13, 10, 'b', 113, 1, 'c', 250});
    EmulatorWindows windows(&area, callbacks, &messages);
    auto* debug = windows.Executar1_Click();
    QTest::mouseClick(debug->cmdExecutar, Qt::LeftButton);
    int changes = 0;
    // Connected after the first step, so only sets made by the refreshes below are counted.
    QObject::connect(debug->txtTxData, &QPlainTextEdit::textChanged, [&changes] { ++changes; });
    for (int k = 0; k < 3; ++k) {
        emulator::runDeviceTick(windows.machine());
        windows.refreshViews();
    }
    // Three ticks with refreshes leave the box untouched, because the model's text did not change.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(windows.machine().debug_window.get()->txtTxData, "a\r\nb");
    QTest::mouseClick(debug->cmdExecutar, Qt::LeftButton);
    // A changed transmission does reach the box.
    EXPECT_EQ(debug->txtTxData->toPlainText(), QStringLiteral("c"));
}

// Closing the emulator window while a step waits ends the wait; nothing of
// the closed window is touched afterwards. The clock stands still, so only
// the close can end the 30-second wait.
TEST_F(DeviceWindowsTest, ClosingTheEmulatorDuringASecondDelayEndsTheWait) {
    writeProgram({28, 30, 16, 250});
    // Its time never moves, so the clock alone never reaches the 30-second deadline.
    emulator_testing::FakeMonotonicClock stoppedClock;
    EmulatorWindows windows(&area, callbacks, &messages, &stoppedClock);
    auto* debug = windows.Executar1_Click();
    // The single shot fires once the step's wait lets the event loop run, and clicks Fechar from
    // inside the wait.
    QTimer::singleShot(0, debug->Command3, [debug] { debug->Command3->click(); });
    QTest::mouseClick(debug->cmdExecutar, Qt::LeftButton);
    EXPECT_EQ(windows.machine().pc, 2);  // on the operand: the wait ended without its common end
    EXPECT_FALSE(windows.machine().debug_window.isLoaded());
    EXPECT_FALSE(windows.machine().step_in_progress);
    EXPECT_TRUE(messages.shown.empty());
    // The closed view is deleted on later events, so the test processes them and then waits for
    // debugWindow to become null.
    QApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitFor([&] { return windows.debugWindow() == nullptr; }, 2000));
}

// While a step waits in a second delay, an event of the window (here a
// timer that moves the standing clock past the deadline) ends a round of
// the wait; the clock, read again, ends the step with its common end.
TEST_F(DeviceWindowsTest, AnEventDuringASecondDelayLetsTheClockEndIt) {
    writeProgram({28, 30, 16, 250});
    emulator_testing::FakeMonotonicClock clock;
    EmulatorWindows windows(&area, callbacks, &messages, &clock);
    auto* debug = windows.Executar1_Click();
    // With the timers held, the 20 ms single shot is the only event that can end a round.
    holdTimers(debug);
    int moves = 0;
    // Moves the clock by exactly the 30-second operand, enough to reach the deadline on the next
    // read.
    QTimer::singleShot(20, debug, [&] {
        ++moves;
        clock.time += std::chrono::seconds(30);
    });
    QTest::mouseClick(debug->cmdExecutar, Qt::LeftButton);
    // The step returns after the one move, so one round plus one clock read ended the wait.
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(windows.machine().pc, 3);  // past the operand
    EXPECT_FALSE(windows.machine().step_in_progress);
    EXPECT_FALSE(windows.machine().wait_in_progress);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DeviceWindowsTest, DebugMenuItemsOpenTheirWindowsAsChildWindows) {
    EmulatorWindows windows(&area, callbacks, &messages);
    QMenu debugMenu;
    const char* const names[] = {"Flags", "Leds", "DebugContador", "PwmDebug", "Telefone", "Config"};
    // Each action carries the name that the lookup below matches.
    for (const char* name : names) debugMenu.addAction(QString::fromUtf8(name))->setObjectName(QString::fromUtf8(name));
    // connectDeviceWindowItems asks for each item by name; the lambda returns the action with that
    // objectName, or null when none has it.
    windows.connectDeviceWindowItems([&debugMenu](const QString& name) {
        for (QAction* action : debugMenu.actions())
            if (action->objectName() == name) return action;
        return static_cast<QAction*>(nullptr);
    });
    // Triggering all six opens the five child windows in menu order plus the top-level Config
    // window.
    for (QAction* action : debugMenu.actions()) action->trigger();
    QStringList children;
    for (const QMdiSubWindow* frame : area.subWindowList()) children << frame->widget()->objectName();
    EXPECT_EQ(children, (QStringList{"frmDebugFlag", "frmDebugLeds", "frmDebugContador", "frmDebugPWM", "frmDebugPhone"}));
    EXPECT_TRUE(windows.machine().config_window.isVisible());
}

TEST_F(DeviceWindowsTest, EmptyPastesIntoTheTransmitBoxChangeNothing) {
    writeProgram({250});
    EmulatorWindows windows(&area, callbacks, &messages);
    auto* debug = windows.Executar1_Click();
    ASSERT_NE(debug, nullptr);
    // Held timers keep the once-a-second refresh from setting the box while the pastes are
    // checked.
    holdTimers(debug);
    // Checks every text box under the area first, then the paste cases on txtTxData after typing
    // abc.
    testing_support::expectEveryTextBoxGuarded(&area);
    debug->txtTxData->setFocus();
    QTest::keyClicks(debug->txtTxData, "abc");
    testing_support::expectEmptyPastesChangeNothing(debug->txtTxData, "txtTxData");
    // After the empty pastes the model still holds exactly the typed text.
    EXPECT_EQ(windows.machine().debug_window.get()->txtTxData, "abc");
}

} // namespace
