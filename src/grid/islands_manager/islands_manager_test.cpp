/*
 * Exercises the islands manager against real islands in a small test world, mostly with three
 * uniform islands and at the end with the shipped data. A test adjusts the fixture's services,
 * properties or setups first and then calls Load, because the manager reads them while it is
 * constructed. Saving and loading are checked by passing one manager's Serialize result to the
 * next. The game state and statistics belong to the fixture, so they carry over between managers
 * within one test.
 */
#include "src/grid/islands_manager/islands_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "src/buildings/building/building.h"
#include "src/buildings/kinds/portal_building.h"
#include "src/grid/island/island.h"
#include "src/grid/island/island_properties.h"
#include "src/grid/island/island_setup_loader.h"
#include "src/grid/islands_manager/island_connection_manager.h"
#include "src/grid/islands_manager/surface_type_tracker.h"
#include "src/grid/testing/island_world.h"
#include "src/grid/testing/setup_builder.h"
#include "src/services/performance_monitor/performance_listener.h"
#include "src/services/performance_monitor/performance_monitor.h"
#include "src/services/performance_monitor/performance_monitor_properties.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;
using Setups = std::vector<std::shared_ptr<const IslandSetup>>;

// The costs, level and time are plain filler. The happiness matters: the tests compare the global
// value with the default of 10.
IslandProperties Entry(IslandId id, std::int32_t baseHappiness = 10) {
  return {.IslandId = id, .UnlockLevel = 1, .CashCost = 100, .GoldCost = 5, .UnlockTime = 60,
          .BaseHappiness = baseHappiness};
}

// The identifier goes into the setup itself, as the manager matches setups to entries by it and
// not by their position in the list.
std::shared_ptr<const IslandSetup> SharedSetup(IslandId id, char surface = 'G') {
  return std::make_shared<const IslandSetup>(testing::UniformSetup(20, 20, surface, id));
}

// The expansion event needs some block to refer to. The manager's relay ignores it, so fixed
// answers are enough.
class FakeBlock : public IExpansionBlock {
 public:
  ExpansionIndex Index() const override { return {}; }
  bool IsUnlocked() const override { return true; }
  bool TryPortalUnlock() override { return false; }
};

class IslandsManagerTest : public ::testing::Test, protected testing::IslandWorld {
 protected:
  // Each call builds a new manager from the fixture's current members. Replacing properties,
  // setups or a service after the call does not rebuild a manager that already exists.
  std::unique_ptr<IslandsManager> Load(StorageDictionary storage) {
    return std::make_unique<IslandsManager>(std::move(storage), services, properties, setups);
  }
  // Builds the cottage from a hand-written tile, with its level set to the catalogue's maximum so
  // that it counts for the leaderboard. The plain pointer is taken before ownership moves to
  // AddGridTile, and null is returned when the island refuses the tile.
  Building* PlaceMaxLevelCottage(Island& island, GridIndex index) {
    const auto& cottage = static_cast<const BuildingProperties&>(*catalogue.list.GetGridTileProperties("sprigCottage"));
    StorageDictionary tile;
    tile.Set("State", static_cast<std::int32_t>(BuildingState::Normal));
    tile.Set("level", cottage.MaximumLevel());
    std::unique_ptr<Building> building = factory.DeserializeBuilding(tile, &cottage, index, BuildingObtainSource::ShopCash);
    Building* placed = building.get();
    return island.AddGridTile(std::move(building)) ? placed : nullptr;
  }

  // All three entries have a matching setup, so no island is left out unless a test replaces one
  // of the lists.
  IslandPropertiesList properties{{Entry(IslandId::IslandA), Entry(IslandId::IslandB), Entry(IslandId::IslandC)}};
  Setups setups{SharedSetup(IslandId::IslandA), SharedSetup(IslandId::IslandB), SharedSetup(IslandId::IslandC, 'N')};
};

TEST_F(IslandsManagerTest, ANewGameUnlocksAndOpensTheFirstIslandAndLeavesTheOthersLocked) {
  std::unique_ptr<IslandsManager> manager = Load(StorageDictionary());
  ASSERT_EQ(manager->Islands().Islands().size(), 3u);
  EXPECT_EQ(manager->Islands().GetIsland(IslandId::IslandA)->LockState(), IslandLockState::Unlocked);
  EXPECT_EQ(manager->Islands().GetIsland(IslandId::IslandB)->LockState(), IslandLockState::Locked);
  EXPECT_EQ(manager->Islands().GetIsland(IslandId::IslandC)->LockState(), IslandLockState::Locked);
  ASSERT_NE(manager->CurrentIsland(), nullptr);
  EXPECT_EQ(manager->CurrentIsland()->IslandId(), IslandId::IslandA);
  EXPECT_TRUE(manager->CurrentIsland()->HasBeenOpened());
  EXPECT_EQ(manager->LastOpenedIsland(), IslandId::IslandA);
  EXPECT_EQ(manager->UnlockedIslandsCount(), 1);
  EXPECT_EQ(manager->LockedIslandsCount(), 2);
  // Each of the three islands has a base happiness of 10; a total of 10 and not 30 shows that the
  // locked ones add nothing.
  EXPECT_EQ(gameState.GlobalHappiness().Value(), 10);

  std::vector<std::string> keys;
  for (const auto& entry : manager->Serialize().InternalDictionary()) keys.emplace_back(entry.first);
  // The branches come first although Serialize sets the two identifiers before them: the
  // constructor's reads have already placed the branches in the stored dictionary.
  EXPECT_EQ(keys, (std::vector<std::string>{"WeatherSystemPerformanceListener", "IslandA", "IslandB", "IslandC",
                                            "LastOpenedIsland", "ReturnToIslandId"}));
}

TEST_F(IslandsManagerTest, TheWeathersPerformanceListenerIsRegisteredFirstAndSavedUnderItsKey) {
  const PerformanceMonitorProperties monitorProperties(20, 3, 600);
  PerformanceMonitor monitor(monitorProperties);
  // Without a clock the manager makes no listener, and the rest of the test would have nothing to
  // look at.
  ASSERT_NE(services.Timing, nullptr);
  // Must be set before Load, since the listener is registered in the manager's constructor.
  services.PerformanceMonitor = &monitor;
  std::unique_ptr<IslandsManager> manager = Load(StorageDictionary());
  PerformanceListener* listener = manager->WeatherSystemPerformanceListener();
  ASSERT_NE(listener, nullptr);
  // One registration for three islands, as they share the listener.
  ASSERT_EQ(monitor.PerformanceListeners().size(), 1u);
  EXPECT_EQ(monitor.PerformanceListeners().front(), listener);
  listener->DisableFeature(600);
  StorageDictionary saved = manager->Serialize();
  manager.reset();
  // The fallback is true, so a key missing from the save would fail the check and not pass
  // unnoticed.
  EXPECT_FALSE(saved.GetStorageDict(IslandsManager::WeatherSystemPerformanceListenerKey)
                   .Get<bool>(PerformanceListener::IsFeatureActiveKey, true));
  EXPECT_FALSE(Load(saved)->WeatherSystemPerformanceListener()->IsFeatureActive());
}

TEST_F(IslandsManagerTest, TheSaveReadsBackTheOpenIslandAndTheLockStates) {
  StorageDictionary saved;
  {
    std::unique_ptr<IslandsManager> manager = Load(StorageDictionary());
    manager->Islands().GetIsland(IslandId::IslandB)->InstantUnlock();
    manager->OpenIsland(IslandId::IslandB);
    saved = manager->Serialize();
  }
  // The fallback of -5 is no island's number, so a missing key fails here. The expected 1 is the
  // stored number of IslandB.
  EXPECT_EQ(saved.Get<std::int32_t>("LastOpenedIsland", -5), 1);
  EXPECT_EQ(saved.Get<std::int32_t>("ReturnToIslandId", -5), 1);
  std::unique_ptr<IslandsManager> manager = Load(saved);
  EXPECT_EQ(manager->CurrentIsland()->IslandId(), IslandId::IslandB);
  EXPECT_EQ(manager->LastOpenedIsland(), IslandId::IslandB);
  EXPECT_TRUE(manager->IsUnlocked(IslandId::IslandB));
  EXPECT_FALSE(manager->IsUnlocked(IslandId::IslandC));

  // A closed island is saved as none to return to, and nothing is open at the next start.
  manager->CloseCurrentIsland();
  // Saving None must differ from saving nothing: a missing key would fall back to IslandA and open
  // it.
  std::unique_ptr<IslandsManager> closed = Load(manager->Serialize());
  EXPECT_EQ(closed->ReturnToIslandId(), IslandId::None);
  EXPECT_EQ(closed->CurrentIsland(), nullptr);
  EXPECT_EQ(closed->LastOpenedIsland(), IslandId::IslandB);
}

TEST_F(IslandsManagerTest, OpeningAndClosingRaiseTheChangeOnlyWhenTheCurrentIslandChanges) {
  std::unique_ptr<IslandsManager> manager = Load(StorageDictionary());
  std::vector<BaseIsland*> changes;
  manager->IslandChangedEvent.Add([&](BaseIsland* island) { changes.push_back(island); });
  // IslandA is already open from loading, so opening it again, by identifier or by reference, must
  // raise nothing.
  manager->OpenIsland(IslandId::IslandA);
  manager->OpenIsland(*manager->CurrentIsland());
  manager->CloseEventIsland();  // a regular island is open
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(manager->CurrentIsland()->IslandId(), IslandId::IslandA);

  manager->OpenIsland(IslandId::EventIsland01);  // not among the regular islands
  EXPECT_TRUE(changes.empty());
  manager->CloseCurrentIsland();
  manager->CloseCurrentIsland();
  // Two calls to close give one null entry, because the second finds no island open.
  EXPECT_EQ(changes, (std::vector<BaseIsland*>{nullptr}));
  EXPECT_EQ(manager->ReturnToIslandId(), IslandId::None);

  // None, an event island and a regular island without an entry here all lie outside the
  // collection, so both questions are answered with false and without an exception.
  for (IslandId id : {IslandId::None, IslandId::EventIsland01, IslandId::IslandG}) {
    EXPECT_FALSE(manager->IsUnlocked(id)) << ToString(id);
    EXPECT_FALSE(manager->IsUnlockable(id)) << ToString(id);
  }
  EXPECT_TRUE(manager->IsUnlockable(IslandId::IslandA));
}

TEST_F(IslandsManagerTest, AnEntryWithoutASetupIsLeftOutAndTwoEntriesForOneIslandFail) {
  // IslandD has an entry but no setup, and IslandC a setup but no entry. Neither is built, which
  // leaves two islands.
  properties = IslandPropertiesList({Entry(IslandId::IslandA), Entry(IslandId::IslandD), Entry(IslandId::IslandB)});
  {
    LogCapture log;
    std::unique_ptr<IslandsManager> manager = Load(StorageDictionary());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Island IslandD has no setup and is left out."));
    EXPECT_EQ(manager->Islands().Islands().size(), 2u);
    EXPECT_FALSE(manager->IsUnlockable(IslandId::IslandD));
  }
  properties = IslandPropertiesList({Entry(IslandId::IslandA), Entry(IslandId::IslandB), Entry(IslandId::IslandB)});
  // Both entries find the one setup for IslandB, so two islands are built and the collection's
  // constructor throws on the second.
  EXPECT_THROW(Load(StorageDictionary()), std::invalid_argument);
}

TEST_F(IslandsManagerTest, TheIslandsEventsAreRelayed) {
  std::unique_ptr<IslandsManager> manager = Load(StorageDictionary());
  Island& islandB = *manager->Islands().GetIsland(IslandId::IslandB);
  std::vector<IslandId> unlocked;
  std::vector<IslandId> added;
  int expansions = 0;
  // Attached after loading, so the unlocking of IslandA during construction is not in the list and
  // IslandB is the only one expected.
  manager->IslandUnlockedEvent.Add([&](IslandId id) { unlocked.push_back(id); });
  manager->BuildingAddedEvent.Add([&](IIslandBuilding&, IslandId id) { added.push_back(id); });
  manager->AnyExpansionUnlockedEvent.Add([&] { ++expansions; });

  // Unlocking takes two steps here, yet one event is expected, as the relay passes on only the
  // change to Unlocked.
  islandB.StartUnlocking(Currency::Invalid, false);
  islandB.FinishUnlocking();
  ASSERT_NE(PlaceMaxLevelCottage(islandB, {5, 5}), nullptr);
  FakeBlock block;
  // Fired straight on the island's expansion manager, so no real expansion has to be opened. The
  // relay does not look at the price, hence two relayed events against one counted purchase.
  islandB.ExpansionManager().ExpansionUnlockedEvent.Fire(block, Currency(CurrencyType::Cash, 300));
  islandB.ExpansionManager().ExpansionUnlockedEvent.Fire(block, Currency::Invalid);

  EXPECT_EQ(unlocked, (std::vector<IslandId>{IslandId::IslandB}));
  EXPECT_EQ(added, (std::vector<IslandId>{IslandId::IslandB}));
  EXPECT_EQ(expansions, 2);
  EXPECT_EQ(stats.NumberOfExpansionsPurchased().Value(), 1);  // the free one is not counted
}

TEST_F(IslandsManagerTest, CountsAndSearchesGoOverTheUnlockedIslands) {
  std::unique_ptr<IslandsManager> manager = Load(StorageDictionary());
  Island& islandA = *manager->Islands().GetIsland(IslandId::IslandA);
  Island& islandB = *manager->Islands().GetIsland(IslandId::IslandB);
  ASSERT_NE(PlaceMaxLevelCottage(islandA, {5, 5}), nullptr);
  // IslandB is still locked. Its cottage is included in the counts below, but the searches must
  // not find it.
  ASSERT_NE(PlaceMaxLevelCottage(islandB, {5, 5}), nullptr);

  const IslandsManager::LeaderboardScoreComponents score = manager->GetLeaderboardScoreComponents();
  EXPECT_EQ(score.maxLevelBuildingsCount, 2);
  // Two cottages share one base key: 2 in total, 1 unique.
  EXPECT_EQ(score.uniqueMaxLevelBuildingsCount, 1);
  EXPECT_EQ(manager->GetTotalBuildingCount(), 2);
  EXPECT_EQ(manager->GetBuildingCount("sprigCottage"), 2);
  // One letter short, which shows that a mere prefix does not match.
  EXPECT_EQ(manager->GetBuildingCount("sprigCottag"), 0);
  EXPECT_EQ(manager->GetBuildingCount("sprigCottage", BuildingObtainSource::ShopCash), 2);
  EXPECT_EQ(manager->GetBuildingCount("sprigCottage", BuildingObtainSource::Chest), 0);

  // Only the one on the unlocked island is found.
  Building* found = manager->FindBuilding<Building>();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found, islandA.GridObjectCollection().FindBuilding<Building>());
  EXPECT_EQ(manager->FindUnlockedIsland(), &islandA);
  // The predicate would accept IslandB, but the island is locked and so is never offered to it.
  EXPECT_EQ(manager->FindUnlockedIsland([](const Island& island) { return island.IslandId() == IslandId::IslandB; }),
            nullptr);
}

TEST_F(IslandsManagerTest, TheSurfaceKindsOfLockedIslandsAreAvailableButNotUnlocked) {
  std::unique_ptr<IslandsManager> manager = Load(StorageDictionary());
  SurfaceTypeTracker& tracker = manager->SurfaceTypeTracker();
  // IslandC, the one island built with the other surface, supplies this while still locked.
  EXPECT_TRUE(tracker.IsAvailable(SurfaceType::Snow));
  // One matching kind out of several is enough: Grass or Water is available although Water alone
  // is not.
  EXPECT_TRUE(tracker.IsAvailable(SurfaceType::Grass | SurfaceType::Water));
  EXPECT_FALSE(tracker.IsAvailable(SurfaceType::Water));
  EXPECT_FALSE(tracker.IsAvailable(SurfaceType::None));
  EXPECT_TRUE(tracker.IsUnlocked(SurfaceType::Grass));
  EXPECT_FALSE(tracker.IsUnlocked(SurfaceType::Snow | SurfaceType::Sand));
  manager->Islands().GetIsland(IslandId::IslandC)->InstantUnlock();
  // Unlocking IslandC turns this from false to true through Snow alone, as the next check for Sand
  // by itself shows.
  EXPECT_TRUE(tracker.IsUnlocked(SurfaceType::Snow | SurfaceType::Sand));
  EXPECT_FALSE(tracker.IsUnlocked(SurfaceType::Sand));
}

TEST_F(IslandsManagerTest, TamperedGameWideStatisticsAreCorrectedToTheIslandsSum) {
  StorageDictionary saved = Load(StorageDictionary())->Serialize();
  // The first load left the global value at 10, so this makes it 510. The next load sums the
  // islands to 10 again and has to correct the difference.
  gameState.AddGlobalHappiness(500);
  // Created after the first load, so the message can only come from the second.
  LogCapture log;
  std::unique_ptr<IslandsManager> manager = Load(saved);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Global happiness value is incorrect. Correcting..."));
  EXPECT_EQ(gameState.GlobalHappiness().Value(), 10);
}

TEST_F(IslandsManagerTest, APortalWithoutAPartnerIsReportedAndLeftUnconnected) {
  IslandSetup home = testing::UniformSetup(20, 20, 'B', IslandId::IslandA);
  // The pier leads to IslandB, whose uniform setup has no portal leading back, so the search for a
  // partner fails.
  home.SpecialBuildings = {{"ferryPier", {10, 10}, false}};
  setups = {std::make_shared<const IslandSetup>(home), SharedSetup(IslandId::IslandB), SharedSetup(IslandId::IslandC)};
  LogCapture log;
  std::unique_ptr<IslandsManager> manager = Load(StorageDictionary());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot find matching portal building for IslandA to IslandB"));
  // The building itself is still placed; only the connection is missing.
  auto* pier = manager->Islands().GetIsland(IslandId::IslandA)->GridObjectCollection().FindSpecialBuilding<PortalBuilding>();
  ASSERT_NE(pier, nullptr);
  EXPECT_EQ(manager->IslandConnectionManager().GetConnectedPortal(*pier), nullptr);
}

// The shipped balance data and setups: every island is built, every special building stands, and
// every portal finds its partner.
TEST_F(IslandsManagerTest, TheShippedIslandsAreCompleteAndTheirPortalsConnect) {
  const IslandPropertiesList shipped(*catalogue.loaded.root);
  // Together with the size check after loading, this shows that each regular island has both an
  // entry and a setup.
  ASSERT_EQ(shipped.AllIslandProperties().size(), IslandEnumExtensions::AllRegularIslandIds.size());
  EXPECT_EQ(shipped.AllIslandProperties().front().IslandId, IslandId::IslandA);
  EXPECT_EQ(shipped.AllIslandProperties().front().CashCost, 0);
  // In place before the manager is built, because missing setups and unmatched portals are logged
  // during construction.
  LogCapture log;
  IslandsManager manager(StorageDictionary(), services, shipped, IslandSetupLoader::LoadAllRegularIslandSetups());
  EXPECT_FALSE(log.Any(LogLevel::Error));
  EXPECT_FALSE(log.Any(LogLevel::Warning));
  ASSERT_EQ(manager.Islands().Islands().size(), shipped.AllIslandProperties().size());

  for (Island* island : manager.Islands().Islands()) {
    SCOPED_TRACE(ToString(island->IslandId()));
    // Equal sizes show that no special building was refused and that a fresh island holds no other
    // objects.
    EXPECT_EQ(island->GridObjectCollection().GridObjects().size(), island->IslandSetup().SpecialBuildings.size());
    for (PortalBuilding* portal : island->GridObjectCollection().FindSpecialBuildings<PortalBuilding>()) {
      const IIslandPortal* partner = manager.IslandConnectionManager().GetConnectedPortal(*portal);
      ASSERT_NE(partner, nullptr) << portal->Properties().BaseKey();
      // The partner has to lead back to this island, which checks the pairing from both ends as
      // the loop reaches each portal.
      EXPECT_EQ(partner->UnlocksIslandId(), island->IslandId());
    }
  }
}

}  // namespace
}  // namespace isle
