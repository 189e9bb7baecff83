#pragma once
// The controller's clock as text, in fixed forms whatever the system's
// regional settings: a one-digit hour or a reordered date cannot shift the
// characters that the instructions take apart.
#include <string>

#include "emulator/machine/services.hpp"

namespace emulator {

// hh:mm:ss, 24-hour, two digits each.
std::string fixedTimeText(const LocalTime& time);

// mm-dd-yyyy: the date text of the display's line 2.
std::string monthDayYearText(const LocalTime& time);

// dd/mm/yyyy: the transmitted date.
std::string dayMonthYearText(const LocalTime& time);

} // namespace emulator
