/*
 * Implements the compiler's host interface on a main window that it holds by reference, so the
 * window must outlive the host. Download behaviour comes from the two callback members the owner
 * fills in.
 */
#pragma once
// The compile driver's view of the main window.
#include <functional>

#include <QPointer>

#include "compiler/compile_host.hpp"
#include "shell/progress_window.hpp"

namespace shell {

class MainWindow;

class ShellCompileHost : public compiler::CompileHost {
public:
    explicit ShellCompileHost(MainWindow& main) : main_(main) {}

    bool saveRichSource(const std::string& vkoPath) override;
    void setStatus(const std::string& text) override;
    void showMessage(const std::string& text, const std::string& title, compiler::MessageIcon icon) override;
    void setCompileIcons(bool success) override;
    void setRunMenuEnabled(bool enabled) override;
    void showProgress(int maximum) override;
    void stepProgress() override;
    void hideProgress() override;
    void closeProgress() override;
    void procurar() override;
    void focusEditor() override;
    void showSaveAs() override;
    bool downloadAfterCompile() override;
    void downloadProgram() override;

    // Asked after a compile whether to download; when it is unset, the answer is no.
    std::function<bool()> downloadTicked;
    std::function<void()> download;

private:
    MainWindow& main_;
    // Guarded pointer: it reads null once the window is destroyed, so the progress methods skip a
    // deleted window.
    QPointer<ProgressWindow> progress_;
};

} // namespace shell
