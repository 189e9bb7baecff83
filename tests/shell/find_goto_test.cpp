// The toolbar search, the find dialog (frmLocalizar, F3) and the go-to-line
// dialog (frmGoto, F4), all sharing the editor's whole-word search.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>

#include "shell/find_dialog.hpp"
#include "shell/goto_dialog.hpp"
#include "shell/shell_commands.hpp"
#include "shell/toolbar_buttons.hpp"
#include "shell_fixture.hpp"

namespace {

using testing_support::ShellTest;

// Button indexes passed to toolbarButtonClicked for the search and go-to buttons.
constexpr int kSearchButton = 12;
constexpr int kGotoButton = 5;

class FindTest : public ShellTest {
protected:
    // Start of the selection, or -1 with nothing selected.
    int selectionStart() const {
        // Returning -1 lets a test tell "nothing selected" apart from a selection at 0.
        const QTextCursor cursor = window->txtedit()->textCursor();
        return cursor.hasSelection() ? cursor.selectionStart() : -1;
    }

    void searchFromToolbar(const QString& text) {
        // The toolbar search takes its text from the combo box's edit text.
        window->searchBox()->setEditText(text);
        window->toolbarButtonClicked(kSearchButton);
    }

    QStringList searchHistory() const {
        QStringList items;
        for (int i = 0; i < window->searchBox()->count(); ++i) items << window->searchBox()->itemText(i);
        return items;
    }

    // As the tests below show, this returns nullptr once the dialog has been closed with Fechar or
    // Escape.
    shell::FindDialog* findDialog() { return window->commands().findDialog(false); }

    void pressF3() {
        QTest::keyClick(focusedEditor(), Qt::Key_F3);
        // F3 may open a dialog or queue work, so events run before the test looks.
        settle();
    }
};

TEST_F(FindTest, ToolbarSearchStepsThroughWholeWordsAndStartsOver) {
    window->txtedit()->setPlainText("LED1 LED led");
    // "LED1" is no whole word, so the hits are "LED" at 5 and "led" at 9, case ignored, and the
    // positions are their ends, 8 and 12. The third click misses and resets the position to 0;
    // with the caret moved to the end, nothing is selected. The fourth click starts over at 5.
    const int expected[] = {5, 9, -1, 5};
    const int positions[] = {8, 12, 0, 8};
    for (int click = 0; click < 4; ++click) {
        if (click == 2) window->txtedit()->moveCursor(QTextCursor::End);
        const int before = selectionStart();
        searchFromToolbar("LED");
        // A miss leaves the selection as it was.
        EXPECT_EQ(selectionStart(), expected[click] >= 0 ? expected[click] : before) << "click " << click + 1;
        EXPECT_EQ(window->state().search_position, positions[click]) << "click " << click + 1;
    }
    EXPECT_EQ(window->txtedit()->textCursor().selectedText(), "LED");
    EXPECT_TRUE(window->txtedit()->hasFocus());
}

TEST_F(FindTest, ToolbarHistoryAddsATextUnlessItWasTheLastOne) {
    window->txtedit()->setPlainText("abc xyz");
    for (const char* text : {"abc", "xyz", "abc"}) searchFromToolbar(text);
    // A text is added unless it equals the last entry, so "abc" is added again after "xyz" but not
    // right after itself.
    EXPECT_EQ(searchHistory(), QStringList({"abc", "xyz", "abc"}));

    window = makeWindow();
    for (const char* text : {"abc", "abc"}) searchFromToolbar(text);
    EXPECT_EQ(searchHistory(), QStringList({"abc"}));
    EXPECT_EQ(window->commands().lastSearchText(), "abc");
}

TEST_F(FindTest, FindDialogStepsThroughTheSameSequence) {
    window->txtedit()->setPlainText("LED1 LED led");
    window->menuAction("Localizar")->trigger();
    shell::FindDialog* dialog = findDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Localizar");
    dialog->textBox()->setText("led");
    auto* procurar = dialog->findChild<QPushButton*>("Procurar");
    ASSERT_NE(procurar, nullptr);
    // Procurar is the default button, so Enter in the dialog presses it.
    EXPECT_TRUE(procurar->isDefault());
    const int expected[] = {5, 9, -1, 5};
    for (int press = 0; press < 4; ++press) {
        // The caret goes back to the start before each press, yet the hits still advance. The
        // dialog searches from the shared search position, not from the caret.
        window->txtedit()->moveCursor(QTextCursor::Start);
        procurar->click();
        EXPECT_EQ(selectionStart(), expected[press]) << "press " << press + 1;
    }
    EXPECT_TRUE(sink.texts.empty());
    EXPECT_TRUE(dialog->isVisible());  // stays up for the next press
}

TEST_F(FindTest, EmptyTextAsksForOne) {
    window->txtedit()->setPlainText("LED1 LED led");
    window->menuAction("Localizar")->trigger();
    findDialog()->Localizar();
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0], "Digite um texto a procurar!");
    // The prompt has an empty title, and nothing is selected.
    EXPECT_EQ(sink.titles[0], "");
    EXPECT_EQ(selectionStart(), -1);
}

TEST_F(FindTest, F3OpensTheDialogThenSearchesWithItsText) {
    window->txtedit()->setPlainText("LED1 LED led");
    pressF3();
    ASSERT_NE(findDialog(), nullptr);
    EXPECT_TRUE(findDialog()->isVisible());
    EXPECT_EQ(window->state().find_dialog_open, 1);
    EXPECT_TRUE(sink.texts.empty());

    findDialog()->textBox()->setText("LED");
    pressF3();
    EXPECT_EQ(selectionStart(), 5);
    pressF3();
    EXPECT_EQ(selectionStart(), 9);

    // "Fechar": the next F3 opens the dialog again instead of searching.
    findDialog()->findChild<QPushButton*>("Fechar")->click();
    settle();
    EXPECT_EQ(findDialog(), nullptr);
    EXPECT_EQ(window->state().find_dialog_open, 0);
    pressF3();
    EXPECT_NE(findDialog(), nullptr);
    EXPECT_TRUE(sink.texts.empty());
}

TEST_F(FindTest, DialogClosedByItsFrameComesBackEmptyAtTheNextF3) {
    window->txtedit()->setPlainText("LED1 LED led");
    pressF3();
    findDialog()->textBox()->setText("LED");
    findDialog()->close();  // the window's own close control, not "Fechar"
    settle();
    // A close by the frame leaves find_dialog_open at 1, so the next F3 searches. The dialog comes
    // back with an empty box, and the search asks for a text.
    EXPECT_EQ(window->state().find_dialog_open, 1);
    pressF3();
    ASSERT_NE(findDialog(), nullptr);
    EXPECT_TRUE(findDialog()->isVisible());
    EXPECT_TRUE(findDialog()->textBox()->text().isEmpty());
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0], "Digite um texto a procurar!");
}

TEST_F(FindTest, FindContinuesAfterTheToolbarsHit) {
    window->txtedit()->setPlainText("LED LED LED");
    // The toolbar and the dialog share one search position, so each continues after the other's
    // hit: 0, 4, 8.
    searchFromToolbar("LED");
    EXPECT_EQ(selectionStart(), 0);
    window->menuAction("Localizar")->trigger();
    findDialog()->textBox()->setText("LED");
    findDialog()->Localizar();
    EXPECT_EQ(selectionStart(), 4);
    searchFromToolbar("LED");
    EXPECT_EQ(selectionStart(), 8);
}

TEST(GotoLineKeys, LineNumbersBecomeHomeAndDowns) {
    struct Case {
        const char* text;
        const char* keys;
    };
    // The second argument is the line count. The number of Downs is the line minus one, rounded to
    // even when it is a half. It never goes below zero or above the line count. A leading blank is
    // accepted, and text that is not wholly a number gives no keys.
    const Case cases[] = {
        {"1", "^{HOME}"},
        {"3", "^{HOME}{DOWN 2}"},
        {"0", "^{HOME}"},
        {"-4", "^{HOME}"},
        {"2.5", "^{HOME}{DOWN 2}"},  // 1.5 rounds to the even 2
        {"3.5", "^{HOME}{DOWN 2}"},  // 2.5 rounds to the even 2
        {" 4", "^{HOME}{DOWN 3}"},
        {"99999", "^{HOME}{DOWN 10}"},  // no more Downs than lines
        {"abc", ""},
        {"3a", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(shell::gotoLineKeys(c.text, 10), c.keys) << c.text;
    EXPECT_EQ(shell::gotoLineKeys("2501", 5000), "^{HOME}{DOWN 1000}{DOWN 1000}{DOWN 500}");
}

class GotoTest : public ShellTest {
protected:
    shell::GotoDialog* openGoto() {
        window->toolbarButtonClicked(kGotoButton);
        settle();
        return window->commands().gotoDialog(false);
    }
    int caretLine() const { return window->txtedit()->textCursor().block().blockNumber(); }
};

TEST_F(GotoTest, OkTypesTheKeysIntoTheEditorAndCloses) {
    focusedEditor()->setPlainText("a\nb\nc\nd\ne");
    window->txtedit()->moveCursor(QTextCursor::End);
    shell::GotoDialog* dialog = openGoto();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "GoTo");
    dialog->lineBox()->setText("3");
    dialog->findChild<QPushButton*>("Ok")->click();
    settle();
    EXPECT_EQ(caretLine(), 2);
    EXPECT_EQ(window->commands().gotoDialog(false), nullptr);
    EXPECT_EQ(window->txtedit()->toPlainText(), "a\nb\nc\nd\ne");  // nothing typed into the text
}

TEST_F(GotoTest, EmptyBoxDoesNothingAndTextThatIsNoNumberOnlyCloses) {
    focusedEditor()->setPlainText("a\nb\nc");
    window->txtedit()->moveCursor(QTextCursor::End);
    shell::GotoDialog* dialog = openGoto();
    dialog->findChild<QPushButton*>("Ok")->click();
    settle();
    // With an empty box, Ok does nothing and the dialog stays open.
    EXPECT_EQ(window->commands().gotoDialog(false), dialog);
    EXPECT_TRUE(dialog->isVisible());

    dialog->lineBox()->setText("x");
    // Text that is no number gives no keys, so the dialog only closes and the caret stays on the
    // last line, block 2.
    dialog->Ok();
    settle();
    EXPECT_EQ(window->commands().gotoDialog(false), nullptr);
    EXPECT_EQ(caretLine(), 2);
}

TEST_F(GotoTest, FecharAndEscapeCloseTheDialogForGood) {
    focusedEditor()->setPlainText("a\nb");
    // Fechar destroys the dialog, and opening it again gives a new one with an empty box. Escape
    // in the box does the same.
    openGoto()->findChild<QPushButton*>("Fechar")->click();
    settle();
    EXPECT_EQ(window->commands().gotoDialog(false), nullptr);
    shell::GotoDialog* again = openGoto();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->lineBox()->text().isEmpty());
    QTest::keyClick(again->lineBox(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(window->commands().gotoDialog(false), nullptr);
}

TEST_F(FindTest, EscapeIsFechar) {
    pressF3();
    ASSERT_NE(findDialog(), nullptr);
    QTest::keyClick(findDialog()->textBox(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(findDialog(), nullptr);
    // Unlike a close by the frame, Escape resets find_dialog_open to 0, so the next F3 opens the
    // dialog again.
    EXPECT_EQ(window->state().find_dialog_open, 0);
}

TEST_F(GotoTest, F4OpensTheDialog) {
    QTest::keyClick(focusedEditor(), Qt::Key_F4);
    settle();
    // F4 in the editor opens the same dialog as the toolbar's go-to button.
    ASSERT_NE(window->commands().gotoDialog(false), nullptr);
    EXPECT_TRUE(window->commands().gotoDialog(false)->isVisible());
}

} // namespace
