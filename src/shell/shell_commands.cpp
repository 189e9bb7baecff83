/*
 * Carries out the main window's menu and toolbar commands, finding menu actions by object name and
 * toolbar keys in a table. Anything that could drop the editor's text goes through confirmDiscard,
 * which compares the editor with the saved .vko file and asks through askToSave. The event filter
 * runs the same check when the main window or the editor's frame is closed. discard_confirmed_
 * lets one answer cover the closes that follow it until the event loop next runs. The save
 * question, the save and printer dialogs, other programs and the browser are reached through the
 * replaceable function members.
 */
#include "shell/shell_commands.hpp"

#include <utility>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QChildEvent>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "common/cp1252.hpp"
#include "common/file_io.hpp"
#include "shell/file_dialogs.hpp"
#include "shell/find_dialog.hpp"
#include "shell/goto_dialog.hpp"
#include "shell/key_injection.hpp"
#include "shell/main_window.hpp"
#include "shell/program_files.hpp"
#include "shell/program_printing.hpp"
#include "shell/tool_windows.hpp"

namespace shell {

namespace {

// Side by side (Qt::Horizontal) or one above the other (Qt::Vertical).
void tileChildWindows(QMdiArea* area, Qt::Orientation direction) {
    // Only visible sub-windows share the area; with none, nothing is laid out.
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area->subWindowList())
        if (window->isVisible()) windows.push_back(window);
    if (windows.isEmpty()) return;
    const QRect space = area->viewport()->rect();
    const int count = static_cast<int>(windows.size());
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow* window = windows[i];
        // showNormal comes first so that a maximized or minimized window takes the new geometry.
        window->showNormal();
        if (direction == Qt::Horizontal) {
            // Integer division leaves the remainder unused: 1000 pixels over 3 windows gives 333
            // each, with one pixel left over at the right edge.
            const int width = space.width() / count;
            window->setGeometry(i * width, 0, width, space.height());
        } else {
            const int height = space.height() / count;
            window->setGeometry(0, i * height, space.width(), height);
        }
    }
}

// Each window a title bar lower and further right than the one before, at
// its own size, the active one last and in front, so that every title bar
// stays in sight.
void cascadeChildWindows(QMdiArea* area) {
    QList<QMdiSubWindow*> windows;
    // Creation order fixes the staircase; the active window is then moved to the end so that it is
    // raised last.
    for (QMdiSubWindow* window : area->subWindowList(QMdiArea::CreationOrder))
        if (window->isVisible()) windows.push_back(window);
    QMdiSubWindow* active = area->activeSubWindow();
    if (active && windows.removeOne(active)) windows.push_back(active);
    const QRect space = area->viewport()->rect();
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows[i];
        window->showNormal();
        // Each step is one title-bar height, so the title bar of the window behind shows above the
        // next one.
        const int step = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
        const QPoint place(i * step, i * step);
        // The size is cut to what remains from this offset: in an 800x600 area, the third window
        // (i = 2, step 20) sits at (40, 40) and is at most 760x560.
        window->setGeometry(QRect(place, window->size().boundedTo(space.size() - QSize(place.x(), place.y()))));
        window->raise();
    }
    // Gives focus back to the window that was active before the loop.
    if (active) area->setActiveSubWindow(active);
}

SaveAnswer askWithMessageBox(QWidget* parent) {
    QMessageBox box(parent);
    box.setWindowTitle(kApplicationTitle);
    box.setIcon(QMessageBox::Question);
    box.setText(kSaveQuestion);
    QPushButton* yes = box.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    box.exec();
    // Escape triggers Cancelar, and any click other than Sim or Não counts as Cancel.
    if (box.clickedButton() == yes) return SaveAnswer::Yes;
    if (box.clickedButton() == no) return SaveAnswer::No;
    return SaveAnswer::Cancel;
}

// The character in the other letter case, one character for one, so the
// text keeps its length and its colours stay where they were. A character
// of the program's 8-bit set keeps its form when the other case lies outside
// that set (µ), or saving and compiling would turn it into '?'.
QString changedCase(const QString& text, bool upper) {
    QString out = text;
    for (QChar& c : out) {
        const QChar changed = upper ? c.toUpper() : c.toLower();
        // A negative fromUnicode result means the character lies outside the set. A character
        // inside the set whose changed form falls outside it keeps its own form.
        if (cp1252::fromUnicode(c.unicode()) >= 0 && cp1252::fromUnicode(changed.unicode()) < 0) continue;
        c = changed;
    }
    return out;
}

} // namespace

ShellCommands::ShellCommands(MainWindow& main) : QObject(&main), main_(main) {
    // While the window's messages are recorded instead of shown (tests), no
    // dialog that waits for the user comes up either: the question is
    // recorded and answered "Não", and the save and printer dialogs are
    // cancelled.
    askToSave = [this] {
        // With a recording sink, the question lands in the messages and the answer is Não, so the
        // text is dropped without saving.
        if (!showsDialogs()) {
            main_.messages().show(kSaveQuestion);
            return SaveAnswer::No;
        }
        return askWithMessageBox(&main_);
    };
    saveAs = [this] {
        // Under a recording sink, the save and printer dialogs count as cancelled, so saving an
        // unnamed program or printing does nothing.
        if (!showsDialogs()) return false;
        SaveDialog dialog(main_, &main_);
        dialog.setModal(true);
        return dialog.exec() == QDialog::Accepted;
    };
    choosePrinter = [this](QPrinter& printer) {
        if (!showsDialogs()) return false;
        QPrintDialog dialog(&printer, &main_);
        return dialog.exec() == QDialog::Accepted;
    };
    findProgram = [](const QString& name) { return QStandardPaths::findExecutable(name); };
    startProgram = [](const QString& program) { return QProcess::startDetached(program, {}); };
    openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    // The help page is copied here when no page lies beside the program.
    helpFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/help");

    // Closing the main window asks first, like "Sair".
    main_.installEventFilter(this);

    // The main window's own find and go-to triggers reach these same methods, so they share one
    // dialog instance each.
    main_.setFindDialogHooks([this] { Localizar_Click(); }, [this] { findNext(); });
    main_.setGotoDialogOpener([this] { GoTo_Click(); });
}

ShellCommands::~ShellCommands() = default;

// Dialogs are shown only when the message sink is a DialogMessageSink; any other sink, as in
// tests, records instead.
bool ShellCommands::showsDialogs() const { return dynamic_cast<const DialogMessageSink*>(&main_.messages()); }

bool ShellCommands::eventFilter(QObject* watched, QEvent* event) {
    // The filter goes on every child added to the viewport; the Close branch below acts only on
    // the frame holding the editor.
    if (event->type() == QEvent::ChildAdded && main_.mdiArea() && watched == main_.mdiArea()->viewport()) {
        // Every child window's frame, so that the editor's own close control
        // asks too.
        static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
    } else if (event->type() == QEvent::Close && !discard_confirmed_) {
        const auto* frame = qobject_cast<QMdiSubWindow*>(watched);
        // Frames of other windows close without asking; only the frame whose widget is the current
        // editor triggers the question.
        const bool editorFrame = frame && frame->widget() && frame->widget() == main_.existingEditor();
        if (watched == &main_ || editorFrame) {
            if (!confirmDiscard()) {
                // Ignoring the event and returning true keeps the window open.
                event->ignore();
                return true;
            }
            // The child windows close after the main window: asked once.
            if (watched == &main_) allowDiscardUntilIdle();
        }
    }
    return QObject::eventFilter(watched, event);
}

void ShellCommands::allowDiscardUntilIdle() {
    discard_confirmed_ = true;
    // The flag is cleared on the next event-loop pass, after the closes queued by this answer have
    // run.
    QTimer::singleShot(0, this, [this] { discard_confirmed_ = false; });
}

void ShellCommands::attachMenuCommands() {
    // The editor's own close control asks too.
    main_.mdiArea()->viewport()->installEventFilter(this);

    // Wraps a free function that takes the main window as a menu command.
    const auto tool = [this](void (*open)(MainWindow&)) { return [this, open] { open(main_); }; };
    // The keys are the menu actions' object names, and a name with no action in the built menu is
    // skipped. Vertical tiles side by side, Horizontal stacks, and FecharTudo runs the same
    // question and close as Fechar.
    const std::vector<std::pair<const char*, std::function<void()>>> commands = {
        {"Novo", [this] { Novo_Click(); }},
        {"Abrir", [this] { main_.showOpenDialog(); }},
        {"SalvarComo", [this] { main_.showSaveDialog(true); }},
        {"Fechar", [this] { Fechar_Click(); }},
        {"Limpar", [this] { Limpar_Click(); }},
        {"Imprimir", [this] { Imprimir_Click(); }},
        {"Conf", tool(&showConfigWindow)},
        {"Sair", [this] { Sair_Click(); }},
        {"Localizar", [this] { Localizar_Click(); }},
        {"GoTo", [this] { GoTo_Click(); }},
        {"In", [this] { In_Click(); }},
        {"upper", [this] { upper_Click(); }},
        {"loweer", [this] { loweer_Click(); }},
        {"MemProg", tool(&showMemoryWindow)},
        {"tabascii", tool(&showAsciiWindow)},
        {"Calculadora", [this] { Calculadora_Click(); }},
        {"Português", [this] { Portugues_Click(); }},
        {"Inglês", [this] { Ingles_Click(); }},
        {"Compilar", [this] { main_.compileProg(); }},
        {"CompílarDebugar", [this] { main_.compileAndDebug(); }},
        {"FecharTudo", [this] { Fechar_Click(); }},
        {"Vertical", [this] { tileChildWindows(main_.mdiArea(), Qt::Horizontal); }},
        {"Horizontal", [this] { tileChildWindows(main_.mdiArea(), Qt::Vertical); }},
        {"Cascata", [this] { cascadeChildWindows(main_.mdiArea()); }},
        {"Índice", [this] { help(); }},
        {"Links", tool(&showLinksWindow)},
        {"Sobre", tool(&showAboutWindow)},
    };
    for (const auto& [name, command] : commands)
        if (QAction* action = main_.menuAction(QString::fromUtf8(name)))
            connect(action, &QAction::triggered, this, command);
    // Dispositivo is a whole menu; its own action opens the device window.
    if (QMenu* device = main_.menu(QStringLiteral("Dispositivo")))
        connect(device->menuAction(), &QAction::triggered, this, [this] { showDeviceWindow(main_); });
    // Each recent-file item passes its text, which arq_Click opens as a path.
    for (const char* name : {"arq1", "arq2", "arq3", "arq4"})
        if (QAction* action = main_.menuAction(QString::fromUtf8(name)))
            connect(action, &QAction::triggered, this, [this, action] { arq_Click(action->text()); });
}

void ShellCommands::toolbarKey(const QString& key) {
    // Triggers a menu action by name so the toolbar shares the menu's connection; a missing action
    // makes the key do nothing.
    const auto item = [this](const char* name) {
        return [this, name] {
            if (QAction* action = main_.menuAction(QString::fromUtf8(name))) action->trigger();
        };
    };
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"Procurar", [this] { toolbarSearch(); }},
        {"GoTo", [this] { GoTo_Click(); }},
        {"Novo", [this] { Novo_Click(); }},
        {"Abrir", [this] { main_.showOpenDialog(); }},
        {"Salvar", [this] { main_.showSaveDialog(true); }},
        {"Imprimir", [this] { Imprimir_Click(); }},
        {"Config", [this] { showConfigWindow(main_); }},
        {"Compilar", [this] { main_.compileProg(); }},
        {"AbrirCanal", item("AbrirCanal")},
        {"FecharCanal", item("FechaCanal")},
        {"EnviarPrograma", item("TxPGM")},
        {"EnviarDataHora", item("AjustaHora")},
        {"Fechar", [this] { Sair_Click(); }},
        {"Debug", item("Executar1")},
        {"Ajuda", [this] { help(); }},
    };
    for (const auto& [name, command] : commands)
        if (key == QString::fromUtf8(name)) {
            command();
            return;
        }
}

// ---- Arquivo ----------------------------------------------------------------

bool ShellCommands::hasUnsavedChanges() const {
    const EditorWindow* editor = main_.existingEditor();
    if (!editor) return false;
    const std::u32string shown = editor->txtedit()->richText().plainText();
    const std::string& path = main_.state().current_file_path;
    // A path shorter than three characters means the program has no name yet, and then any text at
    // all counts as unsaved.
    if (path.size() < 3) return !shown.empty();
    // Saved means: the file that reopens the program holds this text.
    const files::LoadResult saved = files::loadRichSource(fileio::sourcePairPath(path, "vko"));
    // A .vko that fails to load counts as unsaved, as does any difference in plain text; a change
    // of colour alone does not.
    return !saved.document || saved.document->plainText() != shown;
}

bool ShellCommands::confirmDiscard() {
    if (!hasUnsavedChanges()) return true;
    // When askToSave is not set, the answer is taken as Não.
    switch (askToSave ? askToSave() : SaveAnswer::No) {
    case SaveAnswer::No:
        return true;
    case SaveAnswer::Cancel:
        return false;
    case SaveAnswer::Yes:
        break;
    }
    // After Sim, the text may go only if the save succeeded; a failed or cancelled save keeps it.
    return saveCurrentProgram();
}

bool ShellCommands::saveCurrentProgram() {
    const std::string& path = main_.state().current_file_path;
    // An unnamed program goes through saveAs; with none set, the save fails.
    if (path.size() < 3) return saveAs && saveAs();
    // The same pair of files that a compile writes.
    SourceTextEdit* text = main_.txtedit();
    // The .vko is written first; if that fails, the .mac is not attempted and the error message is
    // shown.
    if (!files::saveRichSource(fileio::sourcePairPath(path, "vko"), text->richText()) ||
        !files::savePlainSource(fileio::sourcePairPath(path, "mac"), text->toPlainText().toStdString())) {
        main_.messages().show(QStringLiteral("Erro na escrita de dados!"));
        return false;
    }
    return true;
}

void ShellCommands::Novo_Click() {
    if (confirmDiscard()) main_.newProgram();
}

void ShellCommands::Fechar_Click() {
    if (!confirmDiscard()) return;
    // The flag stays set until the event loop next runs, so an editor-frame close reaching the
    // filter in between passes without a second question.
    allowDiscardUntilIdle();
    main_.closeEditor();
}

void ShellCommands::Limpar_Click() { main_.txtedit()->clear(); }

void ShellCommands::Sair_Click() {
    if (confirmDiscard()) main_.quitProgram();
}

void ShellCommands::Imprimir_Click() {
    QPrinter printer(QPrinter::HighResolution);
    // The program's file name, without its folder: the printer dialog puts
    // the name in the home folder to offer its "print to file" output, and
    // a whole path there gives a file that cannot be written.
    printer.setDocName(QFileInfo(QString::fromStdString(main_.state().current_file_path)).fileName());
    // Without a chooser, or when it is cancelled, nothing prints and no message appears.
    if (!choosePrinter || !choosePrinter(printer)) return;
    // With no editor, an empty document is printed instead.
    QTextDocument empty;
    const EditorWindow* editor = main_.existingEditor();
    if (!printProgram(editor ? *editor->txtedit()->document() : empty, printer))
        main_.messages().show(QStringLiteral("Houve um erro na impressão!"));
}

void ShellCommands::arq_Click(const QString& caption) {
    QString error;
    // On failure, the current file path is left unchanged.
    if (!main_.loadIntoEditor(caption, &error)) {
        main_.messages().show(QStringLiteral("Erro ao abrir o arquivo!"));
        return;
    }
    // The caption's last three characters are replaced with mac, so prog.vko gives prog.mac.
    main_.state().current_file_path = caption.left(caption.size() - 3).toStdString() + "mac";
}

// ---- Editar -----------------------------------------------------------------

FindDialog* ShellCommands::findDialog(bool create) {
    // find_ is a QPointer, so it reads null again once the dialog deletes itself on close, and the
    // next call builds a new one. With create false, the result may be null.
    if (!find_ && create) {
        find_ = new FindDialog(main_, &main_);
        find_->setAttribute(Qt::WA_DeleteOnClose);
        find_->show();  // its load makes it visible
    }
    return find_;
}

GotoDialog* ShellCommands::gotoDialog(bool create) {
    if (!goto_ && create) {
        // Unlike the find dialog, this one stays hidden until bringUp.
        goto_ = new GotoDialog(main_, &main_);
        goto_->setAttribute(Qt::WA_DeleteOnClose);
    }
    return goto_;
}

void ShellCommands::Localizar_Click() { findDialog(true)->bringUp(); }

void ShellCommands::findNext() { findDialog(true)->Localizar(); }

void ShellCommands::GoTo_Click() { gotoDialog(true)->bringUp(); }

void ShellCommands::In_Click() { sendKeys(QStringLiteral("{TAB}")); }

void ShellCommands::upper_Click() { changeCase(true); }

void ShellCommands::loweer_Click() { changeCase(false); }

void ShellCommands::changeCase(bool upper) {
    const EditorWindow* editor = main_.existingEditor();
    if (!editor) return;
    SourceTextEdit* edit = editor->txtedit();
    const QTextCursor selection = edit->textCursor();
    if (!selection.hasSelection()) return;
    const int start = selection.selectionStart();
    const int end = selection.selectionEnd();
    // Anchor and position are kept rather than start and end, so the selection comes back facing
    // the same way.
    const int anchor = selection.anchor();
    const int position = selection.position();
    QTextDocument* document = edit->document();

    // Each stretch of one format is replaced with that format.
    struct Stretch {
        int position;
        QString text;
        QTextCharFormat format;
    };
    std::vector<Stretch> stretches;
    // Walks the blocks from the one holding start while they begin before end, clipping each
    // fragment to the selection. A fragment at 10 of length 8 with a selection from 12 to 15 gives
    // from 12, to 15 and part mid(2, 3).
    for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = std::max(fragment.position(), start);
            const int to = std::min(fragment.position() + fragment.length(), end);
            if (from >= to) continue;
            const QString part = fragment.text().mid(from - fragment.position(), to - from);
            const QString changed = changedCase(part, upper);
            // Unchanged stretches are left out, so they add no edit.
            if (changed != part) stretches.push_back({from, changed, fragment.charFormat()});
        }
    }
    QTextCursor cursor(document);
    // One edit block makes the whole case change a single undo step.
    cursor.beginEditBlock();
    // changedCase keeps the length, so positions gathered before any replacement stay valid as
    // each replacement is made.
    for (const Stretch& stretch : stretches) {
        cursor.setPosition(stretch.position);
        cursor.setPosition(stretch.position + static_cast<int>(stretch.text.size()), QTextCursor::KeepAnchor);
        cursor.insertText(stretch.text, stretch.format);
    }
    cursor.endEditBlock();
    // The selection is set again from the saved anchor and position, so the same characters stay
    // selected after the replacements.
    QTextCursor restored(document);
    restored.setPosition(anchor);
    restored.setPosition(position, QTextCursor::KeepAnchor);
    edit->setTextCursor(restored);
}

// ---- Ver, Auxílio, Modelos --------------------------------------------------

void ShellCommands::Calculadora_Click() {
    // Only the first calculator found is tried; a failed start reports that name and stops.
    for (const QString& name : kCalculators) {
        const QString program = findProgram ? findProgram(name) : QString();
        if (program.isEmpty()) continue;
        if (!startProgram || !startProgram(program))
            main_.messages().show(QStringLiteral("Não foi possível iniciar a calculadora %1!").arg(name));
        return;
    }
    main_.messages().show(QStringLiteral("Nenhuma calculadora foi encontrada neste computador. "
                                         "Instale uma, por exemplo gnome-calculator ou kcalc."));
}

QString ShellCommands::helpPage() {
    // A page beside the program wins; otherwise the one built into it.
    const QString beside = QFileInfo(main_.defaultCaption()).absolutePath() + QStringLiteral("/index.htm");
    if (QFileInfo::exists(beside)) return beside;
    // Otherwise the built-in page is copied into helpFolder, replacing any earlier copy. A failed
    // read, folder creation or short write gives an empty result.
    QFile builtIn(QStringLiteral(":/shell/help/index.htm"));
    if (!builtIn.open(QIODevice::ReadOnly)) return {};
    const QByteArray content = builtIn.readAll();
    if (!QDir().mkpath(helpFolder)) return {};
    const QString page = helpFolder + QStringLiteral("/index.htm");
    QFile out(page);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(content) != content.size()) return {};
    return page;
}

void ShellCommands::help() {
    const QString page = helpPage();
    // One message covers three cases: no page, no openUrl, and a failed open.
    if (page.isEmpty() || !openUrl || !openUrl(QUrl::fromLocalFile(page)))
        main_.messages().show(QStringLiteral("Não foi possível abrir a página de ajuda!"));
}

void ShellCommands::Portugues_Click() {
    // The two language items are checked as a pair, one on and one off.
    main_.state().portuguese_mode = 1;
    if (QAction* item = main_.menuAction(QStringLiteral("Português"))) item->setChecked(true);
    if (QAction* item = main_.menuAction(QStringLiteral("Inglês"))) item->setChecked(false);
}

void ShellCommands::Ingles_Click() {
    main_.state().portuguese_mode = 0;
    if (QAction* item = main_.menuAction(QStringLiteral("Português"))) item->setChecked(false);
    if (QAction* item = main_.menuAction(QStringLiteral("Inglês"))) item->setChecked(true);
}

// ---- Toolbar search ---------------------------------------------------------

void ShellCommands::toolbarSearch() {
    QComboBox* box = main_.searchBox();
    const QString text = box->currentText();
    // Only text that differs from the last search is added: searching a, b, a adds three items,
    // while a, a, a adds one.
    if (text != last_search_text_) {
        box->addItem(text);
        last_search_text_ = text;
    }
    // The search runs every time, even when the text was not added.
    findFromSearchPosition(main_, text);
}

} // namespace shell
