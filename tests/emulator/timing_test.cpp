// Delays on the fake monotonic clock, the clock test, the stopwatch and
// the one-second device tick.
#include <chrono>
#include <string>
#include <vector>

#include "emulator/machine/device_tick.hpp"
#include "emulator/machine/device_windows.hpp"
#include "machine_fixture.hpp"

namespace emulator_testing {
namespace {

using namespace std::chrono_literals;

using Timing = MachineTest;

// The fixture's yield hook runs once per round of the wait. Moving the fake clock 500 ms per round
// makes the 2-second operand take exactly four rounds (4 × 0.5 s = 2 s), and pc stays on the
// operand at index 2 throughout.
TEST_F(Timing, SecondDelayWaitsOnTheClockWithPcOnItsOperand) {
    start({28, 2, 16, 250});
    std::vector<int> pcDuringWait;
    yield.onYield = [this, &pcDuringWait] {
        pcDuringWait.push_back(machine.pc);
        monotonic.time += 500ms;
    };
    emulator::Executar(machine);
    EXPECT_EQ(pcDuringWait, (std::vector<int>{2, 2, 2, 2}));
    EXPECT_EQ(monotonic.time, common::Duration(2s));
    // Every round sleeps on the window's events with the wait's one deadline.
    EXPECT_EQ(yield.deadlines, std::vector<common::Duration>(4, 2s));
    // The program is 1-based, so pc - 1 of 2 means pc now points at index 3, the 16 that has not
    // yet run.
    EXPECT_EQ(machine.pc - 1, 2);
    EXPECT_FALSE(machine.step_in_progress);
    EXPECT_TRUE(messages.shown.empty());
}

// With nothing happening in the window, the whole wait is one sleep that
// ends at its deadline, counted from when the step began.
TEST_F(Timing, SecondDelayWithoutEventsSleepsOnceToItsDeadline) {
    start({28, 6, 16, 250});
    // The deadline counts from the step's start: 90 s + 6 s = 96 s. With no onYield hook, the one
    // sleep leaves the clock exactly on it.
    monotonic.time = 90s;
    emulator::Executar(machine);
    EXPECT_EQ(yield.deadlines, std::vector<common::Duration>{96s});
    EXPECT_EQ(monotonic.time, common::Duration(96s));
    EXPECT_EQ(machine.pc - 1, 2);
    EXPECT_FALSE(machine.wait_in_progress);
}

TEST_F(Timing, ZeroSecondsReturnsAtOnce) {
    start({28, 0, 250});
    emulator::Executar(machine);
    // A 0-second operand is consumed without a single yield.
    EXPECT_EQ(yield.yields, 0);
    EXPECT_EQ(machine.pc - 1, 2);
}

TEST_F(Timing, MillisecondDelaysPassInOneStepEach) {
    start({27, 100, 27, 50, 16, 27, 1, 250});
    emulator::Executar(machine);
    // After the first step pc - 1 is 4, the second delay's operand. The second step runs the 16
    // that lights out[5], and the third ends past the last operand at index 7. None of them
    // yields.
    EXPECT_EQ(machine.pc - 1, 4);
    emulator::Executar(machine);
    EXPECT_TRUE(window().out[5].visible);
    emulator::Executar(machine);
    EXPECT_EQ(machine.pc - 1, 7);
    EXPECT_EQ(yield.yields, 0);
}

TEST_F(Timing, StepsDuringAWaitAreIgnored) {
    start({28, 1, 16, 16, 250});
    // Each round presses step again; if the nested call ran, the 16 after the operand would light
    // out[5]. At 400 ms a round, the 1-second wait ends after three rounds, at 1.2 s.
    yield.onYield = [this] {
        emulator::Executar(machine);  // step button, F7 or the run timer
        monotonic.time += 400ms;
    };
    emulator::Executar(machine);
    EXPECT_EQ(machine.pc - 1, 2);
    EXPECT_FALSE(window().out[5].visible);
}

// Pairs each cancelling command with a name for the failure messages.
struct CancelCase {
    const char* name;
    void (*command)(emulator::Machine&);
};

TEST_F(Timing, ResetReloadAndCloseCancelTheWaitWithoutItsEnd) {
    for (const CancelCase& c : {CancelCase{"reset", &emulator::resetProgram},
                                CancelCase{"reload", &emulator::reloadProgram},
                                CancelCase{"close", &emulator::closeEmulatorWindow}}) {
        start({16, 28, 9, 250});
        // The first step runs the leading 16, so the second step is the one that enters the
        // 9-second wait.
        emulator::Executar(machine);
        int yields = 0;
        yield.onYield = [&] {
            // The command fires on the third round, when the clock stands at only 200 ms, far
            // short of 9 s, so only the command can end the wait.
            if (++yields == 3) c.command(machine);
            monotonic.time += 100ms;
        };
        emulator::Executar(machine);
        yield.onYield = nullptr;
        EXPECT_EQ(yields, 3) << c.name;
        // Close leaves pc on the operand at index 3, since the wait ended without its common end;
        // reset and reload put pc back to 1.
        EXPECT_EQ(machine.pc, c.command == &emulator::closeEmulatorWindow ? 3 : 1) << c.name;
        EXPECT_FALSE(machine.step_in_progress) << c.name;
        EXPECT_FALSE(machine.wait_in_progress) << c.name;
        EXPECT_TRUE(messages.shown.empty()) << c.name;
        // The next case's start then begins with the emulator window closed.
        emulator::closeEmulatorWindow(machine);
    }
    // A new wait after a cancelled one runs to its end.
    start({28, 1, 250});
    // Two 600 ms rounds (1.2 s) pass the 1-second deadline, and the step ends past the operand.
    yield.onYield = [this] { monotonic.time += 600ms; };
    emulator::Executar(machine);
    EXPECT_EQ(machine.pc - 1, 2);
}

TEST_F(Timing, ClockTestComparesHourAndMinuteWhateverTheSeconds) {
    const std::vector<int> program = {143, 9, 30, 16, 252, 252, 255, 250};
    // 9:30:00 and 9:30:59 both light out[5], while 9:31:00 and 9:29:59, just outside the minute on
    // either side, do not, so the seconds play no part.
    for (auto [minute, second, runs] : {std::tuple{30, 0, true}, {30, 59, true}, {31, 0, false}, {29, 59, false}}) {
        clock.time.hour = 9;
        clock.time.minute = minute;
        clock.time.second = second;
        start(program);
        for (int step = 0; step < 5; ++step) emulator::Executar(machine);
        EXPECT_EQ(window().out[5].visible, runs) << minute << ":" << second;
        EXPECT_EQ(window().lblEstado, emulator::kStateEnded);
        emulator::closeEmulatorWindow(machine);
    }
}

TEST_F(Timing, StopwatchCommandsAndTicks) {
    start({110, 111, 10, 110, 250});
    // Starting from 9 shows the start keeps the count: one tick after starting makes 10, not 1.
    machine.stopwatch_seconds = 9;
    emulator::Executar(machine);  // start
    emulator::deviceTick(machine);
    EXPECT_EQ(machine.stopwatch_seconds, 10);
    emulator::Executar(machine);  // stop
    emulator::deviceTick(machine);
    EXPECT_EQ(machine.stopwatch_seconds, 10);
    // The reset clears the count and leaves the stopwatch stopped; the next start counts from 0,
    // so one tick gives 1.
    emulator::Executar(machine);  // reset while stopped
    EXPECT_EQ(machine.stopwatch_seconds, 0);
    EXPECT_EQ(machine.stopwatch_running, 0);
    emulator::Executar(machine);  // start again from zero
    emulator::deviceTick(machine);
    EXPECT_EQ(machine.stopwatch_seconds, 1);
}

TEST_F(Timing, WithTheEmulatorWindowClosedNothingCountsOrBlinks) {
    // Even with stopwatch_running and pisca_saida[0] set, a tick with no emulator window counts
    // nothing and loads no window.
    machine.stopwatch_running = 1;
    machine.pisca_saida[0] = 1;
    emulator::deviceTick(machine);
    EXPECT_EQ(machine.stopwatch_seconds, 0);
    EXPECT_FALSE(machine.debug_window.isLoaded());
}

TEST_F(Timing, StopwatchCarriesIntoMinutesHoursAndRollsOverAtMidnight) {
    start({250});
    machine.stopwatch_running = 1;
    struct Case {
        int h, m, s, nh, nm, ns;
    };
    // 0:59:59 carries into the hour as 1:00:00, 23:59:59 rolls over to 0:00:00, and 0:12:05 just
    // adds a second.
    for (const Case& c : {Case{0, 59, 59, 1, 0, 0}, Case{23, 59, 59, 0, 0, 0}, Case{0, 12, 5, 0, 12, 6}}) {
        machine.stopwatch_hours = c.h;
        machine.stopwatch_minutes = c.m;
        machine.stopwatch_seconds = c.s;
        emulator::deviceTick(machine);
        EXPECT_EQ(machine.stopwatch_hours, c.nh);
        EXPECT_EQ(machine.stopwatch_minutes, c.nm);
        EXPECT_EQ(machine.stopwatch_seconds, c.ns);
    }
}

// The receive window: opened by 184 86 n, the stand-in below only when no
// family of the build handles that sub-operation.
const emulator::InstructionSet& withReceiveWindow() {
    // Built once on first use and shared by every ReceiveWindow test.
    static const emulator::InstructionSet set = [] {
        emulator::InstructionSet s = emulator::registeredInstructions();
        if (s.extended[86] == &emulator::noAction)
            s.extended[86] = [](emulator::Machine& m) { m.cont_recepcao = static_cast<std::int16_t>(m.fetch()); };
        return s;
    }();
    return set;
}

class ReceiveWindow : public MachineTest {
protected:
    // Passes the set above to the fixture, so 184 86 n reaches a handler in these tests.
    ReceiveWindow() : MachineTest(withReceiveWindow()) {}
};

TEST_F(ReceiveWindow, MovesTheReceivedCharacterOntoTheDisplayForThreeTicks) {
    start({184, 86, 3, 250});
    emulator::Executar(machine);
    for (const char* received : {"a", "b", "c", "d"}) {
        window().txtRecepcao.set(received);
        emulator::deviceTick(machine);
    }
    EXPECT_EQ(window().txtDisplay1, "abc");
    EXPECT_EQ(window().txtRecepcao.text(), "d");
    EXPECT_EQ(machine.cont_recepcao, 0);
}

TEST_F(ReceiveWindow, FullLineOneFillsLineTwoAndAFullLineTwoClearsBoth) {
    start({250});
    machine.cont_recepcao = 5;
    window().txtDisplay1 = std::string(16, '1');
    window().txtDisplay2 = std::string(14, '2');
    window().txtRecepcao.set("x");
    emulator::deviceTick(machine);
    EXPECT_EQ(window().txtDisplay2, std::string(14, '2') + "x");
    window().txtRecepcao.set("y");
    emulator::deviceTick(machine);
    EXPECT_EQ(window().txtDisplay1, "");
    EXPECT_EQ(window().txtDisplay2, "");
    window().txtDisplay1 = std::string(17, '1');
    window().txtRecepcao.set("z");
    emulator::deviceTick(machine);
    EXPECT_EQ(window().txtDisplay1, std::string(17, '1') + "z");
    EXPECT_EQ(machine.cont_recepcao, 2);
}

TEST_F(ReceiveWindow, ClosedWindowTakesNothingIn) {
    start({250});
    window().txtRecepcao.set("q");
    emulator::deviceTick(machine);
    EXPECT_EQ(window().txtDisplay1, "");
    EXPECT_EQ(window().txtRecepcao.text(), "q");
}

} // namespace
} // namespace emulator_testing
