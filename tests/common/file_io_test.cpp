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

} // namespace
