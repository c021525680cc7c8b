/*
 * Checks the visiting islands from the bottom up: the expansion blocks on their own, one island
 * rebuilt from a pushed town, the refusal of changes, and finally the manager and world map over
 * the listed islands. The island tests describe a town as a FakeTown and send it through Parse, so
 * the real writer and reader of the pushed form both run before an island gets the data. The
 * fixture owns the catalogue, tile factory and dependencies that the islands refer to, and so
 * outlives the islands made in a test body.
 */
#include "src/backend/visiting/islands/visiting_island.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "src/backend/vardel/vardel_cloud_saving_api.h"
#include "src/backend/visiting/islands/testing/visiting_town.h"
#include "src/backend/visiting/islands/visiting_expansion_manager.h"
#include "src/backend/visiting/islands/visiting_islands_manager.h"
#include "src/buildings/properties/road_properties.h"
#include "src/citylife/roads/road.h"
#include "src/grid/expansions/perimeter/expansion_perimeter_manager.h"
#include "src/grid/island/island_properties.h"
#include "src/grid/island/island_setup_loader.h"
#include "src/grid/testing/setup_builder.h"
#include "src/grid/testing/shipped_catalogue.h"
#include "src/storage/tagged_value/tagged_value_text.h"

namespace isle {
namespace {

// Gives a grid of 32 by 48 tiles with the listed blocks. The values expected below fit blocks of 8
// by 8 tiles, so block indices run from 0, 0 to 3, 5.
IslandSetup SetupWithBlocks(const std::vector<IntPair>& blocks) {
  IslandSetup setup = testing::UniformSetup(32, 48, 'G', IslandId::IslandA);
  for (const IntPair& index : blocks) {
    IslandSetupExpansion expansion;
    expansion.Index = index;
    setup.Expansions.push_back(expansion);
  }
  return setup;
}

// Writes the town to storage, turns it into text, compresses it to Base64 and reads it back. A
// refused payload becomes an exception with the reader's reason, so the test fails with that text
// instead of using an empty optional.
VisitingGame Parse(const testing::FakeTown& town) {
  std::string reason;
  std::optional<VisitingGame> game = VisitingGame::CreateFromVisitingDataPayload(
      VardelStringCompression::CompressToBase64(DictToString(VisitingGame::CreateVisitingStorage(town))), {}, &reason);
  if (!game) throw std::runtime_error(reason);
  return std::move(*game);
}

TEST(VisitingExpansionManagerTest, TheSetupPlacesTheBlocksAndThePushedTownOnlyOpensThem) {
  const IslandSetup setup = SetupWithBlocks({{0, 0}, {3, 5}, {2, 1}});
  // A block the setup lacks is ignored; one the town leaves out stays locked.
  const VisitingExpansionManager blocks({{.X = 0, .Y = 0, .Unlocked = true}, {.X = 9, .Y = 9, .Unlocked = true}}, setup);
  // The counts follow the grid's size, 32 / 8 = 4 and 48 / 8 = 6, not the number of blocks listed.
  EXPECT_EQ(blocks.UCount(), 4);
  EXPECT_EQ(blocks.VCount(), 6);
  struct Case {
    ExpansionIndex index;
    bool present;
  };
  // The first three indices are just outside the 4 by 6 range and must give null. 1, 1 is in range
  // but absent from the setup, so it gives null too; 3, 5 is the last valid corner.
  for (const Case& c : {Case{{4, 0}, false}, Case{{-1, 0}, false}, Case{{0, 6}, false}, Case{{1, 1}, false},
                        Case{{2, 1}, true}, Case{{3, 5}, true}}) {
    EXPECT_EQ(blocks.GetBlock(c.index) != nullptr, c.present) << c.index.ToString();
  }
  // Tile 17, 9 belongs to block 2, 1, since 17 / 8 = 2 and 9 / 8 = 1 in whole numbers.
  ASSERT_NE(blocks.GetBlock(GridIndex(17, 9)), nullptr);
  EXPECT_EQ(blocks.GetBlock(GridIndex(17, 9))->ExpansionIndex(), (ExpansionIndex{2, 1}));
  // Tile 3, 7 is in the opened block 0, 0. Tile 17, 9 has a block the town does not mention, and
  // 500, 500 has none at all; both count as locked.
  EXPECT_TRUE(blocks.IsIndexUnlocked({3, 7}));
  EXPECT_FALSE(blocks.IsIndexUnlocked({17, 9}));
  EXPECT_FALSE(blocks.IsIndexUnlocked({500, 500}));
  // The blocks come back in grid order, although the setup lists 3, 5 before 2, 1. Opened or
  // locked, none of them offers the visitor an unlock or a popup.
  std::vector<ExpansionIndex> order;
  for (VisitingExpansionBlock* block : blocks.AllExpansionBlocks()) {
    order.push_back(block->ExpansionIndex());
    EXPECT_FALSE(block->IsPlayerUnlockable());
    EXPECT_FALSE(block->TryOpenPopup());
  }
  EXPECT_EQ(order, (std::vector<ExpansionIndex>{{0, 0}, {2, 1}, {3, 5}}));
}

// Keep dependencies after the other two members: it is initialized with references to them. An
// island stores a reference to dependencies itself, so that object must outlive the island as
// well.
class VisitingIslandTest : public ::testing::Test {
 protected:
  VisitingIslandTest() : factory({}), dependencies{.GridTileFactory = factory, .BuildingPropertiesList = catalogue.list} {}

  std::string House() const { return catalogue.FirstOfType("residential").BaseKey(); }
  std::string Shop() const { return catalogue.FirstOfType("commercial").BaseKey(); }

  testing::ShippedCatalogue catalogue;
  VisitingIslandGridTileFactory factory;
  VisitingIslandDependencies dependencies;
};

TEST_F(VisitingIslandTest, APushedIslandIsRebuiltReadOnlyFromWhatTheGridAccepts) {
  StorageDictionary house;
  house.Set("people", 7);
  house.Set("maxPeople", 9);
  house.Set("BoostedPercentage", 150);
  house.Set("Mirrored", true);
  StorageDictionary shop;
  shop.Set("level", 2);
  shop.Set("employees", 3);
  shop.Set("maxEmployees", 5);
  testing::FakeTown town;
  town.islands.push_back(testing::TownIsland{
      .id = "IslandA",
      .population = 7,
      .tiles = {{.u = 2, .v = 3, .prefab = House(), .values = house},
                {.u = 10, .v = 2, .prefab = Shop(), .values = shop},
                {.u = 6, .v = 6, .prefab = catalogue.list.RoadProperties().BaseKey(), .values = {}},
                // Unknown here, on top of the house, and beyond the island's edge: all left out.
                {.u = 12, .v = 12, .prefab = "NoSuchBuilding", .values = {}},
                {.u = 3, .v = 3, .prefab = Shop(), .values = {}},
                {.u = 1000, .v = 2, .prefab = House(), .values = {}}},
      .blocks = {{.x = 0, .y = 0, .unlocked = true}, {.x = 1, .y = 0, .unlocked = true}}});
  const VisitingGame game = Parse(town);
  VisitingIsland island(game.FindIsland("IslandA"), SetupWithBlocks({{0, 0}, {1, 0}, {2, 0}}), dependencies);

  EXPECT_EQ(island.LockState(), IslandLockState::Unlocked);
  EXPECT_EQ(island.GameContext(), GameContext::Visiting);
  EXPECT_FALSE(island.IsActive());
  EXPECT_TRUE(island.HasBeenOpened());
  EXPECT_EQ(island.IslandState().Population(), 7);
  EXPECT_EQ(island.IsometricGrid().GetGridObject(12, 12), nullptr);
  // Six tiles were pushed and three are left out. The shop at 3, 3 loses to the house because the
  // house comes earlier in the list and already holds the cell.
  EXPECT_EQ(island.GridObjectCollection().GridObjects().size(), 3u);

  auto* home = dynamic_cast<VisitingResidentialBuilding*>(island.IsometricGrid().GetGridObject(2, 3));
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->People(), 7);
  EXPECT_EQ(home->Housing(), 9);
  // The house was pushed without a level or an accessory, so these two are the defaults.
  EXPECT_EQ(home->CurrentLevel(), 0);
  EXPECT_EQ(home->AccessoryIndex(), -1);
  EXPECT_EQ(home->BoostedPercentage(), 150);
  // The pushed boost of 150 is kept as it came; only the clamped value stops at 100.
  EXPECT_EQ(home->ClampedBoostPercentage(), 100);
  EXPECT_TRUE(home->IsFlipped());
  EXPECT_EQ(home->CurrentIsland(), &island);
  auto* store = dynamic_cast<VisitingCommercialBuilding*>(island.IsometricGrid().GetGridObject(10, 2));
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->CurrentLevel(), 2);
  EXPECT_EQ(store->Employees(), 3);
  auto* road = dynamic_cast<Road*>(island.IsometricGrid().GetGridObject(6, 6));
  ASSERT_NE(road, nullptr);
  EXPECT_EQ(road->GameContext(), GameContext::Visiting);

  // Tile 9, 1 is in block 1, 0, which the town opened. Tile 17, 1 is in block 2, 0, which the
  // setup has but the town does not list, so it stays locked.
  EXPECT_TRUE(island.IsIndexUnlocked({9, 1}));
  EXPECT_FALSE(island.IsIndexUnlocked({17, 1}));
  EXPECT_FALSE(island.ExpansionPerimeterManager().PerimeterBoundaries().empty());
}

TEST_F(VisitingIslandTest, EveryChangeToAVisitedIslandOrItsTilesIsRefused) {
  testing::FakeTown town;
  town.islands.push_back(
      testing::TownIsland{.id = "IslandA", .population = 0, .tiles = {{.u = 2, .v = 3, .prefab = House(), .values = {}}}, .blocks = {}});
  const VisitingGame game = Parse(town);
  // The setup has no blocks here, yet the house is placed: a pushed tile does not need an opened
  // block under it.
  VisitingIsland island(game.FindIsland("IslandA"), SetupWithBlocks({}), dependencies);
  auto* home = dynamic_cast<VisitingResidentialBuilding*>(island.IsometricGrid().GetGridObject(2, 3));
  ASSERT_NE(home, nullptr);

  // Returns the exception's message, or "allowed" if nothing was thrown, so one comparison shows
  // both that the change failed and which rule refused it.
  auto refused = [](const std::function<void()>& change) -> std::string {
    try {
      change();
    } catch (const std::exception& error) {
      return error.what();
    }
    return "allowed";
  };
  EXPECT_EQ(refused([&] { island.Serialize(); }), "A VisitingIsland should not be serialized");
  EXPECT_EQ(refused([&] { home->Serialize(); }), "A VisitingGridTile should not be serialized");
  EXPECT_EQ(refused([&] { home->MoveTo({5, 5}); }), "Cannot Move VisitingGridTile");
  EXPECT_EQ(refused([&] { home->Destroy(); }), "Cannot Destroy VisitingGridTile");
  // Building the island already registered the house, so adding it even to the same island is a
  // second registration.
  EXPECT_EQ(refused([&] { home->AddToIsland(&island); }), "Cannot Register GridTile more than once");
  EXPECT_EQ(refused([&] { home->StartUpgrade(); }), "Cannot Upgrade VisitingBuilding");
  EXPECT_EQ(refused([&] { home->StartDemolishing(); }), "Cannot Demolish VisitingBuilding");
  EXPECT_EQ(refused([&] { home->TryMoveToWarehouse(); }), "Cannot move VisitingBuilding to the Warehouse");
  EXPECT_EQ(refused([&] { home->SetAccessoryIndex(1); }), "Cannot Change VisitingBuilding's Accessory Index");
  // A refusal must come before any effect: the same object still stands on its cell after the
  // failed move, destroy and demolition.
  EXPECT_EQ(island.IsometricGrid().GetGridObject(2, 3), home);
}

TEST_F(VisitingIslandTest, TheVisitedIslandsFollowTheIslandListAndOnlyPushedOnesAreUnlocked) {
  testing::FakeTown town;
  town.islands.push_back(
      testing::TownIsland{.id = "IslandB", .population = 0, .tiles = {{.u = 20, .v = 20, .prefab = House(), .values = {}}}, .blocks = {}});
  const VisitingGame game = Parse(town);
  const IslandPropertiesList islandProperties(*catalogue.loaded.root);
  // The list of setups is a temporary that ends with this statement, which works because each
  // island takes its setup by value.
  VisitingIslandsManager islands(game, dependencies, islandProperties, IslandSetupLoader::LoadAllRegularIslandSetups());

  ASSERT_FALSE(islands.Islands().empty());
  for (VisitingIsland* island : islands.Islands()) {
    const bool pushed = island->IslandId() == IslandId::IslandB;
    EXPECT_EQ(islands.IsUnlocked(island->IslandId()), pushed) << ToString(island->IslandId());
    EXPECT_FALSE(islands.IsUnlockable(island->IslandId()));
    // An island that was not pushed is still listed, but it stays empty.
    if (!pushed) {
      EXPECT_TRUE(island->GridObjectCollection().GridObjects().empty());
    }
  }
  // No island is open when a visit starts. Opening one sets the current island and, through
  // OnIslandOpened, the last opened one.
  EXPECT_EQ(islands.CurrentIsland(), nullptr);
  islands.OpenIsland(IslandId::IslandB);
  EXPECT_EQ(islands.LastOpenedIsland(), IslandId::IslandB);
  EXPECT_EQ(islands.CurrentIsland()->IslandId(), IslandId::IslandB);

  VisitingWorldMap map(islands);
  EXPECT_TRUE(map.IsVisible());
  ASSERT_EQ(map.WorldMapIslands().size(), islands.Islands().size());
  EXPECT_FALSE(map.WorldMapIslands()[0]->ShouldBeRevealed());
}

}  // namespace
}  // namespace isle
