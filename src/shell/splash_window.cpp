/*
 * Shows the start-up splash and measures machine speed. calibrate hides the progress bar, then
 * counts how many times Qt's pending events can be processed before the steady clock passes the
 * duration. It converts that count to the pacing number.
 */
#include "shell/splash_window.hpp"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "common/conversions.hpp"

namespace shell {

// The deadline is read once. A zero duration gives 0 rounds, and a new round starts only while the
// clock is short of the deadline.
long countYieldRounds(std::chrono::milliseconds duration, common::EventYield& events, common::MonotonicClock& clock) {
    const common::Duration end = clock.now() + duration;
    long rounds = 0;
    while (clock.now() < end) {
        ++rounds;
        events.yieldOnce();
    }
    return rounds;
}

// For example, 15 rounds give 2.5, which rounds to 2, and 21 rounds give 3.5, which rounds to 4.
int rfDelayFromRounds(long rounds) {
    return static_cast<int>(conv::roundHalfEven(static_cast<double>(rounds) / 6.0));
}

SplashWindow::SplashWindow(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("frmShow");
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setFixedSize(380, 190);
    picture->setAlignment(Qt::AlignCenter);
    picture->setText(QStringLiteral("<h1>Orvane IDE</h1><p>Ambiente de desenvolvimento TRX7702-2K</p>"));
    layout->addWidget(picture);
    pb1_ = new QProgressBar(this);
    layout->addWidget(pb1_);
}

int SplashWindow::calibrate(std::chrono::milliseconds duration) {
    pb1_->hide();
    class WindowEvents final : public common::EventYield {
    public:
        void yieldOnce() override { QCoreApplication::processEvents(); }
    } events;
    common::SteadyClock clock;
    const long rounds = countYieldRounds(duration, events, clock);
    return rfDelayFromRounds(rounds);
}

} // namespace shell
