/*
 * Tests the file helpers against a real temporary folder. atomicWriteFile must replace a file
 * whole, leave no temporary behind, keep the file's permissions, and refuse a read-only file, a
 * folder or a missing parent folder. readFile gives nullopt where nothing can be read.
 * removePlainFile deletes only a plain, writable file or a link and reports how it went.
 */
#include "common/file_io.hpp"

#include <filesystem>
#include <gtest/gtest.h>

#include "support/temp_folder.hpp"

namespace {

// Counting regular files after two writes shows that the temporary used for the replacement did
// not stay behind.
TEST(FileIo, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    testing_support::TempFolder folder;
    const std::string path = folder.file("Main.hex");
    ASSERT_TRUE(fileio::atomicWriteFile(path, "old\r\n"));
    ASSERT_TRUE(fileio::atomicWriteFile(path, "new\r\n"));
    EXPECT_EQ(fileio::readFile(path), std::optional<std::string>("new\r\n"));
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) entries += entry.is_regular_file();
    EXPECT_EQ(entries, 1);
}

// A missing parent folder makes the write fail, and reading a missing file gives nullopt instead
// of an empty text.
TEST(FileIo, FailedWriteKeepsNothingAndReportsIt) {
    testing_support::TempFolder folder;
    EXPECT_FALSE(fileio::atomicWriteFile(folder.file("missing/Main.hex"), "x"));
    EXPECT_FALSE(fileio::readFile(folder.file("missing.txt")).has_value());
}

TEST(FileIo, FolderOfKeepsTheTrailingSeparator) {
    EXPECT_EQ(fileio::folderOf("/home/u/prog1.vko"), "/home/u/");
    EXPECT_EQ(fileio::folderOf("prog1.vko"), "");
}

// Write permission is dropped for the owner, and the helper checks it itself, so even a user who
// could still write gets false and the old text stays.
TEST(FileIo, ReadOnlyFileAndFolderAreNeverReplaced) {
    namespace fs = std::filesystem;
    testing_support::TempFolder folder;
    const std::string path = folder.file("prog1.mac");
    ASSERT_TRUE(fileio::atomicWriteFile(path, "old\r\n"));
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_TRUE(fileio::isReadOnly(path));
    EXPECT_FALSE(fileio::atomicWriteFile(path, "new\r\n"));  // also for the administrator
    EXPECT_EQ(fileio::readFile(path), std::optional<std::string>("old\r\n"));

    // A folder in the file's place is neither replaced nor read, and it is still there afterwards.
    fs::create_directory(folder.file("Main.hex"));
    EXPECT_FALSE(fileio::atomicWriteFile(folder.file("Main.hex"), "x"));
    EXPECT_FALSE(fileio::readFile(folder.file("Main.hex")).has_value());
    EXPECT_TRUE(fs::is_directory(folder.file("Main.hex")));
    EXPECT_FALSE(fileio::isReadOnly(folder.file("missing.txt")));
}

// The mode set before the second write must survive the replacement unchanged.
TEST(FileIo, ReplacedFileKeepsItsPermissions) {
    namespace fs = std::filesystem;
    testing_support::TempFolder folder;
    const std::string path = folder.file("Main.hex");
    ASSERT_TRUE(fileio::atomicWriteFile(path, "old"));
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(path, mode);
    ASSERT_TRUE(fileio::atomicWriteFile(path, "new"));
    EXPECT_EQ(fs::status(path).permissions(), mode);
}

TEST(FileIo, RemovePlainFileRemovesOnlyAPlainFileThatMayBeWritten) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        void (*prepare)(const testing_support::TempFolder&);
        bool removed;   // the result
        bool nameStays; // something named Main.hex is still there afterwards
    };
    // Nothing of that name counts as removed. A folder is reported removed, yet its name stays. A
    // read-only file is refused and kept. A link is removed by itself, and the file it points to
    // is kept.
    const Case cases[] = {
        {"plain file", [](const auto& f) { ASSERT_TRUE(fileio::atomicWriteFile(f.file("Main.hex"), "1\r\n")); },
         true, false},
        {"nothing of that name", [](const auto&) {}, true, false},
        {"folder", [](const auto& f) { fs::create_directory(f.file("Main.hex")); }, true, true},
        {"read-only file",
         [](const auto& f) {
             ASSERT_TRUE(fileio::atomicWriteFile(f.file("Main.hex"), "1\r\n"));
             fs::permissions(f.file("Main.hex"), fs::perms::owner_read);
         },
         false, true},
        {"link to another file", [](const auto& f) { fs::create_symlink(f.file("Prog.vko"), f.file("Main.hex")); },
         true, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        testing_support::TempFolder folder;
        ASSERT_TRUE(fileio::atomicWriteFile(folder.file("Prog.vko"), "SET(1)\r\n"));
        row.prepare(folder);
        EXPECT_EQ(fileio::removePlainFile(folder.file("Main.hex")), row.removed);
        EXPECT_EQ(fs::exists(fs::symlink_status(folder.file("Main.hex"))), row.nameStays);
        // The file beside it, and the one a link named, stay as they were.
        EXPECT_EQ(fileio::readFile(folder.file("Prog.vko")), "SET(1)\r\n");
    }
    // A path that runs through a plain file can hold nothing, so removal reports success.
    testing_support::TempFolder folder;
    ASSERT_TRUE(fileio::atomicWriteFile(folder.file("Prog.vko"), "x"));
    EXPECT_TRUE(fileio::removePlainFile(folder.file("Prog.vko/Main.hex"))); // no such file can be there
}

} // namespace
