#pragma once
// The program text with a colour for every character: what the editor holds
// and what the .vko file keeps. No Qt, so the RTF code can be tested alone.
#include <cstdint>
#include <string>
#include <vector>

namespace rtf {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kBlue{0, 0, 255};
inline constexpr Colour kRed{255, 0, 0};

// A stretch of text in one colour. Line breaks are '\n', tabs '\t'.
struct Run {
    std::u32string text;
    Colour colour;
    friend bool operator==(const Run&, const Run&) = default;
};

struct Document {
    std::vector<Run> runs;

    // Appends text, joining it to the last run when the colour is the same.
    void append(std::u32string_view text, Colour colour);
    std::u32string plainText() const;
    friend bool operator==(const Document&, const Document&) = default;
};

} // namespace rtf
