#pragma once
// Whole-line keywords: statements without operands where the normalised line
// as a whole is the keyword and the statement writes a fixed run of values.
// Six tables hold them, three English and three Portuguese, tried by the
// driver in that order after every statement with operands has refused the
// line; the driver has already added 1 to program_counter.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "compiler/compile_context.hpp"

namespace compiler {

// How a value is written to the listing.
enum class ValueForm : std::uint8_t {
    Fixed,      // the decimal digits: "184"
    Number,     // the number form, a blank on either side: " 48 "
    Character,  // the code of a character constant of the row, as its digits
};

struct KeywordValue {
    std::uint8_t byte = 0;
    ValueForm form = ValueForm::Fixed;
    constexpr KeywordValue() = default;
    constexpr KeywordValue(int value, ValueForm valueForm = ValueForm::Fixed)
        : byte(static_cast<std::uint8_t>(value)), form(valueForm) {}
};

constexpr KeywordValue asNumber(int value) { return {value, ValueForm::Number}; }
constexpr KeywordValue characterCode(char c) { return {static_cast<unsigned char>(c), ValueForm::Character}; }

// One to five values, in the order they are written.
struct KeywordValues {
    std::array<KeywordValue, 5> items{};
    std::size_t size = 0;
    constexpr KeywordValues(std::initializer_list<KeywordValue> values) {
        for (const KeywordValue& value : values) items[size++] = value;
    }
    constexpr const KeywordValue* begin() const { return items.data(); }
    constexpr const KeywordValue* end() const { return items.data() + size; }
};

// What a keyword does to the block counters.
struct BlockChange {
    int BlockCounters::*counter = nullptr;
    int delta = 0;
};

inline constexpr BlockChange kNoBlock{};
inline constexpr BlockChange kOpensIf{&BlockCounters::if_balance, +1};
inline constexpr BlockChange kClosesIf{&BlockCounters::if_balance, -1};
inline constexpr BlockChange kOpensDo{&BlockCounters::do_while_balance, +1};
inline constexpr BlockChange kClosesDo{&BlockCounters::do_while_balance, -1};
inline constexpr BlockChange kClosesRepeat{&BlockCounters::repeat_balance, -1};
inline constexpr BlockChange kOpensWhile{&BlockCounters::while_loop_balance, +1};
inline constexpr BlockChange kClosesWhile{&BlockCounters::while_loop_balance, -1};

struct KeywordRow {
    // Upper case, no blanks, written here in UTF-8; compared in Windows-1252.
    std::string_view keyword;
    KeywordValues values;
    BlockChange block = kNoBlock;
    // The restart "GOTO0" / "VÁPARA0" gives way to a jump when a label slot
    // holds the name "0": the jump handler then owns the line.
    bool givesWayToLabelZero = false;
};

// Rows of each table, in order.
std::span<const KeywordRow> caseComplementarRows();
std::span<const KeywordRow> caseComplementar1Rows();
std::span<const KeywordRow> caseComplementar2Rows();
std::span<const KeywordRow> caseComplementarPortuguesRows();
std::span<const KeywordRow> caseComplementarPortugues1Rows();
std::span<const KeywordRow> caseComplementarPortugues2Rows();

// A table's rows by their keyword in Windows-1252, for the lookup of a line.
class KeywordIndex {
public:
    explicit KeywordIndex(std::span<const KeywordRow> rows);
    // The first row whose keyword equals the line, or none.
    const KeywordRow* find(const std::string& line) const;

private:
    // Most lines are no keyword of the table: the first two characters and
    // the length of every keyword turn most of them away before the line is
    // hashed.
    static constexpr std::size_t kLongKeyword = 63;
    static std::size_t startOf(std::string_view text);
    std::unordered_map<std::string, const KeywordRow*> byKeyword_;
    std::array<std::uint64_t, 256 * 256 / 64> starts_{};
    std::uint64_t lengths_ = 0;
};

// The matching rule that all six tables share: the first row whose keyword
// equals current_line writes its values, adds their number less one to
// program_counter and moves its block counter; no equal row clears
// line_handled and writes nothing.
void matchWholeLine(CompileContext& ctx, const KeywordIndex& table);

// The six tables as the driver calls them.
void Case_Complementar(CompileContext& ctx);
void Case_Complementar1(CompileContext& ctx);
void Case_Complementar2(CompileContext& ctx);
void Case_ComplementarPortugues(CompileContext& ctx);
void Case_ComplementarPortugues1(CompileContext& ctx);
void Case_ComplementarPortugues2(CompileContext& ctx);

} // namespace compiler
