// The player's world map over a real islands manager: which islands count as revealed in a new game
// and after a save, when an unlocked island asks for its reveal, and the map's visibility and
// selection events.
#include "src/backend/world_map/model/world_map.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "src/grid/island/island.h"
#include "src/grid/island/island_properties.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/testing/island_world.h"
#include "src/grid/testing/setup_builder.h"

namespace isle {
namespace {

// The islands differ only in their id, so differences between them in the tests come from the id
// or from what a test does to them.
IslandProperties Entry(IslandId id) {
  return {.IslandId = id, .UnlockLevel = 1, .CashCost = 100, .GoldCost = 5, .UnlockTime = 60, .BaseHappiness = 10};
}

class WorldMapTest : public ::testing::Test, protected testing::IslandWorld {
 protected:
  // The manager is built in the body, after properties and setups have been initialized by their
  // member initializers.
  WorldMapTest() { islands = std::make_unique<IslandsManager>(islandsStorage, services, properties, setups); }

  // Each map gets its own storage but shares the one manager, so a reloaded map still sees unlocks
  // made earlier in the test. The manager belongs to the fixture and therefore outlives the maps,
  // which are locals of the tests.
  std::unique_ptr<WorldMap> LoadMap(StorageDictionary storage) { return std::make_unique<WorldMap>(storage, *islands); }
  Island& IslandOf(IslandId id) { return *islands->Islands().GetIsland(id); }

  // The order of this list is the order the first test expects from the map's entries.
  IslandPropertiesList properties{{Entry(IslandId::IslandA), Entry(IslandId::IslandB), Entry(IslandId::IslandC)}};
  std::vector<std::shared_ptr<const IslandSetup>> setups{
      std::make_shared<const IslandSetup>(testing::UniformSetup(12, 12, 'G', IslandId::IslandA)),
      std::make_shared<const IslandSetup>(testing::UniformSetup(12, 12, 'G', IslandId::IslandB)),
      std::make_shared<const IslandSetup>(testing::UniformSetup(12, 12, 'G', IslandId::IslandC))};
  StorageDictionary islandsStorage;
  std::unique_ptr<IslandsManager> islands;
};

TEST_F(WorldMapTest, ANewGameCountsOnlyTheFirstIslandAsRevealedAndAsksForNoReveal) {
  auto map = LoadMap(StorageDictionary());
  ASSERT_EQ(map->WorldMapIslands().size(), 3u);
  const IslandId order[] = {IslandId::IslandA, IslandId::IslandB, IslandId::IslandC};
  for (std::size_t i = 0; i < 3; ++i) {
    // HasBeenRevealed is not part of IWorldMapIsland, hence the cast to the concrete entry.
    auto& island = static_cast<WorldMapIsland&>(*map->WorldMapIslands()[i]);
    EXPECT_EQ(island.Island().IslandId(), order[i]);
    EXPECT_EQ(island.HasBeenRevealed(), i == 0) << ToString(order[i]);
    // The first island is quiet because it already counts as revealed, the other two because they
    // are still locked.
    EXPECT_FALSE(island.ShouldBeRevealed()) << ToString(order[i]);
  }
  EXPECT_FALSE(map->HasNewIslandToReveal());
  EXPECT_TRUE(map->IsVisible());
}

TEST_F(WorldMapTest, AnUnlockedIslandWaitsForItsRevealUntilShownAndTheSaveKeepsIt) {
  StorageDictionary storage;
  auto map = LoadMap(storage);
  // The unlock comes after the map was built, which shows that the entry asks the island for its
  // lock state each time.
  IslandOf(IslandId::IslandB).InstantUnlock();
  IWorldMapIsland* b = map->GetIsland(IslandId::IslandB);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->ShouldBeRevealed());
  EXPECT_TRUE(map->HasNewIslandToReveal());
  EXPECT_FALSE(map->GetIsland(IslandId::IslandC)->ShouldBeRevealed());

  // A save before the reveal keeps it waiting.
  StorageDictionary before = map->Serialize();
  // The fallback is the opposite of the expected value, so a missing key would fail the check
  // instead of passing unnoticed. The check after the reveal does the same with false.
  EXPECT_FALSE(before.GetStorageDict("IslandB").Get<bool>(WorldMapIsland::HasBeenRevealedKey, true));
  EXPECT_TRUE(LoadMap(before)->GetIsland(IslandId::IslandB)->ShouldBeRevealed());

  b->SetRevealed();
  EXPECT_FALSE(b->ShouldBeRevealed());
  EXPECT_FALSE(map->HasNewIslandToReveal());
  StorageDictionary saved = map->Serialize();
  EXPECT_TRUE(saved.GetStorageDict("IslandB").Get<bool>(WorldMapIsland::HasBeenRevealedKey, false));
  auto reloaded = LoadMap(saved);
  EXPECT_FALSE(reloaded->GetIsland(IslandId::IslandB)->ShouldBeRevealed());
  EXPECT_FALSE(reloaded->HasNewIslandToReveal());
}

// SetRevealed is not called here: having been opened is enough to make the island count as
// revealed.
TEST_F(WorldMapTest, AnIslandOpenedWithoutTheMapNeverAsksForAReveal) {
  auto map = LoadMap(StorageDictionary());
  Island& c = IslandOf(IslandId::IslandC);
  c.InstantUnlock();
  islands->OpenIsland(IslandId::IslandC);
  EXPECT_TRUE(static_cast<WorldMapIsland*>(map->GetIsland(IslandId::IslandC))->HasBeenRevealed());
  EXPECT_FALSE(map->GetIsland(IslandId::IslandC)->ShouldBeRevealed());
  EXPECT_FALSE(map->HasNewIslandToReveal());
}

TEST_F(WorldMapTest, VisibilityChangesAreRaisedOnceAndSelectionAlsoWhileHidden) {
  auto map = LoadMap(StorageDictionary());
  std::vector<bool> visibility;
  std::vector<IslandId> selected;
  map->VisibilityChangedEvent.Add([&](bool visible) { visibility.push_back(visible); });
  map->IslandSelectedEvent.Add([&](IslandId id) { selected.push_back(id); });
  // A new map is already visible, so this call raises nothing. Of the two calls with false only
  // the first is recorded, and the last call adds true, which gives {false, true}.
  map->ToggleWorldMap(true);
  map->ToggleWorldMap(false);
  map->ToggleWorldMap(false);
  map->SelectIsland(IslandId::IslandB);
  map->ToggleWorldMap(true);
  EXPECT_EQ(visibility, (std::vector<bool>{false, true}));
  EXPECT_EQ(selected, (std::vector<IslandId>{IslandId::IslandB}));
  // Neither id is among the three islands of the fixture, so the lookup runs through the list and
  // ends in null.
  EXPECT_EQ(map->GetIsland(IslandId::IslandG), nullptr);
  EXPECT_EQ(map->GetIsland(IslandId::None), nullptr);
}

}  // namespace
}  // namespace isle
