#pragma once
// frmGoto: moves the editor's caret to a line by typing Ctrl+Home and one
// Down key per line, through the keystroke layer as a user would.
#include "shell/line_entry_dialog.hpp"

namespace shell {

class MainWindow;

// The keys that take the caret from the top of the text to the line:
// "^{HOME}" and then Down n - 1 times (n rounded half to even); no more
// Downs than the text has lines. Empty when the text is no number.
QString gotoLineKeys(const QString& lineText, int lineCount);

// Sends the keys as soon as the target holds the keyboard focus (at the
// latest after a second).
void sendKeysOnceFocused(QWidget* target, const QString& keys);

class GotoDialog : public LineEntryDialog {
    Q_OBJECT
public:
    explicit GotoDialog(MainWindow& main, QWidget* parent = nullptr);

    QLineEdit* lineBox() const { return box(); }

    void Ok();

private:
    MainWindow& main_;
};

} // namespace shell
