#pragma once
// A main window on the offscreen platform, with its path.txt and program
// folder in a temporary folder and its message boxes recorded.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "shell/key_injection.hpp"
#include "shell/main_window.hpp"
#include "shell/program_files.hpp"
#include "shell/rich_text.hpp"
#include "support/temp_folder.hpp"

namespace testing_support {

// One letter per character of a coloured text: '.' black, 'B' blue, 'R' red,
// '?' any other colour.
inline std::string colourMap(const rtf::Document& document) {
    std::string map;
    for (const rtf::Run& run : document.runs) {
        const char c = run.colour == rtf::kBlue    ? 'B'
                       : run.colour == rtf::kRed   ? 'R'
                       : run.colour == rtf::kBlack ? '.'
                                                   : '?';
        map.append(run.text.size(), c);
    }
    return map;
}

// Saves the text, all black, as a .vko file.
inline bool writeVko(const std::string& path, std::u32string_view text) {
    rtf::Document document;
    document.append(text, rtf::kBlack);
    return shell::files::saveRichSource(path, document);
}

// The rows of a list, top to bottom.
inline QStringList listed(const QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    return names;
}

class RecordingSink : public shell::MessageSink {
public:
    void show(const QString& text, const QString& title, shell::MessageIcon icon) override {
        texts.push_back(text);
        titles.push_back(title);
        icons.push_back(icon);
    }
    void clear() {
        texts.clear();
        titles.clear();
        icons.clear();
    }
    std::vector<QString> texts;
    std::vector<QString> titles;
    std::vector<shell::MessageIcon> icons;
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { window = makeWindow(); }
    void TearDown() override {
        window.reset();
        QApplication::processEvents();
    }

    std::unique_ptr<shell::MainWindow> makeWindow() {
        shell::MainWindowOptions options;
        options.pathFile = QString::fromStdString(folder.file("config/path.txt"));
        options.programDir = QString::fromStdString(folder.path() + "ide");
        auto made = std::make_unique<shell::MainWindow>(options);
        made->setMessageSink(&sink);
        made->resize(1200, 900);
        made->show();
        QApplication::setActiveWindow(made.get());
        return made;
    }

    // Gives txtedit the keyboard focus, as a user clicking into it would.
    shell::SourceTextEdit* focusedEditor() {
        window->focusEditor();
        QApplication::processEvents();
        return window->txtedit();
    }

    // Lets injected and queued keys arrive.
    static void settle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        shell::deliverQueuedKeys();
        QApplication::processEvents();
    }

    QString panel(int number) const { return window->statusPanel(number)->text(); }

    TempFolder folder;
    RecordingSink sink;
    std::unique_ptr<shell::MainWindow> window;
};

} // namespace testing_support
