/*
 * Checks the screen-height layout table and the two splash-screen calibration helpers. Heights
 * 768, 600 and 1024 each have their own row, holding an editor size, a status panel width and a
 * list of hidden toolbar buttons; every other height, 0 included, falls to the last row. The
 * calibration counts event-yield rounds timed on a monotonic clock, then turns that count into a
 * delay count.
 */
#include <gtest/gtest.h>

#include "shell/screen_layout.hpp"
#include "shell/splash_window.hpp"

namespace {

TEST(ScreenLayout, ListedHeightsAndTheLastRowForOthers) {
    struct Case {
        int height;
        int width, editorHeight, panel1;
        std::vector<int> hidden;
    };
    std::vector<int> lastRowHidden;
    for (int b = 23; b <= 39; ++b) lastRowHidden.push_back(b);
    // Button 40 is left out, so on the last row it stays shown while 23 to 39 and 41 are hidden.
    lastRowHidden.push_back(41);
    std::vector<int> smallHidden;
    for (int b = 23; b <= 32; ++b) smallHidden.push_back(b);
    // 1080 and 800 are not listed heights, so they get the same 636-wide row as 0.
    const std::vector<Case> cases = {
        {768, 1020, 655, 666, {}},
        {600, 801, 483, 433, smallHidden},
        {1024, 1276, 911, 933, {}},
        {1080, 636, 367, 280, lastRowHidden},
        {800, 636, 367, 280, lastRowHidden},
        {0, 636, 367, 280, lastRowHidden},
    };
    for (const Case& c : cases) {
        const shell::ScreenLayout& row = shell::layoutForScreenHeight(c.height);
        EXPECT_EQ(row.editorWidthPixels(), c.width) << c.height;
        EXPECT_EQ(row.editorHeightPixels(), c.editorHeight) << c.height;
        EXPECT_EQ(row.statusPanel1Pixels(), c.panel1) << c.height;
        EXPECT_EQ(row.hiddenToolbarButtons, c.hidden) << c.height;
    }
}

TEST(SplashCalibration, CountIsDividedBySixHalvesToEven) {
    // The rounds are divided by six, with halves going to the even number: 9 gives 1.5 and so 2,
    // 15 gives 2.5 and so 2, 21 gives 3.5 and so 4, and 3 gives 0.5 and so 0.
    const std::vector<std::pair<long, int>> cases = {{9, 2}, {15, 2}, {21, 4}, {3, 0}, {0, 0}, {600000, 100000}};
    for (const auto& [rounds, count] : cases) EXPECT_EQ(shell::rfDelayFromRounds(rounds), count) << rounds;
}

TEST(SplashCalibration, CountsYieldRoundsUntilTheMonotonicClockHasMoved) {
    using namespace std::chrono;
    // A clock that moves 100 ms each time it is read, from a point that
    // would be just before midnight on a wall clock.
    struct MovingClock final : common::MonotonicClock {
        common::Duration time = hours(23) + minutes(59) + seconds(59);
        common::Duration now() override {
            const common::Duration read = time;
            time += milliseconds(100);
            return read;
        }
    } clock;
    struct CountingYield final : common::EventYield {
        int yields = 0;
        void yieldOnce() override { ++yields; }
    } events;
    // The 29 rounds come only from the 100 ms steps over 3000 ms, and the equal yield count shows
    // one yield per round.
    const long rounds = shell::countYieldRounds(milliseconds(3000), events, clock);
    EXPECT_EQ(rounds, 29);
    EXPECT_EQ(events.yields, 29);
}

} // namespace
