/*
 * Tests a whole island: saving and loading, correcting statistics, unlocking, builder operations,
 * tile ownership and reminders. Most tests build an Island through the fixture's Load, act on it,
 * and then read its grid, its collections or its serialized form. Tests about saves feed the
 * dictionary of one island into the next one, and tests about ownership step an engine loop to
 * reach the end of a frame. The reminder test puts fake shops straight into the grid, so there the
 * test owns the objects and must take them out again.
 */
#include "src/grid/island/island.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "src/buildings/building/building.h"
#include "src/buildings/properties/road_properties.h"
#include "src/buildings/tiles/grid_tile.h"
#include "src/core/game_state/game_state.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/testing/manual_clock.h"
#include "src/core/testing/recording_facebook_events.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/buildings/testing/game_clock.h"
#include "src/buildings/upspeedable_process/timing_process.h"
#include "src/grid/testing/fake_building.h"
#include "src/grid/testing/fake_grid_object.h"
#include "src/grid/testing/setup_builder.h"
#include "src/grid/testing/shipped_catalogue.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/storage/tagged_value/tagged_value_text.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

// A tile that says when it is freed.
class TrackedTile final : public GridTile<Island> {
 public:
  // The flag is held by reference and written in the destructor, so it has to be alive whenever
  // the tile is freed, including when that happens through the island or the loop.
  TrackedTile(const IGridTileProperties& properties, GridIndex index, bool& freed)
      : GridTile(StorageDictionary(), GridTileInstanceData<IGridTileProperties>(properties, index, GameContext::Default)),
        _freed(freed) {}
  ~TrackedTile() override { _freed = true; }
  isle::BuildingViewFlags BuildingViewFlags() const override { return isle::BuildingViewFlags::None; }

 private:
  bool& _freed;
};

// The members after the helpers depend on each other in order of declaration: gameState uses
// popups, runner, stats and the clock, and dependencies refers to the catalogue and gameState. An
// island made by Load uses them too, so tests keep it as a local that ends before the fixture.
class IslandTest : public ::testing::Test {
 protected:
  // The island is a uniform 20 by 20 grid with a base happiness of 25; the tests below rely on
  // both numbers.
  std::unique_ptr<Island> Load(StorageDictionary storage) {
    return std::make_unique<Island>(std::move(storage), testing::UniformSetup(20, 20, 'G', IslandId::IslandA),
                                    IslandProperties{.BaseHappiness = 25}, dependencies);
  }
  // Goes through the catalogue's factory with an empty dictionary, so a new tile is made by the
  // same call that rebuilds a saved one.
  std::unique_ptr<IIslandGridObject> Tile(const IGridTileProperties& properties, GridIndex index) const {
    return catalogue.factory.DeserializeGridTile(StorageDictionary(), &properties, index, BuildingObtainSource::ShopCash);
  }
  // Copies the keys into strings, so the result does not depend on the dictionary staying alive.
  static std::vector<std::string> Keys(const StorageDictionary& storage) {
    std::vector<std::string> keys;
    for (const auto& entry : storage.InternalDictionary()) keys.emplace_back(entry.first);
    return keys;
  }

  RoutineRunner runner{"GameRoutineRunner"};
  testing::ManualClock clock;
  testing::RecordingFacebookEvents facebook;
  GameStats stats{StorageDictionary(), facebook, clock.Source()};
  PopupManager popups;
  GameState gameState{StorageDictionary(), popups, runner, stats, clock.Source()};
  testing::ShippedCatalogue catalogue;
  IslandDependencies dependencies{catalogue.factory, catalogue.list, gameState};
};

// Builds a town, saves it, lets the island go out of scope and loads the save into a second one.
// The restored island must have the same lock state and the same tiles in the same order, and must
// serialize to the same text.
TEST_F(IslandTest, TheSaveBranchHoldsTheIslandsKeysAndReadsBackToTheSameTown) {
  StorageDictionary saved;
  std::vector<std::string> identifiers;
  {
    std::unique_ptr<Island> island = Load(StorageDictionary());
    EXPECT_EQ(island->LockState(), IslandLockState::Locked);
    EXPECT_FALSE(island->HasBeenOpened());
    // The island starts Locked, so it is unlocked and opened first; both facts are checked again
    // after loading.
    island->InstantUnlock();
    island->OpenIsland();
    int added = 0;
    island->BuildingAddedEvent.Add([&](IIslandBuilding&, IslandId id) {
      ++added;
      EXPECT_EQ(id, IslandId::IslandA);
    });
    ASSERT_TRUE(island->AddGridTile(Tile(catalogue.FirstOfType("residential"), {3, 3})));
    ASSERT_TRUE(island->AddGridTile(Tile(catalogue.FirstOfType("commercial"), {8, 3})));
    ASSERT_TRUE(island->AddGridTile(Tile(catalogue.list.RoadProperties(), {4, 5})));
    // Three tiles were added but only two events are expected, because a road does not raise
    // BuildingAddedEvent.
    EXPECT_EQ(added, 2);
    EXPECT_EQ(island->GridObjectCollection().Buildings().size(), 2u);
    EXPECT_EQ(island->GridObjectCollection().Roads().size(), 1u);
    // The identifiers are kept as strings because the objects die with the island at the end of
    // this block.
    for (IGridObject* object : island->GridObjectCollection().GridObjects()) {
      identifiers.push_back(object->UniqueIdentifier());
    }
    saved = island->Serialize();
  }
  for (std::string_view key : {"HasBeenOpened", "IsometricGrid", "WeatherManager", "CameraOperator",
                               "WalkerBalloonSpawner", "IslandState", "Expansions", "SceneryManager",
                               "IslandCinematic", "LockState"}) {
    EXPECT_TRUE(saved.Contains(key)) << key;
  }
  // The default of -5 differs from the expected 2, so a missing key cannot pass for a saved state.
  EXPECT_EQ(saved.Get<std::int32_t>("LockState", -5), 2);
  // 25 is the base happiness alone; the two buildings placed above have not changed it.
  EXPECT_EQ(saved.GetStorageDict("IslandState").Get<std::int32_t>("Happiness", 0), 25);

  // The capture starts before the load, so an error logged while the island is being rebuilt is
  // seen.
  LogCapture log;
  std::unique_ptr<Island> restored = Load(saved);
  EXPECT_FALSE(log.Any(LogLevel::Error));
  EXPECT_EQ(restored->LockState(), IslandLockState::Unlocked);
  EXPECT_TRUE(restored->HasBeenOpened());
  std::vector<std::string> restoredIdentifiers;
  for (IGridObject* object : restored->GridObjectCollection().GridObjects()) {
    restoredIdentifiers.push_back(object->UniqueIdentifier());
  }
  EXPECT_EQ(restoredIdentifiers, identifiers);
  // Comparing the whole text also catches a key that is lost, added or written in another order on
  // the second save.
  EXPECT_EQ(DictToString(restored->Serialize()), DictToString(saved));
}

// Entries no version of the game can place now: a base key gone from the balance data, and an
// anchor that the grid refuses.
TEST_F(IslandTest, AnEntryThatCannotBeRebuiltIsLoggedOnceAndWrittenBackUnchanged) {
  // Three bad entries are added to a save with one good tile. Each must be reported at load, stay
  // off the grid, and come back out of Serialize with the same text, so a player's building is not
  // lost by loading and saving.
  StorageDictionary saved;
  {
    std::unique_ptr<Island> island = Load(StorageDictionary());
    island->InstantUnlock();
    ASSERT_TRUE(island->AddGridTile(Tile(catalogue.FirstOfType("residential"), {3, 3})));
    saved = island->Serialize();
  }
  // GetStorageDict gives access to the nested dictionary itself, and makes it if the key is new.
  // The writes below therefore end up in saved without being set back.
  StorageDictionary grid = saved.GetStorageDict("IsometricGrid");
  StorageDictionary retired = grid.GetStorageDict("(9,9)");
  retired.Set("PrefabName", "retiredMonument");
  retired.Set("Index", GridIndex(9, 9));
  retired.GetStorageDict("GridTile").Set("UniqueIdentifier", "kept-1");
  retired.GetStorageDict("GridTile").Set("level", 7);
  // The key differs from the good tile's key only by the apostrophe, and its text says (3,3) while
  // the stored Index is (40,40), outside the 20 by 20 grid. The entry has to be written back under
  // this same key, not under one made from its Index.
  StorageDictionary outside = grid.GetStorageDict("(3,3)'");
  outside.Set("PrefabName", catalogue.FirstOfType("residential").BaseKey());
  outside.Set("Index", GridIndex(40, 40));
  outside.GetStorageDict("GridTile").Set("UniqueIdentifier", "kept-2");
  // A second tile under the identity of the one that stands: the grid refuses it.
  StorageDictionary twin = grid.GetStorageDict("(12,12)");
  twin.Set("PrefabName", catalogue.FirstOfType("residential").BaseKey());
  twin.Set("Index", GridIndex(12, 12));
  // The place at (12,12) is free; only the identifier, copied from the tile at (3,3), makes this
  // entry unacceptable.
  twin.GetStorageDict("GridTile").Set(
      "UniqueIdentifier",
      grid.GetStorageDict("(3,3)").GetStorageDict("GridTile").Get<std::string>("UniqueIdentifier", std::string()));
  // The expected texts are taken before the load, so nothing the island does to the dictionaries
  // can change what is compared.
  const std::string retiredText = DictToString(retired);
  const std::string outsideText = DictToString(outside);
  const std::string twinText = DictToString(twin);

  std::unique_ptr<Island> loaded;
  {
    LogCapture log;
    loaded = Load(saved);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Grid entry (9,9) could not be rebuilt (unknown base key 'retiredMonument')"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Grid entry (3,3)' could not be rebuilt"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Grid entry (12,12) could not be rebuilt"));
  }
  EXPECT_EQ(loaded->GridObjectCollection().GridObjects().size(), 1u);

  // Two rounds, because the second one works on an island that was loaded from a save which
  // already carried the kept entries. An entry kept for only one save would pass the first round
  // and fail the second.
  for (int round = 0; round < 2; ++round) {
    LogCapture log;
    const StorageDictionary again = loaded->Serialize();
    // Writing the kept entries out must not log anything; the errors belong to loading.
    EXPECT_FALSE(log.Any(LogLevel::Error));
    const StorageDictionary written = *again.TryGetStorageDict("IsometricGrid");
    // Four entries: the standing tile and the three that were kept. The assertion comes before the
    // lookups below, which dereference their results without a check.
    ASSERT_EQ(Keys(written).size(), 4u);
    EXPECT_EQ(DictToString(*written.TryGetStorageDict("(9,9)")), retiredText);
    EXPECT_EQ(DictToString(*written.TryGetStorageDict("(3,3)'")), outsideText);
    EXPECT_EQ(DictToString(*written.TryGetStorageDict("(12,12)")), twinText);
    loaded = Load(again);
  }
}

// The save claims 5000 people on an island without buildings, so the population must fall to 0.
// Happiness is saved as 25, which matches the base happiness of an unlocked island, and must pass
// without a log line.
TEST_F(IslandTest, TamperedStatisticsAreCorrectedFromTheBuildingsAtLoad) {
  StorageDictionary saved;
  // The state has to be Unlocked, since the base happiness is added by unlocking and 25 is
  // expected below.
  saved.SetEnum("LockState", IslandLockState::Unlocked);
  StorageDictionary state = saved.GetStorageDict("IslandState");
  state.Set("Population", 5000);
  state.Set("Happiness", 25);

  LogCapture log;
  std::unique_ptr<Island> island = Load(saved);

  EXPECT_TRUE(log.Contains(LogLevel::Error, "IslandA population value is incorrect. Correcting..."));
  EXPECT_FALSE(log.Contains(LogLevel::Error, "happiness value is incorrect"));
  EXPECT_EQ(island->IslandState().Population(), 0);
  EXPECT_EQ(island->IslandState().Happiness(), 25);
}

// The second InstantUnlock must do nothing: one state change is recorded and the happiness is 25,
// not 50. The game-wide happiness moves by the same 25.
TEST_F(IslandTest, UnlockingChangesTheStateOnceAndAddsTheBaseHappiness) {
  std::unique_ptr<Island> island = Load(StorageDictionary());
  std::vector<IslandLockState> changes;
  island->LockStateChangedEvent.Add([&](IslandId, IslandLockState state) { changes.push_back(state); });
  EXPECT_FALSE(island->IsActive());
  island->InstantUnlock();
  island->InstantUnlock();
  EXPECT_TRUE(island->IsActive());
  EXPECT_EQ(changes, (std::vector<IslandLockState>{IslandLockState::Unlocked}));
  EXPECT_EQ(island->IslandState().Happiness(), 25);
  EXPECT_EQ(gameState.Happiness(), 25);

  // Goes through five lock states; the three between Unavailable and Unlocked count as unlockable,
  // which includes an unlock that is already running or waiting to be finished.
  for (auto [state, unlockable] : {std::pair{IslandLockState::Unavailable, false}, {IslandLockState::Locked, true},
                                   {IslandLockState::Unlocking, true}, {IslandLockState::Unlocked, false},
                                   {IslandLockState::WaitingToFinishUnlocking, true}}) {
    EXPECT_EQ(IsUnlockable(state), unlockable) << static_cast<int>(state);
  }
}

// Covers the check before placing, automatic placing and moving, all with the same residential
// building.
TEST_F(IslandTest, BuilderOperationsPlaceMoveAndAutoPlace) {
  std::unique_ptr<Island> island = Load(StorageDictionary());
  island->InstantUnlock();
  const GridTileProperties& cottage = catalogue.FirstOfType("residential");
  EXPECT_TRUE(island->CanPlaceBuilding(cottage, GridArea({3, 3}, cottage.Size()), cottage.SurfaceType(), nullptr));
  EXPECT_FALSE(island->CanPlaceBuilding(catalogue.list.RoadProperties(), GridArea({3, 3}, {1, 1}),
                                        catalogue.list.RoadProperties().SurfaceType(), nullptr));
  // Column 30 lies outside the 20 by 20 grid, so the area is refused although the surface type is
  // the same as in the accepted call.
  EXPECT_FALSE(island->CanPlaceBuilding(cottage, GridArea({30, 3}, cottage.Size()), cottage.SurfaceType(), nullptr));

  IIslandGridObject* placed = island->CreateAutoPlacedGridTile(cottage, {3, 3});
  ASSERT_NE(placed, nullptr);
  // A refusal is reported by a null pointer, so callers of CreateAutoPlacedGridTile have to check
  // the result.
  EXPECT_EQ(island->CreateAutoPlacedGridTile(cottage, {3, 3}), nullptr);  // occupied
  EXPECT_EQ(dynamic_cast<Building&>(*placed).BuildingObtainSource(), BuildingObtainSource::SpecialBuilding);

  // The last argument asks for a flipped building. The returned reference is used from here on,
  // and the old anchor must be empty afterwards.
  IIslandBuilding& moved = island->MoveBuilding(dynamic_cast<Building&>(*placed), {9, 9}, true);
  EXPECT_EQ(island->IsometricGrid().GetGridObject(GridIndex(9, 9)), &moved.GridObject());
  EXPECT_EQ(island->IsometricGrid().GetGridObject(GridIndex(3, 3)), nullptr);
  EXPECT_TRUE(moved.GridObject().IsFlipped());
}

// A tile may be ended from inside one of its own calls, so freeing it at once would pull the
// object away from code that is still running. It leaves the grid immediately but is freed only
// when the loop steps.
TEST_F(IslandTest, ATileThatEndsIsFreedAtTheEndOfTheFrameAndOnlyThen) {
  engine::Loop loop;
  testing::FakeTileProperties properties("thing", {2, 2});
  struct Case {
    const char* name;
    std::function<void(Island&, TrackedTile&)> end;
  };
  // Both ways of ending a tile must behave alike: destroying it, and taking it off its island by
  // passing nullptr.
  for (const Case& c : std::vector<Case>{
           {"destroyed", [](Island&, TrackedTile& tile) { tile.Destroy(); }},
           {"taken off its island", [](Island&, TrackedTile& tile) { tile.AddToIsland(nullptr); }},
       }) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<Island> island = Load(StorageDictionary());
    bool freed = false;
    auto owned = std::make_unique<TrackedTile>(properties, GridIndex(3, 3), freed);
    // The reference stays usable after ownership has moved to the island, up to the loop step that
    // frees the tile.
    TrackedTile& tile = *owned;
    ASSERT_TRUE(island->AddGridTile(std::move(owned)));
    c.end(*island, tile);
    EXPECT_EQ(island->IsometricGrid().GetGridObject(GridIndex(3, 3)), nullptr);
    EXPECT_FALSE(freed) << "the call that ended it may still be running";
    loop.Step(0.1);
    EXPECT_TRUE(freed);
  }

  std::unique_ptr<Island> island = Load(StorageDictionary());
  bool standingFreed = false;
  ASSERT_TRUE(island->AddGridTile(std::make_unique<TrackedTile>(properties, GridIndex(3, 3), standingFreed)));
  bool refusedFreed = false;
  // A 2 by 2 tile at (4,4) shares the cell (4,4) with the one standing at (3,3), so it is refused.
  // The island has taken ownership even so, and the refused tile too is freed only at the end of
  // the frame.
  EXPECT_FALSE(island->AddGridTile(std::make_unique<TrackedTile>(properties, GridIndex(4, 4), refusedFreed)));
  EXPECT_FALSE(refusedFreed);
  loop.Step(0.1);
  EXPECT_TRUE(refusedFreed);
  EXPECT_FALSE(standingFreed);
  // A standing tile does not wait for the loop. The reset also has to happen here, because
  // standingFreed is declared after the island and would otherwise be gone before the tile writes
  // to it.
  island.reset();
  EXPECT_TRUE(standingFreed) << "a standing tile goes with its island";
}

// Ownership must follow the tile: registering it again with its own island changes nothing, while
// a move hands it to the second island, which alone decides its life from then on.
TEST_F(IslandTest, ATileMovedToAnotherIslandBelongsToItAndOneRegisteredAgainStaysWhereItIs) {
  engine::Loop loop;
  testing::FakeTileProperties properties("thing", {2, 2});
  std::unique_ptr<Island> first = Load(StorageDictionary());
  std::unique_ptr<Island> second = std::make_unique<Island>(
      StorageDictionary(), testing::UniformSetup(20, 20, 'G', IslandId::IslandB), IslandProperties{}, dependencies);
  bool freed = false;
  auto owned = std::make_unique<TrackedTile>(properties, GridIndex(3, 3), freed);
  TrackedTile& tile = *owned;
  ASSERT_TRUE(first->AddGridTile(std::move(owned)));

  // If this were treated as leaving and coming back, the tile would be due for freeing at the next
  // step; the step below shows that it is not.
  tile.AddToIsland(first.get());
  loop.Step(0.1);
  EXPECT_FALSE(freed);
  EXPECT_EQ(first->IsometricGrid().GetGridObject(GridIndex(3, 3)), &tile);

  ASSERT_TRUE(first->MoveGridTileTo(tile, *second));
  EXPECT_EQ(tile.IslandId(), IslandId::IslandB);
  EXPECT_EQ(first->IsometricGrid().GetGridObject(GridIndex(3, 3)), nullptr);
  EXPECT_EQ(second->IsometricGrid().GetGridObject(GridIndex(3, 3)), &tile);
  // The same call succeeded a moment ago. It now fails because the first island no longer holds
  // the tile.
  EXPECT_FALSE(first->MoveGridTileTo(tile, *second)) << "no longer the first island's";
  loop.Step(0.1);
  // Destroying the first island after the move would free the tile if any ownership had stayed
  // behind.
  first.reset();
  EXPECT_FALSE(freed);
  EXPECT_TRUE(second->Serialize().GetStorageDict("IsometricGrid").Contains("(3,3)"));
  second.reset();
  EXPECT_TRUE(freed);
}

// A case lists timers in seconds and the reminders they should give. The commercial reminder needs
// five running shops and the conversion reminder needs one converting exchange; each comes 60
// seconds after its longest timer, but not sooner than 300 seconds.
TEST_F(IslandTest, ProfitRemindersNeedFiveRunningShopsAndComeAMinuteAfterTheLongestTimer) {
  testing::GameClock gameClock;
  testing::FakeTileProperties tile("shop", {1, 1});
  struct Case {
    std::vector<double> profitTimers;  // one shop each; a negative entry has no running timer
    std::vector<double> conversions;   // one converting exchange each
    std::vector<NotificationData> expected;
  };
  // The zero is a placeholder for the delay, which the helper below fills in for each case.
  const NotificationData commercial{NotificationId::CommercialBuildingsReady, NotificationChannelId::Profit, 0,
                                    Localization::Key("notification_commercial_buildings_ready")};
  const NotificationData conversion{NotificationId::CurrencyConversionReady, NotificationChannelId::Profit, 0,
                                    Localization::Key("notification_currency_exchange_ready")};
  // Takes the data by value, so the two templates stay unchanged between cases.
  const auto with = [](NotificationData data, std::int64_t seconds) {
    data.Seconds = seconds;
    return data;
  };
  // The second case has five shops but only four running timers, so nothing is sent. With 500 as
  // the longest, the reminder comes at 500 + 60 = 560. With 50.7 the sum would be 110.7, so the
  // lower bound of 300 applies.
  const std::vector<Case> cases = {
      {{100, 200, 300, 400}, {}, {}},
      {{100, 200, 300, 400, -1}, {}, {}},
      {{100, 200, 300, 400, 500}, {}, {with(commercial, 560)}},
      {{10, 20, 30, 40, 50.7}, {}, {with(commercial, 300)}},
      {{100, 200, 300, 400, 500}, {1000}, {with(commercial, 560), with(conversion, 1060)}},
      // The exchanges also run shops' timers, but a converting one counts only as converting.
      {{100, 200, 300, 400}, {1000}, {with(conversion, 1060)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.profitTimers.size() << " shops, " << c.conversions.size() << " exchanges");
    std::unique_ptr<Island> island = Load(StorageDictionary());
    // Declared before the shops, so the processes are destroyed after the shops that point to
    // them.
    std::vector<std::unique_ptr<TimingProcess>> processes;
    std::vector<std::unique_ptr<testing::FakeCommercial>> shops;
    int u = 0;
    // The grid only gets a reference to the object; the shops vector keeps it alive. The parameter
    // is auto so that shops and exchanges can share the helper.
    const auto place = [&](auto shop) {
      island->IsometricGrid().AddGridObject(*shop);
      shops.push_back(std::move(shop));
    };
    for (double seconds : c.profitTimers) {
      // The counter gives each object its own cell in row 0 and its own identifier, since the grid
      // refuses an occupied cell or a repeated identity.
      ++u;
      auto shop = std::make_unique<testing::FakeCommercial>(tile, GridIndex(u, 0), "s" + std::to_string(u),
                                                            testing::FakeStats{});
      if (seconds >= 0) {
        // A shop with a negative entry keeps no process, which stands for a shop whose timer is
        // not running.
        processes.push_back(std::make_unique<TimingProcess>(gameClock.timing(), seconds, DeltaTimeType::Game));
        shop->profit = processes.back().get();
      }
      place(std::move(shop));
    }
    for (double seconds : c.conversions) {
      ++u;
      auto exchange = std::make_unique<testing::FakeConverter>(tile, GridIndex(u, 0), "e" + std::to_string(u),
                                                               testing::FakeStats{});
      processes.push_back(std::make_unique<TimingProcess>(gameClock.timing(), seconds, DeltaTimeType::Game));
      exchange->conversion = processes.back().get();
      // This longer profit timer is a trap: if a converting exchange counted as a shop, the last
      // case would have five shops and a commercial reminder at 5060.
      processes.push_back(std::make_unique<TimingProcess>(gameClock.timing(), 5000, DeltaTimeType::Game));
      exchange->profit = processes.back().get();
      place(std::move(exchange));
    }
    EXPECT_EQ(island->GetNotifications(), c.expected);
    // The shops are destroyed before the island, as they are declared later, so the grid would be
    // left holding pointers to freed objects.
    for (auto& shop : shops) island->IsometricGrid().RemoveGridObject(*shop);
  }
}

}  // namespace
}  // namespace isle
