/*
 * Tests the three output panels that only write to the line: OutputControl, PwmControl and
 * DisplayText. Each test drives a panel by calling tick or send on a FakePanelLink and compares
 * the bytes recorded by its port, which sent() returns as text. The intervals are checked as
 * constants, and DisplayText's waits are seen through a callback passed at construction.
 */
#include "panels/protocol/output_panels.hpp"

#include <algorithm>
#include <gtest/gtest.h>

#include "panels/panel_fakes.hpp"

namespace {

using testing_support::FakePanelLink;

TEST(OutputControl, SendsEveryOutputInTurnUpperCaseWhenTicked) {
    struct Case {
        std::array<bool, 6> ticked;
        const char* firstSevenTicks;
    };
    // Each tick sends one output's letter, a to f, in upper case when that output is ticked; the
    // seventh tick wraps back to output 1, so the last letter repeats the first and next_output
    // ends at 1.
    const Case cases[] = {
        {{false, false, true, false, false, false}, "abCdefa"},
        {{false, false, false, false, false, false}, "abcdefa"},
        {{true, true, true, true, true, true}, "ABCDEFA"},
        {{true, false, false, false, false, true}, "AbcdeFA"},
    };
    for (const Case& c : cases) {
        FakePanelLink link;
        // Bytes are waiting before the load so the test can check that the load drops them.
        link.arrive("junk");
        panels::OutputControl panel(link);
        panel.load();
        EXPECT_EQ(link.port.bytesWaiting(), 0) << "the load drops what waits";
        panel.ticked = c.ticked;
        for (int i = 0; i < 7; ++i) panel.tick();
        EXPECT_EQ(link.sent(), c.firstSevenTicks);
        EXPECT_EQ(panel.next_output, 1);
    }
    EXPECT_EQ(panels::OutputControl::kTickInterval, std::chrono::milliseconds(500));
}

TEST(OutputControl, NextOutputWrapsToZeroAfterOutputSix) {
    FakePanelLink link;
    panels::OutputControl panel(link);
    panel.load();
    std::vector<int> seen;
    for (int i = 0; i < 7; ++i) {
        panel.tick();
        seen.push_back(panel.next_output);
    }
    // next_output names the output that the next tick sends: it steps 1 to 5 and then wraps to 0
    // after the sixth output.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));
}

TEST(PwmControl, LetterByRangeAndLabel) {
    struct Case {
        int value;
        char letter;
    };
    // Each letter covers ten percent, with its top value included: 0 to 10 is A, 11 to 20 is B,
    // and so on to 91 to 100 for J; so 45 falls in 41 to 50 and gives E, and 60 closes F's range.
    const Case cases[] = {{0, 'A'},  {10, 'A'}, {11, 'B'}, {20, 'B'}, {21, 'C'}, {45, 'E'}, {60, 'F'},
                          {61, 'G'}, {80, 'H'}, {90, 'I'}, {91, 'J'}, {100, 'J'}};
    for (const Case& c : cases) {
        FakePanelLink link;
        panels::PwmControl panel(link);
        // The label stays empty until the first tick sets it.
        EXPECT_EQ(panel.label, "");
        panel.value = c.value;
        panel.tick();
        EXPECT_EQ(link.sent(), std::string(1, c.letter)) << c.value;
        EXPECT_EQ(panel.label, " " + std::to_string(c.value) + " %");
    }
    EXPECT_EQ(panels::pwmLabel(0), " 0 %");
}

TEST(PwmControl, SendsEverySecondAlsoWhenTheValueStays) {
    FakePanelLink link;
    panels::PwmControl panel(link);
    panel.value = 55;
    for (int i = 0; i < 3; ++i) panel.tick();
    // 55 lies in 51 to 60, so each tick sends F, even though the value never changes.
    EXPECT_EQ(link.sent(), "FFF");
    EXPECT_EQ(panels::PwmControl::kTickInterval, std::chrono::milliseconds(1000));
}

TEST(DisplayText, ThirtyTwoBytesEachLineCutOrFilledToSixteen) {
    struct Case {
        const char* line1;
        const char* line2;
        std::string expected;
    };
    const Case cases[] = {
        {"OI", "", "OI" + std::string(30, ' ')},
        {"", "", std::string(32, ' ')},
        {"ABCDE", "0123456789ABCDEF", "ABCDE" + std::string(11, ' ') + "0123456789ABCDEF"},
        {"0123456789ABCDEFGHIJ", "x", "0123456789ABCDEF" "x" + std::string(15, ' ')},
    };
    for (const Case& c : cases) {
        FakePanelLink link;
        panels::DisplayText panel(link, [] {});
        panel.send(c.line1, c.line2);
        EXPECT_EQ(link.sent(), c.expected) << c.line1;
        EXPECT_EQ(link.sent().size(), 32u);
    }
}

TEST(DisplayText, ThreeWaitsAfterEachCharacterAndSixMoreBetweenTheLines) {
    FakePanelLink link;
    std::string order;
    // The port's controller hook sees each byte as it is written, and the wait callback adds a
    // '.', so the order string shows how the writes and waits interleave.
    link.port.controller = [&order](std::uint8_t byte, int) { order += static_cast<char>(byte); };
    panels::DisplayText panel(link, [&order] { order += '.'; });
    panel.send("AB", "C");
    std::string expected;
    for (char c : std::string("AB") + std::string(14, ' ')) expected += std::string(1, c) + "...";
    expected += "......";
    for (char c : std::string("C") + std::string(15, ' ')) expected += std::string(1, c) + "...";
    EXPECT_EQ(order, expected);
    // 32 characters with three waits each is 96, and six more between the lines makes 102.
    EXPECT_EQ(std::count(order.begin(), order.end(), '.'), 102);
}

TEST(OutputPanels, NothingGoesOutOnAClosedPortOrDuringADownload) {
    for (bool closed : {true, false}) {
        FakePanelLink link;
        if (closed)
            link.port.close();
        else
            link.exchange = true;
        panels::OutputControl outputs(link);
        panels::PwmControl pwm(link);
        panels::DisplayText display(link, [] {});
        outputs.tick();
        pwm.tick();
        display.send("OI", "");
        // On a closed port or during a download nothing is written, next_output stays at 0 and the
        // PWM label stays empty.
        EXPECT_EQ(link.sent(), "");
        EXPECT_EQ(outputs.next_output, 0);
        EXPECT_EQ(pwm.label, "");
    }
}

// The procedures no control runs: "Saída 1" turned over with its letter
// sent at once, and one that does nothing at all.
TEST(OutputControl, UnboundProceduresByName) {
    FakePanelLink link;
    panels::OutputControl panel(link);
    panel.load();
    EXPECT_TRUE(panel.runUnbound("turnOverOutput1"));
    EXPECT_TRUE(panel.ticked[0]);
    EXPECT_TRUE(panel.runUnbound("turnOverOutput1"));
    EXPECT_FALSE(panel.ticked[0]);
    // Each run flips ticked[0] and sends its letter at once: 'A' after it is turned on, 'a' after
    // it is turned off.
    EXPECT_EQ(link.sent(), "Aa");
    EXPECT_EQ(panel.next_output, 0) << "the turn of the outputs is not moved";

    const auto before = panel.ticked;
    EXPECT_TRUE(panel.runUnbound("doNothing"));
    EXPECT_EQ(panel.ticked, before);
    EXPECT_EQ(link.sent(), "Aa");
    // A timer's name is not an unbound procedure: the call returns false and sends nothing.
    EXPECT_FALSE(panel.runUnbound("Timer1_Timer"));
    EXPECT_EQ(link.sent(), "Aa");

    link.exchange = true;  // a download holds the line: the box turns, nothing goes out
    panel.runUnbound("turnOverOutput1");
    EXPECT_TRUE(panel.ticked[0]);
    // During a download the flip still happens, but its letter is not sent.
    EXPECT_EQ(link.sent(), "Aa");
}

} // namespace
