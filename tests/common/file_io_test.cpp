#include "common/file_io.hpp"

#include <filesystem>
#include <gtest/gtest.h>

#include "support/temp_folder.hpp"

namespace {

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

TEST(FileIo, FailedWriteKeepsNothingAndReportsIt) {
    testing_support::TempFolder folder;
    EXPECT_FALSE(fileio::atomicWriteFile(folder.file("missing/Main.hex"), "x"));
    EXPECT_FALSE(fileio::readFile(folder.file("missing.txt")).has_value());
}

TEST(FileIo, FolderOfKeepsTheTrailingSeparator) {
    EXPECT_EQ(fileio::folderOf("/home/u/prog1.vko"), "/home/u/");
    EXPECT_EQ(fileio::folderOf("prog1.vko"), "");
}

TEST(FileIo, ReadOnlyFileAndFolderAreNeverReplaced) {
    namespace fs = std::filesystem;
    testing_support::TempFolder folder;
    const std::string path = folder.file("prog1.mac");
    ASSERT_TRUE(fileio::atomicWriteFile(path, "old\r\n"));
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_TRUE(fileio::isReadOnly(path));
    EXPECT_FALSE(fileio::atomicWriteFile(path, "new\r\n"));  // also for the administrator
    EXPECT_EQ(fileio::readFile(path), std::optional<std::string>("old\r\n"));

    fs::create_directory(folder.file("Main.hex"));
    EXPECT_FALSE(fileio::atomicWriteFile(folder.file("Main.hex"), "x"));
    EXPECT_FALSE(fileio::readFile(folder.file("Main.hex")).has_value());
    EXPECT_TRUE(fs::is_directory(folder.file("Main.hex")));
    EXPECT_FALSE(fileio::isReadOnly(folder.file("missing.txt")));
}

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

} // namespace
