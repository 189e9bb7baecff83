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

#include <gtest/gtest.h>

#include "emulator/emulator_testing_support.hpp"
#include "emulator/machine/emulator_window.hpp"
#include "emulator/ui/emulator_windows.hpp"

namespace {

using emulator::ui::EmulatorWindows;

class DeviceWindowsTest : public ::testing::Test {
protected:
    DeviceWindowsTest() {
        callbacks.sourceDir = [this] { return folder.path(); };
        area.resize(1000, 800);
        area.show();
    }
    void writeProgram(const std::vector<int>& bytes) {
        emulator_testing::writeProgramFile(folder, emulator_testing::programFileText(bytes));
    }
    static bool isChildWindow(QWidget* view) { return qobject_cast<QMdiSubWindow*>(view->parentWidget()) != nullptr; }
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
        EXPECT_EQ(isChildWindow(c.view), c.child) << c.name;
        EXPECT_TRUE(c.view->isVisible()) << c.name;
    }
    EXPECT_EQ(area.subWindowList().size(), 5);
    windows.Flags_Click();  // brought forward, not opened twice
    EXPECT_EQ(area.subWindowList().size(), 5);
    EXPECT_EQ(windows.machine().frmDebugContador().txtContador, "12345");
}

TEST_F(DeviceWindowsTest, FlagsSetByAnInstructionShowAndTheUserTicksThem) {
    writeProgram({168, 250});
    EmulatorWindows windows(&area, callbacks, &messages);
    windows.Executar1_Click();
    emulator::Executar(windows.machine());
    EXPECT_FALSE(windows.machine().flag_window.isVisible());
    auto* flags = windows.Flags_Click();
    EXPECT_EQ(flags->Frame1->title(), QStringLiteral("Controle dos Flags"));
    EXPECT_TRUE(flags->chkFlag[4]->isChecked());
    EXPECT_EQ(flags->chkFlag[7]->text(), QStringLiteral("Flag8"));
    flags->chkFlag[1]->click();
    EXPECT_EQ(windows.machine().flag_window.get()->chkFlag[1], 1);

    QTest::mouseClick(flags->Command1, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !windows.machine().flag_window.isLoaded(); }, 2000));
    EXPECT_EQ(windows.machine().frmDebugFlag().chkFlag[4], 0);
}

TEST_F(DeviceWindowsTest, LedsFollowTheirInstructions) {
    writeProgram({116, 118, 119, 250});
    EmulatorWindows windows(&area, callbacks, &messages);
    auto* debug = windows.Executar1_Click();
    auto* leds = windows.Leds_Click();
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
    EXPECT_EQ(counter->txtContador->text(), QStringLiteral("12344"));
    counter->txtContador->clear();
    QTest::keyClicks(counter->txtContador, QStringLiteral("1"));
    EXPECT_EQ(windows.machine().counter_window.get()->txtContador, "1");
    QTest::mouseClick(counter->Command1, Qt::LeftButton);
    QTest::mouseClick(counter->Command1, Qt::LeftButton);
    EXPECT_EQ(counter->txtContador->text(), QStringLiteral("0"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DeviceWindowsTest, PwmAndPhoneShowWhatTheModelHolds) {
    EmulatorWindows windows(&area, callbacks, &messages);
    auto& machine = windows.machine();
    machine.frmDebugPWM().lblPorcentagem = "50 %";
    machine.frmDebugPWM().progress_value = 128;
    machine.frmDebugPhone().lblTelefone = "5551234";
    auto* pwm = windows.PwmDebug_Click();
    auto* phone = windows.Telefone_Click();
    EXPECT_EQ(pwm->lblPorcentagem->text(), QStringLiteral("50 %"));
    EXPECT_EQ(pwm->ProgressBar1->maximum(), 255);
    EXPECT_EQ(pwm->ProgressBar1->minimum(), 0);
    EXPECT_EQ(pwm->ProgressBar1->value(), 128);
    EXPECT_EQ(phone->Frame1->title(), QStringLiteral("Telefone..."));
    EXPECT_EQ(phone->lblTelefone->text(), QStringLiteral("5551234"));
    machine.frmDebugPhone().lblTelefone = "190";
    windows.refreshViews();
    EXPECT_EQ(phone->lblTelefone->text(), QStringLiteral("190"));
}

TEST_F(DeviceWindowsTest, AtualizarSetsTheRunIntervalOrShowsItsMessage) {
    writeProgram({250});
    EmulatorWindows windows(&area, callbacks, &messages);
    auto* debug = windows.Executar1_Click();
    auto* config = windows.Config_Click();
    EXPECT_EQ(config->txtAnimacao->maxLength(), 5);
    QTest::mouseClick(config->Command1, Qt::LeftButton);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Tempo de Animação deve ser um valor numérico!"});
    QTest::keyClicks(config->txtAnimacao, QStringLiteral("150"));
    QTest::mouseClick(config->Command1, Qt::LeftButton);
    EXPECT_EQ(messages.shown.size(), 1U);
    EXPECT_EQ(debug->Timer1.interval(), 150);
}

TEST_F(DeviceWindowsTest, StopwatchButtonsAndItsClosing) {
    writeProgram({250});
    EmulatorWindows windows(&area, callbacks, &messages);
    windows.Executar1_Click();
    auto& machine = windows.machine();
    auto* stopwatch = windows.openStopwatchWindow();
    machine.stopwatch_seconds = 30;
    QTest::mouseClick(stopwatch->Command1, Qt::LeftButton);
    EXPECT_EQ(machine.stopwatch_running, 1);
    QTest::mouseClick(stopwatch->Command3, Qt::LeftButton);
    EXPECT_EQ(machine.stopwatch_seconds, 0);
    QTest::mouseClick(stopwatch->Command4, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !machine.stopwatch_window.isLoaded(); }, 2000));
    emulator::runDeviceTick(machine);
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

// Closing the emulator window while a step waits ends the wait; nothing of
// the closed window is touched afterwards.
TEST_F(DeviceWindowsTest, ClosingTheEmulatorDuringASecondDelayEndsTheWait) {
    writeProgram({28, 30, 16, 250});
    EmulatorWindows windows(&area, callbacks, &messages);
    auto* debug = windows.Executar1_Click();
    QTimer::singleShot(50, debug->Command3, [debug] { debug->Command3->click(); });
    QTest::mouseClick(debug->cmdExecutar, Qt::LeftButton);
    EXPECT_EQ(windows.machine().pc, 2);  // on the operand: the wait ended without its common end
    EXPECT_FALSE(windows.machine().debug_window.isLoaded());
    EXPECT_FALSE(windows.machine().step_in_progress);
    EXPECT_TRUE(messages.shown.empty());
    QApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitFor([&] { return windows.debugWindow() == nullptr; }, 2000));
}

TEST_F(DeviceWindowsTest, DebugMenuItemsOpenTheirWindowsAsChildWindows) {
    EmulatorWindows windows(&area, callbacks, &messages);
    QMenu debugMenu;
    const char* const names[] = {"Flags", "Leds", "DebugContador", "PwmDebug", "Telefone", "Config"};
    for (const char* name : names) debugMenu.addAction(QString::fromUtf8(name))->setObjectName(QString::fromUtf8(name));
    windows.connectDeviceWindowItems([&debugMenu](const QString& name) {
        for (QAction* action : debugMenu.actions())
            if (action->objectName() == name) return action;
        return static_cast<QAction*>(nullptr);
    });
    for (QAction* action : debugMenu.actions()) action->trigger();
    QStringList children;
    for (const QMdiSubWindow* frame : area.subWindowList()) children << frame->widget()->objectName();
    EXPECT_EQ(children, (QStringList{"frmDebugFlag", "frmDebugLeds", "frmDebugContador", "frmDebugPWM", "frmDebugPhone"}));
    EXPECT_TRUE(windows.machine().config_window.isVisible());
}

} // namespace
