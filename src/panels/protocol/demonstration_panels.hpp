#pragma once
// The two listening panels: the level crossing frmCancela (a barrier, a
// three-lamp signal and a seconds count) and the traffic light frmSema. Each
// polls the port, reads everything once enough characters wait, and changes
// its drawing by the first one or two characters of the reading.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "panels/protocol/panel_link.hpp"

namespace panels {

// The poll that the controller's codes wait for; a few milliseconds are as
// quick as a person sees and spare the processor.
inline constexpr std::chrono::milliseconds kFastPollInterval{10};

struct CrossingDrawing {
    bool ln1 = true;  // barrier down
    bool ln2 = true;  // barrier moving
    bool ln3 = true;  // barrier up
    bool semr = true;
    bool semy = true;
    bool semg = true;
    bool lbltimeShown = true;
    std::string lbltime;    // LBLTIME's text
    bool counting = false;  // Timer2 runs

    bool operator==(const CrossingDrawing&) const = default;
};

class LevelCrossing {
public:
    static constexpr std::chrono::milliseconds kPollInterval = kFastPollInterval;
    static constexpr std::chrono::milliseconds kSecondsInterval{1000};
    static constexpr int kCharactersNeeded = 3;

    explicit LevelCrossing(PanelLink& link) : link_(link) {}

    // The load step after the guard found the port open: what waits is
    // dropped; the barrier is down and only the red lamp lit.
    void load();
    // Timer1: acts on "A", "B" or "C" once three characters wait.
    void poll();
    // Timer2: the label counts 0 to 3, then hides and the count stops.
    void secondsTick();

    CrossingDrawing drawing;
    std::string crossing_code;

private:
    PanelLink& link_;
};

struct TrafficLightDrawing {
    bool red = true;
    bool yellow = true;
    bool green = true;
    bool blinking = false;  // Timer1 runs
    int blink_phase = 0;    // 1: the next blink lights yellow; 2: it darkens it

    bool operator==(const TrafficLightDrawing&) const = default;
};

class TrafficLight {
public:
    static constexpr std::chrono::milliseconds kPollInterval = kFastPollInterval;
    static constexpr std::chrono::milliseconds kBlinkInterval{500};
    static constexpr int kCharactersNeeded = 4;

    explicit TrafficLight(PanelLink& link) : link_(link) {}

    // The load step after the guard found the port open: every lamp dark.
    void load();
    // Timer2: acts on "SY", "SG", "SR", "RR" or "OP" once four characters wait.
    void poll();
    // Timer1: the yellow lamp on, then off, and so on.
    void blinkTick();

    // Run by no control: what waits on the line shown in a message box,
    // then the green lamp lit.
    void showReceivedThenGreen();
    // By name: "showReceivedThenGreen".
    bool runUnbound(std::string_view name);

    TrafficLightDrawing drawing;
    // A plain message box for the text received (Windows-1252 bytes).
    std::function<void(const std::string&)> message;

private:
    PanelLink& link_;
};

} // namespace panels
