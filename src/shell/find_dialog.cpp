#include "shell/find_dialog.hpp"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "shell/main_window.hpp"

namespace shell {

void findFromSearchPosition(MainWindow& main, const QString& text) {
    AppState& state = main.state();
    const int hit = main.txtedit()->findWholeWord(text, state.search_position);
    state.search_position = hit >= 0 ? hit + static_cast<int>(text.size()) : 0;
    main.focusEditor();
}

FindDialog::FindDialog(MainWindow& main, QWidget* parent)
    : LineEntryDialog(QStringLiteral("frmLocalizar"), QStringLiteral("Localizar"), QStringLiteral("Texto:"),
                      QStringLiteral("txtLocalizar"), QStringLiteral("Procurar"), parent),
      main_(main) {
    connect(actionButton(), &QPushButton::clicked, this, &FindDialog::Localizar);
    connect(closeButton(), &QPushButton::clicked, this, &FindDialog::Fechar);
}

void FindDialog::Localizar() {
    // Whoever calls the step on a dialog that is not up brings it up.
    if (!isVisible()) show();
    const QString text = box()->text();
    if (text.isEmpty()) {
        main_.messages().show(QStringLiteral("Digite um texto a procurar!"));
        // F3 comes from the editor: the dialog itself must become the active
        // window, or the text typed next lands in the program.
        bringUp();
        return;
    }
    findFromSearchPosition(main_, text);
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
