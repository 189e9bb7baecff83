// The serial panels against a simulated controller running the demonstration
// programs on the far side of a pseudo-terminal. Each test runs the panel's
// timer events itself instead of waiting for them.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

#include "panels/demonstration_windows.hpp"
#include "panels/output_windows.hpp"
#include "panels/panel_shapes.hpp"
#include "panels/qt/panels_fixture.hpp"
#include "panels/terminal_plotter_windows.hpp"
#include "support/paste_paths.hpp"

namespace {

using testing_support::PanelsTest;

// Bytes waiting before the panel loads are dropped, and checking a box sends nothing by itself.
// Seven hand-run ticks send one letter each, "abCdefa": the six outputs in turn, the checked third
// in capitals, then back to the first.
TEST_F(PanelsTest, OutputPanelSendsOneLetterPerTickEvery500Ms) {
    openPort(Firmware::Outputs);
    // Five stale bytes are made to wait at the port before the panel opens.
    controller.say("stale");
    ASSERT_TRUE(waiting(5));
    choose("ControlSaidas");
    auto* panel = this->panel<panels::OutputControlWindow>("frmInOut");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(comm->com().bytesWaiting(), 0) << "the load drops what waited";
    QTimer* timer = control<QTimer>(panel, "Timer1");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 500);
    control<QCheckBox>(panel, "optsaida3")->setChecked(true);
    EXPECT_TRUE(controller.received().empty()) << "ticking a box sends nothing";
    for (int i = 0; i < 7; ++i) panel->Timer1_Timer();
    EXPECT_EQ(receivedText(7), "abCdefa");
    // The controller's outputs then match the boxes: only the third is on.
    EXPECT_EQ(controller.outputs(), (std::array<bool, 6>{false, false, true, false, false, false}));
}

// Each hand-run tick sends one letter for the slider's range and shows the value as " N %". 10
// gives A and duty 10, 11 gives B and 20, 90 gives I, 91 gives J and 100, and 0 falls back to A.
TEST_F(PanelsTest, PwmPanelSendsTheLetterOfItsRangeAndShowsTheValue) {
    openPort(Firmware::Pwm);
    choose("Pwm");
    auto* panel = this->panel<panels::PwmControlWindow>("frmConPWM");
    ASSERT_NE(panel, nullptr);
    QLabel* label = control<QLabel>(panel, "lblPWM");
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(control<QTimer>(panel, "Timer1")->interval(), 1000);
    struct Case {
        int value;
        char letter;
        int duty;
    };
    const Case cases[] = {{10, 'A', 10}, {11, 'B', 20}, {90, 'I', 90}, {91, 'J', 100}, {0, 'A', 10}};
    std::string expected;
    for (const Case& c : cases) {
        control<QSlider>(panel, "sl1")->setValue(c.value);
        panel->Timer1_Timer();
        expected += c.letter;
        // expected accumulates the letters, so each step waits for one more byte and compares
        // everything sent so far.
        EXPECT_EQ(receivedText(expected.size()), expected);
        EXPECT_EQ(label->text(), QStringLiteral(" %1 %").arg(c.value));
        EXPECT_EQ(controller.pwmDuty(), c.duty);
    }
    EXPECT_EQ(label->text(), " 0 %");
}

// Send writes both lines padded with spaces to 16 characters each, 32 bytes per press, and leaves
// the boxes' text as it was. Command2 clears both boxes, which hold at most 16 characters.
TEST_F(PanelsTest, DisplayPanelSendsBothLinesAs32Characters) {
    openPort(Firmware::Display);
    choose("Display");
    auto* panel = this->panel<panels::DisplayWindow>("frmDisplay");
    ASSERT_NE(panel, nullptr);
    control<QLineEdit>(panel, "txtLinha1")->setText("OI");
    control<QPushButton>(panel, "btnEnviar")->click();
    EXPECT_EQ(receivedText(32), "OI" + std::string(30, ' '));
    EXPECT_EQ(controller.received().size(), 32u);
    EXPECT_EQ(controller.displayText(), "OI" + std::string(30, ' '));
    EXPECT_EQ(control<QLineEdit>(panel, "txtLinha1")->text(), "OI") << "the lines keep their text";

    control<QLineEdit>(panel, "txtLinha2")->setText(QString::fromUtf8("Ação"));
    control<QPushButton>(panel, "btnEnviar")->click();
    // Used only to wait until the second send's 32 bytes have arrived, 64 in all.
    receivedText(64);
    // Ação goes out as four bytes, one per character, so the second line is those four plus 12
    // spaces.
    EXPECT_EQ(controller.displayText(), "OI" + std::string(14, ' ') + "A\xE7\xE3o" + std::string(12, ' '))
        << "Windows-1252 on the line";
    control<QPushButton>(panel, "Command2")->click();
    EXPECT_EQ(control<QLineEdit>(panel, "txtLinha1")->text(), "");
    EXPECT_EQ(control<QLineEdit>(panel, "txtLinha2")->text(), "");
    EXPECT_EQ(control<QLineEdit>(panel, "txtLinha1")->maxLength(), 16);
}

// Each press sends the box's character and appends it to txtTx, and a hand-run tick appends the
// echoed bytes to txtRx. An empty box sends nothing, ç goes out as the single byte 0xE7, and
// Command3 and Command1 together empty both logs.
TEST_F(PanelsTest, TerminalSendsEachPressAndAppendsTheEcho) {
    openPort(Firmware::Echo);
    choose("Terminal");
    auto* panel = this->panel<panels::TerminalWindow>("frmTerminal");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(control<QTimer>(panel, "Timer1")->isActive());
    EXPECT_EQ(control<QTimer>(panel, "Timer1")->interval(), 500);
    control<QLineEdit>(panel, "txtCaractere")->setText("k");
    for (int i = 0; i < 3; ++i) control<QPushButton>(panel, "btnEnviar")->click();
    EXPECT_EQ(receivedText(3), "kkk");
    EXPECT_EQ(control<QPlainTextEdit>(panel, "txtTx")->toPlainText(), "kkk");
    // The tick only reads what is already at the port, so the test waits for the three echoed
    // bytes first.
    ASSERT_TRUE(waiting(3));
    panel->Timer1_Timer();
    EXPECT_EQ(control<QPlainTextEdit>(panel, "txtRx")->toPlainText(), "kkk");

    control<QLineEdit>(panel, "txtCaractere")->clear();
    control<QPushButton>(panel, "btnEnviar")->click();
    control<QLineEdit>(panel, "txtCaractere")->setText(QString::fromUtf8("ç"));
    control<QPushButton>(panel, "btnEnviar")->click();
    EXPECT_EQ(receivedText(4), "kkk\xE7") << "an empty box sends nothing";
    ASSERT_TRUE(waiting(1));
    panel->Timer1_Timer();
    EXPECT_EQ(control<QPlainTextEdit>(panel, "txtRx")->toPlainText(), QString::fromUtf8("kkkç"));
    control<QPushButton>(panel, "Command3")->click();
    control<QPushButton>(panel, "Command1")->click();
    EXPECT_EQ(control<QPlainTextEdit>(panel, "txtRx")->toPlainText(), "");
    EXPECT_EQ(control<QPlainTextEdit>(panel, "txtTx")->toPlainText(), "");
}

// Lamps lit, as letters R, Y, G; '*' while the yellow blinks.
std::string lamps(panels::TrafficLightWindow* panel) {
    std::string s;
    for (const auto& [name, letter] : {std::pair{"red", 'R'}, std::pair{"yellow", 'Y'}, std::pair{"green", 'G'}})
        s += panel->findChild<QWidget*>(QString::fromLatin1(name))->isHidden() ? '-' : letter;
    if (panel->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive()) s += '*';
    return s;
}

// Timer2 reads the controller's bytes four at a time: with two waiting, nothing changes. SR, SY
// and SG each light a single lamp, and sg leaves the previous state. RR starts the blink with all
// lamps off, SG during the blink lights green while the blink goes on, and OP stops it and clears
// all.
TEST_F(PanelsTest, TrafficLightLampsFollowTheControllersCodes) {
    openPort(Firmware::Echo);
    choose("Semaforo");
    auto* panel = this->panel<panels::TrafficLightWindow>("frmSema");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(lamps(panel), "---");
    struct Step {
        const char* said;
        int waitingAfter;
        const char* lamps;
    };
    const Step steps[] = {
        {"SR", 2, "---"},  // two bytes wait: nothing yet
        {"xx", 0, "R--"}, {"SYxx", 0, "-Y-"}, {"SGxx", 0, "--G"}, {"sgxx", 0, "--G"},
        {"RRxx", 0, "---*"}, {"SGxx", 0, "--G*"}, {"OPxx", 0, "---"},
    };
    // total counts the bytes expected at the port, and the test waits for at most 4 of them. After
    // each tick, total restarts from what the tick left, so "SR" followed by "xx" make one reading
    // of four.
    int total = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.said);
        controller.say(step.said);
        total += 2;
        ASSERT_TRUE(waiting(total >= 4 ? 4 : total));
        panel->Timer2_Timer();
        EXPECT_EQ(comm->com().bytesWaiting(), step.waitingAfter);
        total = step.waitingAfter;
        EXPECT_EQ(lamps(panel), step.lamps);
    }
}

// After RR, each Timer1 tick, every 500 ms, toggles the yellow lamp, and an OP reading stops the
// blink with all lamps off.
TEST_F(PanelsTest, TrafficLightBlinksYellowAfterRrUntilOp) {
    openPort(Firmware::Echo);
    choose("Semaforo");
    auto* panel = this->panel<panels::TrafficLightWindow>("frmSema");
    controller.say("RRxx");
    ASSERT_TRUE(waiting(4));
    panel->Timer2_Timer();
    EXPECT_EQ(control<QTimer>(panel, "Timer1")->interval(), 500);
    std::string seen = lamps(panel);
    for (int i = 0; i < 3; ++i) {
        panel->Timer1_Timer();
        seen += " " + lamps(panel);
    }
    EXPECT_EQ(seen, "---* -Y-* ---* -Y-*");
    controller.say("OPxx");
    ASSERT_TRUE(waiting(4));
    panel->Timer2_Timer();
    EXPECT_EQ(lamps(panel), "---");
}

// The crossing as letters: the barrier d(own), m(oving) or u(p) shown, the
// lamps R, Y, G lit, then the seconds label when shown and '*' while it counts.
std::string crossing(panels::LevelCrossingWindow* panel) {
    const auto shown = [panel](const char* name) {
        return !panel->findChild<QWidget*>(QString::fromLatin1(name))->isHidden();
    };
    std::string s;
    for (const auto& [name, letter] : {std::pair{"ln1", 'd'}, std::pair{"ln2", 'm'}, std::pair{"ln3", 'u'}})
        if (shown(name)) s += letter;
    s += ' ';
    for (const auto& [name, letter] : {std::pair{"semr", 'R'}, std::pair{"semy", 'Y'}, std::pair{"semg", 'G'}})
        s += shown(name) ? letter : '-';
    if (shown("LBLTIME")) s += " [" + panel->findChild<QLabel*>(QStringLiteral("LBLTIME"))->text().toStdString() + "]";
    if (panel->findChild<QTimer*>(QStringLiteral("Timer2"))->isActive()) s += '*';
    return s;
}

// Each three-byte reading is consumed whole, but only its first character counts. B gives moving
// and yellow, A gives down and red, C gives up with red and green and the count at 0, and a
// changes nothing. Four Timer2 ticks then count 1, 2 and 3, and the fourth hides the label and
// stops the timer.
TEST_F(PanelsTest, LevelCrossingActsOnTheFirstCharacterOfEachReading) {
    openPort(Firmware::Echo);
    choose("cancela");
    auto* panel = this->panel<panels::LevelCrossingWindow>("frmCancela");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(crossing(panel), "d R-- []");
    struct Step {
        const char* said;
        const char* drawing;
    };
    const Step steps[] = {
        {"Bxx", "m -Y- []"}, {"ABC", "d R-- []"}, {"Cxx", "u R-G [0]*"}, {"axx", "u R-G [0]*"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.said);
        controller.say(step.said);
        ASSERT_TRUE(waiting(3));
        panel->Timer1_Timer();
        EXPECT_EQ(comm->com().bytesWaiting(), 0);
        EXPECT_EQ(crossing(panel), step.drawing);
    }
    std::string seen;
    for (int i = 0; i < 4; ++i) {
        panel->Timer2_Timer();
        seen += crossing(panel) + " | ";
    }
    EXPECT_EQ(seen, "u R-G [1]* | u R-G [2]* | u R-G [3]* | u R-G | ");
    EXPECT_EQ(control<QTimer>(panel, "Timer2")->interval(), 1000);
}

// The cursor starts at x 720 with its top at 3000. A reading whose first byte is 0xFF moves it to
// x 721, spanning 1980 to 2880. After a zero byte and two more ticks, the cursor is at x 723 with
// its top at 3000, and three bar tops are recorded.
TEST_F(PanelsTest, PlotterDrawsTheFirstByteOfEachReadingAtTheNextTick) {
    openPort(Firmware::Echo);
    choose("Ploter");
    auto* panel = this->panel<panels::PlotterWindow>("frmOsciloscopio");
    ASSERT_NE(panel, nullptr);
    auto* cursor = control<panels::LineShape>(panel, "linr");
    EXPECT_EQ(cursor->from(), QPoint(720, 3000));
    controller.say("\xFF\x01");
    ASSERT_TRUE(waiting(2));
    panel->Timer1_Timer();
    EXPECT_EQ(cursor->from(), QPoint(721, 1980));
    EXPECT_EQ(cursor->to(), QPoint(721, 2880));
    controller.say(std::string(1, '\0'));
    ASSERT_TRUE(waiting(1));
    panel->Timer1_Timer();
    panel->Timer1_Timer();
    EXPECT_EQ(panel->model().barTops(), (std::vector<std::int16_t>{3000, 1980, 3000}));
    EXPECT_EQ(cursor->from(), QPoint(723, 3000));
}

// The terminal's boxes are read-only: no path may change them either.
TEST_F(PanelsTest, EmptyPastesIntoTheTerminalBoxesChangeNothing) {
    openPort(Firmware::Echo);
    choose("Terminal");
    auto* panel = this->panel<panels::TerminalWindow>("frmTerminal");
    ASSERT_NE(panel, nullptr);
    testing_support::expectEveryTextBoxGuarded(panel);
    control<QLineEdit>(panel, "txtCaractere")->setText("k");
    control<QPushButton>(panel, "btnEnviar")->click();
    ASSERT_TRUE(waiting(1));
    panel->Timer1_Timer();
    // Once both boxes hold the echoed k, empty pastes into each must leave that text unchanged.
    for (const char* name : {"txtTx", "txtRx"}) {
        auto* box = control<QPlainTextEdit>(panel, name);
        ASSERT_NE(box, nullptr) << name;
        testing_support::expectEmptyPastesChangeNothing(box, name);
        EXPECT_EQ(box->toPlainText(), "k") << name;
    }
}

} // namespace
