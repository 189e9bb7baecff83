#pragma once
// frmLocalizar: finds the next whole-word occurrence of a text in the editor,
// in any letter case, from search_position, which the toolbar search shares.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace shell {

class MainWindow;

class FindDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindDialog(MainWindow& main, QWidget* parent = nullptr);

    QLineEdit* textBox() const { return txtLocalizar_; }

    // One find step with the box's text ("Procurar" and F3).
    void Localizar();
    // "Fechar" (and Escape): the dialog goes and F3 opens it again.
    void Fechar();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    MainWindow& main_;
    QLineEdit* txtLocalizar_;
};

} // namespace shell
