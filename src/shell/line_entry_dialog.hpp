#pragma once
// The frame frmLocalizar and frmGoto share: a modeless dialog with one
// captioned text box, an action button that Enter presses, and "Fechar".
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace shell {

class LineEntryDialog : public QDialog {
    Q_OBJECT
public:
    // The action button takes its caption as its control name.
    LineEntryDialog(const QString& objectName, const QString& title, const QString& boxCaption,
                    const QString& boxName, const QString& action, QWidget* parent);

    // Shows the dialog as the active window with the box holding the focus.
    void bringUp();

protected:
    QLineEdit* box() const { return box_; }
    QPushButton* actionButton() const { return action_; }
    QPushButton* closeButton() const { return close_; }

private:
    QLineEdit* box_;
    QPushButton* action_;
    QPushButton* close_;
};

} // namespace shell
