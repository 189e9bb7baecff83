#pragma once
// What the emulated machine needs from the world around it. The Qt layer
// implements these; tests use fakes. Every member has a quiet default so a
// machine built without them still steps.
#include <string>

#include "common/event_yield.hpp"
#include "common/monotonic_clock.hpp"

namespace emulator {

struct LocalTime {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    double seconds_since_midnight = 0;  // with fractions
};

// The wall clock; waits read the monotonic clock instead.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime now() = 0;
    // The time and the short date in the system's regional formats, as
    // Windows-1252 bytes like every control text of the machine.
    virtual std::string regionalTime(const LocalTime& time) = 0;
    virtual std::string regionalDate(const LocalTime& time) = 0;
};

// A message box with an OK button and the application's title (UTF-8 text).
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showMessage(const std::string& text) = 0;
};

// The main window around the emulator (UTF-8 texts).
class ShellHost {
public:
    virtual ~ShellHost() = default;
    virtual void setStatus(const std::string& text) = 0;   // status bar panel 1
    virtual void tileChildWindows() = 0;                   // side by side
    virtual std::string sourceDir() = 0;                   // folder of the current program, with its separator
};

struct Services {
    Clock* clock = nullptr;
    common::MonotonicClock* monotonic = nullptr;
    common::EventYield* events = nullptr;
    MessageSink* messages = nullptr;
    ShellHost* shell = nullptr;
};

// Fills the missing members of services with quiet defaults (a fixed wall
// clock, the steady clock for waits, no yield, messages and status dropped, the current folder).
Services withDefaults(Services services);

} // namespace emulator
