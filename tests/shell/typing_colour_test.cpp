/*
 * Checks the machine that decides, one typed character at a time, which colour the next character
 * gets and whether a tab is queued. Its typing state and after-equals value carry from one call to
 * the next. coloursOf carries the colour across characters and turns each outcome into one letter
 * per character. Each case gets a fresh machine, so no state passes between cases.
 */
#include <gtest/gtest.h>

#include "shell/typing_colour.hpp"

namespace {

using shell::ColourChange;
using shell::TypingColourMachine;

// The colour each character of the typed text is inserted in, starting
// black: '.' black, 'B' blue, 'R' red.
std::string coloursOf(const std::u32string& typed, TypingColourMachine& machine) {
    // A character keeps the colour of the one before unless its outcome names a new colour, so '.'
    // holds until the first change.
    char current = '.';
    std::string colours;
    for (char32_t c : typed) {
        const auto outcome = machine.onCharacter(c);
        if (outcome.colour == ColourChange::Black) current = '.';
        if (outcome.colour == ColourChange::Blue) current = 'B';
        if (outcome.colour == ColourChange::Red) current = 'R';
        colours += current;
    }
    return colours;
}

struct ColourCase {
    const char* name;
    std::u32string typed;
    std::string colours;
};

TEST(TypingColour, ColoursFollowTheRules) {
    // In "A%=5 x" the '=' stays black, '5' turns blue and the blank turns black again, giving
    // "...B.."; in "A% = 5 6", where a blank follows '=', the blue lasts past the next blank.
    const std::vector<ColourCase> cases = {
        {"value after equals is blue up to a blank", U"A%=5 x", "...B.."},
        {"blank after equals, then blue again and lasting", U"A% = 5 6", ".....BBB"},
        {"parenthesised argument blue, next char black", U"DISP(1)X", "....BBB."},
        {"semicolon first on a line is red", U";note", "RRRRR"},
        {"semicolon after a blank is red", U"X ;c", "..RR"},
        {"semicolon after other characters is not red", U"X;c", "..."},
        {"closing paren at load is plain", U")", "."},
        {"equals at load is plain", U"=5", ".."},
        {"opening paren at load is plain", U"(5", ".."},
        {"equals and paren right after the tab change nothing", U"\t=(1)", "....."},
        {"opening paren inside a comment turns the rest blue", U";a(b", "RRBB"},
        {"Enter makes black", U"A=5\rB", "..B.."},
    };
    for (const ColourCase& c : cases) {
        TypingColourMachine machine;
        EXPECT_EQ(coloursOf(c.typed, machine), c.colours) << c.name;
    }
}

TEST(TypingColour, EnterQueuesTheTabAndEmptiesTheState) {
    TypingColourMachine machine;
    machine.onCharacter(U'A');
    machine.onCharacter(U'=');
    EXPECT_EQ(machine.afterEquals(), "1");
    // 13 is the carriage return that Enter sends.
    const auto outcome = machine.onCharacter(13);
    EXPECT_TRUE(outcome.queueTab);
    EXPECT_EQ(outcome.colour, ColourChange::Black);
    EXPECT_TRUE(machine.typingState().empty());
    EXPECT_EQ(machine.afterEquals(), "1") << "Enter keeps after_equals";
    // After Enter, none of ordinary text, a tab, '=' or '(' queues a tab.
    for (char32_t c : std::u32string(U"x\t=(")) EXPECT_FALSE(machine.onCharacter(c).queueTab);
}

TEST(TypingColour, StateMarkersAfterEqualsAndClosingParenthesis) {
    TypingColourMachine machine;
    machine.onCharacter(U'A');
    machine.onCharacter(U'=');
    // Right after '=', the state holds only the after-equals marker; a ')' replaces it with the
    // closing-parenthesis marker.
    EXPECT_EQ(machine.typingState(), std::u32string(1, TypingColourMachine::kAfterEquals));
    machine.onCharacter(U')');
    EXPECT_EQ(machine.typingState(), std::u32string(1, TypingColourMachine::kAfterClosingParenthesis));
}

} // namespace
