#pragma once
// The computer's local clock as the clock-set command reads it: the time as
// "hh:mm:ss" (24-hour clock) and the date as "dd/mm/yy", and the six values
// the controller receives, taken from fixed character positions.
#include <array>
#include <cstdint>
#include <ctime>
#include <string>

namespace devlink {

struct ClockTexts {
    std::string time;  // hh:mm:ss
    std::string date;  // dd/mm/yy or dd/mm/yyyy
};

// The texts of a broken-down local time; the year keeps its last two digits.
ClockTexts clockTextsOf(const std::tm& local);

// The texts of the computer's local clock now.
ClockTexts localClockTexts();

// Hours, minutes, seconds, day, month and year, each the value of its two
// characters (characters 1-2, 4-5 and 7-8 of the time and of the date). The
// controller keeps the year within its century, so a four-digit year gives
// its last two digits (2006 -> 6).
std::array<std::uint8_t, 6> clockValues(const ClockTexts& texts);

} // namespace devlink
