/*
 * Adds one menu action per statement item, then runs what each item does when it is chosen: it
 * types the item's text into the editor, or opens a wizard dialog or the comment box. Dialogs are
 * kept by name in one map of QPointer entries, so a destroyed dialog reads as null and is made
 * again on its next use. The comment box shares that map under its form name, and the model list
 * is kept apart and made at most once while it lives. Captions start as each item's start caption
 * and change only when a language action is triggered.
 */
#include "wizards/wizard_menu.hpp"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "shell/goto_dialog.hpp"
#include "shell/key_injection.hpp"
#include "shell/main_window.hpp"
#include "wizards/comment_box.hpp"
#include "wizards/model_list_window.hpp"
#include "wizards/wizard_dialog.hpp"

namespace wizards {

// addItems runs first, so the item actions exist before any caption change can reach them; a
// language action that menuAction does not find simply gets no connection.
WizardMenu::WizardMenu(shell::MainWindow& main) : QObject(&main), main_(main) {
    addItems();
    if (QAction* portuguese = main_.menuAction(QStringLiteral("Português")))
        connect(portuguese, &QAction::triggered, this, [this] { applyCaptions(true); });
    if (QAction* english = main_.menuAction(QStringLiteral("Inglês")))
        connect(english, &QAction::triggered, this, [this] { applyCaptions(false); });
}

// A fresh context is built on each run, so a hook set later through setWindowOpener is the one the
// next procedure sees.
void WizardMenu::runUnbound(const UnboundProcedure& procedure) {
    UnboundContext context{main_, windowOpener_, {}};
    runUnboundProcedure(procedure, context);
}

// An item whose menu is not found in the menu bar gets no action at all. The object name set below
// is the name applyCaptions and OwnCaptionAndEnter later pass to menuAction.
void WizardMenu::addItems() {
    for (const StatementItem& item : statementItems()) {
        auto* menu = main_.menuBar()->findChild<QMenu*>(QString::fromUtf8(item.menu));
        if (!menu) continue;
        QAction* action = menu->addAction(QString::fromUtf8(item.startCaption));
        action->setObjectName(QString::fromUtf8(item.name));
        connect(action, &QAction::triggered, this, [this, &item] { choose(item); });
    }
}

// A null caption skips the item, so an item with no text in that language keeps whatever caption
// it shows now.
void WizardMenu::applyCaptions(bool portuguese) {
    for (const StatementItem& item : statementItems()) {
        const char* caption = portuguese ? item.portugueseCaption : item.englishCaption;
        if (!caption) continue;
        if (QAction* action = main_.menuAction(QString::fromUtf8(item.name)))
            action->setText(QString::fromUtf8(caption));
    }
}

// Without a Comentar12 action the answer is false.
bool WizardMenu::commentAlways() const {
    const QAction* always = main_.menuAction(QStringLiteral("Comentar12"));
    return always && always->isChecked();
}

// A destroyed dialog stays in the map as a null QPointer, so data() gives null here and the caller
// makes a new one.
QDialog* WizardMenu::openDialog(const QString& name) const {
    const auto found = dialogs_.find(name);
    return found == dialogs_.end() ? nullptr : found->second.data();
}

// qobject_cast also turns a dialog of another class stored under this name into null, so a new one
// is made in its place. An unknown name gives null and leaves the map untouched. The comment tick
// is read only when the dialog is made; one still open keeps its first setting.
WizardDialog* WizardMenu::dialog(const QString& name) {
    if (auto* open = qobject_cast<WizardDialog*>(openDialog(name))) return open;
    const QByteArray utf8 = name.toUtf8();
    const DialogDescription* description = findDialogDescription(utf8.constData());
    if (!description) return nullptr;
    auto* made = new WizardDialog(*description, main_, commentAlways());
    dialogs_[name] = made;
    return made;
}

// The model list is closed only when a new box is made, not when an open box is reused.
CommentBoxDialog* WizardMenu::commentBox() {
    const QString name = QStringLiteral("frmWizardCabecalho");
    if (auto* open = qobject_cast<CommentBoxDialog*>(openDialog(name))) return open;
    // Its load unloads frmLista.
    if (modelList_) modelList_->close();
    auto* made = new CommentBoxDialog(main_);
    dialogs_[name] = made;
    return made;
}

// The list is parented to the main window, and its callback opens the comment box through this
// menu.
QWidget* WizardMenu::modelList() {
    if (!modelList_) modelList_ = new ModelListWindow([this] { show(commentBox()); }, &main_);
    return modelList_;
}

// raise and activateWindow bring a dialog that is already open back to the front, not just make it
// visible.
void WizardMenu::show(QDialog* dialog) {
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

// typeKeys reads portuguese_mode at the moment of the click, so the typed text follows the wizard
// language in force and not the captions shown. With focus it waits for the editor before sending;
// without focus it sends to whatever has focus now.
void WizardMenu::choose(const StatementItem& item) {
    const auto typeKeys = [this, &item](bool focus, bool enter) {
        const bool portuguese = main_.state().portuguese_mode != 0;
        QString keys = QString::fromUtf8(portuguese ? item.portuguese : item.english);
        if (enter) keys += QStringLiteral("{ENTER}");
        if (focus) {
            main_.focusEditor();
            shell::sendKeysOnceFocused(main_.txtedit(), keys);
        } else {
            shell::sendKeys(keys);
        }
    };
    switch (item.action) {
    case ItemAction::TypeAndEnter:
        typeKeys(true, true);
        return;
    case ItemAction::Type:
        typeKeys(true, false);
        return;
    case ItemAction::TypeAtFocus:
        typeKeys(false, false);
        return;
    // The action's current text is typed, escaped so its characters go in literally, with the
    // start caption as fallback when the action is missing.
    case ItemAction::OwnCaptionAndEnter: {
        const QAction* action = main_.menuAction(QString::fromUtf8(item.name));
        const QString caption = action ? action->text() : QString::fromUtf8(item.startCaption);
        main_.focusEditor();
        shell::sendKeysOnceFocused(main_.txtedit(), shell::escapeKeyText(caption) + QStringLiteral("{ENTER}"));
        return;
    }
    // Same as Dialog, but the editor gets focus before the dialog opens.
    case ItemAction::FocusThenDialog:
        main_.focusEditor();
        [[fallthrough]];
    case ItemAction::Dialog:
        if (WizardDialog* opened = dialog(QString::fromUtf8(item.dialog))) {
            opened->setWindowTitle(QString::fromUtf8(item.head));
            show(opened);
        }
        return;
    case ItemAction::DialogOwnCaption:
        if (WizardDialog* opened = dialog(QString::fromUtf8(item.dialog))) show(opened);
        return;
    // For example, a listLast of 3 appends "1", "2" and "3" to the first row's list; a listLast of
    // 0 or less appends nothing.
    case ItemAction::FillAletas:
        if (WizardDialog* opened = dialog(QString::fromUtf8(item.dialog))) {
            QStringList numbers;
            for (int n = 1; n <= item.listLast; ++n) numbers << QString::number(n);
            opened->appendItems(0, numbers);
            opened->label(0)->setText(QString::fromUtf8(item.label1));
            opened->setWindowTitle(QString::fromUtf8(item.head));
            show(opened);
        }
        return;
    case ItemAction::CommentBox: {
        CommentBoxDialog* box = commentBox();
        box->setLabels(QString::fromUtf8(item.label1), QString::fromUtf8(item.label2));
        show(box);
        return;
    }
    }
}

} // namespace wizards
