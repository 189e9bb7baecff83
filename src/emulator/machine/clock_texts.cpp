/*
 * Formats the clock's fields as zero-padded decimal text, joined by fixed separators.
 */
#include "emulator/machine/clock_texts.hpp"

#include <cstdio>

namespace emulator {

namespace {

std::string twoDigits(int value) {
    char text[16];
    // %02d pads to at least two digits without cutting: 7 gives "07", and 123 stays "123".
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

std::string fourDigits(int value) {
    char text[16];
    // For example, year 987 gives "0987".
    std::snprintf(text, sizeof text, "%04d", value);
    return text;
}

} // namespace

std::string fixedTimeText(const LocalTime& time) {
    return twoDigits(time.hour) + ":" + twoDigits(time.minute) + ":" + twoDigits(time.second);
}

std::string monthDayYearText(const LocalTime& time) {
    return twoDigits(time.month) + "-" + twoDigits(time.day) + "-" + fourDigits(time.year);
}

std::string dayMonthYearText(const LocalTime& time) {
    return twoDigits(time.day) + "/" + twoDigits(time.month) + "/" + fourDigits(time.year);
}

} // namespace emulator
