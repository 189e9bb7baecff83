/*
 * Tests the two listening demonstration panels, the traffic light and the level crossing. Each
 * test puts readings on a FakePanelLink, polls the panel by hand and turns its drawing into a
 * short string of letters to compare. The timers are driven by calling blinkTick and secondsTick
 * directly, so their intervals are checked only as constant values. The last tests cover a closed
 * port, a running download and a procedure run by name.
 */
#include "panels/protocol/demonstration_panels.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/panel_fakes.hpp"

namespace {

using testing_support::FakePanelLink;

// One reading: the text put on the line and the letters that the case's drawing helper must return
// after one poll.
struct ReadingCase {
    const char* arriving;
    const char* drawing;
};

// Each reading arrives at a newly loaded panel; one poll then draws it as
// the case says.
template <typename LoadedPanel, typename PollAndDraw>
void expectEachReadingDraws(const std::vector<ReadingCase>& cases, PollAndDraw pollAndDraw) {
    for (const ReadingCase& c : cases) {
        // Each case gets a freshly loaded panel, so no state or waiting byte carries over from the
        // case before; the arriving text is streamed so a failure names its case.
        LoadedPanel t;
        t.link.arrive(c.arriving);
        EXPECT_EQ(pollAndDraw(t), c.drawing) << c.arriving;
    }
}

// Lamps as letters: R, Y, G for each lamp lit, '-' for one dark; then '*'
// while the yellow blinks.
std::string lamps(const panels::TrafficLightDrawing& d) {
    std::string s;
    s += d.red ? 'R' : '-';
    s += d.yellow ? 'Y' : '-';
    s += d.green ? 'G' : '-';
    if (d.blinking) s += '*';
    return s;
}

struct LoadedLight {
    // The light is loaded in the constructor body, after link and then light are built in
    // declaration order, so every test starts with a loaded panel whose reference points at a
    // built link.
    LoadedLight() { light.load(); }
    FakePanelLink link;
    panels::TrafficLight light{link};
};

TEST(TrafficLight, CodesOfFourCharactersOrMore) {
    // Only a code of two upper-case letters at the very start of four or more waiting characters
    // lights anything; lower case, a leading stray byte or fewer than four characters draw
    // nothing, and in "SGSRSY" only the first code is drawn.
    expectEachReadingDraws<LoadedLight>(
        {
            {"SRxx", "R--"}, {"SYxx", "-Y-"}, {"SGxx", "--G"},    {"RRxx", "---*"}, {"OPxx", "---"},
            {"sgxx", "---"}, {"SG", "---"},   {"SGx", "---"},     {"XSGx", "---"},  {"SGSRSY", "--G"},
        },
        [](LoadedLight& t) {
            t.light.poll();
            return lamps(t.light.drawing);
        });
}

TEST(TrafficLight, ShortReadingsWaitForTheFourthCharacter) {
    LoadedLight t;
    t.link.arrive("SR");
    t.light.poll();
    EXPECT_EQ(lamps(t.light.drawing), "---");
    t.link.arrive("x");
    t.light.poll();
    EXPECT_EQ(lamps(t.light.drawing), "---");
    // "SR" plus "x" is three bytes, still short of four, so the poll leaves all of them unread.
    EXPECT_EQ(t.link.port.bytesWaiting(), 3) << "they stay waiting";
    t.link.arrive("y");
    t.light.poll();
    // The fourth byte lets one poll take all four at once, so nothing is left waiting.
    EXPECT_EQ(lamps(t.light.drawing), "R--");
    EXPECT_EQ(t.link.port.bytesWaiting(), 0);
}

TEST(TrafficLight, RrBlinksYellowEveryTickUntilOp) {
    LoadedLight t;
    t.link.arrive("SGxx");
    t.light.poll();
    t.link.arrive("RRxx");
    t.light.poll();
    EXPECT_EQ(lamps(t.light.drawing), "---*");
    std::string seen;
    for (int i = 0; i < 4; ++i) {
        t.light.blinkTick();
        seen += lamps(t.light.drawing) + " ";
    }
    // The yellow alternates from lit: ticks 1 and 3 light it and ticks 2 and 4 darken it, while
    // '*' stays for the whole blink.
    EXPECT_EQ(seen, "-Y-* ---* -Y-* ---* ");
    // A steady code lights its lamp and the yellow keeps blinking.
    t.link.arrive("SGxx");
    t.light.poll();
    // After four ticks the yellow is dark; the fifth lights it again beside the steady green.
    t.light.blinkTick();
    EXPECT_EQ(lamps(t.light.drawing), "-YG*");
    t.link.arrive("OPxx");
    t.light.poll();
    EXPECT_EQ(lamps(t.light.drawing), "---");
    // After five ticks the phase is 1, and OP darkens the lamps and stops the blink but leaves the
    // phase as the ticks set it.
    EXPECT_EQ(t.light.drawing.blink_phase, 1);
    EXPECT_EQ(panels::TrafficLight::kBlinkInterval, std::chrono::milliseconds(500));
}

// The crossing as letters: barrier d(own), m(oving), u(p) for each shown;
// lamps R, Y, G lit; then the seconds label when shown.
std::string crossing(const panels::CrossingDrawing& d) {
    std::string s;
    // The three barrier flags are written only when set, so a drawing with more than one set would
    // show several letters.
    if (d.ln1) s += 'd';
    if (d.ln2) s += 'm';
    if (d.ln3) s += 'u';
    s += ' ';
    s += d.semr ? 'R' : '-';
    s += d.semy ? 'Y' : '-';
    s += d.semg ? 'G' : '-';
    if (d.lbltimeShown) s += " [" + d.lbltime + "]";
    return s;
}

struct LoadedCrossing {
    LoadedCrossing() {
        // Bytes are waiting before the load so that tests can check that the load drops them.
        link.arrive("stale");
        crossing.load();
    }
    FakePanelLink link;
    panels::LevelCrossing crossing{link};
};

TEST(LevelCrossing, StartsDownWithRedAndDropsWhatWaited) {
    LoadedCrossing t;
    // The loaded drawing shows the seconds label already, with empty text.
    EXPECT_EQ(crossing(t.crossing.drawing), "d R-- []");
    EXPECT_EQ(t.link.port.bytesWaiting(), 0);
}

TEST(LevelCrossing, FirstCharacterOfAReadingOfThreeOrMore) {
    // Only the first character counts once at least three wait: A is down and red, B moving and
    // yellow, C up with green added to the red the load lit and the count at 0; lower case, an
    // unknown letter or two characters leave the loaded drawing.
    expectEachReadingDraws<LoadedCrossing>(
        {
            {"Axx", "d R-- []"},  {"Bxx", "m -Y- []"}, {"Cxx", "u R-G [0]"}, {"ABC", "d R-- []"},
            {"BAC", "m -Y- []"},  {"axx", "d R-- []"}, {"Ax", "d R-- []"},   {"xAB", "d R-- []"},
        },
        [](LoadedCrossing& t) {
            t.crossing.poll();
            return crossing(t.crossing.drawing);
        });
}

TEST(LevelCrossing, TwoWaitingDoNothingUntilTheThird) {
    LoadedCrossing t;
    t.link.arrive("Bx");
    t.crossing.poll();
    EXPECT_EQ(crossing(t.crossing.drawing), "d R-- []");
    t.link.arrive("y");
    t.crossing.poll();
    EXPECT_EQ(crossing(t.crossing.drawing), "m -Y- []");
    // crossing_code keeps just the first character of the three read.
    EXPECT_EQ(t.crossing.crossing_code, "B");
}

TEST(LevelCrossing, CCountsZeroToThreeThenHidesAndAKeepsGreen) {
    LoadedCrossing t;
    t.link.arrive("Cxx");
    t.crossing.poll();
    EXPECT_TRUE(t.crossing.drawing.counting);
    std::string seen = crossing(t.crossing.drawing);
    for (int i = 0; i < 4; ++i) {
        t.crossing.secondsTick();
        seen += " | " + crossing(t.crossing.drawing);
    }
    // The count shows 0 when C arrives and goes up by one each tick to 3; the fourth tick hides
    // the label and ends the count.
    EXPECT_EQ(seen, "u R-G [0] | u R-G [1] | u R-G [2] | u R-G [3] | u R-G");
    EXPECT_FALSE(t.crossing.drawing.counting);
    // "A" with no "B" between: red lit, green stays lit.
    t.link.arrive("Axx");
    t.crossing.poll();
    EXPECT_EQ(crossing(t.crossing.drawing), "d R-G");
    EXPECT_EQ(panels::LevelCrossing::kSecondsInterval, std::chrono::milliseconds(1000));
}

TEST(LevelCrossing, ASecondCRestartsTheCountAndAOrBDoNotStopIt) {
    LoadedCrossing t;
    t.link.arrive("Cxx");
    t.crossing.poll();
    t.crossing.secondsTick();
    t.crossing.secondsTick();
    t.link.arrive("Bxx");
    t.crossing.poll();
    EXPECT_TRUE(t.crossing.drawing.counting);
    // Two ticks bring the label to 2, and B changes the barrier and lamps without stopping the
    // count.
    EXPECT_EQ(t.crossing.drawing.lbltime, "2");
    t.link.arrive("Cxx");
    t.crossing.poll();
    // A second C starts the count again from 0.
    EXPECT_EQ(t.crossing.drawing.lbltime, "0");
}

TEST(ListeningPanels, PollsAreQuickButNotEveryMillisecond) {
    for (auto interval : {panels::LevelCrossing::kPollInterval, panels::TrafficLight::kPollInterval}) {
        // Both poll intervals lie between 10 and 16 milliseconds inclusive.
        EXPECT_GE(interval.count(), 10);
        EXPECT_LE(interval.count(), 16);
    }
}

TEST(ListeningPanels, NoReadOnAClosedPortOrDuringADownload) {
    for (bool closed : {true, false}) {
        LoadedLight t;
        LoadedCrossing c;
        for (FakePanelLink* link : {&t.link, &c.link}) {
            link->arrive("SRxx");
            // The two cases shut the panels out in different ways: the port is closed, or the link
            // reports a download running.
            if (closed)
                link->port.close();
            else
                link->exchange = true;
        }
        t.light.poll();
        c.crossing.poll();
        EXPECT_EQ(t.link.trace.reads(), 0);
        EXPECT_EQ(lamps(t.light.drawing), "---");
        // The crossing's one read is the load dropping "stale"; the light's load, with nothing
        // waiting, made none, and neither poll reads anything.
        EXPECT_EQ(c.link.trace.reads(), 1) << "only the load's read";
    }
}

// The procedure no control runs: the text waiting is shown, whatever it is,
// and then green is lit beside what was lit.
TEST(TrafficLight, UnboundProcedureShowsWhatWaitsThenLightsGreen) {
    LoadedLight t;
    std::vector<std::string> shown;
    // The callback records each text with whether green was already lit when it arrived, which
    // shows the order of showing and lighting.
    t.light.message = [&shown, &t](const std::string& text) {
        shown.push_back(text + (t.light.drawing.green ? " after green" : " before green"));
    };
    t.link.arrive("SRxx");
    t.light.poll();
    // The byte above 0x7F must come through to the message unchanged.
    t.link.arrive("ol\xE1");
    EXPECT_TRUE(t.light.runUnbound("showReceivedThenGreen"));
    EXPECT_EQ(shown, (std::vector<std::string>{"ol\xE1 before green"}));
    // Red from the earlier SR stays lit and green is added.
    EXPECT_EQ(lamps(t.light.drawing), "R-G");
    EXPECT_EQ(t.link.port.bytesWaiting(), 0);
    // A name that is not an unbound procedure returns false and shows nothing.
    EXPECT_FALSE(t.light.runUnbound("Timer2_Timer"));
    EXPECT_EQ(shown.size(), 1u);

    t.link.arrive("SG");
    // With the port closed the two bytes stay unread, so the message is empty.
    t.link.port.close();  // nothing is read from a closed port
    t.light.runUnbound("showReceivedThenGreen");
    EXPECT_EQ(shown.back(), " after green") << "an empty text: green is lit from the first run";
}

} // namespace
