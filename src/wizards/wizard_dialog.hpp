#pragma once
// One wizard dialog built from its DialogDescription: a labelled row per input, then
// "Comentar?", "Ok" and "Fechar". Ok checks the inputs, then focuses the
// editor and types the statement of its head (the window caption) in the
// wizard language in force. One instance per dialog, gone after Ok or Fechar.
#include <vector>

#include <QDialog>

#include "wizards/dialog_table.hpp"

class QCheckBox;
class QLabel;
class QPushButton;

namespace shell {
class MainWindow;
}

namespace wizards {

class WizardDialog : public QDialog {
    Q_OBJECT
public:
    WizardDialog(const DialogDescription& description, shell::MainWindow& main, bool commentTicked);

    const DialogDescription& description() const { return description_; }
    // The input (QComboBox or QLineEdit) of that row, and its label.
    QWidget* input(int index) const { return inputs_[static_cast<std::size_t>(index)]; }
    QLabel* label(int index) const { return labels_[static_cast<std::size_t>(index)]; }
    // Text of every input: a list's chosen item (empty when none), a box's text.
    QStringList values() const;
    // Appends to a list input, as an opener does.
    void appendItems(int index, const QStringList& items);

    void ok();  // Command1_Click

private:
    void buildInputs();

    const DialogDescription& description_;
    shell::MainWindow& main_;
    std::vector<QWidget*> inputs_;
    std::vector<QLabel*> labels_;
    QCheckBox* chkComentar_ = nullptr;
};

// The fixed items a list of that fill holds.
QStringList listItems(ListFill fill);

} // namespace wizards
