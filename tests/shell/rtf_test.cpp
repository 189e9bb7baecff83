/*
 * Checks the RTF writer and reader together and apart. Documents built from coloured runs are
 * written, checked to be 7-bit, read back and compared with the original. The writer's output is
 * searched for its font name and escapes. Foreign RTF texts are read for their plain text and
 * their colours. Non-RTF or cut-short bytes must yield no document and the matching error kind.
 * The reader's result holds either a document or an error, and each test that uses the document
 * asserts it is present first.
 */
#include <gtest/gtest.h>

#include "shell/rtf_reader.hpp"
#include "shell/rtf_writer.hpp"

namespace {

using rtf::Document;

// Appends each run in order, so a case can be written as text and colour pairs; an empty list
// gives an empty document.
Document doc(std::initializer_list<rtf::Run> runs) {
    Document d;
    for (const auto& run : runs) d.append(run.text, run.colour);
    return d;
}

TEST(RtfRoundTrip, TextAndColoursComeBackUnchanged) {
    const rtf::Colour green{0, 128, 0};
    const std::vector<Document> cases = {
        doc({}),
        doc({{U"\tA%=", rtf::kBlack}, {U"5", rtf::kBlue}, {U" x", rtf::kBlack}}),
        doc({{U"\t; comentário ação", rtf::kRed}, {U"\n\tDISP", rtf::kBlack}, {U"(1)", rtf::kBlue}}),
        doc({{U"braces { } and \\ backslash", rtf::kBlack}}),
        doc({{U"last line empty\n", rtf::kBlack}}),
        doc({{U"\n\n", rtf::kBlack}}),
        doc({{U"Ω € ü 😀", green}}),
        doc({{U"x", rtf::kBlue}, {U"y", rtf::kRed}, {U"z", rtf::kBlue}}),
    };
    // Each case is written, then read back, and must compare equal: an empty document, tabs,
    // accented letters, braces and a backslash, trailing and lone line breaks, characters beyond
    // 16 bits, and a colour outside the named constants.
    for (const Document& original : cases) {
        const std::string bytes = rtf::write(original);
        // Every byte must be below 128, so all non-ASCII text in the cases has to reach the output
        // as escapes.
        for (unsigned char c : bytes) ASSERT_LT(c, 128) << "output is 7-bit";
        const rtf::ReadResult read = rtf::read(bytes);
        ASSERT_TRUE(read.document) << bytes;
        EXPECT_EQ(*read.document, original) << bytes;
    }
}

TEST(RtfWriter, UsesTheEditorFontAndWindows1252Escapes) {
    const std::string bytes = rtf::write(doc({{U"ã", rtf::kBlack}}));
    EXPECT_NE(bytes.find("Courier New"), std::string::npos);
    EXPECT_NE(bytes.find("\\b\\i"), std::string::npos);
    EXPECT_NE(bytes.find("\\'e3"), std::string::npos);
}

struct ReadCase {
    const char* name;
    std::string rtf;
    std::u32string text;
};

TEST(RtfReader, ReadsTextOfForeignFiles) {
    const std::vector<ReadCase> cases = {
        {"minimal", "{\\rtf1 Hello}", U"Hello"},
        {"final paragraph mark adds no line", "{\\rtf1 a\\par b\\par}", U"a\nb"},
        {"hex escapes in Windows-1252", "{\\rtf1\\ansi a\\'e3o \\'80}", U"aão €"},
        {"unicode with fallback skipped", "{\\rtf1\\uc1 x\\u937?y\\u-3913\\'3f}", U"xΩy\uF0B7"},
        {"uc2 skips two fallback characters", "{\\rtf1\\uc2 \\u8364 EUz}", U"€z"},
        {"surrogate pair", "{\\rtf1 \\u-10179?\\u-8704?}", U"😀"},
        {"ignorable destinations and tables skipped",
         "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\*\\generator Writer;}{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}"
         "text{\\*\\bkmkstart x}{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}}",
         U"textlink"},
        {"symbols and escapes", "{\\rtf1 a\\tab b\\line c\\~d\\-e\\_f \\{\\}\\\\ \\emdash \\ldblquote}",
         U"a\tb\nc\u00A0de-f {}\\ \u2014\u201C"},
        {"binary data skipped", std::string("{\\rtf1 a{\\pict\\bin3 \x01}\x7f}b}", 26), U"ab"},
        {"byte order mark and blanks before", "\xEF\xBB\xBF \r\n{\\rtf1 ok}", U"ok"},
        {"list numbers shown apart from the text", "{\\rtf1{\\listtext 1.\\tab}item\\par}", U"item"},
        {"unicode value beyond 16 bits is no character", "{\\rtf1 a\\u99999999?b\\u70000?c}", U"abc"},
    };
    for (const ReadCase& c : cases) {
        const rtf::ReadResult read = rtf::read(c.rtf);
        ASSERT_TRUE(read.document) << c.name;
        EXPECT_EQ(read.document->plainText(), c.text) << c.name;
    }
}

// Entry 0 of the table is empty, so \cf1 is blue and \cf2 red. Traced: a has no \cf and is black.
// b is blue. c is red inside its group, and closing the group brings back blue for d. \plain
// returns to black for e. \cf9 lies beyond the table, so f stays black, and e and f are expected
// as one black run.
TEST(RtfReader, ReadsColoursFromTheColourTable) {
    const auto read = rtf::read(
        "{\\rtf1{\\colortbl;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}"
        "a\\cf1 b{\\cf2 c}d\\plain e\\cf9 f}");
    ASSERT_TRUE(read.document);
    EXPECT_EQ(*read.document, doc({{U"a", rtf::kBlack},
                                   {U"b", rtf::kBlue},
                                   {U"c", rtf::kRed},
                                   {U"d", rtf::kBlue},
                                   {U"ef", rtf::kBlack}}));
}

TEST(RtfReader, ColourTableWithoutAnAutoEntry) {
    // Some word processors start the table with a real colour: \cf0 is then
    // that colour, while text without \cf (or after \plain) stays black.
    const auto read = rtf::read(
        "{\\rtf1{\\colortbl\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
        "a{\\cf0 b}{\\cf1 c}\\cf0 d\\plain e}");
    ASSERT_TRUE(read.document);
    EXPECT_EQ(*read.document, doc({{U"a", rtf::kBlack},
                                   {U"b", rtf::kRed},
                                   {U"c", rtf::kBlue},
                                   {U"d", rtf::kRed},
                                   {U"e", rtf::kBlack}}));
}

// Empty and non-RTF bytes give NotRtf. A start that is RTF but ends inside a group, a colour table
// or a control word gives Truncated. The third case has an explicit length because it holds zero
// bytes.
TEST(RtfReader, RefusesFilesThatAreNoRtfOrAreCutShort) {
    const std::vector<std::pair<std::string, rtf::ReadError>> cases = {
        {"", rtf::ReadError::NotRtf},
        {"plain text file\r\n", rtf::ReadError::NotRtf},
        {std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10), rtf::ReadError::NotRtf},
        {"{\\rtf1 text without end", rtf::ReadError::Truncated},
        {"{\\rtf1{\\colortbl;\\red0}", rtf::ReadError::Truncated},
        {"{\\rtf1 a\\", rtf::ReadError::Truncated},
    };
    for (const auto& [bytes, error] : cases) {
        const rtf::ReadResult read = rtf::read(bytes);
        EXPECT_FALSE(read.document) << bytes;
        EXPECT_EQ(read.error, error) << bytes;
    }
}

} // namespace

namespace {

// mayBeRtf answers from the first bytes only. It stays true while the head, after a byte order
// mark and blanks, could still begin {\rtf. It turns false once a byte departs from that start, as
// in {\rtx.
TEST(RtfReader, FirstBytesTellAFileOfAnotherKind) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"{\\rtf1\\ansi", true},
        {"\xEF\xBB\xBF \r\n{\\rtf1", true},
        {"{\\rt", true},           // too few bytes to tell
        {"   \r\n", true},         // only blanks so far
        {"", true},
        {"PK\x03\x04", false},     // a zip archive
        {"{\\rtx", false},
        {"\x7f" "ELF", false},
        {"LED1 = 1\r\n", false},
    };
    for (const auto& [head, may] : cases) EXPECT_EQ(rtf::mayBeRtf(head), may) << head;
}

} // namespace
