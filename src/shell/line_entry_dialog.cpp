/*
 * Builds the one-box dialog that the find and go-to windows share. The constructor gives every
 * control an object name so it can be found by name, and lays the caption and box in one row over
 * a right-aligned row of buttons. bringUp puts the dialog in front with the box focused, and
 * subclasses reach the three controls through the protected accessors.
 */
#include "shell/line_entry_dialog.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

LineEntryDialog::LineEntryDialog(const QString& objectName, const QString& title, const QString& boxCaption,
                                 const QString& boxName, const QString& action, QWidget* parent)
    : QDialog(parent) {
    setObjectName(objectName);
    setWindowTitle(title);
    setModal(false);
    auto* label = new QLabel(boxCaption, this);
    box_ = new QLineEdit(this);
    box_->setObjectName(boxName);
    // With the box as its buddy, a mnemonic in the caption moves the focus to the box.
    label->setBuddy(box_);
    action_ = new QPushButton(action, this);
    action_->setObjectName(action);
    // Enter presses the action button while the focus is in the box.
    action_->setDefault(true);
    close_ = new QPushButton(QStringLiteral("Fechar"), this);
    close_->setObjectName(QStringLiteral("Fechar"));
    // Without this, tabbing to Fechar would make it the default button, and Enter would close the
    // dialog instead of acting.
    close_->setAutoDefault(false);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(box_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(action_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
}

void LineEntryDialog::bringUp() {
    show();
    raise();
    activateWindow();
    // The focus is set last, once the window is active, so the box of the window now in front
    // receives it.
    box_->setFocus();
}

} // namespace shell
