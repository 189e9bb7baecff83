#pragma once
// The code wizards in the main window: the statement items under
// Modelos > Monitor with their captions in the wizard language, and the
// wizard dialogs they open (one instance each, made on first use).
#include <map>

#include <QObject>
#include <QPointer>
#include <QString>

#include "wizards/statement_items.hpp"

class QAction;
class QDialog;

namespace shell {
class MainWindow;
}

namespace wizards {

class CommentBoxDialog;
class WizardDialog;

class WizardMenu : public QObject {
    Q_OBJECT
public:
    explicit WizardMenu(shell::MainWindow& main);

    // What choosing the item does (its Click).
    void choose(const StatementItem& item);
    // The captions of the column after "Português" (true) or "Inglês" (false).
    void applyCaptions(bool portuguese);

    // The dialog of that name, made (and loaded) when it is not open.
    WizardDialog* dialog(const QString& name);
    CommentBoxDialog* commentBox();
    // frmLista, made when it is not loaded (nothing shows it).
    QWidget* modelList();
    // The open dialog of that name, or null.
    QDialog* openDialog(const QString& name) const;

private:
    void addItems();
    void show(QDialog* dialog);
    bool commentAlways() const;

    shell::MainWindow& main_;
    std::map<QString, QPointer<QDialog>> dialogs_;
    QPointer<QWidget> modelList_;
};

} // namespace wizards
