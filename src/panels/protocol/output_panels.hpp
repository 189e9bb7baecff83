#pragma once
// The three panels that only send: output control frmInOut (one letter per
// output in turn), PWM control frmConPWM (one letter per duty range) and the
// display text frmDisplay (the two lines as 32 characters).
#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "panels/protocol/panel_link.hpp"
#include "panels/protocol/unbound_procedures.hpp"

namespace panels {

inline constexpr int kOutputCount = 6;

// "A" to "F" for a ticked output 1 to 6, "a" to "f" for one not ticked.
char outputLetter(int output, bool ticked);

class OutputControl {
public:
    static constexpr std::chrono::milliseconds kTickInterval{500};

    explicit OutputControl(PanelLink& link) : link_(link) {}

    // The load step after the guard found the port open: what waits is
    // dropped and the next tick sends output 1.
    void load();
    // Timer1: the state of the next output.
    void tick();

    // Run by no control: "Saída 1" turned over, and its new state sent at
    // once ("A" on, "a" off).
    void turnOverOutput1();
    // Run by no control, and doing nothing.
    void doNothing() {}
    // The two by name: "turnOverOutput1", "doNothing".
    bool runUnbound(std::string_view name);

    std::array<bool, kOutputCount> ticked{};  // opsaida1, optsaida2 ... optsaida6
    int next_output = 0;

private:
    PanelLink& link_;
};

// The letter for a duty cycle from 0 to 100, and the label that shows it.
char pwmLetter(int value);
std::string pwmLabel(int value);

class PwmControl {
public:
    static constexpr std::chrono::milliseconds kTickInterval{1000};

    explicit PwmControl(PanelLink& link) : link_(link) {}

    // Timer1: the label shows the slider and its letter goes out.
    void tick();

    int value = 0;      // sl1, 0 to 100
    std::string label;  // lblPWM, empty until the first tick

private:
    PanelLink& link_;
};

inline constexpr std::size_t kDisplayLineLength = 16;

// What "Enviar" puts on the line: each line (Windows-1252 bytes) cut or
// filled with blanks to 16 characters, line 1 first.
std::string displayBytes(std::string_view line1, std::string_view line2);

class DisplayText {
public:
    // delay: one of the device link's short busy waits.
    DisplayText(PanelLink& link, std::function<void()> delay) : link_(link), delay_(std::move(delay)) {}

    // "Enviar": every character followed by three waits, six more between
    // the lines.
    void send(std::string_view line1, std::string_view line2);

private:
    PanelLink& link_;
    std::function<void()> delay_;
};

} // namespace panels
