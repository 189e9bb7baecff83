#pragma once
// A compile host that records what the driver does to the window.
#include <string>
#include <vector>

#include "common/file_io.hpp"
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
        savedRichPath = vkoPath;
        return richSaveSucceeds && fileio::atomicWriteFile(vkoPath, "{\\rtf1 }");
    }
    void setStatus(const std::string& text) override { statusTexts.push_back(text); }
    void showMessage(const std::string& text, const std::string& title, compiler::MessageIcon icon) override {
        messages.push_back({text, title, icon});
    }
    void setCompileIcons(bool success) override { successIcon = success; iconsSet = true; }
    void setRunMenuEnabled(bool enabled) override { runMenuEnabled = enabled; }
    void showProgress(int maximum) override {
        progressVisible = true;
        if (maximum != 0) progressMaximum = maximum;
        progressValue = 0;
    }
    void stepProgress() override {
        if (progressMaximum != 0) ++progressValue;
    }
    void hideProgress() override { progressVisible = false; }
    void closeProgress() override { progressVisible = false; progressClosed = true; }
    void procurar() override { ++procurarCalls; }
    void focusEditor() override { ++focusCalls; }
    void showSaveAs() override { ++saveAsShown; }
    bool downloadAfterCompile() override { return downloadTicked; }
    void downloadProgram() override { ++downloads; }

    std::string status() const { return statusTexts.empty() ? std::string() : statusTexts.back(); }

    bool richSaveSucceeds = true;
    bool downloadTicked = false;
    std::string savedRichPath;
    std::vector<std::string> statusTexts;
    std::vector<RecordedMessage> messages;
    bool successIcon = false;
    bool iconsSet = false;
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
