/*
 * Implements the Qt side of the machine's services. It covers local time and the locale's texts
 * for it, yielding to and waiting in the event loop, the scrolling page of the windows, and
 * message boxes. The clock reads the system date and time and formats them with the system locale.
 * Both yields run the beforeYield callback first, so views are current before events are
 * processed. The timed wait sleeps in the event loop and returns early on any event, so its caller
 * must check the clock again.
 */
#include "emulator/ui/qt_services.hpp"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>

#include "emulator/ui/qt_text.hpp"

namespace emulator::ui {

// For example, "t HH:mm:ss" leaves " HH:mm:ss", and trimmed() then removes the leading blank. With
// "HH:mm:ss 't'", the t stays because it is quoted, and the quote marks are copied too.
QString regionalTimeText(const QLocale& locale, const QTime& time) {
    // Drops every unquoted run of the zone letter t with the blanks before it.
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (!quoted && c == QLatin1Char('t')) {
            while (!kept.isEmpty() && kept.back().isSpace()) kept.chop(1);
            continue;
        }
        kept.append(c);
    }
    return locale.toString(time, kept.trimmed());
}

LocalTime QtClock::now() {
    const QDateTime current = QDateTime::currentDateTime();
    const QDate date = current.date();
    const QTime time = current.time();
    LocalTime local;
    local.year = date.year();
    local.month = date.month();
    local.day = date.day();
    local.hour = time.hour();
    local.minute = time.minute();
    local.second = time.second();
    // The fraction is kept: 01:00:00.250 gives 3600.25 seconds.
    local.seconds_since_midnight = time.msecsSinceStartOfDay() / 1000.0;
    return local;
}

std::string QtClock::regionalTime(const LocalTime& time) {
    return fromQt(regionalTimeText(QLocale::system(), QTime(time.hour, time.minute, time.second)));
}

std::string QtClock::regionalDate(const LocalTime& time) {
    return fromQt(QLocale::system().toString(QDate(time.year, time.month, time.day), QLocale::ShortFormat));
}

void QtEventYield::yieldOnce() {
    if (beforeYield_) beforeYield_();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventYield::waitForEventsUntil(common::MonotonicClock& clock, common::Duration deadline) {
    // Rounding up keeps a remainder shorter than a millisecond from becoming zero. For example,
    // 0.3 ms left gives a 1 ms sleep instead of a busy return.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - clock.now());
    // When the deadline has already passed, events run once without blocking.
    if (left <= std::chrono::milliseconds::zero()) return yieldOnce();
    if (beforeYield_) beforeYield_();
    // The alarm's own timer event ends the sleep at the deadline when no
    // other event comes first. A far deadline is met in hourly rounds: the
    // caller waits again, and a timer's interval must fit an int.
    QTimer alarm;
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    // With three hours left, the alarm fires after one hour; the caller then waits for the
    // remaining two.
    alarm.start(std::min<std::chrono::milliseconds>(left, std::chrono::hours(1)));
    // WaitForMoreEvents blocks until some event arrives, possibly long before the alarm.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

QWidget* scrollingPage(QWidget* window) {
    // This puts a layout on the window itself, so the window must not have one already. Callers
    // put their own layout on the returned page.
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(window);
    scroll->setFrameShape(QFrame::NoFrame);
    // A resizable widget lets the page grow to fill the scroll area whenever there is room.
    scroll->setWidgetResizable(true);
    auto* page = new QWidget(scroll);
    scroll->setWidget(page);
    outer->addWidget(scroll);
    return page;
}

void setTextKeepingCursor(QLineEdit* box, const QString& text) {
    // setText moves the cursor to the end, so skipping an equal text spares the user's cursor
    // position.
    if (box->text() != text) box->setText(text);
}

void closeWindowOrFrame(QWidget* window) {
    // qobject_cast yields null when the parent is no MDI subwindow, which covers a window standing
    // alone.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) frame->close();
    else window->close();
}

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& title, const QString& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box->setDefaultButton(QMessageBox::Ok);
    return box;
}

void QtMessageSink::showMessage(const std::string& text) {
    // parent_ is a QPointer, so a destroyed parent leaves the box without one. The box is modal
    // and is destroyed when the statement ends.
    const QString title = title_.isEmpty() ? QApplication::applicationName() : title_;
    makeMessageBox(parent_, title, QString::fromStdString(text))->exec();
}

} // namespace emulator::ui
