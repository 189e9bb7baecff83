#pragma once
// The plotter frmOsciloscopio: one bar per tick, growing to the right, each
// as high as a byte the controller sent earlier. Coordinates are twips from
// the top-left corner of the chart; larger y is lower. The bars are kept as
// their top ends, one number per bar.
#include <chrono>
#include <cstdint>
#include <vector>

#include "panels/protocol/demonstration_panels.hpp"
#include "panels/protocol/panel_link.hpp"

namespace panels {

class Plotter {
public:
    static constexpr std::chrono::milliseconds kTickInterval = kFastPollInterval;
    static constexpr int kBaseline = 3000;     // value 0
    static constexpr int kFirstCursorX = 720;  // the value axis
    static constexpr int kCursorFixedY = 2880; // the cursor's second end
    static constexpr int kUnitsPerValue = 4;
    static constexpr int kMaxSamples = 32767;

    explicit Plotter(PanelLink& link) : link_(link) {}

    // Timer1: a new bar at the cursor, then the first byte waiting (if any)
    // sets the next bar's height. Past 32767 bars the chart starts again.
    void tick();

    int sampleCount() const { return sample_count_; }
    int cursorX() const { return cursor_x_; }
    int cursorTopY() const { return cursor_top_y_; }
    // Bar n (1 upwards) stands at x = kFirstCursorX + n, from its top to the
    // baseline.
    const std::vector<std::int16_t>& barTops() const { return bar_tops_; }
    static int barX(std::size_t index) { return kFirstCursorX + 1 + static_cast<int>(index); }

private:
    PanelLink& link_;
    int sample_count_ = 0;
    int cursor_x_ = kFirstCursorX;
    int cursor_top_y_ = kBaseline;
    std::vector<std::int16_t> bar_tops_;
};

} // namespace panels
