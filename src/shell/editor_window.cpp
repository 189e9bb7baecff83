/*
 * Holds the program text in a SourceTextEdit that always fills the window. It handles F10, F3 and
 * F4 through an event filter that runs the commands supplied in EditorCommands. F3 chooses between
 * jumping to the last compile error's word, opening the find dialog and finding the next hit,
 * using flags in the shared AppState. Each caret move is reported as a "Lin:" text through
 * lineTextChanged.
 */
#include "shell/editor_window.hpp"

#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "common/conversions.hpp"
#include "common/cp1252.hpp"

namespace shell {

EditorWindow::EditorWindow(AppState& state, EditorCommands commands, const QString& defaultCaption, QWidget* parent)
    : QWidget(parent), state_(state), commands_(std::move(commands)) {
    setObjectName("frmEdit");
    setWindowTitle(defaultCaption);
    txtedit_ = new SourceTextEdit(this);
    // The start-up sizes the text area to the screen; until then the smallest size.
    text_area_size_ = QSize(636, 367);
    resize(text_area_size_);
    txtedit_->setGeometry(rect());

    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(11);
    txtedit_->setFont(font);
    // The colour is set with the plain font; the bold italic font then becomes both the control's
    // font and its insertion font, so typed text uses it too.
    txtedit_->setTextColor(Qt::black);
    font.setBold(true);
    font.setItalic(true);
    txtedit_->setFont(font);
    txtedit_->setCurrentFont(font);
    QPalette palette = txtedit_->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    txtedit_->setPalette(palette);

    txtedit_->installEventFilter(this);
    connect(txtedit_, &QTextEdit::cursorPositionChanged, this, [this] { emit lineTextChanged(lineText()); });
    setFocusProxy(txtedit_);
}

QSize EditorWindow::sizeHint() const { return text_area_size_; }

void EditorWindow::setTextAreaSize(const QSize& size) {
    // The size is stored first because the frame's adjustSize asks sizeHint for it.
    text_area_size_ = size;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // A maximized window is restored to the size it had before; that
        // size has to be the one around the new text area.
        const bool maximized = frame->isMaximized();
        if (maximized) frame->showNormal();
        frame->adjustSize();
        if (maximized) frame->showMaximized();
    }
    resize(size);
    txtedit_->setGeometry(rect());
}

void EditorWindow::resizeEvent(QResizeEvent* event) {
    // The text control is a child with no layout, so it is resized by hand at every resize.
    txtedit_->setGeometry(rect());
    QWidget::resizeEvent(event);
}

QString EditorWindow::lineText() const {
    // caretLine counts from 0 and the status counts from 1: a caret on the first line gives Lin:1.
    return QStringLiteral("Lin:") + QString::fromStdString(conv::str(txtedit_->caretLine() + 1));
}

void EditorWindow::procurar() {
    // The compiler stores the error word as Windows-1252 bytes, so it is decoded before the
    // search.
    const QString phrase = QString::fromStdString(cp1252::toUtf8(state_.session.compile_error_line));
    const int hit = txtedit_->findWholeWord(phrase, error_search_pos_);
    // The next F3 searches after this hit, and a miss starts over at 0; a hit at 120 for a
    // 5-character word resumes at 125.
    error_search_pos_ = hit >= 0 ? hit + static_cast<int>(phrase.size()) : 0;
    // Brings the editor's subwindow to the front so the focus lands in a visible editor.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->mdiArea()->setActiveSubWindow(frame);
    activateWindow();
    txtedit_->setFocus();
}

void EditorWindow::MudarCor(const QString& texto) {
    // search_position is shared with the toolbar and the find dialog; a miss resets it to 0 so the
    // next search starts at the top.
    const int hit = txtedit_->findWholeWord(texto, state_.search_position);
    if (hit < 0) {
        state_.search_position = 0;
        return;
    }
    state_.search_position = hit + static_cast<int>(texto.size());
    // The blue is applied only after a hit; a miss leaves the colour as it was.
    txtedit_->setInsertionColour(toQColor(rtf::kBlue));
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
    // The window sees every key before its text control does; the key is
    // passed on afterwards.
    if (watched == txtedit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F10 || key == Qt::Key_F3 || key == Qt::Key_F4) onFunctionKey(key);
    }
    return QWidget::eventFilter(watched, event);
}

void EditorWindow::onFunctionKey(int key) {
    // Empty commands are skipped, so a key whose command was not supplied does nothing.
    auto run = [](const std::function<void()>& command) {
        if (command) command();
    };
    if (key == Qt::Key_F10) {
        run(commands_.compile);
    } else if (key == Qt::Key_F3) {
        // After a failed compile, F3 looks for the error word instead of opening the find dialog.
        if (state_.session.compile_error_flag == 1) {
            procurar();
        } else if (state_.find_dialog_open == 0) {
            if (commands_.openFindDialog) {
                commands_.openFindDialog();
                // The flag is set only when the dialog could be opened, so without that command F3
                // keeps trying to open it rather than running findNext.
                state_.find_dialog_open = 1;
            }
        } else {
            run(commands_.findNext);
        }
    } else if (key == Qt::Key_F4) {
        run(commands_.openGotoDialog);
    }
}

} // namespace shell
