// frmSalvar and frmAbrir as a user drives them: keys, lists, failures.
#include <filesystem>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "common/file_io.hpp"
#include "shell/file_dialogs.hpp"
#include "shell/folder_lists.hpp"
#include "shell/program_files.hpp"
#include "shell/rtf_reader.hpp"
#include "shell_fixture.hpp"

namespace {

using testing_support::listed;
using testing_support::ShellTest;
using testing_support::writeVko;

TEST_F(ShellTest, SaveDialogStaysOpenAfterAFailedSaveAndLeavesTheNameAsTyped) {
    const std::filesystem::path gone = folder.file("gone");
    std::filesystem::create_directories(gone);
    // The program's folder exists while the dialog opens, so the dialog starts in it. The folder
    // is removed afterwards, so every save fails.
    window->state().current_file_path = (gone / "x.mac").string();
    window->txtedit()->setPlainText("texto");
    auto* dialog = new shell::SaveDialog(*window, window.get());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog deletes itself on close, and the QPointer turns null then, which tells a deleted
    // dialog from a live one.
    QPointer<shell::SaveDialog> alive(dialog);
    dialog->show();
    EXPECT_EQ(dialog->focusWidget(), dialog->nameBox()) << "the name box has the focus";
    const auto* where = dialog->findChild<QLabel*>("caminho");
    ASSERT_NE(where, nullptr);
    EXPECT_EQ(where->text(), QString::fromStdString(gone.string()));
    std::filesystem::remove_all(gone);

    dialog->nameBox()->setText("prog");
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(dialog->nameBox(), Qt::Key_Return);  // Enter presses "Salvar"
        QApplication::processEvents();
        ASSERT_TRUE(alive) << press;
        EXPECT_TRUE(dialog->isVisible()) << press;
        EXPECT_EQ(dialog->nameBox()->text(), "prog") << press;
    }
    // Each failed press gives two messages, the write error and one starting with "Erro 2:", so
    // two presses give four. The program path is unchanged and no path file is written.
    ASSERT_EQ(sink.texts.size(), 4u);
    EXPECT_EQ(sink.texts[0], "Erro na escrita de dados!");
    EXPECT_TRUE(sink.texts[1].startsWith("Erro 2:")) << sink.texts[1].toStdString();
    EXPECT_EQ(sink.texts[2], "Erro na escrita de dados!");
    EXPECT_EQ(window->state().current_file_path, (gone / "x.mac").string());
    EXPECT_FALSE(std::filesystem::exists(window->pathFile().toStdString()));

    QTest::keyClick(dialog->nameBox(), Qt::Key_Escape);  // Escape presses "Fechar"
    QApplication::processEvents();
    // After Escape the dialog is either deleted or hidden.
    EXPECT_TRUE(!alive || !dialog->isVisible());
}

TEST_F(ShellTest, DialogsForAProgramWhoseFolderIsGoneStartInTheCurrentFolder) {
    const std::filesystem::path gone = folder.file("gone");
    std::filesystem::create_directories(gone);
    window->state().current_file_path = (gone / "x.mac").string();
    std::filesystem::remove_all(gone);
    // When the program's folder is gone, both dialogs fall back to the process's current folder
    // without a message. The path is compared in cleaned form.
    const QString current = QDir::cleanPath(QDir::currentPath());

    shell::OpenDialog open(*window);
    EXPECT_EQ(open.folderList()->path(), current);
    shell::SaveDialog save(*window);
    EXPECT_EQ(save.folderList()->path(), current);
    EXPECT_TRUE(sink.texts.empty());
}

TEST_F(ShellTest, EnterInTheFolderListOpensTheFolderAndNothingElse) {
    std::filesystem::create_directories(folder.file("sub"));
    window->state().current_file_path = folder.file("x.vko");
    window->txtedit()->setPlainText("texto");
    auto* save = new shell::SaveDialog(*window, window.get());
    save->nameBox()->setText("prog");
    auto* open = new shell::OpenDialog(*window, window.get());
    // In each dialog, Enter in the folder list opens "sub" and does not press the default button:
    // nothing is saved, nothing is opened and no message appears.
    for (QDialog* dialog : std::initializer_list<QDialog*>{save, open}) {
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QDialog> alive(dialog);
        dialog->show();
        QApplication::setActiveWindow(dialog);
        auto* folders = dialog->findChild<shell::FolderList*>();
        ASSERT_NE(folders, nullptr);
        folders->setFocus();
        const auto found = folders->findItems("sub", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        folders->setCurrentItem(found.front());
        QTest::keyClick(folders, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_TRUE(alive) << dialog->objectName().toStdString();
        EXPECT_TRUE(dialog->isVisible()) << dialog->objectName().toStdString();
        EXPECT_EQ(folders->path(), QString::fromStdString(folder.file("sub")));
        EXPECT_TRUE(sink.texts.empty()) << dialog->objectName().toStdString();
        dialog->close();
    }
    EXPECT_FALSE(std::filesystem::exists(folder.file("sub/prog.vko"))) << "nothing was saved";
}

TEST_F(ShellTest, SaveIntoARootFolderPutsNoSecondSeparator) {
    // A separator is added only when the folder does not already end in one, and the typed name is
    // kept as it is.
    const std::vector<std::pair<std::pair<std::string, std::string>, std::string>> cases = {
        {{"/", "prog"}, "/prog"},
        {{"/home/u", "prog"}, "/home/u/prog"},
        {{"/home/u/", "prog.vko"}, "/home/u/prog.vko"},
        {{"/home/u", "/prog"}, "/home/u//prog"},  // what was typed is kept
        {{"", "prog"}, "prog"},                    // no folder: the current one
    };
    for (const auto& [input, joined] : cases)
        EXPECT_EQ(shell::files::joinPath(input.first, input.second), joined) << input.first << " " << input.second;
}

TEST_F(ShellTest, DriveThatCannotBeReadKeepsTheFolderAndSaysSo) {
    window->state().current_file_path = folder.file("prog.vko");
    shell::SaveDialog save(*window);
    const QString before = save.folderList()->path();
    // Moving to a folder that cannot be read shows a message and keeps the list where it was. The
    // save dialog's text differs from the open dialog's.
    save.onDriveChanged(QString::fromStdString(folder.file("no-medium")));
    shell::OpenDialog open(*window);
    open.onDriveChanged(QString::fromStdString(folder.file("no-medium")));
    ASSERT_EQ(sink.texts.size(), 2u);
    EXPECT_EQ(sink.texts[0], "Não há disquete no drive!");
    EXPECT_EQ(sink.texts[1], "Erro ao acessar o driver!");
    EXPECT_EQ(save.folderList()->path(), before);
    EXPECT_EQ(open.folderList()->path(), before);

    // A readable drive changes the folder without any message.
    save.onDriveChanged("/");
    EXPECT_EQ(save.folderList()->path(), "/");
    EXPECT_EQ(sink.texts.size(), 2u);
}

TEST_F(ShellTest, OpenDialogFollowsTheFolderAndOpensOnDoubleClick) {
    std::filesystem::create_directories(folder.file("sub"));
    ASSERT_TRUE(writeVko(folder.file("top.vko"), U"em cima"));
    ASSERT_TRUE(writeVko(folder.file("sub/inner.vko"), U"dentro"));
    window->state().current_file_path = folder.file("top.vko");
    shell::OpenDialog dialog(*window);
    // The file list shows top.vko, and "sub" appears among the folders.
    EXPECT_EQ(listed(dialog.fileList()), QStringList({"top.vko"}));
    EXPECT_TRUE(listed(dialog.folderList()).contains("sub"));

    // setPath moves both lists: the file list shows sub's contents and the folder list puts ".."
    // first.
    ASSERT_TRUE(dialog.folderList()->setPath(QString::fromStdString(folder.file("sub"))));
    EXPECT_EQ(listed(dialog.fileList()), QStringList({"inner.vko"}));
    EXPECT_EQ(listed(dialog.folderList()).value(0), "..");

    dialog.fileList()->selectName("inner.vko");
    // A double-click accepts the dialog and loads the file: the text, the program path and the
    // editor's title all follow it.
    emit dialog.fileList()->itemDoubleClicked(dialog.fileList()->currentItem());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(window->txtedit()->toPlainText(), "dentro");
    EXPECT_EQ(window->state().current_file_path, folder.file("sub/inner.vko"));
    EXPECT_EQ(window->editor()->windowTitle(), QString::fromStdString(folder.file("sub/inner.vko")));
}

TEST_F(ShellTest, AskingForAnOpenDialogAgainBringsTheSameOne) {
    // Each show call reuses the dialog already open, so one of each kind exists. After they are
    // rejected and events run, a new show gives a visible dialog.
    window->showSaveDialog(true);
    window->showSaveDialog(false);
    window->showOpenDialog();
    window->showOpenDialog();
    QApplication::processEvents();
    EXPECT_EQ(window->findChildren<shell::SaveDialog*>("frmSalvar").size(), 1);
    EXPECT_EQ(window->findChildren<shell::OpenDialog*>("frmAbrir").size(), 1);
    for (QDialog* dialog : window->findChildren<QDialog*>()) dialog->reject();
    QApplication::processEvents();
    window->showSaveDialog(true);
    QApplication::processEvents();
    auto* again = window->findChild<shell::SaveDialog*>("frmSalvar");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
}

TEST_F(ShellTest, CompileAfterASaveWritesTheSamePairAgain) {
    window->startUp(768);
    window->txtedit()->setPlainText("\t; antes");
    // saveProgram makes prog.mac the current program.
    ASSERT_TRUE(window->saveProgram(QString::fromStdString(folder.path()), "prog"));
    EXPECT_EQ(window->state().current_file_path, folder.file("prog.mac"));

    window->txtedit()->setPlainText("\t; depois ã");
    // The compile rewrites prog.mac with one byte per accented letter and prog.vko as rich text
    // with the same plain text. The path file holds the .vko path followed by CRLF.
    window->compileProg();
    EXPECT_EQ(fileio::readFile(folder.file("prog.mac")), "\t; depois \xE3");
    const auto vko = fileio::readFile(folder.file("prog.vko"));
    ASSERT_TRUE(vko);
    EXPECT_EQ(rtf::read(*vko).document->plainText(), U"\t; depois ã");
    EXPECT_EQ(fileio::readFile(window->pathFile().toStdString()), folder.file("prog.vko") + "\r\n");
}

} // namespace

namespace {

TEST_F(ShellTest, ProgramInAFolderWithAccentsIsSavedAndReopened) {
    const std::string accented = folder.file("programação");
    std::filesystem::create_directories(accented);
    window->txtedit()->setPlainText("\t; São João");
    // Both the folder and the file name hold accented letters, and the .mac content has one byte
    // per accented letter.
    ASSERT_TRUE(window->saveProgram(QString::fromStdString(accented), "lição"));
    EXPECT_EQ(fileio::readFile(accented + "/lição.mac"), "\t; S\xE3o Jo\xE3o");

    // A new window's startUp reopens the program just saved, with no message and the accented .vko
    // path intact.
    window = makeWindow();
    window->startUp(768);
    EXPECT_TRUE(sink.texts.empty());
    EXPECT_EQ(window->txtedit()->toPlainText(), "\t; São João");
    EXPECT_EQ(window->state().current_file_path, accented + "/lição.vko");
}

} // namespace
