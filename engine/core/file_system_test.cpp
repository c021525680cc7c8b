/*
 * Runs FileSystem on real files inside a testing::TempFolder. Success is asserted with the FALSE
 * macros, because a std::error_code converts to true when it holds an error. After writes and
 * moves the tests compare the folder's full list of names, which also reveals a temporary file
 * left behind.
 */
#include "engine/core/file_system.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/testing/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The stream is a temporary object, so the file is flushed and closed before Touch returns.
void Touch(const fs::path& file, std::string_view text = "x") { std::ofstream(file, std::ios::binary) << text; }

std::vector<std::string> AllNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // A directory iterator gives no fixed order, so the names are sorted to be comparable.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FileSystemTest, WriteAtomicallyReplacesContentAndLeavesNoTemporaryFile) {
  testing::TempFolder folder;
  fs::path file = folder / "prefs.json";
  // The explicit length keeps the zero byte; built from the literal alone, the string would end
  // after "a".
  const std::string binary("a\0b\xff\n", 5);
  // Longer than the second content, so writing over it in place would leave a visible tail.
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

  // The rename is the step that fails, after the temporary file was written beside Data1, so the
  // list of names below checks that it was removed.
  EXPECT_TRUE(FileSystem::WriteAtomically(target, "new"));
  EXPECT_EQ(FileSystem::ReadText(target / "inside").text, "kept");
  EXPECT_EQ(AllNames(folder.path()), (std::vector<std::string>{"Data1"}));
  // Here the temporary file itself cannot be made, since a missing parent folder is not created.
  EXPECT_TRUE(FileSystem::WriteAtomically(folder / "missing" / "file", "x"));
}

// Only a view of the text, which must outlive it; the literals passed in these tests do.
std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(FileSystemTest, WriteThroughNamedTemporaryReusesALeftoverAndRenamesIt) {
  testing::TempFolder folder;
  fs::path file = folder / "Data1";
  Touch(file, "old");
  // Longer than "new", so the test fails if the leftover is not emptied before writing.
  Touch(folder / "tmp_Data1", "a longer leftover of a write that was cut off");

  ASSERT_FALSE(FileSystem::WriteAtomically(file, folder / "tmp_Data1", Bytes("new")));
  EXPECT_EQ(FileSystem::ReadText(file).text, "new");
  EXPECT_EQ(AllNames(folder.path()), (std::vector<std::string>{"Data1"}));
}

TEST(FileSystemTest, WriteThroughNamedTemporaryRefusesASecondWriter) {
  testing::TempFolder folder;
  fs::path file = folder / "Data1";
  fs::path temporary = folder / "tmp_Data1";
  Touch(file, "old");
  Touch(temporary, "being written");
  // A flock lock belongs to the opened file, not to the process, so this separate open conflicts
  // with the one in WriteAtomically just as another program would.
  int other = ::open(temporary.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

  EXPECT_EQ(FileSystem::WriteAtomically(file, temporary, Bytes("new")), std::errc::resource_unavailable_try_again);
  EXPECT_EQ(FileSystem::ReadText(file).text, "old");
  // The refused writer opened this file too, and must not have emptied it before it tried the
  // lock.
  EXPECT_EQ(FileSystem::ReadText(temporary).text, "being written");
  ::close(other);
}

TEST(FileSystemTest, ReadBytesRefusesFilesAboveTheLimit) {
  testing::TempFolder folder;
  Touch(folder / "Data", "12345");
  // The file holds 5 bytes: a limit of 5 still lets it through, a limit of 4 does not.
  EXPECT_FALSE(FileSystem::ReadBytes(folder / "Data", 5).error);
  ReadBytesResult large = FileSystem::ReadBytes(folder / "Data", 4);
  EXPECT_EQ(large.error, std::errc::file_too_large);
  EXPECT_TRUE(large.bytes.empty());
}

TEST(FileSystemTest, ListFilesMatchesRegularFilesByPattern) {
  testing::TempFolder folder;
  // "tmp_Data1" and "other" do not begin with "Data", and ".Data2" begins with a dot. The folder
  // "Data3" matches by name but is not a regular file, so three names remain.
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
  // A folder can be opened for reading, so is_a_directory comes from the type check in ReadWhole
  // and not from open.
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
  Touch(folder / "Data_back", "back");
  EXPECT_FALSE(FileSystem::MoveDurably(folder / "Data_back", folder / "Data"));
  EXPECT_EQ(FileSystem::ReadText(folder / "Data").text, "back");
  EXPECT_EQ(AllNames(folder.path()), (std::vector<std::string>{"Data"}));

  EXPECT_FALSE(FileSystem::Delete(folder / "Data"));
  // The file is already gone here, which must still count as success.
  EXPECT_FALSE(FileSystem::Delete(folder / "Data"));
  EXPECT_TRUE(AllNames(folder.path()).empty());
  EXPECT_FALSE(FileSystem::CreateDirectories(folder / "a" / "b"));
  // Repeated on purpose: folders that already exist are no error.
  EXPECT_FALSE(FileSystem::CreateDirectories(folder / "a" / "b"));
  EXPECT_TRUE(fs::is_directory(folder / "a" / "b"));
}

}  // namespace
}  // namespace engine
