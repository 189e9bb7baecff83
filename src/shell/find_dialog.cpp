#include "shell/find_dialog.hpp"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/main_window.hpp"

namespace shell {

FindDialog::FindDialog(MainWindow& main, QWidget* parent) : QDialog(parent), main_(main) {
    setObjectName("frmLocalizar");
    setWindowTitle(QStringLiteral("Localizar"));
    setModal(false);
    auto* label = new QLabel(QStringLiteral("Texto:"), this);
    txtLocalizar_ = new QLineEdit(this);
    txtLocalizar_->setObjectName("txtLocalizar");
    label->setBuddy(txtLocalizar_);
    auto* find = new QPushButton(QStringLiteral("Procurar"), this);
    find->setObjectName("Procurar");
    find->setDefault(true);
    auto* close = new QPushButton(QStringLiteral("Fechar"), this);
    close->setObjectName("Fechar");
    close->setAutoDefault(false);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(txtLocalizar_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(find);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);

    connect(find, &QPushButton::clicked, this, &FindDialog::Localizar);
    connect(close, &QPushButton::clicked, this, &FindDialog::Fechar);
}

void FindDialog::Localizar() {
    // Whoever calls the step on a dialog that is not up brings it up.
    if (!isVisible()) show();
    const QString text = txtLocalizar_->text();
    if (text.isEmpty()) {
        main_.messages().show(QStringLiteral("Digite um texto a procurar!"));
        // F3 comes from the editor: the dialog itself must become the active
        // window, or the text typed next lands in the program.
        raise();
        activateWindow();
        txtLocalizar_->setFocus();
        return;
    }
    AppState& state = main_.state();
    const int hit = main_.txtedit()->findWholeWord(text, state.search_position);
    state.search_position = hit >= 0 ? hit + static_cast<int>(text.size()) : 0;
    main_.focusEditor();
}

void FindDialog::Fechar() {
    main_.state().find_dialog_open = 0;
    close();
}

void FindDialog::keyPressEvent(QKeyEvent* event) {
    // Escape presses "Fechar"; the window's own close control does not.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Fechar();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace shell
