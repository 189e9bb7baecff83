/*
 * Tests shell::parseKeyString, which turns a key string into KeyStroke values, and
 * shell::escapeKeyText. Most cases compare only the joined text of the strokes; the modifier test
 * also checks key codes and modifiers. Braces escape special characters or name keys, a count
 * repeats a named key, ~ types Enter, and unbalanced or unknown markup is typed as written.
 */
#include <gtest/gtest.h>

#include "shell/key_injection.hpp"

namespace {

using shell::KeyStroke;

// Joins each stroke's text in order; a stroke with empty text, such as Home, adds nothing.
QString textOf(const std::vector<KeyStroke>& strokes) {
    QString text;
    for (const auto& stroke : strokes) text += stroke.text;
    return text;
}

TEST(KeyString, CharactersEscapesAndNamedKeys) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"DISP{(}1{)}", "DISP(1)"},
        {"A{%}=5", "A%=5"},
        {"{TAB}{TAB};c{ENTER}", "\t\t;c\r"},
        {"x~y", "x\ry"},
        {"{{}{}}{+}{^}{~}{[}{]}", "{}+^~[]"},
        {"{TAB 3}", "\t\t\t"},
        {"ã é", "ã é"},
        {"(lone) and {unclosed", "(lone) and {unclosed"},
        {"value {NOKEY}", "value {NOKEY}"},
    };
    // The input is streamed after a failed comparison so the report names the case.
    for (const auto& [keys, text] : cases) EXPECT_EQ(textOf(shell::parseKeyString(keys)), text) << keys.toStdString();
}

TEST(KeyString, ModifiersHoldForOneKeyOrAGroup) {
    const auto home = shell::parseKeyString("^{HOME}{DOWN}");
    ASSERT_EQ(home.size(), 2u);
    EXPECT_EQ(home[0], (KeyStroke{Qt::Key_Home, Qt::ControlModifier, ""}));
    EXPECT_EQ(home[1], (KeyStroke{Qt::Key_Down, Qt::NoModifier, ""}));

    // Shift covers each key in the parenthesised group, so a is typed as "A"; c after the group is
    // plain.
    const auto group = shell::parseKeyString("+(ab)c");
    ASSERT_EQ(group.size(), 3u);
    EXPECT_EQ(group[0].text, "A");
    EXPECT_EQ(group[1].modifiers, Qt::ShiftModifier);
    EXPECT_EQ(group[2], (KeyStroke{'C', Qt::NoModifier, "c"}));

    const auto enter = shell::parseKeyString("{ENTER}");
    ASSERT_EQ(enter.size(), 1u);
    EXPECT_EQ(enter[0].key, Qt::Key_Return);
}

TEST(KeyString, EscapedTextTypesItself) {
    const QString literal = "A%=(5) {x} +^~[]";
    // A round trip through escaping and parsing gives back every special character unchanged.
    EXPECT_EQ(textOf(shell::parseKeyString(shell::escapeKeyText(literal))), literal);
}

} // namespace
