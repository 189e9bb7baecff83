#pragma once
// frmShow: the start-up window. While it is on screen it measures how many
// event-yield rounds the machine runs in three seconds; a sixth of that is
// the radio link's pacing count rf_delay_count.
#include <chrono>
#include <functional>

#include <QWidget>

class QLabel;
class QProgressBar;

namespace shell {

using MonotonicClock = std::function<std::chrono::steady_clock::time_point()>;

inline constexpr std::chrono::milliseconds kCalibrationTime{3000};

// Runs yield once a round until the clock has moved on by the duration;
// returns the number of rounds.
long countYieldRounds(std::chrono::milliseconds duration, const std::function<void()>& yield,
                      const MonotonicClock& now = [] { return std::chrono::steady_clock::now(); });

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
