// What the user meets on a real desktop: the editor opens maximized, so every
// other child window and the toolbar have to make sense next to it.
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>

#include "common/file_io.hpp"
#include "shell/find_dialog.hpp"
#include "shell/info_windows.hpp"
#include "shell/shell_commands.hpp"
#include "shell/shell_fixture.hpp"
#include "shell/tool_windows.hpp"
#include "shell/toolbar_buttons.hpp"

namespace {

using testing_support::ShellTest;

// The MDI frame around a child window, or nullptr when its parent is not a QMdiSubWindow.
QMdiSubWindow* frameOf(QWidget* window) { return qobject_cast<QMdiSubWindow*>(window->parentWidget()); }

// The widget's whole rectangle, in the coordinates of `area`.
QRect placeIn(const QWidget* widget, const QWidget* area) {
    // mapTo converts only the top-left corner; the size is the widget's own.
    return QRect(widget->mapTo(area, QPoint(0, 0)), widget->size());
}

TEST_F(ShellTest, CompileResultButtonsFitOnTheToolbarOfAScreenTheyAreAllShownOn) {
    // 1024 x 768 hides no toolbar button; the result of a compile must still
    // be in sight, not in the toolbar's overflow.
    window->resize(1024, 700);
    window->startUp(768);
    window->state().current_file_path = folder.file("prog.mac");
    for (const bool success : {true, false}) {
        // One text compiles and the other can't, so the success button and the failure button are
        // each checked in turn.
        window->txtedit()->setPlainText(success ? "\tSET(1)" : "\tNADA DISSO");
        window->compileProg();
        settle();
        const int shown = success ? shell::kCompileSuccessButton : shell::kCompileFailureButton;
        QWidget* button = window->toolbar()->widgetForAction(window->toolbarButton(shown));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible()) << success;
        // A button cut off at any edge of the toolbar fails this check.
        EXPECT_TRUE(window->toolbar()->rect().contains(placeIn(button, window->toolbar())))
            << success << " " << button->x() << "," << button->y() << " " << button->width() << "x" << button->height()
            << " in " << window->toolbar()->width() << "x" << window->toolbar()->height();
    }
}

TEST_F(ShellTest, EditorRestoredFromMaximizedStillShowsItsText) {
    window->startUp(768);
    QMdiSubWindow* frame = frameOf(window->editor());
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->isMaximized());
    frame->showNormal();
    QApplication::processEvents();
    // At least the text area of the smallest screen.
    EXPECT_GE(window->editor()->width(), 636);
    EXPECT_GE(window->editor()->height(), 367);
}

TEST_F(ShellTest, EditorTextAreaFillsItsWindowAtEverySize) {
    window->startUp(768);
    shell::SourceTextEdit* text = window->txtedit();
    // More and longer lines than any size below shows, so both scroll bars are needed.
    QStringList lines;
    // 200 lines of over 150 characters each.
    for (int i = 1; i <= 200; ++i) lines << QStringLiteral("\tLINHA%1 = %1 ").arg(i) + QString(150, 'X');
    text->setPlainText(lines.join('\n'));
    QMdiSubWindow* frame = frameOf(window->editor());
    ASSERT_NE(frame, nullptr);
    // The screen's text area from the start-up; restored, the window is the one around it.
    EXPECT_EQ(text->size(), QSize(1020, 655));
    frame->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(text->size(), QSize(1020, 655));

    // The text edit must cover the frame's contents rectangle exactly, with both scroll bars shown
    // inside it.
    const auto expectFills = [&](const QString& when) {
        QApplication::processEvents();
        const QRect content = frame->contentsRect();
        ASSERT_FALSE(content.isEmpty()) << when.toStdString();
        const QRect placed = placeIn(text, frame);
        EXPECT_EQ(placed, content) << when.toStdString() << ": " << placed.width() << "x" << placed.height() << " at "
                                   << placed.x() << "," << placed.y() << " in " << content.width() << "x"
                                   << content.height() << " at " << content.x() << "," << content.y();
        for (const QScrollBar* bar : {text->verticalScrollBar(), text->horizontalScrollBar()}) {
            EXPECT_TRUE(bar->isVisible()) << when.toStdString();
            EXPECT_TRUE(content.contains(placeIn(bar, frame))) << when.toStdString();
        }
    };
    expectFills("restored");
    // One size smaller than the restored window, one larger and one much smaller.
    for (const QSize size : {QSize(420, 260), QSize(1100, 720), QSize(300, 180)}) {
        frame->resize(size);
        expectFills(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    }
    // A second window gives the tile and cascade commands something to arrange beside the editor.
    shell::showMemoryWindow(*window);
    window->menuAction("Vertical")->trigger();
    expectFills("side by side");
    window->menuAction("Horizontal")->trigger();
    expectFills("one above the other");
    window->menuAction("Cascata")->trigger();
    expectFills("cascaded");
    frame->showMaximized();
    // Shrinking the main window while the editor is maximized must shrink the text area with it.
    window->resize(900, 640);
    expectFills("maximized in a smaller main window");
}

TEST_F(ShellTest, AboutBoxOverTheMaximizedEditorIsAWholeWindowAtItsPlace) {
    window->startUp(768);
    ASSERT_TRUE(frameOf(window->editor())->isMaximized());
    shell::showAboutWindow(*window);
    QApplication::processEvents();
    auto* about = window->findChild<shell::AboutWindow*>("frmSobre");
    ASSERT_NE(about, nullptr);
    QMdiSubWindow* frame = frameOf(about);
    ASSERT_NE(frame, nullptr);
    // The editor is maximized, but the about box is not.
    EXPECT_FALSE(frame->isMaximized());
    EXPECT_EQ(frame->pos(), QPoint(window->width() / 4, window->height() / 8));
    QPushButton* ok = nullptr;
    for (QPushButton* button : about->findChildren<QPushButton*>())
        if (button->text() == "Ok") ok = button;
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isVisible());
    const QWidget* viewport = window->mdiArea()->viewport();
    // The Ok button lies wholly inside the MDI viewport, so it can be clicked.
    EXPECT_TRUE(viewport->rect().contains(placeIn(ok, viewport)));
}

TEST_F(ShellTest, ToolWindowsBesideTheMaximizedEditorShowTheirCaptionAndContent) {
    window->startUp(768);
    shell::showMemoryWindow(*window);
    shell::showLinksWindow(*window);
    shell::showAsciiWindow(*window);
    QApplication::processEvents();
    for (const char* name : {"frmAscii", "frmMemProg", "frmLinks"}) {
        auto* tool = window->findChild<QWidget*>(name);
        ASSERT_NE(tool, nullptr) << name;
        QMdiSubWindow* frame = frameOf(tool);
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_FALSE(frame->isMaximized()) << name;
        // Each frame is at least as wide as its caption text.
        EXPECT_GE(frame->width(), frame->fontMetrics().horizontalAdvance(tool->windowTitle())) << name;
        // Each frame also lies wholly inside the viewport.
        EXPECT_TRUE(window->mdiArea()->viewport()->rect().contains(frame->geometry())) << name;
    }
    // The table window keeps the size it chose for itself.
    EXPECT_GE(window->findChild<QWidget*>("frmAscii")->width(), 520);
    EXPECT_GE(window->findChild<QWidget*>("frmAscii")->height(), 460);
}

TEST_F(ShellTest, CascadeLeavesEveryTitleBarInSight) {
    window->startUp(768);
    shell::showMemoryWindow(*window);
    shell::showAsciiWindow(*window);
    // The cascade runs with the editor focused, after the two tool windows opened.
    window->focusEditor();
    window->menuAction("Cascata")->trigger();
    QApplication::processEvents();
    // StackingOrder lists the bottom window first and the topmost last.
    const QList<QMdiSubWindow*> stack = window->mdiArea()->subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(stack.size(), 3);
    for (int i = 0; i < stack.size(); ++i) {
        // A point 8 right and 4 down from a frame's corner lies on its title bar, and no frame
        // above it may cover that point.
        const QPoint titleBar = stack[i]->geometry().topLeft() + QPoint(8, 4);
        for (int above = i + 1; above < stack.size(); ++above)
            EXPECT_FALSE(stack[above]->geometry().contains(titleBar))
                << stack[i]->widget()->objectName().toStdString() << " under "
                << stack[above]->widget()->objectName().toStdString();
    }
}

TEST_F(ShellTest, TextTypedAfterClosingAProgramIsNeverSavedOverIt) {
    const std::string saved = "\tSET(1)";
    window->txtedit()->setPlainText(QString::fromStdString(saved));
    ASSERT_TRUE(window->saveProgram(QString::fromStdString(folder.path()), "prog"));
    // Closing after the save leaves no editor.
    window->menuAction("Fechar")->trigger();
    ASSERT_EQ(window->existingEditor(), nullptr);

    // The next editor is a new program, as its caption says.
    window->txtedit()->setPlainText("\tSET(2)");
    // Typing made a fresh editor with the default caption, a new unnamed program.
    EXPECT_EQ(window->editor()->windowTitle(), window->defaultCaption());
    window->compileProg();
    QApplication::processEvents();
    // The compile must not write over prog.mac, which still holds the saved text.
    EXPECT_EQ(fileio::readFile(folder.file("prog.mac")), saved);
    EXPECT_NE(window->findChild<QWidget*>("frmSalvar"), nullptr);  // a name is asked for
}

TEST_F(ShellTest, F3WithAnEmptyFindTextLeavesTheKeysInTheFindBox) {
    window->txtedit()->setPlainText("LED1 LED led");
    QTest::keyClick(focusedEditor(), Qt::Key_F3);  // opens the find dialog
    settle();
    auto* find = window->findChild<shell::FindDialog*>("frmLocalizar");
    ASSERT_NE(find, nullptr);
    // Back in the editor, as after a click into it, with the dialog still up.
    QTest::keyClick(focusedEditor(), Qt::Key_F3);
    settle();
    // With the find text empty, the second F3 shows one message and moves focus into the find box.
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0], "Digite um texto a procurar!");
    EXPECT_EQ(QApplication::focusWidget(), find->textBox());
    QTest::keyClicks(QApplication::focusWidget(), "LED");
    EXPECT_EQ(find->textBox()->text(), "LED");
    // The typed keys went to the find box, so the editor text is unchanged.
    EXPECT_EQ(window->txtedit()->toPlainText(), "LED1 LED led");
}

} // namespace
