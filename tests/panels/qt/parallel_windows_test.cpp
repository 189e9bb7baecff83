// The I/O board panels in the main window over a simulated board.
#include <QPushButton>

#include "panels/panel_shapes.hpp"
#include "panels/parallel_windows.hpp"
#include "panels/qt/panels_fixture.hpp"

namespace {

using testing_support::PanelsTest;

// Lit lamps of a window, "shInput1" ... as digits.
std::string lit(QWidget* window, const char* prefix) {
    // Builds the digits of the visible lamps prefix1 to prefix4 in order: for example, only shOut3
    // shown gives "3". All four lamps must exist.
    std::string digits;
    for (int i = 1; i <= 4; ++i)
        if (!window->findChild<QWidget*>(QStringLiteral("%1%2").arg(QString::fromLatin1(prefix)).arg(i))->isHidden())
            digits += static_cast<char>('0' + i);
    return digits;
}

// For each I/O panel: opening writes nothing, each press writes one byte to the board, and the
// output lamp named by outputsLit is then the one lit, in green. Three status bytes set on the
// board are then read into the input lamps by hand-run ticks.
TEST_F(PanelsTest, ParallelPanelsWriteTheirBytesAndShowTheInputs) {
    struct Case {
        const char* menuItem;
        const char* window;
        std::vector<const char*> presses;
        std::vector<std::uint8_t> writes;
        const char* outputsLit;
        const char* inputsAt0x40;
    };
    // Paralela's four presses write 0x02, 0x01, 0x21 and 0x20 and leave shOut3 lit; XInterface's
    // three presses write 0x02, 0x0A and 0x08 and leave shOut4 lit.
    const Case cases[] = {
        {"Paralela", "frmParalela", {"Command1", "Command2", "Command7", "Command3"}, {0x02, 0x01, 0x21, 0x20}, "3",
         "12"},
        {"XInterface", "frmXinterface", {"Command4", "Command10", "Command6"}, {0x02, 0x0A, 0x08}, "4", "34"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        board.writes.clear();
        choose(c.menuItem);
        QWidget* window = launchers->panel(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(board.writes.empty()) << "opening writes nothing";
        EXPECT_EQ(lit(window, "shOut"), "");
        for (const char* name : c.presses) control<QPushButton>(window, name)->click();
        EXPECT_EQ(board.writes, c.writes);
        EXPECT_EQ(lit(window, "shOut"), c.outputsLit);
        auto* lampOn = window->findChild<panels::LampShape*>(QStringLiteral("shOut%1").arg(c.outputsLit));
        EXPECT_EQ(lampOn->colour(), QColor(0, 255, 0));

        auto* panel = qobject_cast<panels::ParallelPanelWindow*>(window);
        // Status 0x80 lights all four inputs and 0x70 lights none. 0x40 lights a pair that differs
        // by panel: 1 and 2 on Paralela, 3 and 4 on XInterface.
        for (const auto& [status, lamps] : {std::pair{0x80, "1234"}, std::pair{0x70, ""}, std::pair{0x40, c.inputsAt0x40}}) {
            board.status = static_cast<std::uint8_t>(status);
            panel->Timer1_Timer();
            EXPECT_EQ(lit(window, "shInput"), lamps) << status;
        }
    }
    EXPECT_TRUE(sink.texts.empty());
}

// A board that fails to open is reported once, naming the simulated device. Only Command13 stays
// enabled, the poll stays stopped, and press() called directly still writes nothing.
TEST_F(PanelsTest, AnUnusableParallelPortIsNamedOnceAndTheButtonsGoGrey) {
    board.opened = false;
    choose("Paralela");
    QWidget* window = launchers->panel(QStringLiteral("frmParalela"));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_TRUE(sink.texts[0].contains(QStringLiteral("/dev/parport-sim")));
    for (QPushButton* button : window->findChildren<QPushButton*>())
        EXPECT_EQ(button->isEnabled(), button->objectName() == "Command13") << button->objectName().toStdString();
    EXPECT_FALSE(control<QTimer>(window, "Timer1")->isActive());
    qobject_cast<panels::ParallelPanelWindow*>(window)->press(QStringLiteral("Command1"));
    EXPECT_TRUE(board.writes.empty());

    // A port that fails while in use: said once, then nothing more.
    board.opened = true;
    // With writes failing, the first click on XInterface adds exactly one message, greys its
    // buttons and stops its poll.
    board.failWrites = true;
    choose("XInterface");
    QWidget* xInterface = launchers->panel(QStringLiteral("frmXinterface"));
    control<QPushButton>(xInterface, "Command1")->click();
    EXPECT_EQ(sink.texts.size(), 2u);
    EXPECT_FALSE(control<QPushButton>(xInterface, "Command4")->isEnabled());
    EXPECT_FALSE(control<QTimer>(xInterface, "Timer1")->isActive());
}

} // namespace

namespace {

// Fresh launchers, without the fixture's simulated board, are pointed at /dev/null through
// PARPORT_DEVICE. Both panels must report the failure naming that path, and XInterface opens
// greyed.
TEST_F(PanelsTest, TheParallelDeviceComesFromParportDeviceAndIsNamedWhenItFails) {
    // Launchers of their own, on the real ppdev port; /dev/null is no
    // parallel port.
    ::setenv("PARPORT_DEVICE", "/dev/null", 1);
    panels::PanelLaunchers ppdevLaunchers(*window, *comm);
    ppdevLaunchers.Paralela_Click();
    ppdevLaunchers.XInterface_Click();
    ::unsetenv("PARPORT_DEVICE");
    ASSERT_EQ(sink.texts.size(), 2u);
    for (const QString& text : sink.texts) EXPECT_TRUE(text.contains(QStringLiteral("/dev/null"))) << text.toStdString();
    QWidget* panel = ppdevLaunchers.panel(QStringLiteral("frmXinterface"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(control<QPushButton>(panel, "Command1")->isEnabled());
}

} // namespace
