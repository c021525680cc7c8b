/*
 * Covers the migrator from both ends: the real game steps on hand-built branches, and small local
 * steps that force a failure. Branches are built through dictionaries, handed over as raw maps by
 * MapOf, migrated, and then read back through the same dictionaries. That works because the
 * dictionaries and the raw maps share their contents. The last test exercises the helper functions
 * the steps are written with.
 */
#include "src/storage/migration/migrator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "src/storage/migration/migration_exception.h"
#include "src/storage/migration/migrator_utilities.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {
namespace {

// Gets the raw map behind a dictionary by storing it in a temporary holder and reading the value
// back. The returned pointer keeps the map alive after the holder is gone.
StorageMapPtr MapOf(const StorageDictionary& dictionary) {
  StorageDictionary holder;
  holder.Set("x", dictionary);
  return *holder.InternalDictionary().Find("x")->As<StorageMapPtr>();
}

// A game branch with one tile on the first home island, in the form older games saved it.
struct LegacyGame {
  // These members are handles into one tree: tile and upgrade lie inside game, so a test sees
  // migrated values through them without walking the path again.
  StorageDictionary game;
  StorageDictionary tile;
  StorageDictionary upgrade;

  LegacyGame() {
    StorageDictionary grid = game.GetStorageDict("IslandsManager").GetStorageDict("IslandA").GetStorageDict(
        "IsometricGrid");
    grid.Set("0_0", std::int32_t{3});  // not a cell: skipped
    tile = grid.GetStorageDict("4_5").GetStorageDict("GridTile");
    // State 3 is different from the upgrading value 7, so a test can tell whether the first step
    // ran.
    tile.Set("State", std::int32_t{3});
    upgrade = tile.GetStorageDict("UpgradeUpspeedableProcess");
    upgrade.Set("IsUsingTemporaryCrane", true);
  }
};

TEST(MigratorTest, ALegacyUpgradingTileWithATemporaryCraneBecomesUpgradingWithAHiredCrane) {
  LegacyGame legacy;
  // No version is stored, so both steps run: the first turns state 3 into 7, the second turns the
  // true flag into crane type 2 and removes it.
  Migrator::CreateGameMigrator(MapOf(legacy.game)).Migrate();
  EXPECT_EQ(legacy.tile.Get<std::int32_t>("State", 0), 7);
  EXPECT_EQ(legacy.upgrade.Get<std::int32_t>("CraneType", -1), 2);
  EXPECT_FALSE(legacy.upgrade.Contains("IsUsingTemporaryCrane"));
  EXPECT_EQ(legacy.game.Get<std::int32_t>("_migration_version_", -1), 2);
}

TEST(MigratorTest, OnlyTheMissingStepsRun) {
  struct Case {
    std::int32_t version;
    std::int32_t state;
    std::int32_t craneType;
  };
  // Starting at version 1 skips the state change, so state stays 3 while the crane becomes 2.
  // Starting at version 2 runs nothing, so the crane type is missing and the read returns its
  // default of -1.
  for (const Case& c : {Case{1, 3, 2}, Case{2, 3, -1}}) {
    SCOPED_TRACE(c.version);
    LegacyGame legacy;
    legacy.game.Set("_migration_version_", c.version);
    Migrator::CreateGameMigrator(MapOf(legacy.game)).Migrate();
    EXPECT_EQ(legacy.tile.Get<std::int32_t>("State", 0), c.state);
    EXPECT_EQ(legacy.upgrade.Get<std::int32_t>("CraneType", -1), c.craneType);
    EXPECT_EQ(legacy.game.Get<std::int32_t>("_migration_version_", -1), 2);
  }
}

TEST(MigratorTest, EveryProcessOfEveryIslandIsMigrated) {
  StorageDictionary game;
  // Returns the process dictionary, so the caller can check the crane after migration without
  // rebuilding the path.
  auto addTile = [](StorageDictionary island, const std::string& process, bool temporary) {
    StorageDictionary tile = island.GetStorageDict("IsometricGrid").GetStorageDict("1_1").GetStorageDict("GridTile");
    tile.GetStorageDict(process).Set("IsUsingTemporaryCrane", temporary);
    return tile.GetStorageDict(process);
  };
  StorageDictionary islands = game.GetStorageDict("IslandsManager");
  StorageDictionary construction = addTile(islands.GetStorageDict("IslandD"), "ConstructionUpspeedableProcess", false);
  StorageDictionary demolish = addTile(
      game.GetStorageDict("EventIslandEventManager").GetStorageDict("CurrentEvent").GetStorageDict("Island"),
      "DemolishUpspeedableProcess", true);
  // IslandE is not among the island keys the walk uses, so its flag must survive.
  StorageDictionary elsewhere = addTile(islands.GetStorageDict("IslandE"), "DemolishUpspeedableProcess", true);

  Migrator::CreateGameMigrator(MapOf(game)).Migrate();
  // The default of -1 keeps a missing crane type apart from the permanent crane's value of 0.
  EXPECT_EQ(construction.Get<std::int32_t>("CraneType", -1), 0);
  EXPECT_EQ(demolish.Get<std::int32_t>("CraneType", -1), 2);
  EXPECT_TRUE(elsewhere.Contains("IsUsingTemporaryCrane"));
}

TEST(MigratorTest, ACorruptedVersionFailsNamingWhatWasFound) {
  struct Case {
    StorageValue stored;
    std::string found;
  };
  // With two steps the valid range is 0 to 2, so 3 and -1 fall outside it. The last two hold the
  // number 2 but as text and as a 64-bit integer, and are refused because only a 32-bit integer is
  // accepted.
  const Case cases[] = {{StorageValue(std::int32_t{3}), "3"},
                        {StorageValue(std::int32_t{-1}), "-1"},
                        {StorageValue("2"), "2"},
                        {StorageValue(std::int64_t{2}), "2"}};
  for (const Case& c : cases) {
    auto game = std::make_shared<StorageMap>();
    game->Set("_migration_version_", c.stored);
    try {
      Migrator::CreateGameMigrator(game).Migrate();
      ADD_FAILURE() << "no failure for " << c.found;
    } catch (const MigrationException& error) {
      EXPECT_EQ(std::string(error.what()),
                "Game Migration failed! MigrationVersion has been corrupted! Expected int between 0 and 2, Found " +
                    c.found);
    }
  }
}

TEST(MigratorTest, AFailingStepLeavesTheVersionForTheNextLoad) {
  struct Marking final : IMigrator {
    std::string_view Name() const override { return "Marking"; }
    void Migrate(StorageMap& storage) const override { storage.Set("marked", StorageValue(true)); }
  };
  struct Failing final : IMigrator {
    std::string_view Name() const override { return "Failing"; }
    void Migrate(StorageMap&) const override { throw std::runtime_error("broken"); }
  };
  // The list is declared before the migrator because the migrator keeps only a reference to it.
  const Migrator::MigratorList steps{std::make_shared<Marking>(), std::make_shared<Failing>()};
  auto branch = std::make_shared<StorageMap>();
  Migrator migrator(branch, steps, "Test");
  try {
    migrator.Migrate();
    ADD_FAILURE() << "no failure";
  } catch (const MigrationException& error) {
    // The message tells the failing step from the starting point: step index 1 gives 1->2, while
    // MigrationVersion=0 is what the branch had when the run began.
    EXPECT_EQ(std::string(error.what()),
              "Test Migrator 'Failing' failed! currentVersion=1->2, MigrationVersion=0, Migrators.Count=2");
    ASSERT_TRUE(error.Cause());
    EXPECT_THROW(std::rethrow_exception(error.Cause()), std::runtime_error);
  }
  EXPECT_FALSE(branch->Contains("_migration_version_"));
  // The first step's change stays although the second one failed, as there is no rollback.
  EXPECT_TRUE(branch->Contains("marked"));
}

TEST(MigratorTest, BranchesWithoutStepsAreMarkedAtVersionZero) {
  auto forever = std::make_shared<StorageMap>();
  Migrator::CreateForeverMigrator(forever).Migrate();
  auto device = std::make_shared<StorageMap>();
  Migrator::CreateDeviceMigrator(device).Migrate();
  auto visiting = std::make_shared<StorageMap>();
  // Forcing the version writes the list size, which is 0 for an empty list, the same result as
  // running Migrate.
  Migrator::CreateVisitingMigrator(visiting).ForceSetMigrationVersion();
  for (const StorageMapPtr& branch : {forever, device, visiting}) {
    EXPECT_EQ(*branch->Find("_migration_version_")->As<std::int32_t>(), 0);
  }
}

TEST(MigratorUtilitiesTest, ReadsTreatOtherKindsAsAbsent) {
  StorageDictionary root;
  root.GetStorageDict("a").GetStorageDict("b").Set("n", std::int32_t{4});
  root.Set("text", "t");
  root.Set("ids", std::vector<std::int64_t>{1, 2, 2});
  root.Set("mixed", StorageList{StorageValue(std::int64_t{1}), StorageValue("x")});
  StorageMapPtr map = MapOf(root);

  StorageMapPtr b = MigratorUtilities::MigratorTryGetStorage(*map, {"a", "b"});
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(MigratorUtilities::MigratorGetValue<std::int32_t>(*b, "n", 0), 4);
  // The stored 4 is a 32-bit integer, so asking for 64 bits reads as absent and gives the default;
  // no number is converted.
  EXPECT_EQ(MigratorUtilities::MigratorGetValue<std::int64_t>(*b, "n", -1), -1);
  EXPECT_EQ(MigratorUtilities::MigratorTryGetStorage(*map, {"a", "missing"}), nullptr);
  EXPECT_EQ(MigratorUtilities::MigratorTryGetStorage(*map, {}), nullptr);
  EXPECT_EQ(MigratorUtilities::MigratorTryGetSet<std::int64_t>(*map, "ids"), (std::unordered_set<std::int64_t>{1, 2}));
  // One item of another kind rejects the whole list instead of yielding a partial set.
  EXPECT_FALSE(MigratorUtilities::MigratorTryGetSet<std::int64_t>(*map, "mixed"));
  EXPECT_FALSE(MigratorUtilities::MigratorTryGetSet<std::int64_t>(*map, "text"));

  // The text under this key gives way to a new map, and the next lookup must return that same map,
  // not a copy.
  StorageMapPtr replaced = MigratorUtilities::MigratorGetStorage(*map, "text");
  EXPECT_EQ(MigratorUtilities::MigratorTryGetStorage(*map, "text"), replaced);

  auto target = std::make_shared<StorageMap>();
  MigratorUtilities::MigratorTryMoveStorage(*map, *target, "a");
  // The key holds a list, not a nested map, so the move does nothing and the list stays at its
  // source.
  MigratorUtilities::MigratorTryMoveStorage(*map, *target, "ids");
  EXPECT_FALSE(map->Contains("a"));
  EXPECT_TRUE(map->Contains("ids"));
  EXPECT_NE(MigratorUtilities::MigratorTryGetStorage(*target, {"a", "b"}), nullptr);
  // Moving within one map must keep the entry.
  MigratorUtilities::MigratorTryMoveStorage(*target, *target, "a");
  EXPECT_TRUE(target->Contains("a"));
}

}  // namespace
}  // namespace isle
