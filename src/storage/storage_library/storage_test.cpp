/*
 * Checks that Storage keeps the player's progress through saving, reloading, daily rotation,
 * damaged files and failing writes. A number kept under the key "n" tells which save a tree came
 * from, and building a second Storage over the same files stands for a restart of the game. The
 * files are either held in memory, where they can be seeded beforehand and made to fail, or kept
 * in a real temporary folder; a few tests use a tree with no folder at all. Storage refers to its
 * files object by reference, so each test declares the files before the storage that uses them.
 */
#include "src/storage/storage_library/storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/file_system.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/temp_folder.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"
#include "src/storage/testing/memory_storage_files.h"
#include "src/storage/testing/save_files.h"
#include "src/storage/testing/stepped_clock.h"

namespace isle {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::testing::LogCapture;
using testing::MemoryStorageFiles;
using testing::SteppedClock;

// This path is only a key into MemoryStorageFiles; the tests that write to the disk take a
// TempFolder instead.
const fs::path kFolder = "/data/Storage";

std::vector<std::string> FileNames(const std::vector<fs::path>& files) {
  std::vector<std::string> names;
  for (const fs::path& file : files) names.push_back(file.filename().string());
  return names;
}

// Gives -1 both when "n" is absent and when it holds another kind than int32, so a tree that
// loaded empty cannot pass for one of the saves, whose markers are zero or more.
std::int32_t Marker(const Storage& storage) {
  const StorageValue* value = storage.Root()->Find("n");
  return value != nullptr && value->Is<std::int32_t>() ? *value->As<std::int32_t>() : -1;
}

void SetMarker(Storage& storage, std::int32_t n) { storage.Root()->Set("n", StorageValue(n)); }

// Runs on the real disk, so it also covers the folder being created by the first save and the
// rename of the temporary file: the listing with "*" would show a "tmp_" file left behind.
TEST(StorageTest, FirstSaveOfAFreshFolderWritesVersionOne) {
  engine::testing::TempFolder temp;
  SteppedClock clock;
  Storage storage(temp / "Storage", clock.AsClock());
  EXPECT_TRUE(storage.Root()->Empty());
  EXPECT_FALSE(Storage::HasStorageAt(temp / "Storage"));

  SetMarker(storage, 7);
  ASSERT_TRUE(storage.Save());

  engine::ListFilesResult listed = engine::FileSystem::ListFiles(temp / "Storage", "*");
  EXPECT_EQ(listed.names, (std::vector<std::string>{"Data1"}));
  StorageDictionary saved = testing::ReadSave(engine::FileSystem::ReadBytes(temp / "Storage" / "Data1").bytes);
  EXPECT_EQ(saved.Get<std::int64_t>("~Version~", 0), 1);
  // The first save stamps creation and update from the same clock, which has not moved, so both
  // must equal its present time.
  EXPECT_EQ(saved.Get<std::int64_t>("~Creation~", 0), clock.now.Ticks());
  EXPECT_EQ(saved.Get<std::int64_t>("~Update~", 0), clock.now.Ticks());
  EXPECT_EQ(saved.Get<std::int32_t>("n", 0), 7);
  EXPECT_TRUE(Storage::HasStorageAt(temp / "Storage"));

  Storage reloaded(temp / "Storage", clock.AsClock());
  EXPECT_EQ(Marker(reloaded), 7);
  EXPECT_EQ(reloaded.Version(), 1);
  EXPECT_EQ(reloaded.CreationTimestamp(), clock.now);
}

// Each step gives the hours added to the clock and the version the tree must have after the save,
// so the steps build on one another and their order matters.
TEST(StorageTest, ANewVersionStartsEachDayAndFourteenAreKept) {
  MemoryStorageFiles files;
  SteppedClock clock;
  Storage storage(kFolder, clock.AsClock(), files);
  struct Step {
    double hours;
    std::int64_t version;
  };
  // Within a day the same file is rewritten; a day later, or a day earlier, a new one starts.
  const Step steps[] = {{0, 1}, {23, 1}, {0.99, 1}, {0.01, 2}, {-24, 3}, {12, 3}, {48, 4}};
  // Added up, the steps stand at 0, 23, 23.99 and 24 hours, and only the last is a full day after
  // version 1 began. Going back to hour 0 is a day away from version 2 and starts version 3; hour
  // 12 still belongs to that one, and hour 60 starts version 4.
  for (const Step& step : steps) {
    clock.AddHours(step.hours);
    ASSERT_TRUE(storage.Save());
    EXPECT_EQ(storage.Version(), step.version) << "after " << step.hours << " hours";
    EXPECT_EQ(storage.UpdateTimestamp(), clock.now);
  }
  EXPECT_EQ(FileNames(storage.ListSaveFiles()), (std::vector<std::string>{"Data1", "Data2", "Data3", "Data4"}));

  // Twenty more days lead from version 4 to version 24. The limit is checked after every save,
  // because rotation has to keep up with each new file and not merely end up right.
  for (int day = 0; day < 20; ++day) {
    clock.AddDays(1);
    SetMarker(storage, day);
    ASSERT_TRUE(storage.Save());
    EXPECT_LE(storage.ListSaveFiles().size(), 14u);
  }
  std::vector<std::string> expected;
  // Versions 11 to 24 are the newest fourteen. The last marker set was 19, on the twentieth pass
  // of the loop.
  for (int version = 11; version <= 24; ++version) expected.push_back("Data" + std::to_string(version));
  EXPECT_EQ(FileNames(storage.ListSaveFiles()), expected);
  EXPECT_EQ(Marker(Storage(kFolder, clock.AsClock(), files)), 19);
}

// Sorting by name would put "Data10" before "Data3"; the number after "Data" must decide. "Data"
// alone counts as version 0 and comes first, while the temporary file and the unrelated one are
// not listed.
TEST(StorageTest, SaveFilesAreOrderedByTheirNumber) {
  MemoryStorageFiles files;
  for (const char* name : {"Data3", "Data10", "Data9", "Data", "tmp_Data11", "Other"}) files.Put(kFolder / name, "x");
  EXPECT_EQ(FileNames(Storage::ListSaveFiles(kFolder, files)),
            (std::vector<std::string>{"Data", "Data3", "Data9", "Data10"}));

  // A name that starts with "Data" but has no number is still listed, and sorts at the old end so
  // that it is never taken for the newest save. Its place relative to "Data" is left open, hence
  // the check of both positions.
  files.Put(kFolder / "DataX", "x");
  LogCapture log;
  std::vector<std::string> names = FileNames(Storage::ListSaveFiles(kFolder, files));
  EXPECT_EQ(names.size(), 5u);
  EXPECT_EQ(names.back(), "Data10");
  EXPECT_TRUE(names[0] == "DataX" || names[1] == "DataX");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unable to parse fileVersion of DataX: "));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Unable to parse fileVersion of DataX"));

  EXPECT_TRUE(Storage::ListSaveFiles(kFolder / "missing", files).empty());

  // Signs, spaces, trailing letters and a different case are refused, and so is a number of twenty
  // digits, which does not fit in 64 bits. Leading zeros are accepted: "Data007" is version 7.
  for (const char* name : {"Data-5", "Data+5", "Data 5", "Data5x", "Data99999999999999999999", "data5"}) {
    EXPECT_FALSE(Storage::ParseFileVersion(name)) << name;
  }
  EXPECT_EQ(Storage::ParseFileVersion("Data007"), 7);
}

// Three saves are present so that the result shows the order of the fallback: 9 comes from the
// file just before the damaged one, while 3 would mean that a good save was skipped.
TEST(StorageTest, ADamagedNewestFileFallsBackToTheOneBefore) {
  const std::vector<std::uint8_t> good = testing::SaveBytesWith("n", 9);
  std::vector<std::uint8_t> truncated = testing::SaveBytesWith("n", 10);
  truncated.resize(truncated.size() - 2);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> newest;
    std::error_code readError;
  };
  // A null or a list can be well formed as a value and must still be refused, since the root of a
  // save has to be a map. In the last case the bytes are good and only the read reports an error.
  const Case cases[] = {
      {"cut short", truncated, {}},
      {"empty", {}, {}},
      {"unknown tag", {'z'}, {}},
      {"root is null", {'n'}, {}},
      {"root is a list", {'[', 0}, {}},
      {"unreadable", good, std::make_error_code(std::errc::io_error)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryStorageFiles files;
    files.Put(kFolder / "Data3", testing::SaveBytesWith("n", 3));
    files.Put(kFolder / "Data9", good);
    files.Put(kFolder / "Data10", c.newest);
    // Only reading Data10 can fail here. In the cases without a read error the empty error code
    // means success, so their failure comes from the bytes alone.
    files.Fault = [&](MemoryStorageFiles::Operation operation, const fs::path& file) {
      bool hit = operation == MemoryStorageFiles::Operation::ReadBytes && file.filename() == "Data10";
      return hit ? c.readError : std::error_code();
    };
    LogCapture log;
    Storage storage(kFolder, {}, files);
    EXPECT_EQ(Marker(storage), 9);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Failed to load file! Will try to load a backup!"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unable to load dictionary to /data/Storage/Data10: "));
  }
}

// The empty tree carries no version, so counting on from the tree alone would give version 1 and
// overwrite Data1. The next version has to be taken from the file names present as well.
TEST(StorageTest, WhenNoFileReadsTheGameStartsEmptyAndKeepsTheDamagedFiles) {
  MemoryStorageFiles files;
  files.Put(kFolder / "Data1", "broken");
  files.Put(kFolder / "Data2", "");
  SteppedClock clock;
  Storage storage(kFolder, clock.AsClock(), files);
  EXPECT_TRUE(storage.Root()->Empty());

  SetMarker(storage, 1);
  ASSERT_TRUE(storage.Save());
  // The new save goes above the damaged files instead of over one of them.
  EXPECT_EQ(FileNames(storage.ListSaveFiles()), (std::vector<std::string>{"Data1", "Data2", "Data3"}));
  EXPECT_EQ(files.Get(kFolder / "Data1"), MemoryStorageFiles::Bytes({'b', 'r', 'o', 'k', 'e', 'n'}));
  EXPECT_EQ(Marker(Storage(kFolder, clock.AsClock(), files)), 1);
}

// The file is named Data5 but says version 2 inside. Going by the inner number, the save would
// land in Data2 or Data3, and the next start would load Data5 again and lose the marker 6. The
// save must therefore go one above the highest name, to version 6.
TEST(StorageTest, AFileWhoseInnerVersionIsLowerThanItsNameIsSavedAfterAndItsProgressKept) {
  struct Case {
    const char* name;
    double hoursLater;  // from the loaded file's creation to the save
  };
  // The same day would rewrite the tree's own version, the next day start the one after it.
  const Case cases[] = {{"same day", 1}, {"next day", 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryStorageFiles files;
    SteppedClock clock;
    StorageDictionary copied;
    copied.Set("n", 5);
    copied.Set("~Version~", std::int64_t{2});
    copied.Set("~Creation~", clock.now.Ticks());
    files.Put(kFolder / "Data1", testing::SaveBytesWith("n", 1));
    files.Put(kFolder / "Data5", testing::SaveBytes(copied));

    Storage storage(kFolder, clock.AsClock(), files);
    ASSERT_EQ(Marker(storage), 5);
    clock.AddHours(c.hoursLater);
    SetMarker(storage, 6);
    ASSERT_TRUE(storage.Save());
    EXPECT_EQ(storage.Version(), 6);
    // The copied file must stay as it was, byte for byte, so that it can still serve as a
    // fallback.
    EXPECT_EQ(files.Get(kFolder / "Data5"), testing::SaveBytes(copied));
    EXPECT_FALSE(files.Exists(kFolder / "Data2"));

    // The next start reads the progress made after loading the copied file, and goes on saving there.
    Storage next(kFolder, clock.AsClock(), files);
    EXPECT_EQ(Marker(next), 6);
    SetMarker(next, 7);
    ASSERT_TRUE(next.Save());
    EXPECT_EQ(Marker(Storage(kFolder, clock.AsClock(), files)), 7);
  }
}

// Only a temporary file whose remaining name is that of a save file is removed; "tmp_Other" shares
// the prefix but not the "Data" after it, and stays.
TEST(StorageTest, LeftoversOfACutOffSaveAreDeletedAtTheNextStart) {
  MemoryStorageFiles files;
  files.Put(kFolder / "Data1", testing::SaveBytesWith("n", 1));
  files.Put(kFolder / "tmp_Data2", "half a sav");
  files.Put(kFolder / "tmp_Other", "not ours");
  LogCapture log;
  Storage storage(kFolder, {}, files);
  EXPECT_EQ(Marker(storage), 1);
  EXPECT_FALSE(files.Exists(kFolder / "tmp_Data2"));
  EXPECT_TRUE(files.Exists(kFolder / "tmp_Other"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Deleted the leftover /data/Storage/tmp_Data2"));
}

// A directory named like a save cannot be loaded, so the marker comes from Data1. Its number still
// counts as taken, which is why the next save becomes version 5 and not 2.
TEST(StorageTest, ASaveFileThatIsAFolderIsLoggedLeftAloneAndSavedAfter) {
  engine::testing::TempFolder temp;
  const fs::path folder = temp / "Storage";
  SteppedClock clock;
  {
    Storage first(folder, clock.AsClock());
    SetMarker(first, 3);
    ASSERT_TRUE(first.Save());
  }
  fs::create_directories(folder / "Data4" / "inside");
  LogCapture log;
  Storage storage(folder, clock.AsClock());
  EXPECT_EQ(Marker(storage), 3);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Data4 is not a file and cannot be read; it is left alone."));
  SetMarker(storage, 4);
  ASSERT_TRUE(storage.Save());
  EXPECT_EQ(storage.Version(), 5);
  EXPECT_TRUE(fs::is_directory(folder / "Data4" / "inside"));
  EXPECT_EQ(Marker(Storage(folder, clock.AsClock())), 4);
}

// Each case makes one kind of file operation fail with one system error. A full disk and an
// exhausted quota give the same warning and are logged as warnings, the other errors as errors.
TEST(StorageTest, AFailedSaveSetsTheWarningOfItsErrorAndKeepsEveryOldFile) {
  struct Case {
    MemoryStorageFiles::Operation operation;
    int error;
    StorageWarning warning;
    LogLevel level;
  };
  using Op = MemoryStorageFiles::Operation;
  const Case cases[] = {
      {Op::WriteAtomically, ENOSPC, StorageWarning::DiskFull, LogLevel::Warning},
      {Op::WriteAtomically, EDQUOT, StorageWarning::DiskFull, LogLevel::Warning},
      {Op::WriteAtomically, EACCES, StorageWarning::CreateDirectoryUnauthorizedException, LogLevel::Error},
      {Op::CreateDirectories, EACCES, StorageWarning::CreateDirectoryUnauthorizedException, LogLevel::Error},
      {Op::CreateDirectories, EPERM, StorageWarning::CreateDirectoryUnauthorizedException, LogLevel::Error},
      {Op::WriteAtomically, EIO, StorageWarning::Unknown, LogLevel::Error},
      {Op::WriteAtomically, EROFS, StorageWarning::Unknown, LogLevel::Error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.error));
    MemoryStorageFiles files;
    SteppedClock clock;
    // Fourteen files are already the full number kept, so the save of version 15 is one that must
    // rotate a file out. If old files were deleted before the new one was written, a failed save
    // would cost Data1.
    for (int version = 1; version <= 14; ++version) {
      files.Put(kFolder / ("Data" + std::to_string(version)), testing::SaveBytesWith("n", version));
    }
    Storage storage(kFolder, clock.AsClock(), files);
    ASSERT_EQ(Marker(storage), 14);
    const std::vector<std::string> before = files.Names(kFolder);

    // The fault hits the chosen operation on whatever file it touches. Reading is unaffected, so
    // the reload below works while saving still fails.
    files.Fault = [&](Op operation, const fs::path&) {
      return operation == c.operation ? std::error_code(c.error, std::generic_category()) : std::error_code();
    };
    SetMarker(storage, 15);
    LogCapture log;
    EXPECT_FALSE(storage.Save());
    EXPECT_EQ(storage.StorageWarning(), c.warning);
    EXPECT_TRUE(log.Contains(c.level, "Unable to save dictionary to /data/Storage/Data15: "));
    EXPECT_EQ(files.Names(kFolder), before);
    EXPECT_EQ(Marker(Storage(kFolder, clock.AsClock(), files)), 14);

    // The warning lasts only while saving fails.
    files.Fault = nullptr;
    EXPECT_TRUE(storage.Save());
    EXPECT_EQ(storage.StorageWarning(), StorageWarning::None);
    // Data15 was added and Data1 removed, which leaves the count at fourteen.
    EXPECT_EQ(storage.ListSaveFiles().size(), 14u);
    EXPECT_EQ(Marker(Storage(kFolder, clock.AsClock(), files)), 15);
  }
}

// Two hundred maps inside the root exceed the 128 levels allowed. The refusal must come back as a
// failed save instead of an exception, and before any file is created, temporary ones included.
TEST(StorageTest, ATreeTheFormatCannotHoldFailsAsUnknown) {
  MemoryStorageFiles files;
  Storage storage(kFolder, {}, files);
  StorageMapPtr deep = storage.Root();
  for (int i = 0; i < 200; ++i) {
    auto child = std::make_shared<StorageMap>();
    deep->Set("d", StorageValue(child));
    deep = child;
  }
  LogCapture log;
  EXPECT_FALSE(storage.Save());
  EXPECT_EQ(storage.StorageWarning(), StorageWarning::Unknown);
  EXPECT_TRUE(files.Names(kFolder).empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Unable to save dictionary to"));
}

// With no folder there is nothing to write to, so Save returns false, but this is not a failure
// the player has to be told about and the warning stays None.
TEST(StorageTest, AMemoryTreeNeverSaves) {
  Storage storage(std::nullopt);
  storage.Root()->Set("a", StorageValue(true));
  EXPECT_FALSE(storage.Save());
  EXPECT_EQ(storage.StorageWarning(), StorageWarning::None);
}

// A negative creation time reads as the smallest date and a version that is text reads as 0. The
// save then starts version 1 beside "Data", which stands for version 0 and is kept.
TEST(StorageTest, BrokenBookkeepingValuesStartANewVersion) {
  MemoryStorageFiles files;
  SteppedClock clock;
  StorageDictionary tree;
  tree.Set("~Creation~", std::int64_t{-5});
  tree.Set("~Version~", std::string("seven"));
  files.Put(kFolder / "Data", testing::SaveBytes(tree));
  Storage storage(kFolder, clock.AsClock(), files);
  EXPECT_EQ(storage.CreationTimestamp(), engine::DateTime::MinValue);
  EXPECT_EQ(storage.Version(), 0);
  ASSERT_TRUE(storage.Save());
  EXPECT_EQ(storage.Version(), 1);
  EXPECT_TRUE(files.Exists(kFolder / "Data"));
  EXPECT_TRUE(files.Exists(kFolder / "Data1"));
}

// Callers may hold on to the map they get: asking again for the same key returns the same object.
// With an empty key each call makes a new map, and the root gains no entry.
TEST(StorageTest, GetDictionaryAddsBranchesToTheTree) {
  Storage storage(std::nullopt);
  StorageMapPtr device = storage.GetDictionary("DeviceRoot");
  EXPECT_EQ(storage.GetDictionary("DeviceRoot"), device);
  EXPECT_NE(storage.GetDictionary(""), storage.GetDictionary(""));
  EXPECT_FALSE(storage.Root()->Contains(""));

  // A value of another kind under the key is replaced by an empty map that is part of the tree, so
  // what is written into it gets saved; the lost value is reported by a warning.
  storage.Root()->Set("PurchaseRoot", StorageValue(std::int32_t{5}));
  LogCapture log;
  StorageMapPtr purchases = storage.GetDictionary("PurchaseRoot");
  EXPECT_TRUE(purchases->Empty());
  EXPECT_EQ(*storage.Root()->Find("PurchaseRoot")->As<StorageMapPtr>(), purchases);
  EXPECT_TRUE(log.Any(LogLevel::Warning));
}

// Only save files are deleted, so "progress.dat" survives. The tree in memory still holds marker 2
// afterwards, as NewGame does not clear it.
TEST(StorageTest, DeleteRemovesEverySaveFileAndNewGameAnnouncesIt) {
  MemoryStorageFiles files;
  files.Put(kFolder / "Data1", testing::SaveBytesWith("n", 1));
  files.Put(kFolder / "Data2", testing::SaveBytesWith("n", 2));
  files.Put(kFolder / "progress.dat", "other");
  Storage storage(kFolder, {}, files);
  int announced = 0;
  storage.NewGameEvent.Add([&] { ++announced; });
  storage.NewGame();
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(files.Names(kFolder), (std::vector<std::string>{"progress.dat"}));
  EXPECT_EQ(Marker(storage), 2);
}

// The same child map hangs in the original twice, directly and inside a list. Changing it after
// the copy must show in neither place, which proves that maps within lists are copied too.
TEST(StorageTest, ClonesShareNothingWithTheOriginal) {
  auto original = std::make_shared<StorageMap>();
  auto child = std::make_shared<StorageMap>();
  child->Set("x", StorageValue(std::int32_t{1}));
  original->Set("child", StorageValue(child));
  original->Set("list", StorageValue(StorageList{StorageValue(child), StorageValue("t")}));

  StorageMapPtr copy = Storage::CloneDictionary(*original);
  child->Set("x", StorageValue(std::int32_t{2}));
  const StorageMap& copiedChild = **copy->Find("child")->As<StorageMapPtr>();
  EXPECT_EQ(*copiedChild.Find("x")->As<std::int32_t>(), 1);
  const StorageList& list = *copy->Find("list")->As<StorageList>();
  EXPECT_EQ(*(*list[0].As<StorageMapPtr>())->Find("x")->As<std::int32_t>(), 1);
  EXPECT_EQ(*list[1].As<StorageText>(), "t");
}

}  // namespace
}  // namespace isle
