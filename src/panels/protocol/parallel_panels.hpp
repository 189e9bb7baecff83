#pragma once
// The two I/O board panels on the parallel port: frmParalela drives each of
// four outputs with a pair of data bits ("Ligar", "Inverter", "Desligar"),
// frmXinterface with one bit ("Ligar", "Desligar"). Both show four inputs
// of the status register as lamps. Each panel writes its whole byte image
// at every button.
#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "panels/protocol/demonstration_panels.hpp"
#include "panels/protocol/parallel_port.hpp"

namespace panels {

struct Colour {
    std::uint8_t red, green, blue;
    bool operator==(const Colour&) const = default;
};

inline constexpr Colour kLampOn{0, 255, 0};
inline constexpr Colour kLampDarkRed{192, 0, 0};

struct Lamp {
    bool shown = false;
    Colour colour = kLampDarkRed;
    bool operator==(const Lamp&) const = default;
};

enum class OutputAction { On, Reverse, Off };

struct OutputButton {
    const char* controlName;  // Command1 ...
    int output;               // 0 to 3: OUT 1 to OUT 4
    OutputAction action;
};

struct OutputBits {
    std::uint8_t keep;     // the other outputs' bits
    std::uint8_t on;       // what "Ligar" sets
    std::uint8_t reverse;  // what "Inverter" sets
};

struct StatusInput {
    std::uint8_t bit;   // in the status register
    int lamp;           // 0 to 3: INP 1 to INP 4
    bool shownWhenSet;  // the lamp is lit when the bit is 1 (else when 0)
};

// A procedure that no control runs: it lights an output lamp dark red and
// writes the byte image with that output's bits changed (kept by `keep`,
// then `sets` added).
struct LampProcedure {
    const char* name;
    int output;  // 0 to 3: OUT 1 to OUT 4
    std::uint8_t keep;
    std::uint8_t sets;
};

struct ParallelLayout {
    const char* windowName;
    const char* caption;
    std::array<OutputBits, 4> outputs;
    std::span<const OutputButton> buttons;
    std::array<StatusInput, 4> inputs;  // in the order the poll reads them
    std::span<const LampProcedure> lampProcedures;
};

const ParallelLayout& paralelaLayout();
const ParallelLayout& xInterfaceLayout();

class ParallelPanel {
public:
    static constexpr std::chrono::milliseconds kPollInterval = kFastPollInterval;

    ParallelPanel(const ParallelLayout& layout, ParallelPort& port) : layout_(layout), port_(port) {}

    const ParallelLayout& layout() const { return layout_; }

    // A button of the layout by its control name; false for another name, or
    // when the byte could not be written (the port is then unusable).
    bool press(const std::string& controlName);
    // Timer1: one status read per input lamp.
    void poll();
    // A lamp procedure of the layout by name; false for another name, or
    // when the byte could not be written.
    bool runUnbound(std::string_view name);

    // The port cannot be used: it did not open, or a write or read failed.
    bool unusable() const { return !port_.ready() || failed_; }

    std::uint8_t port_value = 0;
    std::array<Lamp, 4> outputLamps{};  // shOut1 ... shOut4
    std::array<Lamp, 4> inputLamps{};   // shInput1 ... shInput4

private:
    // The lamp as the action leaves it, then the byte image written.
    bool change(int output, OutputAction action, std::uint8_t keep, std::uint8_t sets);

    const ParallelLayout& layout_;
    ParallelPort& port_;
    bool failed_ = false;
};

} // namespace panels
