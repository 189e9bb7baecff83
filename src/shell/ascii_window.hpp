#pragma once
// frmAscii: the character table of ascii.txt, shown as the file holds it.
// The box can be edited; nothing is saved.
#include "shell/tool_window.hpp"

class QPlainTextEdit;

namespace shell {

class AsciiWindow : public ToolWindow {
    Q_OBJECT
public:
    // asciiPath: ascii.txt beside the program. A missing or unreadable file
    // gives an empty table.
    explicit AsciiWindow(const QString& asciiPath, QWidget* parent = nullptr);
    QPlainTextEdit* txtAscii() const { return txtAscii_; }

private:
    QPlainTextEdit* txtAscii_;
};

} // namespace shell
