// The keyword lookup turns a line away by its first characters and its
// length before it hashes it: no keyword may be lost that way, whatever its
// length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/keyword_table.hpp"

namespace {

using compiler::KeywordIndex;
using compiler::KeywordRow;

TEST(KeywordIndex, FindsEveryKeywordAndNothingBeside) {
    const std::string longKeyword(70, 'L');
    const std::vector<KeywordRow> rows{
        {"X", {1}},
        {"AB", {2}},
        {"ABC", {3}},
        {"LIGAR", {4}},
        {"Ç", {5}},  // one character in Windows-1252
        {longKeyword, {6}},
    };
    const KeywordIndex index(rows);
    const struct {
        std::string line;
        int found;  // the first value of the row found, 0 for none
    } cases[] = {
        {"X", 1},  {"AB", 2},  {"ABC", 3}, {"LIGAR", 4}, {"\xC7", 5}, {longKeyword, 6},
        {"", 0},   {"Y", 0},   {"XX", 0},  {"A", 0},     {"ABD", 0},  {"BA", 0},
        {"LIGA", 0}, {"LIGARX", 0}, {"\xC7\xC7", 0}, {longKeyword + "L", 0}, {std::string(69, 'L'), 0},
        {std::string(64, 'L'), 0},
    };
    for (const auto& c : cases) {
        const KeywordRow* row = index.find(c.line);
        EXPECT_EQ(row == nullptr ? 0 : row->values.items[0].byte, c.found) << c.line.size() << " " << c.line;
    }
}

TEST(KeywordIndex, AnEmptyKeywordIsTheEmptyLine) {
    const std::vector<KeywordRow> rows{{"", {7}}, {"GO", {8}}};
    const KeywordIndex index(rows);
    ASSERT_NE(index.find(""), nullptr);
    EXPECT_EQ(index.find("")->values.items[0].byte, 7);
    ASSERT_NE(index.find("GO"), nullptr);
    EXPECT_EQ(index.find("G"), nullptr);
    EXPECT_EQ(index.find("GOX"), nullptr);
}

} // namespace
