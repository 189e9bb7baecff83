/*
 * Tests ParallelPanel under its two layouts, the Paralela and the X-Interface, against a
 * SimulatedIoBoard that records each data byte written and answers status reads with a set value.
 * Button presses write the whole data byte and set the output lamps. Polls read the status once
 * per input lamp to light the input lamps, and the X-Interface has named lamp procedures. A port
 * that is closed, or whose reads fail, turns the panel unusable, and an unusable panel writes
 * nothing.
 */
#include "panels/protocol/parallel_panels.hpp"

#include <gtest/gtest.h>

#include "panels/panel_fakes.hpp"

namespace {

using testing_support::SimulatedIoBoard;

// A layout getter, the button names pressed in order and the byte each press must write.
struct PressCase {
    const panels::ParallelLayout& (*layout)();
    std::vector<std::string> presses;
    std::vector<std::uint8_t> writes;
};

TEST(ParallelPanels, EachButtonWritesTheWholeByte) {
    // On the Paralela each output owns a pair of bits starting at the lowest: on is binary 10,
    // reversed 01 and off 00, so all on is 0xAA and all reversed 0x55; on the X-Interface output n
    // owns only bit n-1.
    const PressCase cases[] = {
        // Ligar1, Inverter1, Ligar3, Desligar1
        {panels::paralelaLayout, {"Command1", "Command2", "Command7", "Command3"}, {0x02, 0x01, 0x21, 0x20}},
        // every output on, then reversed, then off
        {panels::paralelaLayout, {"Command1", "Command4", "Command7", "Command10"}, {0x02, 0x0A, 0x2A, 0xAA}},
        {panels::paralelaLayout, {"Command2", "Command5", "Command12", "Command9"}, {0x01, 0x05, 0x15, 0x55}},
        {panels::paralelaLayout, {"Command3"}, {0x00}},
        {panels::paralelaLayout, {"Command10", "Command8", "Command8"}, {0x80, 0x00, 0x00}},
        // Ligar2, Ligar4, Desligar2
        {panels::xInterfaceLayout, {"Command4", "Command10", "Command6"}, {0x02, 0x0A, 0x08}},
        {panels::xInterfaceLayout, {"Command1", "Command7", "Command3", "Command11"}, {0x01, 0x05, 0x04, 0x00}},
    };
    for (const PressCase& c : cases) {
        SimulatedIoBoard board;
        panels::ParallelPanel panel(c.layout(), board);
        // Building the panel writes nothing; the first byte comes from the first press.
        EXPECT_TRUE(board.writes.empty()) << "opening writes nothing";
        for (const std::string& name : c.presses) EXPECT_TRUE(panel.press(name)) << name;
        EXPECT_EQ(board.writes, c.writes) << c.layout().windowName;
    }
}

TEST(ParallelPanels, OutputLampsFollowTheButtons) {
    SimulatedIoBoard board;
    panels::ParallelPanel panel(panels::paralelaLayout(), board);
    // The lamp's expected value is whether it is shown and its colour; off hides it but keeps the
    // dark red colour.
    panel.press("Command3");  // Desligar first: hidden, as it was
    EXPECT_EQ(panel.outputLamps[0], (panels::Lamp{false, panels::kLampDarkRed}));
    panel.press("Command1");
    EXPECT_EQ(panel.outputLamps[0], (panels::Lamp{true, panels::kLampOn}));
    panel.press("Command2");
    EXPECT_EQ(panel.outputLamps[0], (panels::Lamp{true, panels::kLampDarkRed}));
    panel.press("Command3");
    EXPECT_EQ(panel.outputLamps[0], (panels::Lamp{false, panels::kLampDarkRed}));
    // press returns false for a name that is not an output button, so the caller can tell.
    EXPECT_FALSE(panel.press("Command13")) << "Fechar is no output button";
}

// Lit input lamps, INP 1 to INP 4, as digits.
std::string litInputs(const panels::ParallelPanel& panel) {
    std::string lit;
    for (int i = 0; i < 4; ++i)
        if (panel.inputLamps[static_cast<std::size_t>(i)].shown) lit += static_cast<char>('1' + i);
    return lit;
}

TEST(ParallelPanels, StatusBitsLightTheInputLamps) {
    struct Case {
        std::uint8_t status;
        const char* paralela;
        const char* xInterface;
    };
    // Only the upper four status bits matter, since 0x80 and 0x8F light the same lamps, and the
    // X-Interface lights lamp 5-i wherever the Paralela lights lamp i.
    const Case cases[] = {
        {0x80, "1234", "1234"}, {0x70, "", ""}, {0x40, "12", "34"},
        {0x00, "124", "134"},   {0xF0, "3", "2"}, {0x8F, "1234", "1234"},
    };
    for (const Case& c : cases) {
        SimulatedIoBoard board;
        board.status = c.status;
        panels::ParallelPanel paralela(panels::paralelaLayout(), board);
        panels::ParallelPanel xInterface(panels::xInterfaceLayout(), board);
        paralela.poll();
        xInterface.poll();
        EXPECT_EQ(litInputs(paralela), c.paralela) << int(c.status);
        EXPECT_EQ(litInputs(xInterface), c.xInterface) << int(c.status);
        // Both panels share one board, and each reads the status once for each of its four lamps,
        // making eight reads.
        EXPECT_EQ(board.statusReads, 8) << "one read per lamp";
        EXPECT_TRUE(board.writes.empty());
    }
}

TEST(ParallelPanels, AnUnusablePortWritesNothingAndSaysSo) {
    SimulatedIoBoard closed;
    closed.opened = false;
    panels::ParallelPanel panel(panels::paralelaLayout(), closed);
    EXPECT_TRUE(panel.unusable());
    EXPECT_FALSE(panel.press("Command1"));
    panel.poll();
    // A panel that is unusable from the start neither reads on poll nor changes port_value.
    EXPECT_EQ(panel.port_value, 0);
    EXPECT_EQ(closed.statusReads, 0);

    SimulatedIoBoard failing;
    failing.failReads = true;
    panels::ParallelPanel polled(panels::xInterfaceLayout(), failing);
    EXPECT_FALSE(polled.unusable());
    polled.poll();
    // A port that opened but fails its reads is usable until the first poll meets the failure;
    // after that, presses are refused and nothing is written.
    EXPECT_TRUE(polled.unusable());
    EXPECT_FALSE(polled.press("Command1"));
    EXPECT_TRUE(failing.writes.empty());
}

// The X-Interface's lamp procedures that no control runs: each lights its
// output lamp dark red and writes the Paralela's reversed pattern for
// outputs 1, 2 and 4, the byte unchanged for output 3.
TEST(ParallelPanels, XInterfaceLampProceduresWriteTheReversedPattern) {
    struct Case {
        std::vector<std::string> presses;  // X-Interface buttons first
        const char* procedure;
        int output;
        std::uint8_t written;
    };
    const Case cases[] = {
        {{}, "lightOut1DarkRed", 0, 0x01},
        {{"Command1"}, "lightOut1DarkRed", 0, 0x01},    // 0x01 & 0xFC | 0x01
        {{"Command4"}, "lightOut2DarkRed", 1, 0x06},    // 0x02 & 0xF3 | 0x04
        {{"Command7"}, "lightOut3DarkRed", 2, 0x04},    // unchanged
        {{"Command10", "Command1"}, "lightOut4DarkRed", 3, 0x49},  // 0x09 & 0x3F | 0x40
        {{"Command4", "Command7"}, "lightOut1DarkRed", 0, 0x05},   // 0x06 & 0xFC | 0x01
    };
    for (const Case& c : cases) {
        SimulatedIoBoard board;
        panels::ParallelPanel panel(panels::xInterfaceLayout(), board);
        for (const std::string& name : c.presses) panel.press(name);
        EXPECT_TRUE(panel.runUnbound(c.procedure)) << c.procedure;
        ASSERT_FALSE(board.writes.empty());
        EXPECT_EQ(board.writes.back(), c.written) << c.procedure;
        // Exactly one write per press plus one for the procedure, and port_value follows the last
        // byte written.
        EXPECT_EQ(board.writes.size(), c.presses.size() + 1);
        EXPECT_EQ(panel.port_value, c.written);
        EXPECT_EQ(panel.outputLamps[static_cast<std::size_t>(c.output)], (panels::Lamp{true, panels::kLampDarkRed}));
    }
}

// The X-Interface's own buttons touch only their bit: the reversed pattern
// that a lamp procedure left in the upper bits stays.
TEST(ParallelPanels, XInterfaceButtonsKeepTheOtherBitsALampProcedureSet) {
    SimulatedIoBoard board;
    panels::ParallelPanel panel(panels::xInterfaceLayout(), board);
    panel.runUnbound("lightOut4DarkRed");
    for (const char* name : {"Command1", "Command10", "Command3", "Command8"}) panel.press(name);
    // lightOut4DarkRed writes 0x40; Command1 sets bit 0 to make 0x41, Command10 sets bit 3 to make
    // 0x49, Command3 clears bit 0 to make 0x48, and Command8 clears bit 3 to make 0x40 again.
    EXPECT_EQ(board.writes, (std::vector<std::uint8_t>{0x40, 0x41, 0x49, 0x48, 0x40}));
}

TEST(ParallelPanels, LampProceduresBelongToTheXInterfaceOnly) {
    SimulatedIoBoard board;
    panels::ParallelPanel paralela(panels::paralelaLayout(), board);
    // runUnbound returns false for a lamp procedure on the Paralela and for a button name on the
    // X-Interface.
    EXPECT_FALSE(paralela.runUnbound("lightOut1DarkRed"));
    panels::ParallelPanel xInterface(panels::xInterfaceLayout(), board);
    EXPECT_FALSE(xInterface.runUnbound("Command1"));
    EXPECT_TRUE(board.writes.empty());
    board.opened = false;
    EXPECT_FALSE(xInterface.runUnbound("lightOut2DarkRed")) << "nothing on a port that cannot be used";
    EXPECT_TRUE(board.writes.empty());
    // On a port that cannot be used the procedure fails before it writes or shows its lamp.
    EXPECT_FALSE(xInterface.outputLamps[1].shown);
}

} // namespace
