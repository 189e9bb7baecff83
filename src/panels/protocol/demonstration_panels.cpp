/*
 * Runs the level crossing and the traffic light from code tables. A poll does nothing until enough
 * characters wait. It then reads everything, keeps the first one or two characters and looks for
 * the first row with that code. Each row says, per lamp or barrier position, whether to show it,
 * hide it or leave it. A code with no row leaves the drawing unchanged, although its characters
 * are still consumed. The seconds count and the yellow blink are advanced by their own ticks. The
 * drawing's counting and blinking flags say whether those ticks run.
 */
#include "panels/protocol/demonstration_panels.hpp"

#include <array>

#include "panels/protocol/unbound_procedures.hpp"

namespace panels {

namespace {

// A lamp or barrier position that a code shows, hides or leaves alone.
enum class Change { Show, Hide, Keep };

// Keep never touches the flag. Show sets it true and Hide sets it false.
void apply(Change change, bool& shown) {
    if (change != Change::Keep) shown = change == Change::Show;
}

struct CrossingRow {
    char code;
    Change ln1, ln2, ln3, semr, semy, semg;
    bool startsCount;
};

constexpr auto S = Change::Show;
constexpr auto H = Change::Hide;
constexpr auto K = Change::Keep;

// Row 'C' keeps semr. After 'A' then 'C', red stays lit beside green, while after 'B' then 'C' red
// stays dark.
constexpr std::array kCrossingCodes{
    CrossingRow{'A', S, H, H, S, H, K, false},
    CrossingRow{'B', H, S, H, H, S, H, false},
    CrossingRow{'C', H, H, S, K, H, S, true},
};

// What the seconds label reads next; "3" ends the count.
constexpr std::array<std::pair<const char*, const char*>, 3> kSecondsSteps{{{"0", "1"}, {"1", "2"}, {"2", "3"}}};
// The label text at which secondsTick ends the count rather than stepping it.
constexpr const char* kLastSecond = "3";

enum class Blink { Keep, Start, Stop };

struct TrafficRow {
    const char* code;
    Change green, red, yellow;
    Blink blink;
};

constexpr std::array kTrafficCodes{
    TrafficRow{"SY", H, H, S, Blink::Keep}, TrafficRow{"SG", S, H, H, Blink::Keep},
    TrafficRow{"SR", H, S, H, Blink::Keep}, TrafficRow{"RR", H, H, H, Blink::Start},
    TrafficRow{"OP", H, H, H, Blink::Stop},
};

// The traffic light's procedures that no control runs, looked up by name.
constexpr std::array<UnboundProcedure<TrafficLight>, 1> kTrafficLightUnbound{{
    {"showReceivedThenGreen", [](TrafficLight& panel) { panel.showReceivedThenGreen(); }},
}};

} // namespace

void LevelCrossing::load() {
    // Pending characters are dropped. ln1 and semr keep their default true, so only the
    // barrier-down drawing and the red lamp show.
    link_.receiveAll();
    drawing.ln2 = drawing.ln3 = drawing.semg = drawing.semy = false;
}

void LevelCrossing::poll() {
    // bytesWaiting is 0 while the port may not be used, so the poll then waits. With two
    // characters waiting it reads nothing, and they stay for a later poll.
    if (link_.bytesWaiting() < kCharactersNeeded) return;
    crossing_code = link_.receiveAll();
    // Only the first character decides. An empty reading becomes an empty code that matches no
    // row.
    crossing_code = crossing_code.substr(0, 1);
    for (const CrossingRow& row : kCrossingCodes) {
        if (crossing_code != std::string(1, row.code)) continue;
        apply(row.ln1, drawing.ln1);
        apply(row.ln2, drawing.ln2);
        apply(row.ln3, drawing.ln3);
        apply(row.semr, drawing.semr);
        apply(row.semy, drawing.semy);
        apply(row.semg, drawing.semg);
        // Starting the count shows the label at "0". The seconds timer then takes over.
        if (row.startsCount) {
            drawing.lbltimeShown = true;
            drawing.lbltime = "0";
            drawing.counting = true;
        }
        return;
    }
}

void LevelCrossing::secondsTick() {
    // From "0" it takes three ticks to reach "3", and a fourth tick hides the label and stops the
    // count. A label that matches no step, such as an empty one, stays as it is.
    if (drawing.lbltime == kLastSecond) {
        drawing.counting = false;
        drawing.lbltimeShown = false;
        return;
    }
    for (const auto& [from, to] : kSecondsSteps)
        if (drawing.lbltime == from) {
            drawing.lbltime = to;
            return;
        }
}

// Unlike the level crossing, this load leaves what waits on the line for the first poll.
void TrafficLight::load() { drawing.green = drawing.red = drawing.yellow = false; }

void TrafficLight::poll() {
    if (link_.bytesWaiting() < kCharactersNeeded) return;
    const std::string read = link_.receiveAll();
    if (read.empty()) return;
    // Extra characters are ignored. "RRx" acts as "RR", and a single character matches no row.
    const std::string code = read.substr(0, 2);
    for (const TrafficRow& row : kTrafficCodes) {
        if (code != row.code) continue;
        apply(row.green, drawing.green);
        apply(row.red, drawing.red);
        apply(row.yellow, drawing.yellow);
        // "RR" and "OP" both darken all three lamps. Phase 1 makes the first blink tick light
        // yellow.
        if (row.blink != Blink::Keep) {
            drawing.blinking = row.blink == Blink::Start;
            drawing.blink_phase = 1;
        }
        return;
    }
}

void TrafficLight::blinkTick() {
    // Phase 1 lights yellow and moves to phase 2. Any other phase, including the initial 0,
    // darkens it and moves to phase 1.
    drawing.yellow = drawing.blink_phase == 1;
    drawing.blink_phase = drawing.blink_phase == 1 ? 2 : 1;
}

void TrafficLight::showReceivedThenGreen() {
    const std::string received = link_.receiveAll();
    // With no message function set, the text is dropped, but green is still lit.
    if (message) message(received);
    drawing.green = true;
}

bool TrafficLight::runUnbound(std::string_view name) {
    return panels::runUnbound<TrafficLight>(kTrafficLightUnbound, *this, name);
}

} // namespace panels
