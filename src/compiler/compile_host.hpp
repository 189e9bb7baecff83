#pragma once
// What the compile driver does to the window around it. The Qt shell
// implements it; tests fake it. All texts are UTF-8.
#include <string>

namespace compiler {

enum class MessageIcon { None, Information, Exclamation };

class CompileHost {
public:
    virtual ~CompileHost() = default;

    // Saves the editor's text as rich text to the given path (the .vko of the
    // source pair). False when it cannot be written.
    virtual bool saveRichSource(const std::string& vkoPath) = 0;

    // Status bar panel 1.
    virtual void setStatus(const std::string& text) = 0;

    // A message box; an empty title means the application's own title.
    virtual void showMessage(const std::string& text, const std::string& title, MessageIcon icon) = 0;

    // Toolbar buttons 48 (success visible) and 47 (failure visible).
    virtual void setCompileIcons(bool success) = 0;

    // The Executar menu.
    virtual void setRunMenuEnabled(bool enabled) = 0;

    // The progress window frmCompilar: shown between the passes with the bar
    // at 0 of maximum (a maximum of 0 keeps the previous one), stepped once a
    // line in pass 2, hidden or closed at the end.
    virtual void showProgress(int maximum) = 0;
    virtual void stepProgress() = 0;
    virtual void hideProgress() = 0;
    virtual void closeProgress() = 0;

    // The editor's procurar: select the next whole-word occurrence of the
    // session's compile_error_line and focus the editor.
    virtual void procurar() = 0;

    // Focus to the editor window and its text.
    virtual void focusEditor() = 0;

    // frmSalvar, shown when the program has no file yet.
    virtual void showSaveAs() = 0;

    // "Gravar após compilação" ticked, and the download it starts.
    virtual bool downloadAfterCompile() = 0;
    virtual void downloadProgram() = 0;

    // The short busy wait between the passes.
    virtual void delay() {}
};

} // namespace compiler
