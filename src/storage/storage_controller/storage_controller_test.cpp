/*
 * Drives the controller through start, save, migration and cloud loading, mostly over a
 * MemoryStorageFiles passed in, so a second controller on the same files shows what a save kept.
 * Events are checked for their order. Cloud loads are checked to replace the whole branch on
 * success and to leave the tree as it was on failure. The last test uses the default disk files
 * inside a temporary folder.
 */
#include "src/storage/storage_controller/storage_controller.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/temp_folder.h"
#include "src/storage/migration/migration_exception.h"
#include "src/storage/tagged_value/tagged_value_error.h"
#include "src/storage/testing/memory_storage_files.h"
#include "src/storage/testing/save_files.h"
#include "src/storage/testing/stepped_clock.h"

namespace isle {
namespace {

namespace fs = std::filesystem;
using testing::MemoryStorageFiles;
using testing::SteppedClock;

// The tests look for the written save under the name Data1 in this folder.
const fs::path kFolder = "/data/Storage";

// Records the events of a controller in the order they come.
struct EventLog {
  std::vector<std::string> events;
  // The handlers capture this, so the log must not be copied or moved, and it must outlive the
  // last event the controller fires.
  explicit EventLog(StorageController& controller) {
    controller.SerializeEvent.Add([this] { events.push_back("serialize"); });
    controller.SaveFailedEvent.Add([this] { events.push_back("failed"); });
    controller.SerializedEvent.Add([this] { events.push_back("serialized"); });
  }
};

TEST(StorageControllerTest, AFirstStartHasEmptyBranchesAndItsFirstSaveWritesThemAll) {
  MemoryStorageFiles files;
  SteppedClock clock;
  StorageController controller(kFolder, clock.AsClock(), files);
  for (const StorageDictionary& root : {controller.ForeverRoot(), controller.DeviceRoot(), controller.PurchaseRoot(),
                                        controller.GameRoot()}) {
    EXPECT_EQ(root.InternalDictionary().Count(), 0u);
  }
  // The count is one and not zero because the constructor adds the empty game branch to the cloud
  // branch.
  EXPECT_EQ(controller.CloudStorageRoot().InternalDictionary().Count(), 1u);

  // Save fires SerializeEvent before it writes, so a value set in this handler must reach the file
  // in the same save.
  controller.SerializeEvent.Add([&] { controller.GameRoot().Set("Level", std::int32_t{3}); });
  controller.Save();
  StorageDictionary saved = testing::ReadSave(*files.Get(kFolder / "Data1"));
  // The game branch is not listed because it lies inside CloudStorageRoot; the version key is
  // added by the save itself.
  for (const char* key : {"ForeverRoot", "DeviceRoot", "PurchaseRoot", "CloudStorageRoot", "~Version~"}) {
    EXPECT_TRUE(saved.Contains(key)) << key;
  }
  StorageController reloaded(kFolder, clock.AsClock(), files);
  EXPECT_EQ(reloaded.GameRoot().Get<std::int32_t>("Level", 0), 3);
}

TEST(StorageControllerTest, TheSaveRoadAnnouncesFailureBeforeItEnds) {
  MemoryStorageFiles files;
  StorageController controller(kFolder, {}, files);
  EventLog log(controller);
  controller.Save();
  EXPECT_EQ(log.events, (std::vector<std::string>{"serialize", "serialized"}));

  log.events.clear();
  // Only the atomic write fails; the default error_code means success for the other operations.
  files.Fault = [](MemoryStorageFiles::Operation operation, const fs::path&) {
    return operation == MemoryStorageFiles::Operation::WriteAtomically ? std::make_error_code(std::errc::io_error)
                                                                        : std::error_code();
  };
  controller.Save();
  // The failure is announced between the two events, and SerializedEvent fires even though nothing
  // was written.
  EXPECT_EQ(log.events, (std::vector<std::string>{"serialize", "failed", "serialized"}));
  EXPECT_EQ(controller.StorageWarning(), StorageWarning::Unknown);
}

TEST(StorageControllerTest, MigrateBringsEveryBranchUpToDate) {
  MemoryStorageFiles files;
  StorageController controller(kFolder, {}, files);
  controller.Migrate();
  // The default of -1 tells a missing version key apart from a branch that is at version 0.
  EXPECT_EQ(controller.ForeverRoot().Get<std::int32_t>("_migration_version_", -1), 0);
  EXPECT_EQ(controller.DeviceRoot().Get<std::int32_t>("_migration_version_", -1), 0);
  EXPECT_EQ(controller.GameRoot().Get<std::int32_t>("_migration_version_", -1), 2);
  // Migrate creates no migrator for the purchase branch, so it gets no version key.
  EXPECT_FALSE(controller.PurchaseRoot().Contains("_migration_version_"));

  // Version 9 is beyond the 2 that the game migration reaches, and the exception passes through
  // Migrate to the caller.
  controller.GameRoot().Set("_migration_version_", std::int32_t{9});
  EXPECT_THROW(controller.Migrate(), MigrationException);
}

TEST(StorageControllerTest, ALoadedCloudSaveReplacesOnlyTheCloudBranchAndIsMigrated) {
  MemoryStorageFiles files;
  StorageController controller(kFolder, {}, files);
  controller.ForeverRoot().Set("Account", "kept");
  controller.CloudStorageRoot().Set("PushedBy", "this device");
  // This view holds the current game map by shared pointer, which keeps that map alive after the
  // controller switches to another.
  StorageDictionary oldGame = controller.GameRoot();
  oldGame.Set("Level", std::int32_t{2});

  StorageDictionary cloud;
  // Here GetStorageDict adds the missing map to the tree, so what is set through game is part of
  // the text made from cloud. SaveObject's method of the same name leaves an absent branch out.
  StorageDictionary game = cloud.GetStorageDict("GameRoot");
  game.Set("Level", std::int32_t{12});
  StorageDictionary tile = game.GetStorageDict("IslandsManager")
                               .GetStorageDict("IslandB")
                               .GetStorageDict("IsometricGrid")
                               .GetStorageDict("2_2")
                               .GetStorageDict("GridTile");
  tile.GetStorageDict("UpgradeUpspeedableProcess").Set("IsUsingTemporaryCrane", false);
  controller.LoadCloudStorage(StorageController::StorageToString(cloud));

  EXPECT_EQ(controller.GameRoot().Get<std::int32_t>("Level", 0), 12);
  // The cloud tree was built without a version key, so finding 2 shows that the load ran the game
  // migration.
  EXPECT_EQ(controller.GameRoot().Get<std::int32_t>("_migration_version_", -1), 2);
  // The key sat beside the game branch in the old cloud map; its absence shows that the map is
  // replaced, not merged.
  EXPECT_FALSE(controller.CloudStorageRoot().Contains("PushedBy"));
  EXPECT_EQ(controller.ForeverRoot().Get<std::string>("Account", ""), "kept");
  // Views taken before keep the old branch.
  EXPECT_EQ(oldGame.Get<std::int32_t>("Level", 0), 2);

  // Saving proves that the new branch was put into the storage's own root and not only into the
  // controller's pointers.
  controller.Save();
  StorageDictionary saved = testing::ReadSave(*files.Get(kFolder / "Data1"));
  EXPECT_EQ(saved.GetStorageDict("CloudStorageRoot").GetStorageDict("GameRoot").Get<std::int32_t>("Level", 0), 12);

  controller.LoadCloudStorage("");
  EXPECT_EQ(controller.CloudStorageRoot().InternalDictionary().Count(), 1u);
  EXPECT_EQ(controller.GameRoot().Get<std::int32_t>("_migration_version_", -1), 2);
}

// A cloud save whose game branch nests maps to the given depth, the cloud map counting as one.
std::string CloudSaveOfDepth(size_t depth) {
  StorageDictionary cloud;
  StorageDictionary at = cloud.GetStorageDict("GameRoot");
  // The cloud map is level 1 and GameRoot level 2, so depth 4 runs the loop for levels 2 and 3 and
  // adds two maps, four levels in all.
  for (size_t level = 2; level < depth; ++level) at = at.GetStorageDict("d");
  return StorageController::StorageToString(cloud);
}

TEST(StorageControllerTest, ACloudSaveThatFailsToDecodeOrMigrateChangesNothing) {
  StorageDictionary corruptVersion;
  // The game migration stops at 2, so a stored 5 decodes well but makes the migrator throw.
  corruptVersion.GetStorageDict("GameRoot").Set("_migration_version_", std::int32_t{5});
  StorageDictionary gameNotAMap;
  gameNotAMap.Set("GameRoot", "text");
  struct Case {
    const char* name;
    std::string text;
  };
  // The cases fail at different steps of LoadCloudStorage: decoding the text, finding the game
  // branch, migrating it, and the trial write of the whole save. Each step comes before the
  // running tree is touched.
  const Case cases[] = {
      {"not base64", "not base64!"},
      {"not a map", "bg=="},
      {"cut short", StorageController::StorageToString(corruptVersion).substr(0, 8)},
      {"corrupt migration version", StorageController::StorageToString(corruptVersion)},
      {"game branch not a map", StorageController::StorageToString(gameNotAMap)},
      // Readable alone, but one level too deep for the save file that would hold it.
      {"too deep for the save", CloudSaveOfDepth(Storage::Limits().MaxDepth)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh files and a fresh controller for each case keep one failed load from affecting the
    // next.
    MemoryStorageFiles files;
    StorageController controller(kFolder, {}, files);
    controller.GameRoot().Set("Level", std::int32_t{2});
    // The text of the whole cloud branch is compared, so a stray added key would be noticed as
    // well as a changed level.
    const std::string before = StorageController::StorageToString(controller.CloudStorageRoot());
    bool failed = false;
    // Only these two exception types count as a proper failure; another type would escape and fail
    // the test.
    try {
      controller.LoadCloudStorage(c.text);
    } catch (const TaggedValueFormatError&) {
      failed = true;
    } catch (const MigrationException&) {
      failed = true;
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(StorageController::StorageToString(controller.CloudStorageRoot()), before);
    EXPECT_EQ(controller.GameRoot().Get<std::int32_t>("Level", 0), 2);
  }
}

TEST(StorageControllerTest, ACloudSaveAsDeepAsTheSaveFileAllowsIsTakenAndSaved) {
  MemoryStorageFiles files;
  StorageController controller(kFolder, {}, files);
  // The save's root map adds one level above the cloud map, so MaxDepth - 1 levels here make
  // exactly MaxDepth in the file. One more level is the "too deep" case above.
  controller.LoadCloudStorage(CloudSaveOfDepth(Storage::Limits().MaxDepth - 1));
  controller.Save();
  // Loading alone does not prove the fit; the absent warning shows that the real save went through
  // too.
  EXPECT_EQ(controller.StorageWarning(), StorageWarning::None);
  EXPECT_TRUE(files.Exists(kFolder / "Data1"));
}

TEST(StorageControllerTest, TheTextFormRoundTripsAndBadTextGivesNothing) {
  StorageDictionary tree;
  tree.Set("a", std::int32_t{1});
  tree.GetStorageDict("b").Set("c", "d");
  std::optional<StorageDictionary> back = StorageController::StringToStorage(StorageController::StorageToString(tree));
  ASSERT_TRUE(back.has_value());
  // The trees are compared through their text form, which covers nested maps as well.
  EXPECT_EQ(StorageController::StorageToString(*back), StorageController::StorageToString(tree));
  EXPECT_EQ(StorageController::StorageToString(tree.InternalDictionary()), StorageController::StorageToString(tree));
  for (const char* text : {"", "%%%", "bg==", "ew=="}) EXPECT_FALSE(StorageController::StringToStorage(text)) << text;
}

TEST(StorageControllerTest, BranchesOfTheWrongKindInAFileStartEmpty) {
  MemoryStorageFiles files;
  StorageDictionary tree;
  // Two branches hold a wrong kind at different levels, the device branch at the root and the game
  // branch inside the cloud map, while the forever branch is sound and must survive.
  tree.Set("DeviceRoot", std::int32_t{1});
  tree.GetStorageDict("CloudStorageRoot").Set("GameRoot", "text");
  tree.GetStorageDict("ForeverRoot").Set("Account", "kept");
  files.Put(kFolder / "Data1", testing::SaveBytes(tree));
  // The capture must exist before the controller, because the game branch warning is logged during
  // construction.
  engine::testing::LogCapture log;
  StorageController controller(kFolder, {}, files);
  EXPECT_EQ(controller.ForeverRoot().Get<std::string>("Account", ""), "kept");
  // These writes reach the file only if the replacement maps were linked into the tree, and the
  // reload below checks that.
  controller.DeviceRoot().Set("x", true);
  controller.GameRoot().Set("y", true);
  controller.Save();
  StorageController reloaded(kFolder, {}, files);
  EXPECT_TRUE(reloaded.DeviceRoot().Get<bool>("x", false));
  EXPECT_TRUE(reloaded.GameRoot().Get<bool>("y", false));
  EXPECT_TRUE(log.Any(engine::LogLevel::Warning));
}

TEST(StorageControllerTest, TheStoragePathLiesInThePersistentDataFolder) {
  engine::testing::TempFolder temp;
  // The path is process-wide state. It has to be set before the default controller is built, since
  // that constructor asks StoragePath for its folder, and it is reset at the end so that later
  // tests do not inherit it.
  engine::Application::SetPersistentDataPath(temp.path());
  EXPECT_EQ(StorageController::StoragePath(), temp / "Storage");
  {
    StorageController controller;
    controller.Save();
  }
  EXPECT_TRUE(Storage::HasStorageAt(temp / "Storage"));
  engine::Application::SetPersistentDataPath({});
}

}  // namespace
}  // namespace isle
