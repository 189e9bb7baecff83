/*
 * Decides each typed character's colour from the single previous character, kept as state, plus
 * the after-equals flag. The checks run in a fixed order, so an earlier match wins. Enter clears
 * the state and asks for the tab.
 */
#include "shell/typing_colour.hpp"

namespace shell {

KeyOutcome TypingColourMachine::onCharacter(char32_t k) {
    const char32_t kTab = 9;
    const bool stateEmpty = typing_state_.empty();
    auto becomes = [this](char32_t c) { typing_state_.assign(1, c); };

    if (k == 13) {
        typing_state_.clear();
        return {ColourChange::Black, true};
    }
    if (k == 32 && after_equals_ == "1") {
        after_equals_ = "0";
        return {ColourChange::Black, false};
    }
    if (k == 41 && !stateEmpty) {
        becomes(kAfterClosingParenthesis);
        return {};
    }
    if (k == 61 && !stateEmpty) {
        if (!stateIs(kTab)) {
            becomes(kAfterEquals);
            after_equals_ = "1";
        }
        return {};
    }
    if (k == 40 && !stateEmpty) {
        if (stateIs(kTab)) return {};
        becomes(40);
        return {ColourChange::Blue, false};
    }
    if (stateIs(kAfterClosingParenthesis)) {
        becomes(k);
        return {ColourChange::Black, false};
    }
    // A semicolon at a line's start, after a tab or after a blank turns red without changing the
    // state.
    if (k == 59 && (stateEmpty || stateIs(kTab) || stateIs(32))) return {ColourChange::Red, false};
    if (stateIs(kAfterEquals)) {
        becomes(k);
        return {ColourChange::Blue, false};
    }
    becomes(k);
    return {};
}

} // namespace shell
