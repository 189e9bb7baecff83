#include "panels/protocol/plotter.hpp"

namespace panels {

void Plotter::tick() {
    if (!link_.mayUse()) return;
    if (sample_count_ == kMaxSamples) {
        // The count would not fit its 16 bits: the chart starts again at its
        // first x, at the height last received.
        sample_count_ = 0;
        cursor_x_ = kFirstCursorX;
        bar_tops_.clear();
    }
    ++sample_count_;
    ++cursor_x_;
    bar_tops_.push_back(static_cast<std::int16_t>(cursor_top_y_));
    const std::string read = link_.receiveAll();
    if (!read.empty()) cursor_top_y_ = kBaseline - kUnitsPerValue * static_cast<unsigned char>(read[0]);
}

} // namespace panels
