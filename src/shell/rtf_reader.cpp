#include "shell/rtf_reader.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "common/cp1252.hpp"

namespace rtf {

namespace {

// Groups whose content is not document text: tables, metadata, pictures,
// headers, field instructions, list numbering shown in place of the text.
constexpr std::array<std::string_view, 42> kSkippedDestinations = {
    "fonttbl",   "stylesheet", "info",      "pict",        "object",      "header",   "footer",
    "headerl",   "headerr",    "headerf",   "footerl",     "footerr",     "footerf",  "footnote",
    "fldinst",   "listtable",  "listoverridetable", "revtbl", "rsidtbl",  "generator", "xmlnstbl",
    "themedata", "colorschememapping", "datastore", "latentstyles", "pntext", "pntxta", "pntxtb",
    "listtext",  "bkmkstart",  "bkmkend",   "filetbl",     "nonshppict",  "shpinst",  "template",
    "userprops", "docvar",     "comment",   "annotation",  "atnid",       "pgdsctbl", "ftnsep",
};

// Control words that stand for one character of text.
struct SymbolWord {
    std::string_view word;
    char32_t character;
};
constexpr std::array<SymbolWord, 14> kSymbolWords = {{
    {"par", U'\n'},
    {"line", U'\n'},
    {"row", U'\n'},
    {"sect", U'\n'},
    {"tab", U'\t'},
    {"cell", U'\t'},
    {"emdash", U'\u2014'},
    {"endash", U'\u2013'},
    {"bullet", U'\u2022'},
    {"lquote", U'\u2018'},
    {"rquote", U'\u2019'},
    {"ldblquote", U'\u201C'},
    {"rdblquote", U'\u201D'},
    {"emspace", U' '},
}};

// The colour index of text with no \cf of its own (the automatic colour).
constexpr int kAutoColour = -1;

// State that a nested group inherits and that is lost when the group closes.
struct GroupState {
    int colourIndex = kAutoColour;
    int unicodeSkip = 1;
    bool skip = false;
    // Set only by \colortbl in that same group; it is cleared at every '{', so it is not
    // inherited.
    bool colourTable = false;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : in_(bytes) {}
    ReadResult run();

private:
    void controlWord();
    void controlSymbol();
    void text(char32_t c);
    void colourTableChar(char c);
    void finishSurrogate(char32_t unit);
    Colour currentColour() const;

    std::string_view in_;
    std::size_t pos_ = 0;
    std::vector<GroupState> groups_;
    std::vector<Colour> colours_;
    // Components gathered from \red, \green and \blue until ';' closes the entry; an entry with
    // none of them becomes black.
    Colour pendingColour_;
    bool pendingColourSet_ = false;
    int skipAfterUnicode_ = 0;
    char32_t highSurrogate_ = 0;
    Document document_;
};

// Where "{\rtf" must stand: after a byte order mark and blanks.
std::size_t signatureStart(std::string_view bytes) {
    // Skips a UTF-8 byte order mark and then any whitespace; for example, a BOM followed by
    // "\r\n{\rtf1" gives 5.
    std::size_t start = bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    while (start < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[start]))) ++start;
    return start;
}

constexpr std::string_view kSignature = "{\\rtf";

ReadResult Reader::run() {
    const std::size_t start = signatureStart(in_);
    if (in_.substr(start, kSignature.size()) != kSignature) return {std::nullopt, ReadError::NotRtf};
    pos_ = start;
    while (pos_ < in_.size()) {
        const char c = in_[pos_++];
        if (c == '{') {
            groups_.push_back(groups_.empty() ? GroupState{} : groups_.back());
            groups_.back().colourTable = false;
            skipAfterUnicode_ = 0;
        } else if (c == '}') {
            // The signature makes the first byte '{', and the read returns as soon as the outer
            // group closes, so the stack is never empty here.
            groups_.pop_back();
            skipAfterUnicode_ = 0;
            if (groups_.empty()) {
                // The last paragraph mark ends the last line; it adds no line.
                if (!document_.runs.empty() && document_.runs.back().text.back() == U'\n') {
                    // Only one break is removed: "a\par\par}" collects "a\n\n" and keeps "a\n".
                    document_.runs.back().text.pop_back();
                    if (document_.runs.back().text.empty()) document_.runs.pop_back();
                }
                // Any bytes after the outer closing brace are never read.
                return {std::move(document_), ReadError::None};
            }
        } else if (c == '\\') {
            // A backslash as the last byte leaves the loop and gives Truncated.
            if (pos_ >= in_.size()) break;
            if (std::isalpha(static_cast<unsigned char>(in_[pos_])))
                controlWord();
            else
                controlSymbol();
        } else if (c == '\r' || c == '\n') {
            // Line ends in the file are only for the file's readers.
        } else if (groups_.back().colourTable) {
            // Inside the colour table, plain bytes matter only as the ';' that ends an entry.
            colourTableChar(c);
        } else {
            text(cp1252::toUnicode(static_cast<unsigned char>(c)));
        }
    }
    // The bytes ran out before the outer group closed.
    return {std::nullopt, ReadError::Truncated};
}

void Reader::controlWord() {
    const std::size_t wordStart = pos_;
    while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_]))) ++pos_;
    // The word is the run of letters; for example, "\cf12 x" gives the word cf and the parameter
    // 12, and the one space after it is consumed as the delimiter.
    const std::string_view word = in_.substr(wordStart, pos_ - wordStart);
    bool hasParameter = false;
    long parameter = 0;
    bool negative = false;
    if (pos_ < in_.size() && in_[pos_] == '-') {
        negative = true;
        ++pos_;
    }
    while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
        hasParameter = true;
        // The value is capped at 100000000, so a long run of digits cannot overflow.
        parameter = std::min(parameter * 10 + (in_[pos_] - '0'), 100000000L);
        ++pos_;
    }
    if (negative) parameter = -parameter;
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;

    GroupState& group = groups_.back();
    if (word == "bin") {
        // \bin N jumps over its N raw bytes, clamped to the end of the input; a negative count
        // skips nothing.
        pos_ = std::min(in_.size(), pos_ + static_cast<std::size_t>(std::max(0L, parameter)));
        return;
    }
    if (word == "colortbl") {
        group.colourTable = true;
        // Setting skip as well keeps any text inside the table out of the document.
        group.skip = true;
        return;
    }
    if (group.colourTable) {
        // Components are clamped to 0–255, so \red300 becomes 255; any other word inside the table
        // is ignored.
        const auto component = static_cast<std::uint8_t>(std::clamp(parameter, 0L, 255L));
        if (word == "red") pendingColour_.red = component, pendingColourSet_ = true;
        if (word == "green") pendingColour_.green = component, pendingColourSet_ = true;
        if (word == "blue") pendingColour_.blue = component, pendingColourSet_ = true;
        return;
    }
    // A listed destination hides its whole group, and nested groups too, because they copy skip.
    if (std::find(kSkippedDestinations.begin(), kSkippedDestinations.end(), word) != kSkippedDestinations.end()) {
        group.skip = true;
        return;
    }
    if (word == "u" && hasParameter) {
        // A signed 16-bit value; anything beyond names no character.
        const auto unit = static_cast<char32_t>(parameter < 0 ? parameter + 65536 : parameter);
        if (!group.skip && parameter >= -32768 && parameter <= 65535) finishSurrogate(unit);
        skipAfterUnicode_ = group.unicodeSkip;
        return;
    }
    // Inside a fallback, a control word counts as one character and has no other effect.
    if (skipAfterUnicode_ > 0) {
        --skipAfterUnicode_;
        return;
    }
    if (word == "uc") group.unicodeSkip = static_cast<int>(std::clamp(parameter, 0L, 10L));
    else if (word == "cf") group.colourIndex = static_cast<int>(parameter);
    else if (word == "plain") group.colourIndex = kAutoColour;
    else {
        // Any other word is looked up as a symbol, and unknown words are ignored.
        for (const SymbolWord& symbol : kSymbolWords)
            if (symbol.word == word) text(symbol.character);
    }
}

void Reader::controlSymbol() {
    // run ensured that a byte follows the backslash.
    const char c = in_[pos_++];
    switch (c) {
    case '\\':
    case '{':
    case '}':
        // An escaped brace or backslash adds itself as text, except inside the colour table.
        if (groups_.back().colourTable) return;
        text(static_cast<unsigned char>(c));
        return;
    case '\'': {
        // \'hh names one Windows-1252 byte, so \'e9 is byte 233; a malformed escape is consumed
        // and dropped.
        const std::string_view hex = in_.substr(pos_, 2);
        pos_ = std::min(in_.size(), pos_ + 2);
        if (hex.size() < 2 || !std::isxdigit(static_cast<unsigned char>(hex[0])) ||
            !std::isxdigit(static_cast<unsigned char>(hex[1])))
            return;
        const int value = std::stoi(std::string(hex), nullptr, 16);
        text(cp1252::toUnicode(static_cast<unsigned char>(value)));
        return;
    }
    // Every group marked with \* is skipped, whatever its destination word.
    case '*':
        groups_.back().skip = true;
        return;
    case '~':
        text(U'\u00A0');
        return;
    case '_':
        text(U'-');
        return;
    // A backslash before a line end is a line break.
    case '\r':
    case '\n':
        text(U'\n');
        return;
    default:
        // \- (optional hyphen), \| and \: (index marks): nothing to show.
        if (skipAfterUnicode_ > 0) --skipAfterUnicode_;
        return;
    }
}

void Reader::text(char32_t c) {
    // Fallback characters are dropped before the skip check, so they are counted even inside
    // skipped groups.
    if (skipAfterUnicode_ > 0) {
        --skipAfterUnicode_;
        return;
    }
    if (groups_.back().skip) return;
    // Any ordinary character clears a waiting high half.
    if (highSurrogate_ != 0) highSurrogate_ = 0;  // a lone high half is dropped
    document_.append(std::u32string_view(&c, 1), currentColour());
}

void Reader::finishSurrogate(char32_t unit) {
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        highSurrogate_ = unit;
        return;
    }
    char32_t c = unit;
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
        // A low half with no high half before it is dropped.
        if (highSurrogate_ == 0) return;
        c = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00);
    }
    // A unit outside the surrogate range also clears any waiting high half.
    highSurrogate_ = 0;
    document_.append(std::u32string_view(&c, 1), currentColour());
}

void Reader::colourTableChar(char c) {
    if (c != ';') return;
    // Each ';' closes one entry, so the leading ';' of "{\colortbl ;" makes entry 0 black.
    colours_.push_back(pendingColourSet_ ? pendingColour_ : kBlack);
    pendingColour_ = Colour{};
    pendingColourSet_ = false;
}

Colour Reader::currentColour() const {
    // Entry 0 is usually the empty "auto" entry (read as black), but some
    // writers put a real colour there.
    const int index = groups_.back().colourIndex;
    // An index outside the table, including the automatic -1, reads as black.
    if (index < 0 || index >= static_cast<int>(colours_.size())) return kBlack;
    return colours_[static_cast<std::size_t>(index)];
}

} // namespace

ReadResult read(std::string_view bytes) { return Reader(bytes).run(); }

bool mayBeRtf(std::string_view head) {
    // Examples: an empty head and "  {\rt" may be RTF, because what follows the blanks is a prefix
    // of the signature; "  {\x" is not.
    const std::string_view rest = head.substr(std::min(head.size(), signatureStart(head)));
    if (rest.size() >= kSignature.size()) return rest.substr(0, kSignature.size()) == kSignature;
    return kSignature.substr(0, rest.size()) == rest;
}

} // namespace rtf
