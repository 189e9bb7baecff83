#pragma once
// The editor's colouring while typing: a small state machine over the typed
// characters (not a syntax analysis). Each character is looked at before it
// is inserted; the machine says which colour to insert it in and whether the
// automatic tab must follow.
#include <string>

namespace shell {

enum class ColourChange { None, Black, Blue, Red };

struct KeyOutcome {
    ColourChange colour = ColourChange::None;
    bool queueTab = false;
    friend bool operator==(const KeyOutcome&, const KeyOutcome&) = default;
};

class TypingColourMachine {
public:
    // Markers kept in typing_state: after an equals sign, after a closing
    // parenthesis that ended a coloured stretch.
    static constexpr char32_t kAfterEquals = 254;
    static constexpr char32_t kAfterClosingParenthesis = 255;

    KeyOutcome onCharacter(char32_t k);

    // At most one character; empty at load and after Enter.
    const std::u32string& typingState() const { return typing_state_; }
    // "1" while a value after an equals sign is typed, "0" once a blank ended it.
    const std::string& afterEquals() const { return after_equals_; }

private:
    bool stateIs(char32_t c) const { return typing_state_.size() == 1 && typing_state_[0] == c; }

    std::u32string typing_state_;
    std::string after_equals_;
};

} // namespace shell
