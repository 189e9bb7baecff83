/*
 * Carries the compile driver's requests to the main window: saving the editor's coloured text,
 * status text, message boxes, the compile-result toolbar buttons, the run menu and a progress
 * window. The progress window is made on the first showProgress and is stepped or hidden only
 * while it exists. closeProgress drops it, so a later showProgress makes a fresh one.
 */
#include "shell/shell_compile_host.hpp"

#include <QAction>
#include <QMenu>

#include "shell/main_window.hpp"
#include "shell/program_files.hpp"
#include "shell/toolbar_buttons.hpp"

namespace shell {

bool ShellCompileHost::saveRichSource(const std::string& vkoPath) {
    return files::saveRichSource(vkoPath, main_.txtedit()->richText());
}

void ShellCompileHost::setStatus(const std::string& text) { main_.setStatusText(QString::fromStdString(text)); }

void ShellCompileHost::showMessage(const std::string& text, const std::string& title, compiler::MessageIcon icon) {
    main_.messages().show(QString::fromStdString(text), QString::fromStdString(title), icon);
}

void ShellCompileHost::setCompileIcons(bool success) {
    // Exactly one of the two result buttons is visible after any call.
    main_.toolbarButton(kCompileSuccessButton)->setVisible(success);
    main_.toolbarButton(kCompileFailureButton)->setVisible(!success);
}

void ShellCompileHost::setRunMenuEnabled(bool enabled) {
    // The menu is looked up by its title; when there is none, nothing changes.
    if (QMenu* run = main_.menu(QStringLiteral("Executar"))) run->menuAction()->setEnabled(enabled);
}

void ShellCompileHost::showProgress(int maximum) {
    if (!progress_) progress_ = new ProgressWindow(&main_);
    progress_->start(maximum);
}

void ShellCompileHost::stepProgress() {
    if (progress_) progress_->step();
}

void ShellCompileHost::hideProgress() {
    if (progress_) progress_->hide();
}

void ShellCompileHost::closeProgress() {
    // deleteLater defers the delete to the event loop. Resetting the pointer at once makes the
    // next showProgress build a new window.
    if (progress_) progress_->deleteLater();
    progress_ = nullptr;
}

void ShellCompileHost::procurar() { main_.editor()->procurar(); }

void ShellCompileHost::focusEditor() { main_.focusEditor(); }

void ShellCompileHost::showSaveAs() { main_.showSaveDialog(false); }

bool ShellCompileHost::downloadAfterCompile() { return downloadTicked && downloadTicked(); }

void ShellCompileHost::downloadProgram() {
    if (download) download();
}

} // namespace shell
