#pragma once
// frmEdit: the editor window, a child of the main window's MDI area. It holds
// txtedit, shows the caret's line, binds F10, F3 and F4, and finds the line
// that the last compile rejected (procurar).
#include <functional>

#include <QWidget>

#include "shell/app_state.hpp"
#include "shell/source_text_edit.hpp"

namespace shell {

// What the function keys do; the main window fills them in.
struct EditorCommands {
    std::function<void()> compile;         // F10
    std::function<void()> openFindDialog;  // F3 with no compile error and no find dialog up
    std::function<void()> findNext;        // F3 while the find dialog is up
    std::function<void()> openGotoDialog;  // F4
};

class EditorWindow : public QWidget {
    Q_OBJECT
public:
    // defaultCaption: the program's folder followed by "prog1.vko".
    EditorWindow(AppState& state, EditorCommands commands, const QString& defaultCaption, QWidget* parent = nullptr);

    SourceTextEdit* txtedit() const { return txtedit_; }

    // Selects the next whole-word occurrence of the rejected line and gives
    // the editor the focus. No hit: the next search starts at the top.
    void procurar();

    // Selects the next whole-word occurrence of texto from the shared
    // search_position, moves search_position past it (back to 0 on a miss)
    // and colours the hit blue.
    void MudarCor(const QString& texto);

    // "Lin: N" for the caret's line.
    QString lineText() const;

    int errorSearchPosition() const { return error_search_pos_; }

    // Gives the text control this size and sizes the window around it, so
    // the window, also when restored from maximized, shows exactly this much
    // text area. From then on the text control follows the window's size.
    void setTextAreaSize(const QSize& size);

    // The window's natural size is the text area it was given.
    QSize sizeHint() const override;

signals:
    void lineTextChanged(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The text control fills the window, so no line or scroll bar is ever
    // cut off by a window tiled, cascaded, restored or dragged smaller.
    void resizeEvent(QResizeEvent* event) override;

private:
    void onFunctionKey(int key);

    AppState& state_;
    EditorCommands commands_;
    SourceTextEdit* txtedit_;
    QSize text_area_size_;
    int error_search_pos_ = 0;
};

} // namespace shell
