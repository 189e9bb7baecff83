/*
 * A fixture that builds the wizard menu on the shell fixture's main window and lets tests drive it
 * by object name. Tests choose menu items, reach open dialogs and their controls, fill lists or
 * boxes, press buttons and read the editor's plain text. Each helper that starts UI work calls
 * settle() afterwards, so queued events are handled before the test checks anything. Controls are
 * found through the wizard menu's openDialog, and control() returns null when that gives no
 * dialog.
 */
#pragma once
// A main window with the wizards installed: choose items, fill and press the
// dialogs by their object names, read what reached the editor.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "shell/shell_fixture.hpp"
#include "wizards/wizard_dialog.hpp"
#include "wizards/wizard_menu.hpp"

namespace testing_support {

class WizardTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The menu is built after ShellTest::SetUp, because it needs the shell's window.
        // focusedEditor() runs once the menu is installed.
        wizards = new ::wizards::WizardMenu(*window);
        focusedEditor();
    }

    QAction* item(const QString& name) { return window->menuAction(name); }
    // An ASSERT inside a void helper leaves only this helper on failure; the calling test keeps
    // running and reports the failure.
    void choose(const QString& name) {
        QAction* action = item(name);
        ASSERT_NE(action, nullptr) << name.toStdString();
        action->trigger();
        settle();
    }
    void portuguese() { choose(QStringLiteral("Português")); }
    void english() { choose(QStringLiteral("Inglês")); }

    QDialog* dialog(const QString& name) { return wizards->openDialog(name); }
    template <class W>
    W* control(const QString& dialogName, const QString& controlName) {
        QDialog* open = dialog(dialogName);
        return open ? open->findChild<W*>(controlName) : nullptr;
    }
    // Chooses a list item or types a box's text.
    void fill(const QString& dialogName, const QString& controlName, const QString& value) {
        if (auto* list = control<QComboBox>(dialogName, controlName)) {
            list->setCurrentIndex(list->findText(value));
            ASSERT_GE(list->currentIndex(), 0) << value.toStdString();
        } else if (auto* box = control<QLineEdit>(dialogName, controlName)) {
            box->setText(value);
        } else {
            FAIL() << "no input " << controlName.toStdString() << " in " << dialogName.toStdString();
        }
    }
    // The dialog must be open and have a chkComentar box, because the result is used without a
    // check.
    void tickComment(const QString& dialogName) { control<QCheckBox>(dialogName, "chkComentar")->setChecked(true); }
    // Command1 is the default, the button the tests use as OK; the tests pass "Command2" for
    // Fechar.
    void press(const QString& dialogName, const char* button = "Command1") {
        auto* pushed = control<QPushButton>(dialogName, button);
        ASSERT_NE(pushed, nullptr) << dialogName.toStdString();
        pushed->click();
        settle();
    }

    QString text() { return window->txtedit()->toPlainText(); }

    ::wizards::WizardMenu* wizards = nullptr;
};

} // namespace testing_support
