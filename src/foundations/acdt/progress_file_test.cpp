/*
 * Checks that a confirmation survives a round trip through a real file in a temporary folder, and
 * that unusable files read as defaults and can be saved over.
 */
#include "src/foundations/acdt/progress_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/file_system.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/temp_folder.h"

namespace isle {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

TEST(ProgressFile, KeepsTheConfirmationUnderItsKeys) {
  engine::testing::TempFolder folder;
  ConfirmedTimestamp written;
  written.dateTime = DateTime(2024, 5, 1, 8, 12, 31, DateTimeKind::Utc);
  written.systemDateTime = DateTime(2024, 5, 3, 1, 0, 0, DateTimeKind::Utc);
  written.deviceUptime = 86'400;
  written.playTime = 12.5f;
  // Each step uses its own temporary ProgressFile, so the values read later can only have come
  // from disk.
  ProgressFile(folder / "progress.dat").Save(written);

  SaveFile file = SaveFile::TryLoad(folder / "progress.dat");
  ASSERT_EQ(file.Error(), SaveError::None);
  // Literal key names, not the class's constants, so that renaming a stored key fails here;
  // players' existing files depend on these names.
  EXPECT_EQ(file.Root()->Get<std::int64_t>("LastConfirmedDeviceUptime", 0), 86'400);
  EXPECT_EQ(file.Root()->Get<float>("LastConfirmedPlayTime", 0), 12.5f);

  const ConfirmedTimestamp read = ProgressFile(folder / "progress.dat").Load();
  EXPECT_EQ(read.dateTime, written.dateTime);
  EXPECT_EQ(read.dateTime.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(read.systemDateTime, written.systemDateTime);
  EXPECT_EQ(read.deviceUptime, 86'400);
  EXPECT_EQ(read.playTime, 12.5f);
}

TEST(ProgressFile, AMissingOrBrokenFileReadsAsNeverConfirmedAndIsReplacedOnSave) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> prepare;
  };
  // Three ways to end with nothing usable: no file, bytes that aren't a save file, and a sound
  // file holding text where a date belongs. The last one gets past loading and fails only when the
  // key is read.
  const Case cases[] = {
      {"missing", [](const std::filesystem::path&) {}},
      {"garbage",
       [](const std::filesystem::path& path) { ASSERT_FALSE(engine::FileSystem::WriteAtomically(path, "\x07junk")); }},
      {"a key of another kind",
       [](const std::filesystem::path& path) {
         SaveFile file = SaveFile::New(path);
         file.Root()->Set("LastConfirmedDateTime", std::string("yesterday"));
         ASSERT_EQ(file.Save(), SaveError::None);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::TempFolder folder;
    const auto path = folder / "progress.dat";
    c.prepare(path);
    ProgressFile progress(path);
    const ConfirmedTimestamp read = progress.Load();
    EXPECT_EQ(read.dateTime, DateTime::MinValue);
    EXPECT_EQ(read.systemDateTime, DateTime::MinValue);
    EXPECT_EQ(read.deviceUptime, 0);
    EXPECT_EQ(read.playTime, 0);

    // Saving through the same object shows that a failed Load leaves it usable, and the fresh
    // reader shows that the bad file was replaced.
    ConfirmedTimestamp next;
    next.deviceUptime = 7;
    progress.Save(next);
    EXPECT_EQ(ProgressFile(path).Load().deviceUptime, 7);
  }
}

}  // namespace
}  // namespace isle
