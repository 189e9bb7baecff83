// The two-line display: fixed texts, clock, date, stopwatch, frequency and
// A/D volts on a line, clearing and shifting both lines. Lines are not cut
// to 16 characters, except by the right shift.
#include <string>

#include "compiler/bytecode.hpp"
#include "emulator/machine/clock_texts.hpp"
#include "emulator/machine/decoder.hpp"
#include "emulator/machine/device_readings.hpp"
#include "emulator/machine/instruction_set.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

namespace {

using namespace bytecode;

// Only pads the shifts and sets the right shift's fixed length; the text instructions can make
// lines longer.
constexpr std::size_t kDisplayWidth = 16;
const std::string kIndent = "    ";

std::string& line(Machine& machine, int number) {
    DebugWindowModel& window = machine.frmDebug();
    return number == 1 ? window.txtDisplay1 : window.txtDisplay2;
}

void clearDisplayLines(Machine& machine) {
    line(machine, 1).clear();
    line(machine, 2).clear();
}

template <int Line>
void text(Machine& machine) {
    // The counted text replaces the whole line, uncut.
    line(machine, Line) = fetchCountedText(machine);
}

void shiftLeft(Machine& machine) {
    for (int number : {1, 2}) {
        std::string& text = line(machine, number);
        // Drops the first character and keeps the length, with the padding supplying a trailing
        // blank: "ABC" becomes "BC ", and an empty line stays empty.
        text = (text + std::string(kDisplayWidth, ' ')).substr(1, text.size());
    }
}

void shiftRight(Machine& machine) {
    for (int number : {1, 2}) {
        std::string& text = line(machine, number);
        // Adds a leading blank, then pads or cuts to exactly 16 characters: "ABC" becomes " ABC"
        // followed by 12 blanks, while a full line loses its last character.
        text = (" " + text + std::string(kDisplayWidth, ' ')).substr(0, kDisplayWidth);
    }
}

template <int Line>
void time(Machine& machine) {
    line(machine, Line) = kIndent + fixedTimeText(machine.services().clock->now());
}

// Line 1 shows dd/mm/yy, line 2 the mm-dd-yyyy text as it stands.
void dateLine1(Machine& machine) {
    const std::string date = monthDayYearText(machine.services().clock->now());
    // Picks from the mm-dd-yyyy text by position: characters 3-4 give the day, 0-1 the month, and
    // 8-9 the last two digits of the year.
    line(machine, 1) = kIndent + date.substr(3, 2) + "/" + date.substr(0, 2) + "/" + date.substr(8, 2);
}

void dateLine2(Machine& machine) { line(machine, 2) = kIndent + monthDayYearText(machine.services().clock->now()); }

template <int Line>
void stopwatch(Machine& machine) {
    line(machine, Line) = kIndent + stopwatchText(machine);
}

template <int Line>
void frequency(Machine& machine) {
    // Copies the frequency window's text as it stands, without the indent.
    line(machine, Line) = machine.frmFrequencimetro().txtFreq.text();
}

template <int Line>
void adVolts(Machine& machine) {
    // adVoltsText already ends in " V"; no indent is added here either.
    line(machine, Line) = adVoltsText(machine);
}

const PlainRegistration kRegistrations[] = {
    {op_display_clear, &clearDisplayLines},
    {op_display_text_line1, &text<1>},
    {op_display_text_line2, &text<2>},
    {op_display_shift_left, &shiftLeft},
    {op_display_shift_right, &shiftRight},
    {op_display_time_line1, &time<1>},
    {op_display_time_line2, &time<2>},
    {op_display_date_line1, &dateLine1},
    {op_display_date_line2, &dateLine2},
    {op_display_stopwatch_line1, &stopwatch<1>},
    {op_display_stopwatch_line2, &stopwatch<2>},
    {op_display_frequency_line1, &frequency<1>},
    {op_display_frequency_line2, &frequency<2>},
    {op_display_ad_volts_line1, &adVolts<1>},
    {op_display_ad_volts_line2, &adVolts<2>},
};

} // namespace

} // namespace emulator
