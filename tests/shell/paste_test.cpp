// Pasting into the shell's text boxes: with nothing on the clipboard the
// IDE goes on and nothing changes; real text still goes in, coloured as
// typed text is.
#include <QClipboard>
#include <QPlainTextEdit>

#include "shell/ascii_window.hpp"
#include "shell/shell_fixture.hpp"
#include "shell/tool_windows.hpp"
#include "support/paste_paths.hpp"

namespace {

using testing_support::colourMap;
using testing_support::PastePath;
using testing_support::ShellTest;

TEST_F(ShellTest, EmptyPastesIntoTheProgramEditorChangeNothing) {
    shell::SourceTextEdit* edit = focusedEditor();
    QTest::keyClicks(edit, "A%=5 x");
    settle();
    ASSERT_EQ(colourMap(edit->richText()), "...B..");
    testing_support::expectEveryTextBoxGuarded(window.get());
    testing_support::expectEmptyPastesChangeNothing(edit, "txtedit");
    EXPECT_EQ(edit->toPlainText(), "A%=5 x");
    EXPECT_EQ(colourMap(edit->richText()), "...B..");
}

TEST_F(ShellTest, EmptyPastesIntoTheAsciiTableChangeNothing) {
    shell::showAsciiWindow(*window);
    auto* ascii = window->findChild<shell::AsciiWindow*>(QStringLiteral("frmAscii"));
    ASSERT_NE(ascii, nullptr);
    testing_support::expectEveryTextBoxGuarded(ascii);
    ascii->txtAscii()->setFocus();
    QTest::keyClicks(ascii->txtAscii(), "65  A");
    testing_support::expectEmptyPastesChangeNothing(ascii->txtAscii(), "txtAscii");
    EXPECT_EQ(ascii->txtAscii()->toPlainText(), "65  A");
}

// Pasted text takes the colour the next typed character would get, so the
// paste of part of a line colours it as typing the whole line does.
TEST_F(ShellTest, PastedTextGoesInColouredAsTypedText) {
    struct Case {
        const char* before;  // typed
        const char* pasted;
        const char* after;  // typed at the end
    };
    const std::vector<Case> cases = {
        {"A%=5", "67", " x"},
        {";", "nota", ""},
        {"LED", "ON", " 1"},
    };
    std::vector<testing_support::NamedPastePath> paths;
    for (const auto& path : testing_support::kPastePaths)
        if (path.path != PastePath::MiddleClick || QGuiApplication::clipboard()->supportsSelection())
            paths.push_back(path);
    for (const Case& c : cases) {
        const QString whole = QString::fromLatin1(c.before) + c.pasted + c.after;
        window = makeWindow();
        QTest::keyClicks(focusedEditor(), whole);
        settle();
        const std::string typedColours = colourMap(window->txtedit()->richText());

        for (const auto& path : paths) {
            window = makeWindow();
            shell::SourceTextEdit* edit = focusedEditor();
            QTest::keyClicks(edit, c.before);
            settle();
            testing_support::pasteBy(path.path, edit, [&] {
                auto* data = new QMimeData;
                data->setText(QString::fromLatin1(c.pasted));
                return data;
            });
            edit->moveCursor(QTextCursor::End);
            QTest::keyClicks(edit, c.after);
            settle();
            EXPECT_EQ(edit->toPlainText(), whole) << c.before << " by " << path.name;
            EXPECT_EQ(colourMap(edit->richText()), typedColours) << c.before << " by " << path.name;
        }
    }
}

} // namespace
