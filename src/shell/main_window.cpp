/*
 * Builds the main window. The constructor registers the single instance and resolves the path file
 * and program folder. It then creates the message sinks, the compile host and the command object,
 * and only after them the MDI area, menus, toolbar and status bar. Toolbar buttons are numbered
 * from 1 and carry a key in their data; a click runs a command registered for that key or else
 * hands the key to ShellCommands. The editor is created on demand by editor(), which routes its
 * commands back to hooks held here, and its destruction clears the current file path.
 */
#include "shell/main_window.hpp"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "shell/program_files.hpp"
#include "shell/menu_tree.hpp"
#include "shell/screen_layout.hpp"
#include "shell/shell_commands.hpp"
#include "shell/shell_compile_host.hpp"
#include "shell/status_panels.hpp"
#include "shell/toolbar_buttons.hpp"

namespace shell {

namespace {

// Set by the constructor and cleared by the destructor, so instance() is null before the window is
// made and after it is gone.
MainWindow* theMainWindow = nullptr;

// Design-time widths of the four status panels, in twips.
constexpr int kStatusPanelTwips[] = {7408, 2646, 2540, 4410};

// Used only when the options give no path file.
QString defaultPathFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/path.txt");
}

} // namespace

MainWindow::MainWindow(MainWindowOptions options, QWidget* parent)
    : QMainWindow(parent), options_(std::move(options)) {
    theMainWindow = this;
    setObjectName("mdiCentral");
    setWindowTitle(QStringLiteral("Orvane IDE Ver 1.0B  "));
    setWindowIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
    pathFile_ = options_.pathFile.isEmpty() ? defaultPathFile() : options_.pathFile;
    if (options_.programDir.isEmpty()) options_.programDir = QCoreApplication::applicationDirPath();

    // messages_ starts at the dialog sink owned here; setMessageSink can point it at another sink,
    // and null brings it back here.
    dialogSink_ = std::make_unique<DialogMessageSink>(this);
    messages_ = dialogSink_.get();
    compileHost_ = std::make_unique<ShellCompileHost>(*this);
    // The host and the commands hold a reference to this window, and they must exist before
    // buildMenus, which calls commands_->attachMenuCommands.
    commands_ = std::make_unique<ShellCommands>(*this);

    mdi_ = new QMdiArea(this);
    mdi_->setBackground(palette().brush(QPalette::Dark));  // the application workspace colour
    // The editor opens maximized; a window opened beside it comes up whole at
    // its own size and place, on top of the editor, instead of taking the
    // editor's maximized state.
    mdi_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(mdi_);
    buildMenus();
    buildToolbar();
    buildStatusBar();
}

// Disconnecting the editor stops its destroyed signal from calling onEditorUnloaded, which uses
// state_ and the menu bar, while the child windows are torn down after this body.
MainWindow::~MainWindow() {
    // The child windows go after this object is no longer a main window.
    if (editor_) disconnect(editor_, nullptr, this, nullptr);
    // The global is cleared only while it still points here, so another window's registration is
    // left alone.
    if (theMainWindow == this) theMainWindow = nullptr;
}

MainWindow* MainWindow::instance() { return theMainWindow; }

// Panel 1 is panels_[0]; buildStatusBar, run by the constructor, has filled panels_.
void MainWindow::setStatusText(const QString& text) { panels_[0]->setText(text); }

// Panel numbers are 1-based: statusPanel(3) returns panels_[2], the line panel, and 0 or 5 returns
// null.
QLabel* MainWindow::statusPanel(int panel) const {
    if (panel < 1 || panel > static_cast<int>(panels_.size())) return nullptr;
    return panels_[static_cast<std::size_t>(panel - 1)];
}

void MainWindow::setMessageSink(MessageSink* sink) { messages_ = sink ? sink : dialogSink_.get(); }

void MainWindow::buildMenus() {
    buildMenuTree(menuBar());
    commands_->attachMenuCommands();
}

// Reparenting with the menu's own flags keeps it a popup while the window takes ownership. The
// default name "Comunica" lets menu() find it. Inserting before Dispositivo's action depends on
// the Dispositivo top item that buildMenuTree adds.
void MainWindow::addCommunicationMenu(QMenu* menu) {
    if (!menu) return;
    menu->setParent(this, menu->windowFlags());
    if (menu->objectName().isEmpty()) menu->setObjectName("Comunica");
    menuBar()->insertMenu(this->menu("Dispositivo")->menuAction(), menu);
}

// Only the bar's top-level actions are searched, so this finds the top menus and the Dispositivo
// item but not submenus.
QMenu* MainWindow::menu(const QString& name) const {
    for (QAction* action : menuBar()->actions())
        if (action->menu() && action->menu()->objectName() == name) return action->menu();
    return nullptr;
}

// First pass: any action under the bar with that name that is not a menu's own action. Those share
// their menu's object name, and skipping them keeps a menu such as "Linguagem" from being returned
// as an item. Second pass: the actions listed in each menu.
QAction* MainWindow::menuAction(const QString& name) const {
    for (QAction* action : menuBar()->findChildren<QAction*>(name))
        if (!action->menu()) return action;
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (action->objectName() == name) return action;
    return nullptr;
}

void MainWindow::buildToolbar() {
    toolbar_ = addToolBar(QStringLiteral("Toolbar1"));
    toolbar_->setObjectName("Toolbar1");
    toolbar_->setMovable(false);
    // Small icons, as the buttons' image list has: with larger ones the 48
    // buttons push the compile result off the toolbar of a 1024-pixel screen.
    toolbar_->setIconSize(QSize(16, 16));
    toolbar_->layout()->setSpacing(0);
    // number counts every row, separators included, so a button's number is its row's position in
    // toolbarButtons(); the lambda copies it, so each button reports its own number.
    int number = 0;
    for (const ToolbarButtonRow& row : toolbarButtons()) {
        ++number;
        QAction* action = nullptr;
        if (row.kind == ButtonKind::Separator) {
            action = toolbar_->addSeparator();
        } else {
            action = toolbar_->addAction(toolbarIcon(row, style()), QString());
            connect(action, &QAction::triggered, this, [this, number] { toolbarButtonClicked(number); });
        }
        action->setObjectName(QStringLiteral("Toolbar1_%1").arg(number));
        // The row key stored here is what toolbarButtonClicked looks up.
        action->setData(row.key);
        action->setToolTip(row.toolTip);
        buttons_.push_back(action);
        // The search box is inserted before that button, to its left. That button and the rest of
        // the search range are hidden, so the box takes their place.
        if (number == kSearchBoxFirstButton) {
            cboProcurar_ = new QComboBox(toolbar_);
            cboProcurar_->setObjectName("cboProcurar");
            cboProcurar_->setEditable(true);
            // The width is given in twips and turned to pixels by kTwipsPerPixel, as the status
            // panels' widths are.
            cboProcurar_->setFixedWidth(1935 / kTwipsPerPixel);
            // Text typed and confirmed with Enter is not added to the list.
            cboProcurar_->setInsertPolicy(QComboBox::NoInsert);
            toolbar_->insertWidget(action, cboProcurar_);
        }
        if (number >= kSearchBoxFirstButton && number <= kSearchBoxLastButton) action->setVisible(false);
    }
    // No compile has run yet.
    toolbarButton(kCompileFailureButton)->setVisible(false);
    // compileAndDebug takes this button's visibility as the result of the last compile, so it must
    // start hidden.
    toolbarButton(kCompileSuccessButton)->setVisible(false);
}

QAction* MainWindow::toolbarButton(int number) const {
    if (number < 1 || number > static_cast<int>(buttons_.size())) return nullptr;
    return buttons_[static_cast<std::size_t>(number - 1)];
}

// A later call for the same key replaces the earlier command; an empty function lets the key fall
// through to ShellCommands.
void MainWindow::setToolbarCommand(const QString& key, std::function<void()> command) {
    toolbarCommands_[key] = std::move(command);
}

// A number outside 1 to the button count does nothing. Otherwise a registered, non-empty command
// for the button's key wins over ShellCommands.
void MainWindow::toolbarButtonClicked(int number) {
    const QAction* button = toolbarButton(number);
    if (!button) return;
    const QString key = button->data().toString();
    if (auto found = toolbarCommands_.find(key); found != toolbarCommands_.end() && found->second)
        found->second();
    else
        commands_->toolbarKey(key);
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("stbar1");
    // Only the fourth panel has fixed text; the other three are filled at run time.
    const QString fixedText[] = {{}, {}, {}, kApplicationTitle};
    auto* strip = new StatusPanelStrip(bar);
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QLabel(fixedText[i], strip);
        panel->setObjectName(QStringLiteral("stbar1_panel%1").arg(i + 1));
        panel->setFrameShape(QFrame::StyledPanel);
        // startUp later resets panel 1's width from the screen layout.
        panel->setFixedWidth(kStatusPanelTwips[i] / kTwipsPerPixel);
        panels_.push_back(panel);
    }
    // Stretch 1 gives the strip the bar's free width; placePanels runs once all four labels exist.
    bar->addWidget(strip, 1);
    strip->placePanels();
}

void MainWindow::setDebugWindowOpener(std::function<void()> open) { openDebugWindow_ = std::move(open); }

void MainWindow::setCompileAndDebugHandler(std::function<void(compiler::CompileOutcome)> handler) {
    compileAndDebug_ = std::move(handler);
}

// These hooks are kept on the compile host rather than here, where the compile path reads them.
void MainWindow::setDownloadHooks(std::function<bool()> downloadAfterCompile, std::function<void()> download) {
    compileHost_->downloadTicked = std::move(downloadAfterCompile);
    compileHost_->download = std::move(download);
}

void MainWindow::setFindDialogHooks(std::function<void()> open, std::function<void()> findNext) {
    openFindDialog_ = std::move(open);
    findNext_ = std::move(findNext);
}

void MainWindow::setGotoDialogOpener(std::function<void()> open) { openGotoDialog_ = std::move(open); }

// Returns the live editor or builds a new one. Each command lambda checks its hook when it runs,
// so hooks set after the editor was made still take effect.
EditorWindow* MainWindow::editor() {
    if (editor_) return editor_;
    EditorCommands commands;
    commands.compile = [this] { compileProg(); };
    commands.openFindDialog = [this] {
        if (openFindDialog_) openFindDialog_();
    };
    commands.findNext = [this] {
        if (findNext_) findNext_();
    };
    commands.openGotoDialog = [this] {
        if (openGotoDialog_) openGotoDialog_();
    };
    // The editor works on this window's state_.
    auto* window = new EditorWindow(state_, std::move(commands), defaultCaption());
    editor_ = window;
    QMdiSubWindow* frame = mdi_->addSubWindow(window);
    // Closing the frame deletes it and the editor. editor_ then goes null and destroyed runs
    // onEditorUnloaded, so the next editor() call builds a fresh window.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &EditorWindow::lineTextChanged, this, [this](const QString& text) { panels_[2]->setText(text); });
    connect(window, &QObject::destroyed, this, [this] { onEditorUnloaded(); });
    // Saving is enabled while an editor exists; onEditorUnloaded disables it again.
    if (QAction* save = menuAction("SalvarComo")) save->setEnabled(true);
    // Restored from maximized, the window shows its whole text control.
    frame->adjustSize();
    frame->showMaximized();
    // Panel 3 is filled at once instead of waiting for a lineTextChanged signal.
    panels_[2]->setText(window->lineText());
    return window;
}

// Runs from the editor's destroyed signal.
void MainWindow::onEditorUnloaded() {
    // The program went with its window: the next editor holds a new program,
    // as its default caption says, and its first compile asks for a name
    // instead of writing over the closed program's files.
    state_.current_file_path.clear();
    if (QAction* save = menuAction("SalvarComo")) save->setEnabled(false);
    if (QAction* open = menuAction("Abrir")) open->setEnabled(true);
}

// editor() may create the window first; its parent widget is the MDI frame added in editor().
void MainWindow::focusEditor() {
    EditorWindow* window = editor();
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) mdi_->setActiveSubWindow(frame);
    activateWindow();
    window->txtedit()->setFocus();
}

void MainWindow::closeEditor() {
    if (!editor_) return;
    // Unloaded at once: a command that follows finds no editor.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(editor_->parentWidget())) {
        frame->close();
        // close() alone would leave the deletion to the event loop; deleting here makes editor_
        // null and runs onEditorUnloaded before closeEditor returns.
        delete frame;
    }
}

// The program folder is joined by files::joinPath with the fixed name prog1.vko.
QString MainWindow::defaultCaption() const {
    return QString::fromStdString(files::joinPath(options_.programDir.toStdString(), "prog1.vko"));
}

} // namespace shell
