/*
 * Turns the send-only panels' state into bytes on the serial line. Output control sends one
 * output's letter per tick, cycling through the six outputs. PWM control sends one letter for the
 * slider's duty range. The display text sends two lines fitted to 32 bytes, one byte at a time
 * with busy waits between them. Each sending step does nothing while the link may not be used.
 */
#include "panels/protocol/output_panels.hpp"

#include <array>

namespace panels {

namespace {

struct PwmRange {
    int upTo;
    char letter;
};

// Tested in order; the first range that holds gives the letter, and any
// value past the last one "J".
constexpr std::array kPwmRanges{
    PwmRange{10, 'A'}, PwmRange{20, 'B'}, PwmRange{30, 'C'}, PwmRange{40, 'D'}, PwmRange{50, 'E'},
    PwmRange{60, 'F'}, PwmRange{70, 'G'}, PwmRange{80, 'H'}, PwmRange{90, 'I'},
};
// The letter for any value above 90. For example, 90 gives 'I' and 95 gives 'J', while 0 or a
// negative value gives 'A'.
constexpr char kPwmTopLetter = 'J';

constexpr std::array<UnboundProcedure<OutputControl>, 2> kOutputControlUnbound{{
    {"turnOverOutput1", [](OutputControl& panel) { panel.turnOverOutput1(); }},
    {"doNothing", [](OutputControl& panel) { panel.doNothing(); }},
}};

constexpr int kWaitsAfterCharacter = 3;
constexpr int kWaitsBetweenLines = 6;

} // namespace

char outputLetter(int output, bool ticked) {
    // Outputs 1 to 6 map to 'a' to 'f'. A ticked output is shifted to upper case, so output 3
    // ticked gives 'c' - 'a' + 'A' = 'C'.
    const char letter = static_cast<char>('a' + output - 1);
    return ticked ? static_cast<char>(letter - 'a' + 'A') : letter;
}

void OutputControl::load() {
    link_.receiveAll();
    next_output = 0;
}

void OutputControl::tick() {
    if (!link_.mayUse()) return;
    // next_output runs from 0 to 5 and is incremented before use, so ticks send outputs 1 to 6.
    // After output 6 it wraps, and the next tick sends output 1.
    const int output = ++next_output;
    if (next_output == kOutputCount) next_output = 0;
    link_.send(std::string(1, outputLetter(output, ticked[static_cast<std::size_t>(output - 1)])));
}

// The box flips even when send skips the byte because the port may not be used.
void OutputControl::turnOverOutput1() {
    bool& box = ticked[0];
    box = !box;
    link_.send(std::string(1, outputLetter(1, box)));
}

bool OutputControl::runUnbound(std::string_view name) {
    return panels::runUnbound<OutputControl>(kOutputControlUnbound, *this, name);
}

char pwmLetter(int value) {
    for (const PwmRange& range : kPwmRanges)
        if (value <= range.upTo) return range.letter;
    return kPwmTopLetter;
}

// 45 becomes " 45 %".
std::string pwmLabel(int value) { return " " + std::to_string(value) + " %"; }

void PwmControl::tick() {
    if (!link_.mayUse()) return;
    label = pwmLabel(value);
    link_.send(std::string(1, pwmLetter(value)));
}

std::string displayBytes(std::string_view line1, std::string_view line2) {
    // Each line is cut to 16 bytes, then padded with blanks. "Ola" becomes "Ola" followed by 13
    // blanks, so the result is always 32 bytes.
    const auto fitted = [](std::string_view line) {
        std::string text(line.substr(0, kDisplayLineLength));
        text.resize(kDisplayLineLength, ' ');
        return text;
    };
    return fitted(line1) + fitted(line2);
}

void DisplayText::send(std::string_view line1, std::string_view line2) {
    if (!link_.mayUse()) return;
    const std::string bytes = displayBytes(line1, line2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == kDisplayLineLength)
            for (int wait = 0; wait < kWaitsBetweenLines; ++wait) delay_();
        // Each byte is a separate send, and every send checks mayUse. If a download starts midway,
        // the remaining bytes are dropped.
        link_.send(bytes.substr(i, 1));
        for (int wait = 0; wait < kWaitsAfterCharacter; ++wait) delay_();
    }
}

} // namespace panels
