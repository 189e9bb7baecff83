#include "shell/rtf_writer.hpp"

#include <cstdio>

#include "common/cp1252.hpp"

namespace rtf {

namespace {

std::vector<Colour> colourTable(const Document& document) {
    // Black is always entry 1, after the empty auto entry, because the body starts with \cf1;
    // other colours follow in order of first use.
    std::vector<Colour> table{kBlack};
    for (const Run& run : document.runs) {
        bool known = false;
        for (const Colour& colour : table) known = known || colour == run.colour;
        if (!known) table.push_back(run.colour);
    }
    return table;
}

int indexOf(const std::vector<Colour>& table, Colour colour) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i] == colour) return static_cast<int>(i) + 1;  // entry 0 is "auto"
    // A colour that is not in the table gets 1, which is black.
    return 1;
}

void appendUnicodeEscape(std::string& out, char32_t codePoint) {
    auto unit = [&out](unsigned value) {
        // \u takes a signed 16-bit number; the '?' is the fallback for readers
        // that do not know \u.
        out += "\\u" + std::to_string(static_cast<int>(static_cast<std::int16_t>(value))) + "?";
    };
    if (codePoint > 0xFFFF) {
        const char32_t v = codePoint - 0x10000;
        unit(0xD800 + (v >> 10));
        unit(0xDC00 + (v & 0x3FF));
    } else {
        unit(codePoint);
    }
}

void appendText(std::string& out, std::u32string_view text) {
    for (char32_t c : text) {
        if (c == '\n') {
            out += "\\par\r\n";
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
        } else {
            const int byte = cp1252::fromUnicode(c);
            if (byte >= 0) {
                char hex[16];
                std::snprintf(hex, sizeof hex, "\\'%02x", byte);
                out += hex;
            } else {
                appendUnicodeEscape(out, c);
            }
        }
    }
}

} // namespace

std::string write(const Document& document) {
    const std::vector<Colour> table = colourTable(document);
    std::string out =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"
        "{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 Courier New;}}\r\n"
        "{\\colortbl ;";
    for (const Colour& colour : table)
        out += "\\red" + std::to_string(colour.red) + "\\green" + std::to_string(colour.green) + "\\blue" +
               std::to_string(colour.blue) + ";";
    // \b and \i make all the text bold and italic; \cf1 starts in black, which matches the
    // starting value of current.
    out += "}\r\n\\viewkind4\\pard\\f0\\fs22\\b\\i\\cf1 ";
    Colour current = kBlack;
    for (const Run& run : document.runs) {
        if (!(run.colour == current)) {
            out += "\\cf" + std::to_string(indexOf(table, run.colour)) + " ";
            current = run.colour;
        }
        appendText(out, run.text);
    }
    // The closing \par ends the last line; the reader removes one final line break, so this adds
    // no line.
    out += "\\par\r\n}\r\n";
    return out;
}

} // namespace rtf
