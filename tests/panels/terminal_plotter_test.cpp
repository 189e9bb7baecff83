/*
 * Checks the Terminal and the Plotter against a FakePanelLink, which records what is written to
 * its port and queues what arrive() hands it. The Terminal writes each sent text at once, mirrors
 * it in tx, and appends each reading to rx, keeping only the last kMaxText characters. On each
 * tick the Plotter takes one reading, gets a height from its first byte and adds one bar at the
 * cursor's x. Neither one does anything while the port is closed.
 */
#include <gtest/gtest.h>

#include "panels/panel_fakes.hpp"
#include "panels/protocol/plotter.hpp"
#include "panels/protocol/terminal.hpp"

namespace {

using testing_support::FakePanelLink;

TEST(Terminal, SendsTheCharacterAtEveryPressAndShowsIt) {
    FakePanelLink link;
    panels::Terminal terminal(link);
    terminal.load(true);
    EXPECT_TRUE(terminal.receiving);
    // Each send writes its text and appends it to tx, so three presses of the same key give "kkk"
    // in both.
    for (int i = 0; i < 3; ++i) terminal.send("k");
    EXPECT_EQ(link.sent(), "kkk");
    EXPECT_EQ(terminal.tx, "kkk");
    terminal.send("");
    EXPECT_EQ(link.sent(), "kkk") << "an empty box sends nothing";
    EXPECT_EQ(terminal.tx, "kkk");
    terminal.send("\xE7");  // ç in Windows-1252
    EXPECT_EQ(link.port.written.back(), 0xE7);
    terminal.clearTx();
    EXPECT_EQ(terminal.tx, "");
}

TEST(Terminal, AppendsWhatArrivesAsReceived) {
    FakePanelLink link;
    panels::Terminal terminal(link);
    terminal.load(true);
    // receive() returns false while nothing is waiting and true once a reading was appended.
    // Control bytes such as 0x01 are kept as they came.
    EXPECT_FALSE(terminal.receive());
    link.arrive("OK\r\n");
    EXPECT_TRUE(terminal.receive());
    link.arrive("\x01z");
    terminal.receive();
    EXPECT_EQ(terminal.rx, "OK\r\n\x01z");
    terminal.clearRx();
    EXPECT_EQ(terminal.rx, "");
    EXPECT_EQ(panels::Terminal::kReceiveInterval, std::chrono::milliseconds(500));
}

TEST(Terminal, KeepsTheLast64KiB) {
    FakePanelLink link;
    panels::Terminal terminal(link);
    // kMaxText - 2 characters plus four more is two over the limit, so the two oldest 'a's are
    // dropped and the text ends in "abcde".
    link.arrive(std::string(panels::Terminal::kMaxText - 2, 'a'));
    terminal.receive();
    link.arrive("bcde");
    terminal.receive();
    ASSERT_EQ(terminal.rx.size(), panels::Terminal::kMaxText);
    EXPECT_EQ(terminal.rx.substr(terminal.rx.size() - 5), "abcde");
    // A single reading longer than the limit keeps only its own last kMaxText characters, ending
    // with the 'y'.
    std::string huge(panels::Terminal::kMaxText + 10, 'x');
    huge.back() = 'y';
    link.arrive(huge);
    terminal.receive();
    EXPECT_EQ(terminal.rx.size(), panels::Terminal::kMaxText);
    EXPECT_EQ(terminal.rx.back(), 'y');
}

TEST(Terminal, NothingOnAClosedPort) {
    FakePanelLink link;
    panels::Terminal terminal(link);
    link.arrive("zz");
    link.port.close();
    terminal.send("k");
    EXPECT_FALSE(terminal.receive());
    EXPECT_EQ(link.sent(), "");
    EXPECT_EQ(terminal.tx, "");
}

TEST(Plotter, HeightsOfTheFirstByteOfEachReading) {
    struct Case {
        std::string reading;
        int top;
    };
    // The top is 3000 less four times the first byte: 0xFF gives 3000 - 1020 = 1980, and 0x10
    // gives 3000 - 64. An empty reading leaves the starting 3000.
    const Case cases[] = {{std::string(1, '\xFF'), 1980}, {std::string(1, '\0'), 3000},
                          {"\x10\xFF\xFF", 3000 - 64}, {"", 3000}};
    for (const Case& c : cases) {
        FakePanelLink link;
        panels::Plotter plotter(link);
        link.arrive(c.reading);
        plotter.tick();
        EXPECT_EQ(plotter.cursorTopY(), c.top);
        EXPECT_EQ(link.port.bytesWaiting(), 0) << "the rest of the reading is dropped";
    }
}

TEST(Plotter, OneBarPerTickFromTheCursorStartingAtX721WithZeroHeight) {
    FakePanelLink link;
    panels::Plotter plotter(link);
    link.arrive("\x0A");
    plotter.tick();
    plotter.tick();  // silent: the last height again
    link.arrive("\x05");
    plotter.tick();
    plotter.tick();
    // Each bar takes the cursor's top before the tick's reading moves the cursor, so the bars lag
    // one tick. The first is 3000, then 2960 for 0x0A, 2960 again from the silent tick, and 2980
    // for 0x05.
    EXPECT_EQ(plotter.barTops(), (std::vector<std::int16_t>{3000, 2960, 2960, 2980}));
    EXPECT_EQ(panels::Plotter::barX(0), 721);
    EXPECT_EQ(panels::Plotter::barX(3), 724);
    EXPECT_EQ(plotter.cursorX(), 724);
    EXPECT_EQ(plotter.sampleCount(), 4);
}

TEST(Plotter, StartsAgainAtItsFirstXPast32767Samples) {
    FakePanelLink link;
    panels::Plotter plotter(link);
    link.arrive("\x01");
    for (int i = 0; i < panels::Plotter::kMaxSamples; ++i) plotter.tick();
    EXPECT_EQ(plotter.sampleCount(), 32767);
    EXPECT_EQ(plotter.barTops().size(), 32767u);
    // The tick after kMaxSamples starts a new run at x 721 with one bar. That bar keeps the 2996
    // top that the 0x01 reading gave the cursor.
    plotter.tick();
    EXPECT_EQ(plotter.sampleCount(), 1);
    EXPECT_EQ(plotter.cursorX(), 721);
    EXPECT_EQ(plotter.barTops(), (std::vector<std::int16_t>{2996}));
}

TEST(Plotter, NothingOnAClosedPort) {
    FakePanelLink link;
    panels::Plotter plotter(link);
    link.port.close();
    plotter.tick();
    EXPECT_EQ(plotter.sampleCount(), 0);
    EXPECT_TRUE(plotter.barTops().empty());
    EXPECT_GE(panels::Plotter::kTickInterval.count(), 10);
}

} // namespace
