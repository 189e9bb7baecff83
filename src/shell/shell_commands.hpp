#pragma once
// The main window's own commands behind its menus and toolbar: new program,
// close and quit with the question about unsaved changes, print, case change,
// indent, the toolbar search, the find and go-to-line dialogs, the
// calculator, help and the wizard language items. What reaches outside the
// program (dialogs that wait for the user, other programs, the browser) goes
// through replaceable functions, so tests run without blocking.
#include <functional>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

class QPrinter;

namespace shell {

class FindDialog;
class GotoDialog;
class MainWindow;

enum class SaveAnswer { Yes, No, Cancel };

// The question asked before unsaved changes would be lost.
inline const QString kSaveQuestion = QStringLiteral("O programa foi alterado. Deseja salvar as alterações?");

// Desktop calculators tried in this order.
inline const QStringList kCalculators = {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                         QStringLiteral("mate-calc"),        QStringLiteral("galculator"),
                                         QStringLiteral("qalculate-qt"),     QStringLiteral("qalculate-gtk"),
                                         QStringLiteral("xcalc")};

class ShellCommands : public QObject {
    Q_OBJECT
public:
    explicit ShellCommands(MainWindow& main);
    ~ShellCommands() override;

    // Connects the menu items of the built menu bar to their commands and
    // watches the child windows' close controls (the MDI area exists then).
    void attachMenuCommands();

    // ---- Arquivo ------------------------------------------------------------
    void Novo_Click();     // asks about unsaved changes, then a new program
    void Fechar_Click();   // asks, then unloads the editor
    void Limpar_Click();   // empties the editor, no question
    void Imprimir_Click();
    void Sair_Click();     // asks, then ends the program
    void arq_Click(const QString& caption);  // a recent-file item

    // True when the editor's text may go: nothing unsaved, or the user
    // answered "Não", or "Sim" and the program was saved.
    bool confirmDiscard();
    // The editor holds text that its program's files do not: a new program
    // with any text, or text that differs from the saved one.
    bool hasUnsavedChanges() const;

    // ---- Editar -------------------------------------------------------------
    void Localizar_Click();  // frmLocalizar, modeless
    void GoTo_Click();       // frmGoto, modeless
    void In_Click();         // one tab to the focused control
    void upper_Click();
    void loweer_Click();

    // ---- Ver, Auxílio, Modelos ---------------------------------------------
    void Calculadora_Click();
    void help();  // the toolbar's "Ajuda" and "Índice"
    void Portugues_Click();
    void Ingles_Click();

    // ---- Toolbar -------------------------------------------------------------
    // What a toolbar button does, by its key; other keys do nothing.
    void toolbarKey(const QString& key);
    void toolbarSearch();
    const QString& lastSearchText() const { return last_search_text_; }

    // ---- Find dialog (F3) ---------------------------------------------------
    FindDialog* findDialog(bool create);
    GotoDialog* gotoDialog(bool create);
    void findNext();  // F3 while the find dialog is up: Localizar

    // ---- Replaceable outside world -----------------------------------------
    // Sim, Não or Cancelar; by default a message box.
    std::function<SaveAnswer()> askToSave;
    // Saving a program that has no name yet; by default the save dialog,
    // modal. True once it saved.
    std::function<bool()> saveAs;
    // The printer dialog; true when the user accepted it.
    std::function<bool(QPrinter&)> choosePrinter;
    // The full path of an installed program, or empty.
    std::function<QString(const QString&)> findProgram;
    // Starts a program without waiting for it; false when it did not start.
    std::function<bool(const QString&)> startProgram;
    // Opens a page in the desktop's browser; false when it could not.
    std::function<bool(const QUrl&)> openUrl;
    // Where the help page is put when the program's folder has none.
    QString helpFolder;

    // The page that help opens, written out first when needed; empty when it
    // cannot be written.
    QString helpPage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool showsDialogs() const;
    // The answer given counts for the closes that follow from it.
    void allowDiscardUntilIdle();
    void changeCase(bool upper);
    bool saveCurrentProgram();

    MainWindow& main_;
    QString last_search_text_;
    bool discard_confirmed_ = false;
    QPointer<FindDialog> find_;
    QPointer<GotoDialog> goto_;
};

} // namespace shell
