#pragma once
// frmLocalizar: finds the next whole-word occurrence of a text in the editor,
// in any letter case, from search_position, which the toolbar search shares.
#include "shell/line_entry_dialog.hpp"

namespace shell {

class MainWindow;

// One whole-word find step from search_position, shared with the toolbar
// search: the next step starts after the hit, or from the top when there
// was none; the editor then takes the focus.
void findFromSearchPosition(MainWindow& main, const QString& text);

class FindDialog : public LineEntryDialog {
    Q_OBJECT
public:
    explicit FindDialog(MainWindow& main, QWidget* parent = nullptr);

    QLineEdit* textBox() const { return box(); }

    // One find step with the box's text ("Procurar" and F3).
    void Localizar();
    // "Fechar" (and Escape): the dialog goes and F3 opens it again.
    void Fechar();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    MainWindow& main_;
};

} // namespace shell
