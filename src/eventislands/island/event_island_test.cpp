// An event island laid out, played and read back from the event's branch: its pre-built buildings
// placed once, its statistics its own, saved entries it cannot read dropped, and nothing of it ever
// reaching the main town's island, totals or wallet.
#include "src/eventislands/island/event_island.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "src/builder/road_builder/road_builder.h"
#include "src/builder/road_builder/road_builder_process.h"
#include "src/citylife/roads/road.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/grid/expansions/expansion_cost_manager.h"
#include "src/grid/expansions/expansion_cost_properties.h"
#include "src/grid/expansions/expansion_manager.h"
#include "src/grid/island/island_setup_loader.h"
#include "src/eventislands/island/event_island_expansion_chests_feature.h"
#include "src/eventislands/island/event_island_residential_building.h"
#include "src/eventislands/properties/pre_built_building_properties.h"
#include "src/eventislands/testing/event_island_world.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

// Two entries for the same hut that differ in their anchor. Harbour() defines "harbour" and
// nothing defines "nowhere", so one layout covers both a pre-built building that can be placed and
// one that cannot.
const std::string kPreBuilt =
    "lockedHut.type = preBuiltBuilding\nlockedHut.building = hut\nlockedHut.anchor = harbour\n"
    "lostHut.type = preBuiltBuilding\nlostHut.building = hut\nlostHut.anchor = nowhere\n";

// Supplies an event world with the two pre-built entries and enough event currency to buy with.
// The tests choose between LoadWithSetup, which uses the setup with the anchor and the pre-built
// list, and the Load helper.
class EventIslandTest : public ::testing::Test, protected testing::EventIslandWorld {
 protected:
  // The world is a base class, so its event root and building list exist by the time the pre-built
  // list is read from them.
  EventIslandTest()
      : EventIslandWorld(kPreBuilt),
        preBuilt(PreBuiltBuildingProperties<EventIslandBuildingProperties>::CreateAll(*eventRoot, eventList)) {
    // The purchases in these tests cost 10 each, so 1000 keeps a lack of money from being the
    // reason for a failure.
    balance.EarnCurrencies(Currency(CurrencyType::EventIsland_Currency1, 1000), {});
  }
  // A plain 20 by 20 island with one 2 by 2 anchor at (12, 12), away from the tiles at (4, 4) and
  // (8, 4) where the tests put their own buildings.
  static IslandSetup Harbour() {
    IslandSetup setup = testing::UniformSetup(20, 20, 'G', IslandId::EventIsland01);
    setup.Anchors.push_back({"harbour", {12, 12}, {2, 2}});
    return setup;
  }
  std::unique_ptr<EventIsland> LoadWithSetup(StorageDictionary storage) {
    return std::make_unique<EventIsland>(std::move(storage), Harbour(), layout, GameContext::EventIslandEvent);
  }

  std::vector<PreBuiltBuildingProperties<EventIslandBuildingProperties>> preBuilt;
  // Holds the address of the vector above, so that vector has to live as long as an island that
  // uses this layout.
  EventIslandDependencies layout{.GridTileFactory = eventFactory,
                                 .BuildingPropertiesList = eventList,
                                 .PreBuiltBuildings = &preBuilt,
                                 .BaseHappiness = 20};
};

// Goes through a full cycle of laying out, playing, saving, damaging the save and loading again.
// The first island is destroyed at the end of the inner block, so what the second one shows can
// come from the saved dictionary alone.
TEST_F(EventIslandTest, ANewIslandIsLaidOutOnceAndReadsBackAsItWasSaved) {
  StorageDictionary saved;
  {
    LogCapture log;
    std::unique_ptr<EventIsland> island = LoadWithSetup(StorageDictionary());
    // The entry without an anchor costs a warning and nothing else: of the two entries, one
    // building is left standing.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Could not build pre-built building hut at nowhere"));
    ASSERT_EQ(island->Buildings().size(), 1u);
    EventIslandBuilding& locked = *island->Buildings()[0];
    EXPECT_EQ(locked.State(), BuildingState::Locked);
    EXPECT_EQ(locked.BuildingObtainSource(), BuildingObtainSource::PreBuilt);
    // Equal to the BaseHappiness of the layout, so the locked hut adds nothing of its own.
    EXPECT_EQ(island->IslandState().Happiness(), 20);

    ASSERT_NE(Place(*island, "manor", Built(2), {4, 4}), nullptr);
    EventIslandBuilding* stall = nullptr;
    island->BuyBuilding(Event("stall"), GridArea({8, 4}, Event("stall").Size()),
                        {.Cost = Currency(CurrencyType::EventIsland_Currency1, 10), .Instant = false},
                        [&](IIslandBuilding* bought) { stall = dynamic_cast<EventIslandBuilding*>(bought); });
    ASSERT_NE(stall, nullptr);
    saved = island->Serialize();
  }

  // A saved entry the event no longer sells, and one that does not read, are dropped.
  StorageDictionary grid = saved.GetStorageDict(EventIsland::IsometricGridKey);
  StorageDictionary gone;
  // This entry has the right shape but names an unknown building, whereas "broken" below is a
  // string where a dictionary is expected. The two fail at different points of reading.
  gone.Set(IsometricGrid::BaseKeyKey, std::string("retiredHut"));
  grid.Set("retired", gone);
  grid.Set("broken", std::string("not an entry"));
  saved.Set(EventIsland::IsometricGridKey, grid);

  LogCapture log;
  std::unique_ptr<EventIsland> island = LoadWithSetup(saved);
  // The entry for "nowhere" would warn again if the pre-built list were laid out a second time, so
  // the missing warning shows that a saved island skips that step.
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "Could not build pre-built building"));
  std::vector<std::string> found;
  for (const EventIslandBuilding* building : island->Buildings()) {
    found.push_back(building->ToString() + " " + std::string(NameOf(building->State())) + " " +
                    std::to_string(building->CurrentLevel()));
  }
  // Sorting makes the comparison independent of the order in which the island returns its
  // buildings.
  std::sort(found.begin(), found.end());
  // One hut and not two: the saved one came back and no second was laid out beside it. Each
  // building also keeps its state and level, with the stall still under construction at level 0.
  EXPECT_EQ(found, (std::vector<std::string>{"hut Locked 0", "manor Normal 2", "stall Constructing 0"}));
  EXPECT_EQ(island->IslandState().Happiness(), 20);
  // A dropped entry must not be carried along into the next save either.
  EXPECT_FALSE(island->Serialize().GetStorageDict(EventIsland::IsometricGridKey).Contains("retired"));
}

// Covers both ways to a road, a drawing process that is applied as a whole and a direct placement
// of one tile, and then checks that both kinds survive saving and loading.
TEST_F(EventIslandTest, RoadsDrawnOnTheIslandAreAnnouncedOnceAndReadBackWithItsGrid) {
  StorageDictionary saved;
  {
    std::unique_ptr<EventIsland> island = Load(StorageDictionary());
    ASSERT_NE(island->RoadBuilder(), nullptr);
    int changes = 0;
    island->RoadsChangedEvent.Add([&changes] { ++changes; });
    RoadBuilderProcess& drawing = island->RoadBuilder()->StartProcess();
    // Lays four tiles, (2, 3) to (5, 3). The event is counted across the whole drawing, so one
    // notice per tile would show up as 4 instead of 1.
    for (int u = 2; u < 6; ++u) drawing.PlaceRoad({u, 3}, false, false);
    drawing.ApplyRoads();
    // Applying also ends the process, so the builder has none in progress afterwards.
    EXPECT_EQ(island->RoadBuilder()->CurrentProcess(), nullptr);
    EXPECT_EQ(changes, 1) << "one drawing, one change";
    EXPECT_EQ(island->GridObjectCollection().Roads().size(), 4u);
    ASSERT_NE(island->PlaceRoad(eventList.RoadProperties(), {9, 9}, nullptr), nullptr) << "a plain road by default";
    // A taken tile is answered with null and not with the road already there, so callers can tell
    // a refusal from a placement.
    EXPECT_EQ(island->PlaceRoad(eventList.RoadProperties(), {9, 9}, nullptr), nullptr) << "the tile is taken";
    saved = island->Serialize();
  }
  std::unique_ptr<EventIsland> island = Load(saved);
  // Four drawn tiles and one placed directly; the refused second attempt at (9, 9) adds nothing.
  EXPECT_EQ(island->GridObjectCollection().Roads().size(), 5u);
  // One tile from the drawing and one from the direct placement, so neither way loses the road's
  // type on loading.
  EXPECT_NE(dynamic_cast<Road*>(island->RoadsGrid().GetRoad({3, 3})), nullptr);
  EXPECT_NE(dynamic_cast<Road*>(island->RoadsGrid().GetRoad({9, 9})), nullptr);
}

// Checks the boundary between the main town's catalogue and the event's, then the purchase notices
// and a move on the event's own hut.
TEST_F(EventIslandTest, OnlyEventBuildingsAreBoughtOrMovedAndABoughtOneIsAnnouncedTwice) {
  std::unique_ptr<EventIsland> island = Load(StorageDictionary());
  const IGridTileProperties* mainHouse = nullptr;
  for (const IBuildingProperties* building : catalogue.list.GetAllIBuildingProperties()) {
    mainHouse = dynamic_cast<const IGridTileProperties*>(building);
    // The cast gives null for properties that are no grid tile, so the loop goes on to the first
    // building that could be offered to an island at all.
    if (mainHouse != nullptr) break;
  }
  ASSERT_NE(mainHouse, nullptr);
  // The same foreign building is refused in two ways: the question returns false, while the
  // purchase throws. Code that cannot be sure of a building's origin has to ask first.
  EXPECT_FALSE(island->CanPlaceBuilding(*mainHouse, GridArea({4, 4}, mainHouse->Size()), SurfaceType::Grass, nullptr));
  EXPECT_THROW(island->BuyBuilding(*mainHouse, GridArea({4, 4}, mainHouse->Size()),
                                   BuildBuildingParameters{.Cost = Currency::Invalid}, {}),
               std::invalid_argument);

  int added = 0;
  island->BuildingAddedEvent.Add([&](EventIslandBuilding&) { ++added; });
  IIslandBuilding* bought = nullptr;
  island->BuyBuilding(Event("hut"), GridArea({4, 4}, Event("hut").Size()),
                      {.Cost = Currency(CurrencyType::EventIsland_Currency1, 10), .Instant = true},
                      [&](IIslandBuilding* building) { bought = building; });
  ASSERT_NE(bought, nullptr);
  // One instant purchase raises the event twice for a single hut, so a listener that counts or
  // creates something per notice has to cope with the repeat.
  EXPECT_EQ(added, 2);
  // The last argument asks for the flipped orientation, which is why both the new index and the
  // flip are checked below.
  island->MoveBuilding(*bought, {10, 10}, true);
  EXPECT_EQ(bought->GridObject().Area().Index(), GridIndex(10, 10));
  EXPECT_TRUE(bought->GridObject().IsFlipped());
}

// Runs a main island and an event island side by side in one world and compares the main figures
// before and after. A value leaking through a shared dependency would show up as a difference.
TEST_F(EventIslandTest, PlayOnAnEventIslandNeverTouchesTheMainIslandItsTotalsOrItsMoney) {
  Island mainIsland(StorageDictionary(), testing::UniformSetup(20, 20, 'G', IslandId::IslandA), IslandProperties{},
                    islandDependencies);
  mainIsland.InstantUnlock();
  // The figures are taken after the unlock and before the event island exists, so a later change
  // can come from the event's play alone.
  const std::size_t mainObjectsBefore = mainIsland.IsometricGrid().GridObjectCount();
  const std::int64_t cashBefore = balance.GetValue(CurrencyType::Cash);
  const std::int64_t goldBefore = balance.GetValue(CurrencyType::Gold);
  const std::int32_t populationBefore = gameState.Population();
  const std::int32_t happinessBefore = gameState.Happiness();

  std::unique_ptr<EventIsland> island = Load(StorageDictionary());
  // Raises the event island's own happiness, the counterpart of the game state's happiness that
  // has to stay as it was.
  island->IslandState().AddHappiness(10);
  island->BuyBuilding(Event("hut"), GridArea({4, 4}, Event("hut").Size()),
                      {.Cost = Currency(CurrencyType::EventIsland_Currency1, 10), .Instant = true}, {});
  ASSERT_EQ(island->Buildings().size(), 1u);
  island->Buildings()[0]->OnPressed();
  // Time advances in twenty steps of one second, which leaves the hut time to take in people.
  for (int second = 0; second < 20; ++second) clock.Play(1);
  // Keeps the comparisons below meaningful: unchanged main totals prove something only if the
  // event's population did grow.
  EXPECT_GT(island->IslandState().Population(), 0);

  EXPECT_EQ(mainIsland.IsometricGrid().GridObjectCount(), mainObjectsBefore);
  EXPECT_EQ(mainIsland.GridObjectCollection().Buildings().size(), 0u);
  EXPECT_EQ(gameState.Population(), populationBefore);
  EXPECT_EQ(gameState.Happiness(), happinessBefore);
  EXPECT_EQ(balance.GetValue(CurrencyType::Cash), cashBefore);
  EXPECT_EQ(balance.GetValue(CurrencyType::Gold), goldBefore);
}

// Follows chests from locked blocks to an empty map. It builds its own world, because it needs
// chest and cost properties that the fixture's text does not have.
TEST(EventIslandExpansions, ChestsOnLockedBlocksWaitAndAnOpenedBlocksChestIsCollectedOnce) {
  testing::EventIslandWorld world(
      "chest1.type = expansionChest\nchest1.blocksX = 1\nchest1.blocksY = 1\nchest1.surface = AnyTypeOfLand\n"
      "chest1.expansionChestType = Type1\nchest1.currencyRewards = [EventIsland_Currency1,7~7]\n"
      "chest1.buildingRewards = empty\nexpansionCost.costsCurrencyType = EventIsland_Currency1\n"
      "expansionCost.costs = [100,200]\nexpansionCost.minimumPrice = 10\nexpansionCost.applyPriceRounding = false\n");
  // Enough to open block after block until none is left, so the final loop is not stopped by an
  // empty wallet.
  world.balance.EarnCurrencies(Currency(CurrencyType::EventIsland_Currency1, 100'000), {});
  const ExpansionCostProperties costs(static_cast<const IPropertyDictionaryRoot&>(*world.eventRoot), world.multipliers);
  const PersistentProperty<bool> noCaching(false);
  ExpansionCostManager costManager(StorageDictionary(), costs, noCaching);
  // Unlike the fixture's layout, this one names a cost manager, a popup manager and a balance,
  // which come into play when blocks are priced and bought.
  EventIslandDependencies dependencies{.GridTileFactory = world.eventFactory,
                                       .BuildingPropertiesList = world.eventList,
                                       .ExpansionCostManager = &costManager,
                                       .PopupManager = &world.popups,
                                       .Balance = &world.balance};
  const std::shared_ptr<const IslandSetup> setup = IslandSetupLoader::LoadIslandSetup(IslandId::EventIsland01);
  ASSERT_NE(setup, nullptr);
  EventIsland island(StorageDictionary(), *setup, dependencies, GameContext::EventIslandEvent);
  // The cast to a reference throws if the manager is of another type, so no null check follows.
  auto& blocks = dynamic_cast<ExpansionManagerBase&>(island.ExpansionManager());
  ExpansionBlockBase* withChest = nullptr;
  for (ExpansionBlockBase* block : blocks.AllExpansionBlocks()) {
    // There is no break, so the last matching block is used. It has to be locked, open to purchase
    // by the player and holding a chest, or the steps below would have nothing to show.
    if (!block->Unlocked() && block->IsPlayerUnlockable() && block->Chest() != nullptr) withChest = block;
  }
  ASSERT_NE(withChest, nullptr) << "a locked block next to the start shows its chest";
  // A chest that is visible on a locked block does not count as unclaimed yet.
  EXPECT_TRUE(island.GetUnclaimedExpansionChestRewards().IsEmpty());
  const EventIslandExpansionChestsGameplayFeature feature(blocks);
  EXPECT_EQ(feature.GameplayFeatureType(), GameplayFeatureType::EventIsland_ExpansionChests);
  EXPECT_EQ(feature.SupportedCurrencies(), std::vector<CurrencyType>{CurrencyType::EventIsland_Currency1})
      << "the chests' currency, once for all of them";

  int unlocked = 0;
  island.ExpansionUnlockedEvent.Add([&](IExpansionBlock&) { ++unlocked; });
  RecordedAnalytics::Clear();
  // The block's own current price is passed back to it, so the purchase does not depend on a
  // number written into the test.
  withChest->TryPurchase(withChest->CashPrice());
  EXPECT_TRUE(withChest->Unlocked());
  EXPECT_EQ(unlocked, 1);
  ASSERT_FALSE(RecordedAnalytics::Calls("Analytics.SpendVirtualCurrency").empty());
  EXPECT_EQ(RecordedAnalytics::Calls("Analytics.SpendVirtualCurrency").back().Arguments.at(1), "EventIsland_Expansion");

  // The call hands over the rewards and takes them off the island at once: the first returns 7,
  // the second is empty. Its result must therefore not be thrown away where the reward matters.
  const Reward reward = island.GetUnclaimedExpansionChestRewards();
  EXPECT_EQ(reward.Currencies().GetValue(CurrencyType::EventIsland_Currency1), 7);
  EXPECT_TRUE(island.GetUnclaimedExpansionChestRewards().IsEmpty()) << "collected once";
  EXPECT_FALSE(feature.SupportedCurrencies().empty()) << "other blocks still hold chests";

  // Every block opened and its chest taken: the chests have nothing left to give.
  for (bool opened = true; opened;) {
    opened = false;
    for (ExpansionBlockBase* block : blocks.AllExpansionBlocks()) {
      if (block->Unlocked() || !block->IsPlayerUnlockable()) continue;
      block->TryPurchase(block->CashPrice());
      // Counts a block only when it really opened. A refused purchase leaves the flag alone, so it
      // cannot keep the loop running forever.
      opened = opened || block->Unlocked();
    }
  }
  // Called for its effect: it empties the chests that the loop has just opened, and the feature
  // then has no currency left to name.
  island.GetUnclaimedExpansionChestRewards();
  EXPECT_TRUE(feature.SupportedCurrencies().empty());
}

}  // namespace
}  // namespace isle
