#include "engine/core/file_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/testing/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& file, std::string_view text = "x") { std::ofstream(file, std::ios::binary) << text; }

std::vector<std::string> AllNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FileSystemTest, WriteAtomicallyReplacesContentAndLeavesNoTemporaryFile) {
  testing::TempFolder folder;
  fs::path file = folder / "prefs.json";
  const std::string binary("a\0b\xff\n", 5);
  ASSERT_FALSE(FileSystem::WriteAtomically(file, "old content that is longer"));
  ASSERT_FALSE(FileSystem::WriteAtomically(file, binary));

  EXPECT_EQ(FileSystem::ReadText(file).text, binary);
  EXPECT_EQ(FileSystem::ReadBytes(file).bytes, (std::vector<std::uint8_t>{'a', 0, 'b', 0xff, '\n'}));
  EXPECT_EQ(AllNames(folder.path()), (std::vector<std::string>{"prefs.json"}));
}

TEST(FileSystemTest, FailedWriteKeepsTheTargetAndCleansUp) {
  testing::TempFolder folder;
  // A non-empty folder cannot be renamed over, whoever runs the test.
  fs::path target = folder / "Data1";
  fs::create_directory(target);
  Touch(target / "inside", "kept");

  EXPECT_TRUE(FileSystem::WriteAtomically(target, "new"));
  EXPECT_EQ(FileSystem::ReadText(target / "inside").text, "kept");
  EXPECT_EQ(AllNames(folder.path()), (std::vector<std::string>{"Data1"}));
  EXPECT_TRUE(FileSystem::WriteAtomically(folder / "missing" / "file", "x"));
}

TEST(FileSystemTest, ListFilesMatchesRegularFilesByPattern) {
  testing::TempFolder folder;
  for (const char* name : {"Data12", "Data", "Data1", "tmp_Data1", ".Data2", "other"}) Touch(folder / name);
  fs::create_directory(folder / "Data3");

  ListFilesResult listed = FileSystem::ListFiles(folder.path(), "Data*");
  EXPECT_FALSE(listed.error);
  EXPECT_EQ(listed.names, (std::vector<std::string>{"Data", "Data1", "Data12"}));

  ListFilesResult missing = FileSystem::ListFiles(folder / "none", "*");
  EXPECT_EQ(missing.error, std::errc::no_such_file_or_directory);
  EXPECT_TRUE(missing.names.empty());
}

TEST(FileSystemTest, ReadReportsWhyItFailed) {
  testing::TempFolder folder;
  fs::create_directory(folder / "sub");
  struct Case {
    const char* name;
    std::errc expected;
  };
  for (const Case& c : {Case{"none", std::errc::no_such_file_or_directory}, Case{"sub", std::errc::is_a_directory}}) {
    SCOPED_TRACE(c.name);
    ReadTextResult text = FileSystem::ReadText(folder / c.name);
    EXPECT_EQ(text.error, c.expected);
    EXPECT_TRUE(text.text.empty());
    EXPECT_EQ(FileSystem::ReadBytes(folder / c.name).error, c.expected);
  }
}

TEST(FileSystemTest, MoveReplacesAndDeleteOfMissingFileSucceeds) {
  testing::TempFolder folder;
  Touch(folder / "tmp_Data", "new");
  Touch(folder / "Data", "old");
  EXPECT_FALSE(FileSystem::Move(folder / "tmp_Data", folder / "Data"));
  EXPECT_EQ(FileSystem::ReadText(folder / "Data").text, "new");
  EXPECT_EQ(AllNames(folder.path()), (std::vector<std::string>{"Data"}));

  EXPECT_FALSE(FileSystem::Delete(folder / "Data"));
  EXPECT_FALSE(FileSystem::Delete(folder / "Data"));
  EXPECT_TRUE(AllNames(folder.path()).empty());
  EXPECT_FALSE(FileSystem::CreateDirectories(folder / "a" / "b"));
  EXPECT_FALSE(FileSystem::CreateDirectories(folder / "a" / "b"));
  EXPECT_TRUE(fs::is_directory(folder / "a" / "b"));
}

}  // namespace
}  // namespace engine
