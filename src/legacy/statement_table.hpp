#pragma once
// The whole-line keywords of the TRX7702 statement language: statements with
// no operand, in English and Portuguese, and the values each one writes.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace legacy {

enum class KeywordAction {
    Write,               // writes the row's values
    RecordNumberedLabel, // LABEL(k): remembers the current byte count as label k
    ShowAuthorship,      // ASSEMBLY: shows the authorship message
};

// One row of the table. In a family row '#' stands for the digit k (1 to 8)
// wherever it appears, in both keywords, and `values[k - 1]` is the value of
// keyword k. Other rows write values[0 .. width).
struct KeywordRow {
    std::string_view english;    // UTF-8, upper case
    std::string_view portuguese; // UTF-8, upper case; empty when there is none
    std::array<int, 8> values;
    int width;
    KeywordAction action = KeywordAction::Write;
};

std::span<const KeywordRow> keywordRows();

// A keyword of the table, expanded: its values and what it does.
struct Keyword {
    std::vector<int> values;
    KeywordAction action = KeywordAction::Write;
    int labelNumber = 0; // 1 to 8 for LABEL(k)
};

// The entry whose English or Portuguese keyword equals the whole statement
// (Windows-1252, already upper-cased and trimmed), or nullptr.
const Keyword* findKeyword(std::string_view statement);

} // namespace legacy
