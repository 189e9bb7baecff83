#include "link/clock_texts.hpp"

#include <chrono>
#include <cstdio>

#include "common/conversions.hpp"

namespace devlink {

namespace {

// The value of the two characters at `position` (counted from 0); blanks and
// anything after the digits are ignored, a missing part reads 0.
std::uint8_t pairValue(const std::string& text, std::size_t position) {
    if (position >= text.size()) return 0;
    const double value = conv::leadingValue(std::string_view(text).substr(position, 2));
    return value < 0 || value > 255 ? 0 : static_cast<std::uint8_t>(value);
}

// The year part of the date text, from its seventh character on: its last
// two digits, whether it holds two or four.
std::uint8_t yearValue(const std::string& date) {
    if (date.size() < 7) return 0;
    std::string digits;
    for (std::size_t i = 6; i < date.size() && date[i] >= '0' && date[i] <= '9'; ++i) digits += date[i];
    if (digits.size() > 2) digits.erase(0, digits.size() - 2);
    return pairValue(digits, 0);
}

} // namespace

ClockTexts clockTextsOf(const std::tm& local) {
    char time[16];
    char date[16];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", local.tm_hour % 100, local.tm_min % 100, local.tm_sec % 100);
    std::snprintf(date, sizeof date, "%02d/%02d/%02d", local.tm_mday % 100, (local.tm_mon + 1) % 100,
                  (local.tm_year + 1900) % 100);
    return {time, date};
}

ClockTexts localClockTexts() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return clockTextsOf(local);
}

std::array<std::uint8_t, 6> clockValues(const ClockTexts& texts) {
    return {pairValue(texts.time, 0), pairValue(texts.time, 3), pairValue(texts.time, 6),
            pairValue(texts.date, 0), pairValue(texts.date, 3), yearValue(texts.date)};
}

} // namespace devlink
