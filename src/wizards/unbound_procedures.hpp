#pragma once
// The main window's statement-typing procedures that no menu item or event
// runs: one table of them (kind and text) and one runner.
#include <functional>
#include <span>

#include <QString>

namespace shell {
class MainWindow;
}

namespace wizards {

enum class UnboundKind {
    TextAtFocus,       // types its text, as it stands, where the focus is
    CaptionAtFocus,    // would type a caption of an object that is not part of the program: types nothing
    CaptionThenUnload, // focuses the editor, types no such caption, then closes the main window
    Banner,            // types the comment banner named by its text, line by line
    WindowOpener,      // shows the window named by its text
    Search,            // the toolbar's search, step for step
    Save,              // saves the editor's plain text into a file the user names
};

struct UnboundProcedure {
    UnboundKind kind;
    const char* text = nullptr;
};

std::span<const UnboundProcedure> unboundProcedures();

// The lines of the banner "Cabeçalho" (program header) or "Bloco" (function block).
QStringList bannerLines(const QString& banner);

struct UnboundContext {
    shell::MainWindow& main;
    // Shows a window by its object name ("frmInOut", "frmStopwatch",
    // "frmDebugVelocimetro"); by default the menu item that opens it, or
    // the window itself when it exists.
    std::function<void(const QString&)> openWindow;
    // The file the save writes; empty: nothing is written. By default a
    // save dialog.
    std::function<QString()> chooseSaveFile;
};

// What a window opener does without a hook: triggers the menu item that
// opens the window, or shows the window when it already exists.
void openWindowByDefault(shell::MainWindow& main, const QString& window);

void runUnboundProcedure(const UnboundProcedure& procedure, UnboundContext& context);

} // namespace wizards
