/*
 * Stands in for the editor window during a compile. Each CompileHost call appends a short name to
 * events, in call order, and stores its arguments in public fields, so tests can check both what
 * the driver asked for and when. saveRichSource is the only call that writes a file, a one-line
 * empty rich-text document. downloadAfterCompile answers from downloadTicked without recording an
 * event. Tests that want procurar's search text must point session at the CompilerSession being
 * compiled before they start.
 */
#pragma once
// A compile host that records what the driver does to the window.
#include <string>
#include <vector>

#include "common/file_io.hpp"
#include "compiler/compile_context.hpp"
#include "compiler/compile_host.hpp"

namespace testing_support {

struct RecordedMessage {
    std::string text;
    std::string title;
    compiler::MessageIcon icon;
};

class FakeCompileHost : public compiler::CompileHost {
public:
    bool saveRichSource(const std::string& vkoPath) override {
        events.push_back("saveRich");
        savedRichPath = vkoPath;
        // The path is recorded even when richSaveSucceeds is false; then && stops before any file
        // is written, and the call reports failure.
        return richSaveSucceeds && fileio::atomicWriteFile(vkoPath, "{\\rtf1 }");
    }
    void setStatus(const std::string& text) override {
        events.push_back("status");
        statusTexts.push_back(text);
    }
    void showMessage(const std::string& text, const std::string& title, compiler::MessageIcon icon) override {
        events.push_back("message");
        messages.push_back({text, title, icon});
    }
    void setCompileIcons(bool success) override {
        events.push_back(success ? "icons48" : "icons47");
        successIcon = success;
        iconsSet = true;
    }
    void setRunMenuEnabled(bool enabled) override {
        events.push_back(enabled ? "menuOn" : "menuOff");
        runMenuEnabled = enabled;
    }
    void showProgress(int maximum) override {
        events.push_back("showProgress");
        progressVisible = true;
        // A maximum of 0 keeps the previous one. stepProgress counts only while the kept maximum
        // is nonzero, so a bar never given a maximum stays at 0.
        if (maximum != 0) progressMaximum = maximum;
        progressValue = 0;
    }
    void stepProgress() override {
        if (progressMaximum != 0) ++progressValue;
    }
    void hideProgress() override {
        events.push_back("hideProgress");
        progressVisible = false;
    }
    void closeProgress() override {
        events.push_back("closeProgress");
        progressVisible = false;
        progressClosed = true;
    }
    void procurar() override {
        events.push_back("procurar");
        ++procurarCalls;
        // What the editor would search for: the session's error line as it stands now.
        if (session != nullptr) procurarTexts.push_back(session->compile_error_line);
    }
    void focusEditor() override {
        events.push_back("focus");
        ++focusCalls;
    }
    void showSaveAs() override {
        events.push_back("saveAs");
        ++saveAsShown;
    }
    bool downloadAfterCompile() override { return downloadTicked; }
    void downloadProgram() override {
        events.push_back("download");
        ++downloads;
    }

    // The last status text, or empty if none was set.
    std::string status() const { return statusTexts.empty() ? std::string() : statusTexts.back(); }

    // The session the editor reads compile_error_line from, when a test wants procurar's text.
    const compiler::CompilerSession* session = nullptr;
    std::vector<std::string> procurarTexts;
    // Every call, in order, by a short name.
    std::vector<std::string> events;

    bool richSaveSucceeds = true;
    bool downloadTicked = false;
    std::string savedRichPath;
    std::vector<std::string> statusTexts;
    std::vector<RecordedMessage> messages;
    bool successIcon = false;
    bool iconsSet = false;
    // Starts true, so a test can see whether the driver turned the menu off.
    bool runMenuEnabled = true;
    bool progressVisible = false;
    bool progressClosed = false;
    int progressMaximum = 0;
    int progressValue = 0;
    int procurarCalls = 0;
    int focusCalls = 0;
    int saveAsShown = 0;
    int downloads = 0;
};

} // namespace testing_support
