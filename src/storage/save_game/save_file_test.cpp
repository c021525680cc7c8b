/*
 * Exercises SaveFile once on the real disk and otherwise on MemoryStorageFiles, whose operations
 * can be made to fail through Fault or to stop through CrashAtStep. The cases put prepared bytes
 * in place, load or save, and then look at the error, the log, the names left in the folder or the
 * number stored under "n". That number serves as a version mark that tells which save the file
 * came from. The last case cuts a run of saves off at each storage step and loads again after
 * every cut.
 */
#include "src/storage/save_game/save_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/file_system.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/temp_folder.h"
#include "src/storage/testing/memory_storage_files.h"
#include "src/storage/testing/save_files.h"

namespace isle {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::testing::LogCapture;
using testing::MemoryStorageFiles;
using testing::SimulatedCrash;
using Op = MemoryStorageFiles::Operation;

const fs::path kFile = "/data/acdt/progress.dat";

// Gives -1 when "n" is absent. Root() must hold a tree, since the optional is dereferenced
// directly.
std::int32_t Marker(const SaveFile& file) { return file.Root()->Get<std::int32_t>("n", -1); }

TEST(SaveFileTest, SavesAndLoadsThroughTheRealFiles) {
  engine::testing::TempFolder temp;
  // The folder packages is not made here, so the first Save has to create it.
  const fs::path path = temp / "packages" / "progress.dat";
  SaveFile file = SaveFile::New(path);
  file.Root()->Set("n", std::int32_t{4});
  file.Root()->Set("when", engine::DateTime(2024, 5, 1, 0, 0, 0, engine::DateTimeKind::Utc));
  ASSERT_EQ(file.Save(), SaveError::None);
  // The second save covers replacing a file that already exists.
  file.Root()->Set("n", std::int32_t{5});
  ASSERT_EQ(file.Save(), SaveError::None);

  // After two saves neither companion may be left beside the file.
  EXPECT_EQ(engine::FileSystem::ListFiles(temp / "packages", "*").names, (std::vector<std::string>{"progress.dat"}));
  SaveFile loaded = SaveFile::TryLoad(path);
  ASSERT_EQ(loaded.Error(), SaveError::None);
  EXPECT_EQ(Marker(loaded), 5);
  EXPECT_EQ(loaded.Root()->Get<engine::DateTime>("when", engine::DateTime::MinValue),
            engine::DateTime(2024, 5, 1, 0, 0, 0, engine::DateTimeKind::Utc));
}

TEST(SaveFileTest, AMissingFileLoadsEmptyAndADamagedOneLoadsNothing) {
  MemoryStorageFiles files;
  SaveFile missing = SaveFile::TryLoad(kFile, files);
  EXPECT_EQ(missing.Error(), SaveError::None);
  ASSERT_TRUE(missing.Root().has_value());
  EXPECT_TRUE(missing.Root()->Data()->Empty());

  // The empty text matters: a file that exists with no content is damaged, while a missing one
  // loads as an empty tree.
  for (const char* damaged : {"", "z", "n", "[\x01\x31"}) {
    SCOPED_TRACE(damaged);
    files.Put(kFile, damaged);
    LogCapture log;
    SaveFile file = SaveFile::TryLoad(kFile, files);
    EXPECT_EQ(file.Error(), SaveError::Unknown);
    EXPECT_FALSE(file.Root().has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unable to load /data/acdt/progress.dat: "));
  }
  files.Put(kFile, "n");
  LogCapture log;
  SaveFile::TryLoad(kFile, files);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Stream doesn't start with root dictionary."));
}

TEST(SaveFileTest, OnlyTheBackupLeftIsRestored) {
  MemoryStorageFiles files;
  // There is no progress.dat, so the load has to move this backup to the real name before reading
  // it.
  files.Put("/data/acdt/progress.dat_back", testing::SaveBytesWith("n", 3));
  files.Put("/data/acdt/progress.dat_temp", "half a newer save");
  SaveFile file = SaveFile::TryLoad(kFile, files);
  ASSERT_EQ(file.Error(), SaveError::None);
  EXPECT_EQ(Marker(file), 3);
  // The leftover of a save cut off (a full disk) is never read, and goes at the next load.
  EXPECT_EQ(files.Names("/data/acdt"), (std::vector<std::string>{"progress.dat"}));

  file.Root()->Set("n", std::int32_t{4});
  ASSERT_EQ(file.Save(), SaveError::None);
  EXPECT_EQ(files.Names("/data/acdt"), (std::vector<std::string>{"progress.dat"}));
  EXPECT_EQ(Marker(SaveFile::TryLoad(kFile, files)), 4);
}

TEST(SaveFileTest, AFailedSaveKeepsTheFileAndTellsWhy) {
  struct Case {
    Op operation;
    int error;
    SaveError expected;
  };
  // Two codes stand for a full disk and two for refused access, while EIO fits neither and gives
  // Unknown. Despite its name, CreateDirectoryUnauthorizedException is also the result when the
  // write itself is refused, as with EPERM.
  const Case cases[] = {
      {Op::WriteAtomically, ENOSPC, SaveError::DiskFull},
      {Op::WriteAtomically, EDQUOT, SaveError::DiskFull},
      {Op::CreateDirectories, EACCES, SaveError::CreateDirectoryUnauthorizedException},
      {Op::WriteAtomically, EPERM, SaveError::CreateDirectoryUnauthorizedException},
      {Op::WriteAtomically, EIO, SaveError::Unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.error));
    MemoryStorageFiles files;
    files.Put(kFile, testing::SaveBytesWith("n", 1));
    SaveFile file = SaveFile::TryLoad(kFile, files);
    file.Root()->Set("n", std::int32_t{2});
    // Set after the load, so that only the save meets the fault; operations other than the chosen
    // one keep working.
    files.Fault = [&](Op operation, const fs::path&) {
      return operation == c.operation ? std::error_code(c.error, std::generic_category()) : std::error_code();
    };
    LogCapture log;
    EXPECT_EQ(file.Save(), c.expected);
    EXPECT_EQ(file.Error(), c.expected);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unable to save /data/acdt/progress.dat: "));
    files.Fault = nullptr;
    // The file still holds the 1 from before the failed save.
    EXPECT_EQ(Marker(SaveFile::TryLoad(kFile, files)), 1);
    // The tree in memory kept its change, so saving again without setting anything writes the 2.
    EXPECT_EQ(file.Save(), SaveError::None);
    EXPECT_EQ(Marker(SaveFile::TryLoad(kFile, files)), 2);
  }
}

TEST(SaveFileTest, AStaleBackupThatCannotBeDeletedIsReported) {
  MemoryStorageFiles files;
  files.Put(kFile, testing::SaveBytesWith("n", 1));
  files.Put("/data/acdt/progress.dat_back", testing::SaveBytesWith("n", 0));
  files.Fault = [](Op operation, const fs::path&) {
    return operation == Op::Delete ? std::make_error_code(std::errc::io_error) : std::error_code();
  };
  SaveFile file = SaveFile::TryLoad(kFile, files);
  // Deletes already fail during the load above; starting the capture here leaves only the warnings
  // of the save.
  LogCapture log;
  // The new file is in place by the time the backup is deleted, so the save still counts as done.
  EXPECT_EQ(file.Save(), SaveError::None);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Failed to deleted '/data/acdt/progress.dat_back'."));
}

TEST(SaveFileTest, SavingWithoutATreeFails) {
  MemoryStorageFiles files;
  files.Put(kFile, "z");
  SaveFile file = SaveFile::TryLoad(kFile, files);
  ASSERT_FALSE(file.Root().has_value());
  EXPECT_EQ(file.Save(), SaveError::Unknown);
  // The unreadable content is left exactly as it was.
  EXPECT_EQ(files.Get(kFile), MemoryStorageFiles::Bytes{'z'});
}

TEST(SaveFileTest, ASaveCutOffAtAnyStepLeavesTheOldFileOrTheNewOne) {
  constexpr std::int32_t kSaves = 60;
  // The index of the save that was cut off; loading counts as part of the first save.
  auto run = [](MemoryStorageFiles& files, std::int32_t first) -> std::optional<std::int32_t> {
    // Declared outside the try so that the catch can still tell which save was running.
    std::int32_t i = first;
    try {
      SaveFile file = SaveFile::TryLoad(kFile, files);
      if (file.Error() != SaveError::None) file = SaveFile::New(kFile, files);
      for (; i < kSaves; ++i) {
        file.Root()->Set("n", i);
        EXPECT_EQ(file.Save(), SaveError::None);
      }
    } catch (const SimulatedCrash&) {
      return i;
    }
    // No value means that all the saves went through without a cut.
    return std::nullopt;
  };
  MemoryStorageFiles dry;
  // A backup an older build left behind, as after an earlier cut-off save.
  dry.Put("/data/acdt/progress.dat_back", testing::SaveBytesWith("n", -1));
  // A run without a crash counts the storage steps, which gives the loop below its range.
  ASSERT_FALSE(run(dry, 0));
  const std::size_t totalSteps = dry.Steps();
  // Keeps the loop from passing with hardly any steps to cut: 60 saves have to take more than
  // three steps each on average.
  ASSERT_GT(totalSteps, 200u);

  for (std::size_t step = 0; step < totalSteps; ++step) {
    SCOPED_TRACE("crash before step " + std::to_string(step));
    MemoryStorageFiles files;
    // Starts from the same state as the dry run, so the steps match and each index below the total
    // really cuts a save off.
    files.Put("/data/acdt/progress.dat_back", testing::SaveBytesWith("n", -1));
    files.CrashAtStep = step;
    std::optional<std::int32_t> cutOff = run(files, 0);
    ASSERT_TRUE(cutOff.has_value());
    // The restart has to run to its end, so the crash is switched off first.
    files.CrashAtStep.reset();
    SaveFile restarted = SaveFile::TryLoad(kFile, files);
    ASSERT_EQ(restarted.Error(), SaveError::None);
    std::int32_t loaded = Marker(restarted);
    // A save cut off has either replaced the file already or not yet: with save 7 cut off, 7 or 6
    // is right. For save 0 the older state is the backup, which is why it is marked -1.
    EXPECT_TRUE(loaded == *cutOff || loaded == *cutOff - 1) << "loaded " << loaded << ", cut off " << *cutOff;
  }
}

}  // namespace
}  // namespace isle
