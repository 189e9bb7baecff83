#pragma once
// Every way a user pastes into a text box, tried with a clipboard that holds
// data with no format at all, as the X11 clipboard hands over when no program
// owns it: nothing may be inserted, and the text, its colours and the undo
// history stay as they were.
#include <array>
#include <functional>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include "common/qt/guarded_text_edit.hpp"

namespace testing_support {

// Unguarded, Ctrl+V, Shift+Insert and the context menu's Paste end the
// program on empty data. The middle click reaches the same insertion on
// X11, whose selection the offscreen platform lacks, and a drop is checked
// by the box before it inserts; both are tried all the same, so that no way
// of pasting is left out.
enum class PastePath { CtrlV, ShiftInsert, MiddleClick, ContextMenu, Drop };

struct NamedPastePath {
    PastePath path;
    const char* name;
};

inline constexpr std::array<NamedPastePath, 5> kPastePaths = {{
    {PastePath::CtrlV, "Ctrl+V"},
    {PastePath::ShiftInsert, "Shift+Insert"},
    {PastePath::MiddleClick, "middle click"},
    {PastePath::ContextMenu, "context menu"},
    {PastePath::Drop, "drop"},
}};

// Makes the data a paste hands over; each clipboard and each drop takes its own.
using MimeMaker = std::function<QMimeData*()>;

inline QMimeData* nothing() { return new QMimeData; }

// Puts the data on the clipboard and, where the platform has one, on the
// selection. The offscreen platform has no selection: there the middle
// click pastes nothing whatever the box does, but the click still goes
// through the box's own mouse handling.
inline void offer(const MimeMaker& make) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(make(), QClipboard::Clipboard);
    if (clipboard->supportsSelection()) clipboard->setMimeData(make(), QClipboard::Selection);
}

// Runs the action on the box as the text box kind it is; the fallback when
// it is none.
template <typename Action, typename Result>
Result withTextBox(QAbstractScrollArea* box, Action action, Result fallback) {
    if (auto* rich = qobject_cast<QTextEdit*>(box)) return action(rich);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) return action(plain);
    return fallback;
}

inline QTextDocument* documentOf(QAbstractScrollArea* box) {
    return withTextBox(box, [](auto* edit) { return edit->document(); }, static_cast<QTextDocument*>(nullptr));
}

inline std::unique_ptr<QMenu> contextMenuOf(QAbstractScrollArea* box) {
    return withTextBox(
        box, [](auto* edit) { return std::unique_ptr<QMenu>(edit->createStandardContextMenu()); },
        std::unique_ptr<QMenu>());
}

// Where the caret is drawn, in the viewport: a drop there lands at the caret.
inline QPoint caretPoint(QAbstractScrollArea* box) {
    return withTextBox(box, [](auto* edit) { return edit->cursorRect().center(); }, QPoint());
}

inline QAction* pasteActionOf(const QMenu& menu) { return menu.findChild<QAction*>(QStringLiteral("edit-paste")); }

inline bool isReadOnly(QAbstractScrollArea* box) {
    return withTextBox(box, [](auto* edit) { return edit->isReadOnly(); }, true);
}

// What a paste of nothing must leave alone.
struct BoxState {
    QString html;  // the text with its colours
    int undoSteps = 0;
    bool operator==(const BoxState&) const = default;
};

inline void PrintTo(const BoxState& state, std::ostream* out) {
    *out << state.undoSteps << " undo steps, " << state.html.toStdString();
}

inline BoxState stateOf(QAbstractScrollArea* box) {
    QTextDocument* document = documentOf(box);
    return {document->toHtml(), document->availableUndoSteps()};
}

// Pastes the data by the path into the box, which has the keyboard focus.
inline void pasteBy(PastePath path, QAbstractScrollArea* box, const MimeMaker& make) {
    offer(make);
    switch (path) {
    case PastePath::CtrlV:
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case PastePath::ShiftInsert:
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PastePath::MiddleClick:
        QTest::mouseClick(box->viewport(), Qt::MiddleButton, Qt::NoModifier, caretPoint(box));
        break;
    case PastePath::ContextMenu: {
        // The menu opened while another program offered text; by the time
        // Paste is chosen, the clipboard holds the data instead.
        QGuiApplication::clipboard()->setText(QStringLiteral("offered"));
        const auto menu = contextMenuOf(box);
        offer(make);
        QAction* paste = pasteActionOf(*menu);
        EXPECT_EQ(paste != nullptr, !isReadOnly(box)) << "an editable box offers Paste";
        if (paste) paste->trigger();
        break;
    }
    case PastePath::Drop: {
        const std::unique_ptr<QMimeData> dropped(make());
        const QPoint at = caretPoint(box);
        QDragEnterEvent enter(at, Qt::CopyAction, dropped.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box->viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, dropped.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box->viewport(), &drop);
        break;
    }
    }
    QApplication::processEvents();
}

// Every path, one after the other, into a box that holds text and history.
inline void expectEmptyPastesChangeNothing(QAbstractScrollArea* box, const char* boxName) {
    ASSERT_NE(documentOf(box), nullptr) << boxName;
    box->setFocus();
    for (const NamedPastePath& path : kPastePaths) {
        const BoxState before = stateOf(box);
        pasteBy(path.path, box, nothing);
        EXPECT_EQ(stateOf(box), before) << boxName << " by " << path.name;
    }
}

// Every text box inside the window is one of the guarded kinds, so that no
// box is left out.
inline void expectEveryTextBoxGuarded(QWidget* window) {
    for (QAbstractScrollArea* box : window->findChildren<QAbstractScrollArea*>()) {
        if (!documentOf(box)) continue;
        EXPECT_TRUE(qobject_cast<commonqt::GuardedTextEdit*>(box) || qobject_cast<commonqt::GuardedPlainTextEdit*>(box))
            << box->objectName().toStdString() << " in " << window->objectName().toStdString();
    }
}

} // namespace testing_support
