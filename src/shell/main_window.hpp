#pragma once
// mdiCentral: the main window. It holds the editor and every other child
// window in its MDI area, owns the menus, the toolbar and the status bar, and
// the application-wide values (AppState). One instance: MainWindow::instance().
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QMainWindow>
#include <QPointer>

#include "compiler/compile_driver.hpp"
#include "shell/app_state.hpp"
#include "shell/editor_window.hpp"
#include "shell/message_sink.hpp"

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;

namespace shell {

class ShellCommands;
class ShellCompileHost;

struct MainWindowOptions {
    // path.txt; empty: path.txt in the user's configuration folder.
    QString pathFile;
    // The program's own folder, for the default caption "…/prog1.vko";
    // empty: the folder of the running executable.
    QString programDir;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(MainWindowOptions options = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The one main window, or null before it is made.
    static MainWindow* instance();

    // ---- What other windows use -------------------------------------------
    AppState& state() { return state_; }
    QMdiArea* mdiArea() const { return mdi_; }
    // Status bar stbar1: panel 1 messages, 2 controller model, 3 line, 4 fixed.
    void setStatusText(const QString& text);
    QLabel* statusPanel(int panel) const;
    MessageSink& messages() { return *messages_; }
    // Tests put a recording sink here; null restores the message boxes.
    void setMessageSink(MessageSink* sink);

    // frmEdit, created (and shown) again when it was closed.
    EditorWindow* editor();
    EditorWindow* existingEditor() const { return editor_; }
    SourceTextEdit* txtedit() { return editor()->txtedit(); }
    // Shows the editor window and gives txtedit the focus.
    void focusEditor();

    // Menus and items by control name ("Arquivo", "Executar", "Abrir",
    // "SalvarComo", "Compilar", ...). Null when there is none.
    QMenu* menu(const QString& name) const;
    QAction* menuAction(const QString& name) const;
    // Places the Comunicação menu between Debug and Dispositivo.
    void addCommunicationMenu(QMenu* menu);
    // Toolbar1 button by number (1 to 48), the toolbar, the search box.
    QAction* toolbarButton(int number) const;
    QToolBar* toolbar() const { return toolbar_; }
    QComboBox* searchBox() const { return cboProcurar_; }
    // What a toolbar key does (for keys whose window another part builds:
    // "AbrirCanal", "GoTo", "Procurar", "Ajuda").
    void setToolbarCommand(const QString& key, std::function<void()> command);
    void toolbarButtonClicked(int number);

    // Windows that other parts build.
    // frmDebug: the toolbar's Debug button, and "Compilar e Debugar" after a
    // successful compile unless a handler of its own is set.
    void setDebugWindowOpener(std::function<void()> open);
    // "Compilar e Debugar": what to do with the outcome of its compile.
    void setCompileAndDebugHandler(std::function<void(compiler::CompileOutcome)> handler);
    void setDownloadHooks(std::function<bool()> downloadAfterCompile, std::function<void()> download);
    void setFindDialogHooks(std::function<void()> open, std::function<void()> findNext);
    void setGotoDialogOpener(std::function<void()> open);

    // ---- Start-up ---------------------------------------------------------
    // Sizes the editor by the screen height, sets the start values, writes
    // "Pronto" and reopens the last program (MDIForm_Load).
    void startUp(int screenHeight);
    void startUp();  // the primary screen's height
    QString pathFile() const { return pathFile_; }
    QString defaultCaption() const;

    // ---- Commands ---------------------------------------------------------
    // The commands behind the menus and the toolbar, with their dialogs.
    ShellCommands& commands() { return *commands_; }
    compiler::CompileOutcome compileProg();
    void compileAndDebug();
    void newProgram();
    void showOpenDialog();
    void showSaveDialog(bool modal = true);
    void closeEditor();
    void quitProgram();

    // The save and open steps of frmSalvar and frmAbrir; false (with the
    // message shown) when the dialog must stay open.
    bool saveProgram(const QString& folder, const QString& name);
    bool openProgram(const QString& folder, const QString& fileName);
    // Loads a .vko into the editor; false and an error text when it cannot.
    bool loadIntoEditor(const QString& vkoPath, QString* errorText);

signals:
    // The program ends ("Sair", the toolbar's "Fechar", closing the window):
    // whatever still runs inside a wait that yields to the window stops.
    void quitting();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void onEditorUnloaded();
    void showFileError(const QString& text, int errorNumber);

    MainWindowOptions options_;
    QString pathFile_;
    AppState state_;
    QMdiArea* mdi_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QComboBox* cboProcurar_ = nullptr;
    std::vector<QAction*> buttons_;
    std::vector<QLabel*> panels_;
    std::map<QString, std::function<void()>> toolbarCommands_;
    QPointer<EditorWindow> editor_;
    std::unique_ptr<DialogMessageSink> dialogSink_;
    MessageSink* messages_ = nullptr;
    std::unique_ptr<ShellCompileHost> compileHost_;
    std::unique_ptr<ShellCommands> commands_;
    std::function<void()> openDebugWindow_;
    std::function<void(compiler::CompileOutcome)> compileAndDebug_;
    std::function<void()> openFindDialog_;
    std::function<void()> findNext_;
    std::function<void()> openGotoDialog_;
};

} // namespace shell
