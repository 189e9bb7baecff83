#pragma once
// The machine's outside world on Qt: the system clock, the event loop and
// message boxes with the application's title.
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QTime>
#include <QWidget>
#include <functional>
#include <memory>

#include "emulator/machine/services.hpp"

namespace emulator::ui {

// The time as the locale writes it with its seconds; the time zone that the
// locale's long format carries is no part of a controller's clock text.
QString regionalTimeText(const QLocale& locale, const QTime& time);

class QtClock final : public Clock {
public:
    LocalTime now() override;
    std::string regionalTime(const LocalTime& time) override;
    std::string regionalDate(const LocalTime& time) override;
};

// Lets pending events run; before that, the open windows show what the
// waiting instruction has done so far. A wait with a deadline sleeps in the
// event loop until an event comes, with a timer at the deadline to wake it.
class QtEventYield final : public common::EventYield {
public:
    explicit QtEventYield(std::function<void()> beforeYield) : beforeYield_(std::move(beforeYield)) {}
    void yieldOnce() override;
    void waitForEventsUntil(common::MonotonicClock& clock, common::Duration deadline) override;

private:
    std::function<void()> beforeYield_;
};

// The emulator's message box: the text, an OK button, no icon, the title.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& title, const QString& text);

// The page that holds a window's controls: it fills the window, and scrolls
// when the window is tiled into less room than the controls need (a small
// screen) instead of squeezing them over one another.
QWidget* scrollingPage(QWidget* window);

// Sets the box's text only when it differs, so a refresh leaves the cursor
// of a box the user is typing in where it is.
void setTextKeepingCursor(QLineEdit* box, const QString& text);

// Closes the window's frame in the MDI area, or the window itself when it
// stands alone.
void closeWindowOrFrame(QWidget* window);

// Modal message boxes; an empty title stands for the application's name.
class QtMessageSink final : public MessageSink {
public:
    explicit QtMessageSink(QWidget* parent, QString title = {}) : parent_(parent), title_(std::move(title)) {}
    void showMessage(const std::string& text) override;

private:
    QPointer<QWidget> parent_;
    QString title_;
};

} // namespace emulator::ui
