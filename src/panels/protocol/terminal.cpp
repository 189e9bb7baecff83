/*
 * Keeps the terminal's sent and received texts bounded: send and receive go through the PanelLink
 * and append to tx or rx with appendKeepingLast.
 */
#include "panels/protocol/terminal.hpp"

namespace panels {

void appendKeepingLast(std::string& text, std::string_view more, std::size_t limit) {
    // New text that alone fills the limit replaces everything; e.g. limit 4 and "abcdef" keep
    // "cdef".
    if (more.size() >= limit) {
        text.assign(more.substr(more.size() - limit));
        return;
    }
    text.append(more);
    if (text.size() > limit) text.erase(0, text.size() - limit);
}

void Terminal::send(std::string_view character) {
    if (character.empty() || !link_.mayUse()) return;
    link_.send(character);
    appendKeepingLast(tx, character, kMaxText);
}

bool Terminal::receive() {
    const std::string received = link_.receiveAll();
    if (received.empty()) return false;
    appendKeepingLast(rx, received, kMaxText);
    return true;
}

} // namespace panels
