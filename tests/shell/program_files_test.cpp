/*
 * Tests how programs are saved and reopened. saveProgram writes the editor's rich text as RTF into
 * a .vko file and its plain text into a .mac file, then writes the .vko path into the file
 * pathFile names; openProgram reads the RTF back. Failures report through the fixture's sink and
 * leave the editor text and current_file_path as they were. The save and open dialogs check the
 * name first and then call the same steps.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include <QLineEdit>

#include "common/file_io.hpp"
#include "shell/file_dialogs.hpp"
#include "shell/folder_lists.hpp"
#include "shell/program_files.hpp"
#include "shell/rtf_reader.hpp"
#include "shell/shell_commands.hpp"
#include "shell_fixture.hpp"

namespace {

using testing_support::listed;
using testing_support::ShellTest;
using testing_support::writeVko;

TEST_F(ShellTest, SavedPairOpensAgainWithTheSameTextAndColours) {
    shell::SourceTextEdit* edit = focusedEditor();
    QTest::keyClicks(edit, "A%=5 x");
    QTest::keyClick(edit, Qt::Key_Return);
    settle();
    // The second line is typed through sendKeys, with ç and ã, after a Return typed on the editor.
    shell::sendKeys("; ação");
    settle();
    const rtf::Document typed = edit->richText();
    // The four colour runs are kept so that reopening can be checked run by run.
    ASSERT_EQ(typed.runs.size(), 4u);

    ASSERT_TRUE(window->saveProgram(QString::fromStdString(folder.path()), "prog"));
    EXPECT_EQ(window->state().current_file_path, folder.file("prog.mac"));
    EXPECT_EQ(window->editor()->windowTitle(), QString::fromStdString(folder.file("prog.vko")));
    // The path file holds the .vko path followed by CRLF.
    EXPECT_EQ(fileio::readFile(window->pathFile().toStdString()), folder.file("prog.vko") + "\r\n");
    const auto mac = fileio::readFile(folder.file("prog.mac"));
    ASSERT_TRUE(mac);
    // The .mac joins lines with CRLF, stores the second line with a leading tab, and writes ç and
    // ã as single Latin-1 bytes.
    EXPECT_EQ(*mac, "A%=5 x\r\n\t; a\xE7\xE3o");

    window->newProgram();
    ASSERT_TRUE(window->openProgram(QString::fromStdString(folder.path()), "prog.vko"));
    EXPECT_EQ(window->txtedit()->richText(), typed);
    // After an open, current_file_path names the .vko, while after a save it names the .mac.
    EXPECT_EQ(window->state().current_file_path, folder.file("prog.vko"));
}

TEST_F(ShellTest, WordProcessorRtfOpensWithItsText) {
    const std::string writerLike =
        "{\\rtf1\\ansi\\deff3\\adeflang1025\r\n"
        "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fprq2\\fcharset0 Arial;}}\r\n"
        "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
        "{\\stylesheet{\\s0\\snext0\\ql\\widctlpar\\hyphpar0\\ltrpar\\cf0 Normal;}}\r\n"
        "{\\*\\generator A word processor;}{\\info{\\creatim\\yr2024\\mo1\\dy2}}\r\n"
        "\\paperh16838\\paperw11906\\margl1134\\margr1134\\sectd\\pgndec\\pard\\plain \\s0\\ql\\ltrpar"
        "{\\rtlch \\ltrch\\loch \\tab LED1 = }{\\cf2\\rtlch \\ltrch\\loch 1}\r\n\\par \\pard\\plain \\s0"
        "{\\rtlch \\ltrch\\loch \\tab ; fim da li\\u231\\'e7\\u227\\'e3o}\r\n\\par }";
    ASSERT_TRUE(fileio::atomicWriteFile(folder.file("doc.VKO"), writerLike));
    ASSERT_TRUE(window->openProgram(QString::fromStdString(folder.path()), "doc.VKO"));
    EXPECT_EQ(window->txtedit()->toPlainText(), "\tLED1 = 1\n\t; fim da lição");
    const rtf::Document document = window->txtedit()->richText();
    ASSERT_GE(document.runs.size(), 2u);
    // \cf2 selects the third colour-table entry, which is pure blue.
    EXPECT_EQ(document.runs[1], (rtf::Run{U"1", rtf::kBlue}));
}

// Three bad contents and a missing file each give one message made of the general error followed
// by a reason.
TEST_F(ShellTest, BadFilesGiveAMessageAndLeaveTheEditorUnchanged) {
    ASSERT_TRUE(fileio::atomicWriteFile(folder.file("plain.vko"), "LED1 = 1\r\n"));
    ASSERT_TRUE(fileio::atomicWriteFile(folder.file("cut.vko"), "{\\rtf1\\ansi{\\colortbl;\\red0\\green0\\blue"));
    ASSERT_TRUE(fileio::atomicWriteFile(folder.file("binary.vko"), std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)));
    window->txtedit()->setPlainText("programa atual");
    window->state().current_file_path = folder.file("atual.vko");
    const std::vector<std::pair<std::string, QString>> cases = {
        {"plain.vko", "O arquivo não é um texto RTF."},
        {"cut.vko", "O arquivo RTF está incompleto."},
        {"binary.vko", "O arquivo não é um texto RTF."},
        {"missing.vko", "O arquivo não existe ou não pode ser lido."},
    };
    for (const auto& [name, reason] : cases) {
        sink.clear();
        EXPECT_FALSE(window->openProgram(QString::fromStdString(folder.path()), QString::fromStdString(name)));
        ASSERT_EQ(sink.texts.size(), 1u) << name;
        EXPECT_TRUE(sink.texts[0].startsWith("Erro ao abrir o arquivo!")) << name;
        EXPECT_TRUE(sink.texts[0].endsWith(reason)) << sink.texts[0].toStdString();
        // Checked after every case, so no failed open changes the editor's text or its current
        // path.
        EXPECT_EQ(window->txtedit()->toPlainText(), "programa atual");
        EXPECT_EQ(window->state().current_file_path, folder.file("atual.vko"));
    }
    // The path file is never written by a failed open.
    EXPECT_FALSE(fileio::readFile(window->pathFile().toStdString()));
}

TEST_F(ShellTest, SaveDialogChecksTheNameAndKeepsWhatTheUserTyped) {
    window->txtedit()->setPlainText("x");
    window->state().current_file_path = folder.file("old.mac");
    shell::SaveDialog dialog(*window);
    // The folder list starts in the folder of current_file_path and reports it without a trailing
    // slash.
    EXPECT_EQ(dialog.folderList()->path() + "/", QString::fromStdString(folder.path()));

    // An empty name gives one message and saves nothing.
    dialog.onSave();
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0], "Escolha um nome para o arquivo!");

    dialog.nameBox()->setText("prog.vko");
    dialog.onSave();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The name is used as typed, so "prog.vko" gets both extensions added after it.
    EXPECT_TRUE(fileio::readFile(folder.file("prog.vko.vko")));
    EXPECT_TRUE(fileio::readFile(folder.file("prog.vko.mac")));
    EXPECT_EQ(dialog.nameBox()->text(), "prog.vko");
}

TEST_F(ShellTest, FailedSaveKeepsThePreviousProgramAndRepeatsCleanly) {
    window->txtedit()->setPlainText("old");
    ASSERT_TRUE(window->saveProgram(QString::fromStdString(folder.path()), "prog"));
    window->txtedit()->setPlainText("new");
    const QString missingFolder = QString::fromStdString(folder.file("no/such/folder"));
    sink.clear();
    // Repeated to show that a second failure reports the same way as the first.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(window->saveProgram(missingFolder, "prog"));
    }
    // Each attempt gives two messages: the general one, then the system error text.
    ASSERT_EQ(sink.texts.size(), 4u);
    EXPECT_EQ(sink.texts[0], "Erro na escrita de dados!");
    // Error 2 is ENOENT, the missing folder.
    EXPECT_TRUE(sink.texts[1].startsWith("Erro 2:")) << sink.texts[1].toStdString();
    EXPECT_EQ(sink.texts[2], "Erro na escrita de dados!");
    // The files and path from the earlier successful save stay untouched.
    EXPECT_EQ(window->state().current_file_path, folder.file("prog.mac"));
    const auto kept = rtf::read(*fileio::readFile(folder.file("prog.vko")));
    ASSERT_TRUE(kept.document);
    EXPECT_EQ(kept.document->plainText(), U"old");

    // A read-only program file is not replaced either.
    ASSERT_EQ(::chmod(folder.file("prog.vko").c_str(), 0444), 0);
    // A user that can still write despite mode 0444, such as root, would see the save succeed, so
    // the check runs only when writing is really denied.
    if (::access(folder.file("prog.vko").c_str(), W_OK) != 0) {
        EXPECT_FALSE(window->saveProgram(QString::fromStdString(folder.path()), "prog"));
        EXPECT_EQ(rtf::read(*fileio::readFile(folder.file("prog.vko"))).document->plainText(), U"old");
    }
}

TEST_F(ShellTest, ASaveRefusedByTheFileItselfNamesTheReason) {
    window->txtedit()->setPlainText("texto");
    ASSERT_TRUE(fileio::atomicWriteFile(folder.file("locked.vko"), "{\\rtf1 old}"));
    ASSERT_EQ(::chmod(folder.file("locked.vko").c_str(), 0444), 0);
    std::filesystem::create_directories(folder.file("folder.vko"));
    struct Case {
        const char* name;
        int errorNumber;
    };
    // A read-only file gives EACCES, and a directory named folder.vko gives EISDIR.
    for (const Case& c : {Case{"locked", EACCES}, Case{"folder", EISDIR}}) {
        sink.clear();
        // Cleared so a value left over from an earlier call cannot satisfy the check.
        errno = 0;
        EXPECT_FALSE(window->saveProgram(QString::fromStdString(folder.path()), c.name));
        ASSERT_EQ(sink.texts.size(), 2u) << c.name;
        EXPECT_EQ(sink.texts[0], "Erro na escrita de dados!");
        EXPECT_EQ(sink.texts[1], QString::fromStdString(shell::files::systemErrorText(c.errorNumber))) << c.name;
    }
}

// The listing matches the .vko extension in any case and leaves out c.mac and d.txt, even though
// they hold the same content.
TEST_F(ShellTest, OpenDialogListsVkoFilesAndRefusesOtherNames) {
    for (const char* name : {"a.vko", "B.VKO", "c.mac", "d.txt"}) ASSERT_TRUE(writeVko(folder.file(name), U"texto"));
    window->state().current_file_path = folder.file("a.vko");
    shell::OpenDialog dialog(*window);
    EXPECT_EQ(listed(dialog.fileList()), QStringList({"a.vko", "B.VKO"}));

    // With no file selected, one message is shown and nothing opens.
    dialog.onOpen();  // nothing selected
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0], "Arquivo não é do padrão Orvane!");

    dialog.fileList()->selectName("B.VKO");
    dialog.onOpen();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(window->txtedit()->toPlainText(), "texto");
    EXPECT_EQ(window->state().current_file_path, folder.file("B.VKO"));
    EXPECT_EQ(fileio::readFile(window->pathFile().toStdString()), folder.file("B.VKO") + "\r\n");
}

// A program opened as UP.VKO is written back under that exact name; on a case-sensitive filesystem
// a separate UP.vko would otherwise appear.
TEST_F(ShellTest, ProgramOpenedAsUpperCaseVkoIsWrittenBackIntoThatFile) {
    ASSERT_TRUE(writeVko(folder.file("UP.VKO"), U"LED1 = 0"));
    ASSERT_TRUE(window->openProgram(QString::fromStdString(folder.path()), "UP.VKO"));
    const auto reopened = [this] { return rtf::read(*fileio::readFile(folder.file("UP.VKO"))).document->plainText(); };

    // The compile writes the file that the editor's caption and path.txt name,
    // so the next start reopens the compiled text.
    window->txtedit()->setPlainText("\tLED1 = 1");
    window->compileProg();
    EXPECT_EQ(reopened(), U"\tLED1 = 1");
    EXPECT_FALSE(std::filesystem::exists(folder.file("UP.vko")));

    // Saving before a new program does the same, and the saved program counts
    // as saved.
    int questions = 0;
    window->commands().askToSave = [&questions] {
        ++questions;
        return shell::SaveAnswer::Yes;
    };
    window->txtedit()->setPlainText("\tLED1 = 2");
    // Novo_Click is called directly; answering Yes writes the edited text into UP.VKO.
    window->commands().Novo_Click();
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(reopened(), U"\tLED1 = 2");
    EXPECT_FALSE(std::filesystem::exists(folder.file("UP.vko")));

    ASSERT_TRUE(window->openProgram(QString::fromStdString(folder.path()), "UP.VKO"));
    window->commands().Novo_Click();
    // Reopened and unchanged, the program counts as saved, so Novo asks nothing and the count
    // stays at 1.
    EXPECT_EQ(questions, 1);
}

} // namespace
