// The main window's start-up, compile and file commands.
#include <cerrno>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>

#include "common/cp1252.hpp"
#include "compiler/compile_driver.hpp"
#include "shell/file_dialogs.hpp"
#include "shell/main_window.hpp"
#include "shell/program_files.hpp"
#include "shell/screen_layout.hpp"
#include "shell/shell_compile_host.hpp"
#include "shell/toolbar_buttons.hpp"

namespace shell {

// When no primary screen is found the height passed on is 0.
void MainWindow::startUp() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The height is taken as the 16-bit value the system metric gives.
    startUp(screen ? static_cast<std::int16_t>(screen->geometry().height()) : 0);
}

// The editor is made and sized first, then the layout's toolbar buttons are hidden and panel 1
// resized. After that come the start values and status texts, and last the reopening of the
// program named in the path file.
void MainWindow::startUp(int screenHeight) {
    const ScreenLayout& layout = layoutForScreenHeight(screenHeight);
    editor()->setTextAreaSize(QSize(layout.editorWidthPixels(), layout.editorHeightPixels()));
    // Numbers outside the toolbar are skipped, since toolbarButton returns null for them.
    for (int number : layout.hiddenToolbarButtons)
        if (QAction* button = toolbarButton(number)) button->setVisible(false);
    panels_[0]->setFixedWidth(layout.statusPanel1Pixels());

    state_.portuguese_mode = 0;
    state_.flag_timer = 10;
    state_.find_dialog_open = 0;
    setStatusText(QStringLiteral("Pronto"));
    panels_[1]->setText(QStringLiteral("TRX7702-2K"));

    // A missing or unreadable path file and a failed load give the same message; the load's error
    // text is not shown.
    const auto path = files::readLastProgramPath(pathFile_.toStdString());
    QString error;
    if (!path || !loadIntoEditor(QString::fromStdString(*path), &error)) {
        messages().show(QStringLiteral("Erro ao abrir o último arquivo!"));
        return;
    }
    // The current path changes only after the file has loaded.
    state_.current_file_path = *path;
}

// On failure the editor is not touched and not created; errorText may be null. On success the
// editor's title becomes the file's path.
bool MainWindow::loadIntoEditor(const QString& vkoPath, QString* errorText) {
    const files::LoadResult loaded = files::loadRichSource(vkoPath.toStdString());
    if (!loaded.document) {
        if (errorText) *errorText = QString::fromStdString(files::loadErrorText(loaded.error));
        return false;
    }
    EditorWindow* window = editor();
    window->txtedit()->setRichText(*loaded.document);
    window->setWindowTitle(vkoPath);
    return true;
}

compiler::CompileOutcome MainWindow::compileProg() {
    // The editor's text, converted from UTF-8 to cp1252, is compiled; txtedit() reopens the editor
    // when it is closed.
    const std::string text = cp1252::fromUtf8(txtedit()->toPlainText().toStdString());
    return compiler::CompileProg(state_.session, *compileHost_, text, state_.current_file_path);
}

void MainWindow::compileAndDebug() {
    const compiler::CompileOutcome outcome = compileProg();
    // With a handler set, the handler alone decides what follows, and the debug window is not
    // opened here.
    if (compileAndDebug_) {
        compileAndDebug_(outcome);
        return;
    }
    // Otherwise the visible success button stands for a successful compile.
    if (toolbarButton(kCompileSuccessButton)->isVisible() && openDebugWindow_) openDebugWindow_();
}

void MainWindow::newProgram() {
    EditorWindow* window = editor();
    window->txtedit()->clear();
    window->setWindowTitle(defaultCaption());
    setWindowTitle(QStringLiteral("Orvane Ver 1.0A"));
    state_.current_file_path.clear();
    focusEditor();
}

// Each dialog is one instance: asking for it again while it is up brings
// the open one to the front.
template <typename Dialog>
static void showSingleDialog(MainWindow& main, const char* name, bool modal) {
    // Only a dialog whose object name is the given name matches, and only a visible one is reused;
    // otherwise a new one is made.
    for (Dialog* open : main.findChildren<Dialog*>(QString::fromLatin1(name))) {
        if (open->isVisible()) {
            open->raise();
            open->activateWindow();
            return;
        }
    }
    auto* dialog = new Dialog(main, &main);
    // Each closed dialog is deleted, so at most the shown ones stay among the window's children.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(modal);
    dialog->show();
}

void MainWindow::showOpenDialog() { showSingleDialog<OpenDialog>(*this, "frmAbrir", true); }

void MainWindow::showSaveDialog(bool modal) { showSingleDialog<SaveDialog>(*this, "frmSalvar", modal); }

// Two messages: the step's text, then the system's text for the error number.
void MainWindow::showFileError(const QString& text, int errorNumber) {
    messages().show(text);
    messages().show(QString::fromStdString(files::systemErrorText(errorNumber)));
}

// Three writes in order: the .vko rich text, the .mac plain text, then the path file, which
// records the .vko. errno is reset before each, so a failure reports that step's own error, and
// the first failure stops the rest. The name "motor" gives motor.vko and motor.mac.
bool MainWindow::saveProgram(const QString& folder, const QString& name) {
    const std::string base = files::joinPath(folder.toStdString(), name.toStdString());
    const std::string vkoPath = base + ".vko";
    const std::string macPath = base + ".mac";
    SourceTextEdit* text = txtedit();
    const QString failure = QStringLiteral("Erro na escrita de dados!");
    errno = 0;
    if (!files::saveRichSource(vkoPath, text->richText())) {
        showFileError(failure, errno);
        return false;
    }
    editor()->setWindowTitle(QString::fromStdString(vkoPath));
    errno = 0;
    if (!files::savePlainSource(macPath, text->toPlainText().toStdString())) {
        showFileError(failure, errno);
        return false;
    }
    // The current file becomes the .mac path, the plain text the compiler reads.
    state_.current_file_path = macPath;
    errno = 0;
    if (!files::writeLastProgramPath(pathFile_.toStdString(), vkoPath)) {
        showFileError(failure, errno);
        return false;
    }
    return true;
}

bool MainWindow::openProgram(const QString& folder, const QString& fileName) {
    const std::string full = files::joinPath(folder.toStdString(), fileName.toStdString());
    QString error;
    if (!loadIntoEditor(QString::fromStdString(full), &error)) {
        messages().show(QStringLiteral("Erro ao abrir o arquivo!\n%1\n%2").arg(QString::fromStdString(full), error));
        return false;
    }
    state_.current_file_path = full;
    // Only the next start-up reads it; the program is open either way.
    files::writeLastProgramPath(pathFile_.toStdString(), full);
    return true;
}

void MainWindow::quitProgram() {
    // quitting goes out before exit, so waits that yield to the window stop first.
    emit quitting();
    QCoreApplication::exit(0);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing is never refused; the child windows close first.
    mdi_->closeAllSubWindows();
    event->accept();
    // quitting is emitted once the child windows have closed.
    emit quitting();
    QCoreApplication::exit(0);
}

} // namespace shell
