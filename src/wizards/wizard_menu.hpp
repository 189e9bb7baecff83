#pragma once
// The code wizards in the main window: the statement items under
// Modelos > Monitor with their captions in the wizard language, and the
// wizard dialogs they open (one instance each, made on first use).
#include <functional>
#include <map>
#include <utility>

#include <QObject>
#include <QPointer>
#include <QString>

#include "wizards/statement_items.hpp"
#include "wizards/unbound_procedures.hpp"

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

    // The hook the unbound window openers show their windows through; the
    // application plugs in the windows it owns (the emulator's stopwatch).
    void setWindowOpener(std::function<void(const QString&)> opener) { windowOpener_ = std::move(opener); }
    // Runs one of the unbound procedures with that hook and a save dialog.
    void runUnbound(const UnboundProcedure& procedure);

private:
    void addItems();
    void show(QDialog* dialog);
    bool commentAlways() const;

    shell::MainWindow& main_;
    std::map<QString, QPointer<QDialog>> dialogs_;
    QPointer<QWidget> modelList_;
    std::function<void(const QString&)> windowOpener_;
};

} // namespace wizards
