#pragma once
// Fakes of the machine's outside world: settable clocks, recorded messages
// and status texts, a shell whose program folder is a temporary folder.
#include <functional>
#include <string>
#include <vector>

#include "emulator/machine/services.hpp"

namespace emulator_testing {

class FakeClock final : public emulator::Clock {
public:
    emulator::LocalTime time{};
    emulator::LocalTime now() override { return time; }
    std::string regionalTime(const emulator::LocalTime&) override { return "12:00:00"; }
    std::string regionalDate(const emulator::LocalTime&) override { return "01/02/2003"; }
};

class FakeMonotonicClock final : public common::MonotonicClock {
public:
    common::Duration time{0};
    common::Duration now() override { return time; }
};

// Counts the rounds of a wait and records the deadline of each round that
// sleeps. What the window does meanwhile is onYield; without it, a sleep
// lasts until its deadline and moves the clock there.
class CountingYield final : public common::EventYield {
public:
    int yields = 0;
    std::vector<common::Duration> deadlines;  // one for each sleeping round
    std::function<void()> onYield;            // what the window does meanwhile
    FakeMonotonicClock* clock = nullptr;      // moved by a sleep without onYield
    void yieldOnce() override {
        ++yields;
        if (onYield) onYield();
    }
    void waitForEventsUntil(common::MonotonicClock&, common::Duration deadline) override {
        ++yields;
        deadlines.push_back(deadline);
        if (onYield) onYield();
        else if (clock && clock->time < deadline) clock->time = deadline;
    }
};

class RecordedMessages final : public emulator::MessageSink {
public:
    std::vector<std::string> shown;
    void showMessage(const std::string& text) override { shown.push_back(text); }
};

class FakeShell final : public emulator::ShellHost {
public:
    explicit FakeShell(std::string folder = {}) : folder(std::move(folder)) {}
    std::string folder;
    std::vector<std::string> statuses;
    int tiles = 0;
    void setStatus(const std::string& text) override { statuses.push_back(text); }
    void tileChildWindows() override { ++tiles; }
    std::string sourceDir() override { return folder; }
};

} // namespace emulator_testing
