// The A/D, comparator, D/A, EEPROM, pulse, frequency and speedometer windows
// as views over the machine, opened from the Debug menu inside the MDI area.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimerEvent>

#include <chrono>
#include <map>

#include <gtest/gtest.h>

#include "common/register_text.hpp"
#include "emulator/emulator_testing_support.hpp"
#include "emulator/machine/emulator_window.hpp"
#include "emulator/ui/emulator_windows.hpp"

namespace {

using emulator::ui::EmulatorWindows;
using namespace std::chrono_literals;

class PeripheralWindowsTest : public ::testing::Test {
protected:
    // The third of the four services returns the temporary folder's path and the rest stay
    // default. Members are built in declaration order and windows is declared last, so the folder,
    // messages, clock and area already exist when their addresses are passed in; moving windows
    // above them would hand over unbuilt objects.
    PeripheralWindowsTest() : windows(&area, {{}, {}, [this] { return folder.path(); }, {}}, &messages, &monotonic) {
        // Views opened in the area can only report isVisible once the area itself is shown.
        area.show();
    }

    // Opens the emulator on the program and takes count steps.
    void run(const std::vector<int>& bytes, int count) {
        // The program goes into the temporary folder as a file, where Executar1_Click finds it
        // through the path service.
        emulator_testing::writeProgramFile(folder, emulator_testing::programFileText(bytes));
        windows.Executar1_Click();
        // The order matters: open the emulator, load the program, take the steps, then
        // refreshViews so the open windows show the state after the last step.
        emulator::reloadProgram(machine());
        for (int k = 0; k < count; ++k) emulator::Executar(machine());
        windows.refreshViews();
    }

    emulator::Machine& machine() { return windows.machine(); }

    // "Fechar": the window goes with its frame.
    void close(QWidget* view) {
        // A QPointer turns null when the widget is destroyed, so the wait below detects deletion
        // and not just hiding.
        QPointer<QWidget> closing(view);
        for (QPushButton* button : view->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Fechar")) QTest::mouseClick(button, Qt::LeftButton);
        // Deletion can come later through the event loop, so the check polls for up to 2 s instead
        // of testing once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }, 2000));
    }

    testing_support::TempFolder folder;
    emulator_testing::RecordedMessages messages;
    emulator_testing::FakeMonotonicClock monotonic;
    QMdiArea area;
    // Declared last because its constructor takes the other members.
    EmulatorWindows windows;
};

TEST_F(PeripheralWindowsTest, DebugMenuItemsOpenTheirWindowsInsideTheMainWindow) {
    // Each menu item name maps to the view's object name and title. std::map walks its keys in
    // sorted order, so the windows open in key order and not in listing order.
    const std::map<QString, std::pair<QString, QString>> items = {
        {QStringLiteral("Eeprom"), {QStringLiteral("frmEEPROM"), QStringLiteral("Memória EEPROM")}},
        {QStringLiteral("Comparador"), {QStringLiteral("frmComparador"), QStringLiteral("Comparador")}},
        {QStringLiteral("ad"), {QStringLiteral("frmAD"), QStringLiteral("A/D")}},
        {QStringLiteral("da"), {QStringLiteral("frmOutTensao"), QStringLiteral("D/A")}},
        {QStringLiteral("frmDebugVelocimetro123"), {QStringLiteral("frmDebugVelocimetro"), QStringLiteral("Velocímetro")}},
        {QStringLiteral("Frequencímetro"), {QStringLiteral("frmFrequencimetro"), QStringLiteral("Frequencímetro")}},
        {QStringLiteral("ContPulsos"), {QStringLiteral("frmDebugPulsos"), QStringLiteral("Contador de Pulsos")}},
    };
    std::map<QString, QAction*> actions;
    // The actions are parented to the area, which owns and deletes them.
    for (const auto& [name, window] : items) actions[name] = new QAction(name, &area);
    // Names that are not in the map get nullptr.
    windows.connectDeviceWindowItems([&](const QString& name) {
        const auto found = actions.find(name);
        return found == actions.end() ? nullptr : found->second;
    });
    int opened = 0;
    for (const auto& [name, window] : items) {
        actions[name]->trigger();
        actions[name]->trigger();  // an open window is only brought forward
        // Because the second trigger must not add a frame, the count grows by exactly one per
        // item.
        ASSERT_EQ(area.subWindowList().size(), ++opened) << name.toStdString();
        // The active subwindow is the one just opened or brought forward.
        QWidget* view = area.activeSubWindow()->widget();
        EXPECT_EQ(view->objectName(), window.first);
        EXPECT_EQ(view->windowTitle(), window.second);
        EXPECT_TRUE(view->isVisible());
    }
}

TEST_F(PeripheralWindowsTest, AdSliderShowsItsVoltageAndTheProgramReadsIt) {
    auto* view = windows.ad_Click();
    EXPECT_EQ(view->Label1->text(), QStringLiteral("Faixa 1"));
    view->Slider1->setValue(1);
    EXPECT_EQ(view->lblAd1->text(), QStringLiteral(".019 V"));
    run({131, 0, 201, 252, 252, 255, 250}, 1);
    EXPECT_EQ(machine().pc, 3);  // 1 > 0: the block runs
    // Closing unloads the A/D sub-model, so the reopened window's slider is back at 0 and not at
    // the 1 set before.
    close(view);
    EXPECT_FALSE(machine().ad_window.isLoaded());
    EXPECT_EQ(windows.ad_Click()->Slider1->value(), 0);
}

TEST_F(PeripheralWindowsTest, ComparatorFollowsItsSliderAndTheProgramsReference) {
    auto* comparator = windows.Comparador_Click();
    auto* output = windows.da_Click();
    EXPECT_EQ(comparator->lblVref->text(), QStringLiteral("0,00"));
    // The result stays empty until the slider first moves.
    EXPECT_EQ(comparator->lblResultado->text(), QString());
    comparator->Slider1->setValue(126);
    EXPECT_EQ(comparator->lblResultado->text(), QStringLiteral("Verdadeiro"));
    run({130, 128, 130, 0, 250}, 1);
    // The reference the program sets shows on both the comparator and the D/A window.
    EXPECT_EQ(comparator->lblVref->text(), QStringLiteral(" 2.50"));
    EXPECT_EQ(output->lblTensao->text(), QStringLiteral(" 2.50V"));
    EXPECT_EQ(comparator->lblResultado->text(), QStringLiteral("Verdadeiro"));
    // Slider 126 compares true and 125 false against the 2.50 reference, so the threshold lies
    // between them.
    comparator->Slider1->setValue(125);
    // The voltage label is formatted by conv::numberText, unlike the fixed reference strings.
    EXPECT_EQ(comparator->lblTensao->text(), QString::fromStdString(conv::numberText(2.5)));
    EXPECT_EQ(comparator->lblResultado->text(), QStringLiteral("Falso"));
    // The next step drops the output to 0 V, and slider 125 compares true again.
    emulator::Executar(machine());
    windows.refreshViews();
    EXPECT_EQ(output->lblTensao->text(), QStringLiteral(" 0V"));
    EXPECT_EQ(comparator->lblResultado->text(), QStringLiteral("Verdadeiro"));
}

TEST_F(PeripheralWindowsTest, EepromWindowShowsAndModifiesTheImage) {
    // Two steps write the EEPROM before the window exists, so the window must read the image when
    // it opens.
    run({8, 20, 5, 65, 250}, 2);  // written before the window opens
    auto* view = windows.Eeprom_Click();
    EXPECT_EQ(view->cboEndereco->count(), 256);
    // No address is selected until the user picks one.
    EXPECT_EQ(view->cboEndereco->currentIndex(), -1);
    // The signal is emitted directly, as a user's pick would emit it.
    view->cboEndereco->activated(19);
    EXPECT_EQ(view->cboConteudo->currentText(), QStringLiteral("65"));

    view->cboEndereco->activated(9);
    EXPECT_EQ(view->cboConteudo->currentText(), QStringLiteral("0"));
    view->cboConteudo->setEditText(QStringLiteral("200"));
    QTest::mouseClick(view->Command2, Qt::LeftButton);
    // Switching away and back rereads the stored value, which proves that Command2 wrote it.
    view->cboEndereco->activated(10);
    view->cboEndereco->activated(9);
    EXPECT_EQ(view->cboConteudo->currentText(), QStringLiteral("200"));
    EXPECT_TRUE(messages.shown.empty());

    view->cboConteudo->setEditText(QStringLiteral("255.5"));
    QTest::mouseClick(view->Command2, Qt::LeftButton);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Valor está fora da faixa!"});
    // The rejected 255.5 leaves the cell unchanged. Combo index 9 is image element 10.
    EXPECT_EQ(machine().eeprom_image[10], 200);
    view->cboConteudo->setEditText(QStringLiteral("254.5"));
    QTest::mouseClick(view->Command2, Qt::LeftButton);
    // 254.5 passes the range check and is stored as 254, so the fraction is dropped after the
    // check.
    EXPECT_EQ(machine().eeprom_image[10], 254);

    close(view);
    view = windows.Eeprom_Click();
    view->cboEndereco->activated(9);
    EXPECT_EQ(view->cboConteudo->currentText(), QStringLiteral("254"));  // the image outlives the window
}

TEST_F(PeripheralWindowsTest, PulseWindowCountsAndTakesATypedCount) {
    auto* view = windows.ContPulsos_Click();
    EXPECT_EQ(view->txtContagem->text(), QStringLiteral("0"));
    // Selecting all first means the typed "5" replaces the "0".
    view->txtContagem->selectAll();
    QTest::keyClicks(view->txtContagem, QStringLiteral("5"));
    // Typed text reaches the machine's sub-model at once, without a refresh.
    EXPECT_EQ(machine().frmDebugPulsos().txtContagem, "5");
    // Command1 adds one to the count: 5 becomes 6.
    QTest::mouseClick(view->Command1, Qt::LeftButton);
    EXPECT_EQ(view->txtContagem->text(), QStringLiteral("6"));
    run({184, 2, 0, 6, 201, 252, 252, 255, 250}, 1);
    EXPECT_EQ(machine().pc, 5);  // count 6: the block runs
}

TEST_F(PeripheralWindowsTest, FrequencyTypedByTheUserGivesTheRpm) {
    auto* view = windows.Frequencimetro_Click();
    QTest::keyClicks(view->txtFreq, QStringLiteral("5000000"));
    // The field keeps only five characters: 5000000 becomes 50000.
    EXPECT_EQ(view->txtFreq->text(), QStringLiteral("50000"));
    view->txtFreq->clear();
    QTest::keyClicks(view->txtFreq, QStringLiteral("50"));
    run({184, 101, 4, 184, 99, 250}, 2);
    // With 50 typed, two steps show 4 here and 750 on the emulator's second display.
    EXPECT_EQ(view->lblAletas->text(), QStringLiteral("4"));
    EXPECT_EQ(windows.debugWindow()->txtDisplay2->text(), QStringLiteral("750"));
}

TEST_F(PeripheralWindowsTest, SpeedometerTimesARunWithoutBlocking) {
    auto* view = windows.Velocimetro_Click();
    EXPECT_FALSE(view->btnFim->isEnabled());
    run({184, 69, 20, 184, 66, 250}, 2);
    EXPECT_EQ(view->lblEspaco->text(), QStringLiteral(" 20 m"));
    // The click starts timing and returns without waiting for the end.
    QTest::mouseClick(view->btnInicio, Qt::LeftButton);  // returns at once
    EXPECT_FALSE(view->btnInicio->isEnabled());
    EXPECT_TRUE(view->btnFim->isEnabled());
    // Moving the fake clock gives an exact elapsed time, so 20 m over 4 s gives 5 m/s.
    monotonic.time += 4s;
    QTest::mouseClick(view->btnFim, Qt::LeftButton);
    EXPECT_EQ(view->lbltempo->text(), QStringLiteral(" 4 s"));
    EXPECT_EQ(view->lblVelocidade->text(), QStringLiteral(" 5 m/s"));
    EXPECT_TRUE(view->btnInicio->isEnabled());
    // The timer stays active after the end click so that the bar can be animated.
    EXPECT_TRUE(view->Timer1.isActive());
    // The test delivers the animation's tick itself, as the event loop would.
    QTimerEvent tick(view->Timer1.timerId());
    QCoreApplication::sendEvent(&view->Timer1, &tick);
    EXPECT_GT(view->pbVelocidade->value(), 0);

    QTest::mouseClick(view->btnInicio, Qt::LeftButton);
    // A new run is started and then the window is closed; the reopened window is back at its
    // design values with the timer stopped.
    close(view);  // the run ends with its window
    view = windows.Velocimetro_Click();
    EXPECT_TRUE(view->btnInicio->isEnabled());
    EXPECT_EQ(view->lblVelocidade->text(), QStringLiteral("0 m/s"));
    EXPECT_FALSE(view->Timer1.isActive());
}

} // namespace
