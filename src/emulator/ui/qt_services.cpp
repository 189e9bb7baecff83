#include "emulator/ui/qt_services.hpp"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QMessageBox>

#include "emulator/ui/qt_text.hpp"

namespace emulator::ui {

QtClock::QtClock() { started_.start(); }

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
    local.seconds_since_midnight = time.msecsSinceStartOfDay() / 1000.0;
    return local;
}

std::string QtClock::regionalTime(const LocalTime& time) {
    return fromQt(QLocale::system().toString(QTime(time.hour, time.minute, time.second), QLocale::LongFormat));
}

std::string QtClock::regionalDate(const LocalTime& time) {
    return fromQt(QLocale::system().toString(QDate(time.year, time.month, time.day), QLocale::ShortFormat));
}

double QtClock::monotonicSeconds() { return started_.nsecsElapsed() / 1e9; }

void QtEventYield::yield() {
    if (beforeYield_) beforeYield_();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtMessageSink::showMessage(const std::string& text) {
    QMessageBox::information(parent_, QApplication::applicationName(), QString::fromStdString(text), QMessageBox::Ok);
}

} // namespace emulator::ui
