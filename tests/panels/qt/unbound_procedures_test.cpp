// The procedures that the panels carry but none of their controls runs, run
// by name through the windows: the controls show what they changed.
#include <QCheckBox>
#include <QPushButton>

#include "panels/demonstration_windows.hpp"
#include "panels/output_windows.hpp"
#include "panels/panel_shapes.hpp"
#include "panels/parallel_windows.hpp"
#include "panels/qt/panels_fixture.hpp"

namespace {

using testing_support::PanelsTest;

// Runs turnOverOutput1 by name twice, with doNothing in between. Each run flips the opsaida1 box
// and sends one letter. After two flips the box and the model's first tick are off again, and "A"
// then "a" have arrived. A name the panel does not carry makes runUnbound return false.
TEST_F(PanelsTest, OutputPanelTurnsOverSaida1AndSendsItsLetter) {
    openPort(Firmware::Outputs);
    choose("ControlSaidas");
    auto* panel = this->panel<panels::OutputControlWindow>("frmInOut");
    ASSERT_NE(panel, nullptr);
    auto* box = control<QCheckBox>(panel, "opsaida1");
    EXPECT_TRUE(panel->runUnbound(QStringLiteral("turnOverOutput1")));
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(panel->runUnbound(QStringLiteral("doNothing")));
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(panel->runUnbound(QStringLiteral("turnOverOutput1")));
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(panel->runUnbound(QStringLiteral("nothingOfThatName")));
    EXPECT_EQ(receivedText(2), "Aa");
    EXPECT_FALSE(panel->model().ticked[0]);
}

TEST_F(PanelsTest, TrafficLightShowsWhatArrivedThenLightsGreen) {
    openPort(Firmware::Echo);
    choose("Semaforo");
    auto* panel = this->panel<panels::TrafficLightWindow>("frmSema");
    ASSERT_NE(panel, nullptr);
    // The Echo firmware sends the three bytes back, and waiting(3) holds until all three are in
    // the port, so the procedure has something to read.
    controller.say("ol\xE1");
    ASSERT_TRUE(waiting(3));
    // The procedure reads every waiting byte and hands it to the message sink as one text. It then
    // shows the green lamp and hides the red one, and the port is left empty.
    EXPECT_TRUE(panel->runUnbound(QStringLiteral("showReceivedThenGreen")));
    EXPECT_EQ(sink.texts, (std::vector<QString>{QStringLiteral("olá")}));
    EXPECT_FALSE(control<QWidget>(panel, "green")->isHidden());
    EXPECT_TRUE(control<QWidget>(panel, "red")->isHidden());
    EXPECT_EQ(comm->com().bytesWaiting(), 0);
}

TEST_F(PanelsTest, XInterfaceLampProceduresLightDarkRedAndWrite) {
    choose("XInterface");
    auto* panel = this->panel<panels::ParallelPanelWindow>("frmXinterface");
    ASSERT_NE(panel, nullptr);
    control<QPushButton>(panel, "Command4")->click();  // Ligar OUT 2: 0x02
    // After Command4 wrote 0x02, the out-3 procedure writes that byte again and the out-4
    // procedure writes 0x42, so OUT 2's bit stays set in every write.
    EXPECT_TRUE(panel->runUnbound(QStringLiteral("lightOut3DarkRed")));
    EXPECT_TRUE(panel->runUnbound(QStringLiteral("lightOut4DarkRed")));
    EXPECT_EQ(board.writes, (std::vector<std::uint8_t>{0x02, 0x02, 0x42}));
    for (const char* name : {"shOut3", "shOut4"}) {
        auto* lamp = control<panels::LampShape>(panel, name);
        EXPECT_FALSE(lamp->isHidden()) << name;
        EXPECT_EQ(lamp->colour(), QColor(192, 0, 0)) << name;
    }
    EXPECT_TRUE(control<QWidget>(panel, "shOut1")->isHidden());

    choose("Paralela");
    auto* paralela = this->panel<panels::ParallelPanelWindow>("frmParalela");
    // The Paralela window does not carry this procedure: the call returns false and adds no write
    // to the three already made.
    EXPECT_FALSE(paralela->runUnbound(QStringLiteral("lightOut1DarkRed"))) << "the Paralela has none";
    EXPECT_EQ(board.writes.size(), 3u);
}

} // namespace
