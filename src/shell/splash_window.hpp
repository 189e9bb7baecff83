#pragma once
// frmShow: the start-up window. While it is on screen it measures how many
// event-yield rounds the machine runs in three seconds; a sixth of that is
// the radio link's pacing count rf_delay_count.
#include <chrono>

#include <QWidget>

#include "common/event_yield.hpp"
#include "common/monotonic_clock.hpp"

class QLabel;
class QProgressBar;

namespace shell {

inline constexpr std::chrono::milliseconds kCalibrationTime{3000};

// Runs yield once a round until the clock has moved on by the duration;
// returns the number of rounds.
long countYieldRounds(std::chrono::milliseconds duration, common::EventYield& events, common::MonotonicClock& clock);

// Rounds in three seconds to rounds in half a second, halves to even.
int rfDelayFromRounds(long rounds);

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);

    // Measures for the duration, letting the splash paint, and returns the
    // pacing count.
    int calibrate(std::chrono::milliseconds duration = kCalibrationTime);

private:
    QProgressBar* pb1_;
};

} // namespace shell
