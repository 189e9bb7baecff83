// What the two-line display shows of the registers: a register's text,
// unchanged whatever base the statement named, replaces one line; the name
// of the current month; and the receive window, which lets the device tick
// move received characters onto the display for n ticks.
#include <array>
#include <string>

#include "common/register_text.hpp"
#include "compiler/bytecode.hpp"
#include "emulator/machine/decoder.hpp"
#include "emulator/machine/instruction_set.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

namespace {

using namespace bytecode;

constexpr std::array<const char*, 12> kMonthTexts = {
    "      JAN", "      FEV", "      MAR", "      ABR", "      MAI", "      JUN",
    "      JUL", "      AGO", "      SET", "      OUT", "      NOV", "      DEZ",
};

std::string& displayLine(Machine& machine, int line) {
    DebugWindowModel& window = machine.frmDebug();
    return line == 1 ? window.txtDisplay1 : window.txtDisplay2;
}

template <int Line>
void showInteger(Machine& machine) {
    if (const auto text = fetchIntegerRegisterText(machine)) displayLine(machine, Line) = *text;
}

template <int Line>
void showCharacter(Machine& machine) {
    if (const auto text = fetchCharacterRegisterText(machine)) displayLine(machine, Line) = *text;
}

// The month of the controller's clock; a month outside 1..12 leaves the line.
template <int Line>
void showMonth(Machine& machine) {
    const int month = machine.services().clock->now().month;
    if (month < 1 || month > 12) return;
    displayLine(machine, Line) = kMonthTexts[static_cast<std::size_t>(month - 1)];
}

// A count of 0 or less closes the window.
void openReceiveWindow(Machine& machine) {
    const std::int16_t ticks = conv::toInt16(machine.fetch());
    machine.cont_recepcao = ticks > 0 ? ticks : std::int16_t{0};
}

const ExtendedRegistration kRegistrations[] = {
    {ext_display_var_line1, &showInteger<1>},
    {ext_display_var_line2, &showInteger<2>},
    {ext_display_var_bin_line1, &showInteger<1>},
    {ext_display_var_bin_line2, &showInteger<2>},
    {ext_display_var_hex_line1, &showInteger<1>},
    {ext_display_var_hex_line2, &showInteger<2>},
    {ext_display_var_oct_line1, &showInteger<1>},
    {ext_display_var_oct_line2, &showInteger<2>},
    {ext_display_char_line1, &showCharacter<1>},
    {ext_display_char_line2, &showCharacter<2>},
    {ext_display_char_bin_line1, &showCharacter<1>},
    {ext_display_char_bin_line2, &showCharacter<2>},
    {ext_display_char_hex_line1, &showCharacter<1>},
    {ext_display_char_hex_line2, &showCharacter<2>},
    {ext_display_month_line1, &showMonth<1>},
    {ext_display_month_line2, &showMonth<2>},
    {ext_display_receive, &openReceiveWindow},
};

} // namespace

} // namespace emulator
