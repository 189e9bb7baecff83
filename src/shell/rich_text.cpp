/*
 * Runs built through append are never empty and no two neighbours share a colour; plainText joins
 * all runs in order.
 */
#include "shell/rich_text.hpp"

namespace rtf {

void Document::append(std::u32string_view text, Colour colour) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().colour == colour)
        runs.back().text.append(text);
    else
        runs.push_back(Run{std::u32string(text), colour});
}

std::u32string Document::plainText() const {
    std::u32string text;
    for (const Run& run : runs) text += run.text;
    return text;
}

} // namespace rtf
