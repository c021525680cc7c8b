// A save cut off at any step, as a killed process would leave it, must still load as the last save
// that finished or the one that was being written, and the saves after it must go on normally.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "src/storage/storage_library/storage.h"
#include "src/storage/testing/memory_storage_files.h"
#include "src/storage/testing/stepped_clock.h"

namespace isle {
namespace {

namespace fs = std::filesystem;
using testing::MemoryStorageFiles;
using testing::SimulatedCrash;
using testing::SteppedClock;

const fs::path kFolder = "/data/Storage";

// Saves over four weeks: several a day, so files are rewritten, started and rotated out.
std::vector<double> SaveHours() {
  std::vector<double> hours;
  for (int day = 0; day < 28; ++day) {
    hours.push_back(day == 0 ? 0 : 20);
    hours.push_back(2);
    if (day % 3 == 0) hours.push_back(1);
  }
  return hours;
}

std::optional<std::int32_t> Marker(const Storage& storage) {
  const StorageValue* value = storage.Root()->Find("n");
  if (value == nullptr || !value->Is<std::int32_t>()) return std::nullopt;
  return *value->As<std::int32_t>();
}

// Runs the saves from `first` on; the index of the save that was cut off, if one was.
std::optional<std::int32_t> RunSaves(MemoryStorageFiles& files, SteppedClock& clock, std::int32_t first) {
  const std::vector<double> hours = SaveHours();
  Storage storage(kFolder, clock.AsClock(), files);
  for (std::int32_t i = first; i < static_cast<std::int32_t>(hours.size()); ++i) {
    clock.AddHours(hours[static_cast<size_t>(i)]);
    storage.Root()->Set("n", StorageValue(i));
    try {
      EXPECT_TRUE(storage.Save());
    } catch (const SimulatedCrash&) {
      return i;
    }
  }
  return std::nullopt;
}

TEST(StorageCrashTest, ASaveCutOffAtAnyStepLosesAtMostThatSave) {
  const auto saveCount = static_cast<std::int32_t>(SaveHours().size());
  std::size_t totalSteps = 0;
  {
    MemoryStorageFiles files;
    SteppedClock clock;
    ASSERT_FALSE(RunSaves(files, clock, 0));
    totalSteps = files.Steps();
  }
  ASSERT_GT(totalSteps, 200u);

  for (std::size_t step = 0; step < totalSteps; ++step) {
    SCOPED_TRACE("crash before step " + std::to_string(step));
    MemoryStorageFiles files;
    SteppedClock clock;
    files.CrashAtStep = step;
    std::optional<std::int32_t> cutOff = RunSaves(files, clock, 0);
    ASSERT_TRUE(cutOff.has_value());
    files.CrashAtStep.reset();

    // The rotation may not have run yet, so one file more than usual can remain.
    EXPECT_LE(Storage::ListSaveFiles(kFolder, files).size(), 15u);
    Storage restarted(kFolder, clock.AsClock(), files);
    std::optional<std::int32_t> loaded = Marker(restarted);
    if (*cutOff == 0) {
      EXPECT_TRUE(!loaded || *loaded == 0);
    } else {
      ASSERT_TRUE(loaded.has_value());
      EXPECT_TRUE(*loaded == *cutOff || *loaded == *cutOff - 1) << "loaded " << *loaded << ", cut off " << *cutOff;
    }

    // The game goes on from there, and its saves come out as if nothing had happened.
    EXPECT_FALSE(RunSaves(files, clock, *cutOff + 1));
    EXPECT_LE(Storage::ListSaveFiles(kFolder, files).size(), 14u);
    std::optional<std::int32_t> last = *cutOff + 1 < saveCount ? std::optional(saveCount - 1) : loaded;
    EXPECT_EQ(Marker(Storage(kFolder, clock.AsClock(), files)), last);
  }
}

}  // namespace
}  // namespace isle
