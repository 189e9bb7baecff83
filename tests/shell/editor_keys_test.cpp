// The editor's function keys without a compile error, the shared whole-word
// colouring find, and injected caret keys.
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTextCursor>

#include "shell_fixture.hpp"

namespace {

using testing_support::ShellTest;

TEST_F(ShellTest, F3OpensTheFindDialogOnceThenSearchesAndF4OpensGoTo) {
    int opened = 0, searched = 0, gotoOpened = 0;
    // The hooks stand in for the find dialog's opening and its search, so the counts show which of
    // the two each F3 chose.
    window->setFindDialogHooks([&] { ++opened; }, [&] { ++searched; });
    window->setGotoDialogOpener([&] { ++gotoOpened; });
    shell::SourceTextEdit* edit = focusedEditor();
    edit->setPlainText("texto");
    EXPECT_EQ(window->state().find_dialog_open, 0);

    // find_dialog_open decides the choice. The first F3 finds it at 0, opens the dialog and sets
    // it to 1; later F3s see 1 and search instead.
    QTest::keyClick(edit, Qt::Key_F3);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(searched, 0);
    EXPECT_EQ(window->state().find_dialog_open, 1);
    QTest::keyClick(edit, Qt::Key_F3);
    QTest::keyClick(edit, Qt::Key_F3);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(searched, 2);

    QTest::keyClick(edit, Qt::Key_F4);
    EXPECT_EQ(gotoOpened, 1);
    EXPECT_EQ(edit->toPlainText(), "texto") << "function keys type nothing";
}

TEST_F(ShellTest, MudarCorWalksWholeWordsFromTheSharedPositionAndColoursThemBlue) {
    shell::SourceTextEdit* edit = focusedEditor();
    edit->setPlainText("disp x DISP display disp");
    shell::EditorWindow* editor = window->editor();
    struct Step {
        int selectionStart;  // -1: nothing newly selected
        int positionAfter;
    };
    // Each step gives the hit's start and the search position after it, which is the hit's end.
    // "DISP" at 7 matches whatever its case, and "display" at 12 is skipped as no whole word. The
    // miss after 24 resets the position to 0 and keeps the selection, so the next call starts over
    // at 0.
    const std::vector<Step> steps = {{0, 4}, {7, 11}, {20, 24}, {-1, 0}, {0, 4}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const int before = edit->textCursor().selectionStart();
        editor->MudarCor("disp");
        const int expected = steps[i].selectionStart < 0 ? before : steps[i].selectionStart;
        EXPECT_EQ(edit->textCursor().selectionStart(), expected) << i;
        EXPECT_EQ(window->state().search_position, steps[i].positionAfter) << i;
    }
    // The last hit (the first word again) is blue; the rest keeps its colour.
    const rtf::Document document = edit->richText();
    ASSERT_GE(document.runs.size(), 2u);
    EXPECT_EQ(document.runs[0], (rtf::Run{U"disp", rtf::kBlue}));
    EXPECT_EQ(document.runs[1].colour, rtf::kBlack);
}

TEST_F(ShellTest, InjectedCaretKeysMoveTheCaretAndTypeNothing) {
    shell::SourceTextEdit* edit = focusedEditor();
    edit->setPlainText("um\ndois\ntres\nquatro\ncinco");
    edit->moveCursor(QTextCursor::End);
    EXPECT_EQ(panel(3), "Lin: 5");
    shell::sendKeys("^{HOME}{DOWN}{DOWN}");
    settle();
    EXPECT_EQ(edit->textCursor().position(), 8);
    EXPECT_EQ(panel(3), "Lin: 3");
    shell::sendKeys("{DOWN 10}");
    settle();
    EXPECT_EQ(panel(3), "Lin: 5") << "beyond the last line the caret stays on it";
    EXPECT_EQ(edit->toPlainText(), "um\ndois\ntres\nquatro\ncinco");
    EXPECT_TRUE(edit->typing().typingState().empty()) << "caret keys leave the colouring state alone";
}

TEST_F(ShellTest, KeysThatTypeNoCharacterLeaveTheColouringState) {
    struct Case {
        const char* name;
        int key;
        QString text;  // as the platform delivers it
    };
    // Delete arrives with the control character 0x7f as its text, and the others arrive with none.
    // Each must leave the after-equals state that "A%=" set, which the blue 5 typed later shows.
    const std::vector<Case> cases = {
        {"Delete", Qt::Key_Delete, QStringLiteral("\x7f")},
        {"Left", Qt::Key_Left, QString()},
        {"End", Qt::Key_End, QString()},
        {"Insert", Qt::Key_Insert, QString()},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh window, so the state left by one key cannot carry into the next.
        window = makeWindow();
        shell::SourceTextEdit* edit = focusedEditor();
        QTest::keyClicks(edit, "A%=");
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
        QApplication::sendEvent(edit, &press);
        EXPECT_EQ(edit->typing().typingState(), std::u32string(1, shell::TypingColourMachine::kAfterEquals)) << c.name;
        edit->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit, "5");
        const rtf::Document document = edit->richText();
        ASSERT_FALSE(document.runs.empty()) << c.name;
        EXPECT_EQ(document.runs.back(), (rtf::Run{U"5", rtf::kBlue})) << c.name << ": the value after = is still blue";
    }
}

} // namespace

namespace {

TEST_F(ShellTest, KeysSentAfterADialogClosesReachTheEditor) {
    shell::SourceTextEdit* edit = focusedEditor();
    edit->setPlainText("um\ndois\ntres");
    edit->moveCursor(QTextCursor::End);
    // The dialog deletes itself on close and takes the focus while it is up, as the assertion
    // below checks.
    auto* dialog = new QDialog(window.get());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* box = new QLineEdit(dialog);
    dialog->show();
    QApplication::setActiveWindow(dialog);
    box->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), box);

    dialog->close();
    window->focusEditor();
    shell::sendKeys("^{HOME}{DOWN}");
    settle();
    EXPECT_EQ(panel(3), "Lin: 2");
    EXPECT_EQ(edit->toPlainText(), "um\ndois\ntres");
}

} // namespace

namespace {

TEST_F(ShellTest, CharactersComposedByAnInputMethodAreColouredAsTyped) {
    shell::SourceTextEdit* edit = focusedEditor();
    QTest::keyClicks(edit, "A$=");
    // The preedit-only event shows "~" without committing it. Only the second event's commit
    // string enters the text, so "ã" is kept and the "~" is not.
    QInputMethodEvent composing(QStringLiteral("~"), {});
    QApplication::sendEvent(edit, &composing);
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("ã"));
    QApplication::sendEvent(edit, &composed);
    QTest::keyClicks(edit, " ;");
    settle();
    EXPECT_EQ(edit->toPlainText(), "A$=ã ;");
    const rtf::Document document = edit->richText();
    // The three runs are "A$=" in black, the committed "ã" in blue as a typed value would be, and
    // " ;" in black.
    ASSERT_EQ(document.runs.size(), 3u);
    EXPECT_EQ(document.runs[1], (rtf::Run{U"ã", rtf::kBlue}));
    EXPECT_EQ(document.runs[2], (rtf::Run{U" ;", rtf::kBlack})) << "a blank ended the value";
}

} // namespace
