#pragma once
// What the device, loop and selection statements share: the bytes of a
// statement held until every check has passed, so that a rejected statement
// writes nothing and moves no counter; keyword comparisons in the program's
// 8-bit character set; register names; and the operand readings.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/compile_context.hpp"

namespace compiler::statements {

class HeldBytes {
public:
    // The lines go straight into the listing and are taken back again
    // unless the statement commits them.
    explicit HeldBytes(CompileContext& ctx) : ctx_(ctx), mark_(ctx.listing.mark()) {}
    ~HeldBytes() {
        if (!committed_) ctx_.listing.rollback(mark_);
    }
    HeldBytes(const HeldBytes&) = delete;
    HeldBytes& operator=(const HeldBytes&) = delete;

    void add(int value);
    void add(std::string_view text) {
        ctx_.write(text);
        ++count_;
    }
    int size() const { return count_; }
    // Keeps the lines and advances program_counter by their number. A
    // program grown past its limit is reported by the size check at the end.
    void commit() {
        committed_ = true;
        ctx_.program_counter += count_;
    }

private:
    CompileContext& ctx_;
    std::size_t mark_;
    int count_ = 0;
    bool committed_ = false;
};

// A keyword written in UTF-8 here, as the program text holds it (Windows-1252).
std::string keyword(std::string_view utf8);

// line begins with keyword. Keywords are short and most lines differ
// from them within a few characters: a plain loop beats a library call.
inline bool begins(std::string_view line, std::string_view keyword) {
    if (line.size() < keyword.size()) return false;
    for (std::size_t i = 0; i < keyword.size(); ++i)
        if (line[i] != keyword[i]) return false;
    return true;
}

// The first three characters of a family's keywords: a line that begins
// with none of them is turned away without a look at the forms.
class LeadCharacters {
public:
    template <class Forms>
    explicit LeadCharacters(const Forms& forms) {
        for (const auto& form : forms) {
            const std::uint32_t lead = leadOf(form.keyword);
            if (std::find(leads_.begin(), leads_.end(), lead) == leads_.end()) leads_.push_back(lead);
            if (!form.keyword.empty()) firsts_[static_cast<unsigned char>(form.keyword[0])] = true;
        }
    }
    // Every line meets every handler: the first character alone turns
    // nearly all of them away before the three-character leads are read.
    bool mayBegin(std::string_view line) const {
        if (line.size() < 3 || !firsts_[static_cast<unsigned char>(line[0])]) return false;
        const std::uint32_t lead = leadOf(line);
        for (std::uint32_t known : leads_)
            if (known == lead) return true;
        return false;
    }

private:
    // Keywords are at least three characters long; a shorter line matches none.
    static std::uint32_t leadOf(std::string_view text) {
        if (text.size() < 3) return 0;
        return static_cast<std::uint32_t>(static_cast<unsigned char>(text[0])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(text[1])) << 8 |
               static_cast<unsigned char>(text[2]);
    }
    std::vector<std::uint32_t> leads_;
    std::array<bool, 256> firsts_{};
};

// Upper-cases the first characters of text in Windows-1252 and compares
// them with an upper-case prefix; the raw line keeps the case as typed.
bool startsWithUpper(std::string_view text, std::string_view upperPrefix);
bool equalsUpper(std::string_view text, std::string_view upperText);

// Characters from (0-based) `from` up to the end less `tail` characters;
// empty when the line holds none there.
std::string_view slice(std::string_view line, std::size_t from, std::size_t tail = 0);

// The register index of a two-character name, read from the register
// tables: A% .. H% 0..7, A$ .. H$ 8..15, A@ .. D@ 17..20, A# .. D# 21..24;
// -1 for any other text.
int registerIndexOf(std::string_view name);
inline bool isIntegerRegister(int index) { return index >= 0 && index <= 7; }
inline bool isCharacterRegister(int index) { return index >= 8 && index <= 15; }

// The code of one character of the program text, 0..255.
inline int codeOf(char c) { return static_cast<unsigned char>(c); }

// The value of an operand that must be a number in lowest..highest, or
// nothing: not numeric, or its leading value outside the range.
std::optional<double> numberIn(std::string_view text, double lowest, double highest);

// A 16-bit operand (0..65535) as two bytes: a value up to 255 keeps its
// text as typed beside "0"; a larger one is split into its two bytes.
// False, and nothing held, when the operand is not numeric or out of range.
bool holdWord(HeldBytes& bytes, std::string_view text, bool highFirst, double lowest = 0);

// A value as the listing holds a computed number: its digits, no blanks.
std::string numberText(double value);

} // namespace compiler::statements
