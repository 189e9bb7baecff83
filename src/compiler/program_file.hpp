#pragma once
// The compiled program files: the two listings and "Main.hex", one decimal
// value a line, CR LF line ends; "Main.hex" holds every value XOR the file mask.
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace compiler {

inline constexpr const char* kPass1ListingName = "Auxiliar.hex";
inline constexpr const char* kPass2ListingName = "Main1.hex";
inline constexpr const char* kProgramFileName = "Main.hex";
inline constexpr int kFileMask = 0x6B;
inline constexpr int kMaxProgramSize = 2047;  // bytes, the final 250 included

// What a listing or "Main.hex" holds once it has been blanked.
inline constexpr std::string_view kBlankedFile = " 0 \r\n";

// Converts a pass-2 listing into the text of "Main.hex": empty lines are
// dropped, every other line is read as a number, its whole part (floor)
// XOR the mask written as decimal digits. A line that is no number, or does
// not fit 32 bits, raises CompileRuntimeError.
std::string convertListing(std::string_view listing);

// The values of a "Main.hex" text with the mask undone, header first: a
// line feed ends a value, carriage returns are skipped, each value is its
// text's leading value rounded to a whole number.
std::vector<int> parseProgramFile(std::string_view text);

// No limit on the values readProgramFile holds.
inline constexpr std::size_t kEveryValue = std::numeric_limits<std::size_t>::max();

// The same from a file; nothing when it cannot be read. A file of more than
// maxValues values gives its first maxValues values followed by its last
// one, the lines between left unread: with maxValues above kMaxProgramSize,
// incompleteProgramReason tells the same as for the whole file, and a file
// of millions of lines is refused without holding a value for each of them.
std::optional<std::vector<int>> readProgramFile(const std::string& path, std::size_t maxValues = kEveryValue);

// Why the values are not a complete program (header 1, bytes 0..255, the
// end marker 250 last, at most kMaxProgramSize bytes), or nothing when they are.
std::optional<std::string> incompleteProgramReason(const std::vector<int>& values);

} // namespace compiler
