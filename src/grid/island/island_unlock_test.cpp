/*
 * Tests how an island is unlocked and what surrounds it: payment, the timed process, statistics,
 * special buildings, reminders and the form used for visits. An unlock goes from Locked through
 * Unlocking, when there is time to wait, to WaitingToFinishUnlocking, and becomes Unlocked only by
 * a separate call. The fixture builds on IslandWorld, whose balance, clock, statistics and
 * services are shared by the islands made within one test. For that reason the checks on money and
 * statistics mostly compare values from before and after a step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "src/buildings/building/building.h"
#include "src/buildings/kinds/portal_building.h"
#include "src/buildings/properties/road_properties.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_request.h"
#include "src/grid/island/island.h"
#include "src/storage/storage_controller/storage_controller.h"
#include "src/grid/testing/island_world.h"
#include "src/grid/testing/setup_builder.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

class IslandUnlockTest : public ::testing::Test, protected testing::IslandWorld {
 protected:
  // Enough for the timed price of 2500 several times over, but well under the 50,000 that the
  // unaffordable case asks for.
  IslandUnlockTest() {
    balance.EarnCurrencies(Currency(CurrencyType::Cash, 10'000), {});
    balance.EarnCurrencies(Currency(CurrencyType::Gold, 100), {});
  }
  // An unlock time of 0 skips the waiting, and the default setup is the second island rather than
  // the first.
  std::unique_ptr<Island> Load(StorageDictionary storage, std::int32_t unlockTime = 3600,
                               IslandSetup setup = testing::UniformSetup(20, 20, 'G', IslandId::IslandB)) {
    // The identifier is copied out of setup here, before setup is moved into the island below.
    const IslandProperties properties{.IslandId = setup.IslandId,
                                      .UnlockLevel = 4,
                                      .CashCost = 2500,
                                      .GoldCost = 25,
                                      .UnlockTime = unlockTime,
                                      .BaseHappiness = 30};
    return std::make_unique<Island>(std::move(storage), std::move(setup), properties, services);
  }
  // The listener writes into the fixture's list. Call it before the steps of interest, since
  // earlier changes are not recorded.
  void Record(Island& island) {
    island.LockStateChangedEvent.Add([this](IslandId, IslandLockState state) { changes.push_back(state); });
  }
  std::int64_t Cash() const { return balance.GetValue(CurrencyType::Cash); }
  std::int64_t Gold() const { return balance.GetValue(CurrencyType::Gold); }

  std::vector<IslandLockState> changes;
};

// Each case starts from a new locked island but shares the balance and the statistics with the
// cases before it, hence the differences below.
TEST_F(IslandUnlockTest, StartingToUnlockPaysAndWaitsAsThePriceAndTheUnlockTimeSay) {
  struct Case {
    const char* name;
    std::int32_t unlockTime;
    Currency price;
    bool instant;
    IslandLockState expected;
    std::int64_t cashPaid, goldPaid;
    bool counted;
  };
  // An invalid price means free: nothing is paid, nothing is counted, and the waiting is skipped.
  // An instant purchase skips the 3600 seconds as well. A single second is already enough to start
  // a process, and a price beyond the balance leaves the island Locked.
  const std::vector<Case> cases = {
      {"invalid price", 3600, Currency::Invalid, false, IslandLockState::WaitingToFinishUnlocking, 0, 0, false},
      {"instant gold", 3600, Currency(CurrencyType::Gold, 25), true, IslandLockState::WaitingToFinishUnlocking, 0, 25, true},
      {"no unlock time", 0, Currency(CurrencyType::Cash, 2500), false, IslandLockState::WaitingToFinishUnlocking, 2500, 0, true},
      {"one second", 1, Currency(CurrencyType::Cash, 2500), false, IslandLockState::Unlocking, 2500, 0, true},
      {"unaffordable", 3600, Currency(CurrencyType::Cash, 50'000), false, IslandLockState::Locked, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int64_t cash = Cash();
    const std::int64_t gold = Gold();
    const std::int32_t unlocked = stats.NumberOfIslandsUnlocked().Value();
    std::unique_ptr<Island> island = Load(StorageDictionary(), c.unlockTime);
    island->StartUnlocking(c.price, c.instant);
    EXPECT_EQ(island->LockState(), c.expected);
    EXPECT_EQ(cash - Cash(), c.cashPaid);
    EXPECT_EQ(gold - Gold(), c.goldPaid);
    EXPECT_EQ(stats.NumberOfIslandsUnlocked().Value() - unlocked, c.counted ? 1 : 0);
    // The process exists only in the Unlocking state, so code that asks for it has to expect null
    // in the others.
    EXPECT_EQ(island->UnlockUpspeedableProcess() != nullptr, c.expected == IslandLockState::Unlocking);
    // Paying, or even having waited, does not make the island active; that takes FinishUnlocking.
    EXPECT_FALSE(island->IsActive());
  }
}

// Checks both sides of the 60 second limit: after 59 seconds the island is still unlocking, and
// after 60 it waits for the player. The process must then be gone from the island and from its
// save.
TEST_F(IslandUnlockTest, ATimedUnlockRunsOnGameTimeAndTheIslandOpensOnlyWhenThePlayerFinishesIt) {
  std::unique_ptr<Island> island = Load(StorageDictionary(), 60);
  Record(*island);
  island->StartUnlocking(island->TimedPrice(), false);
  ASSERT_EQ(island->LockState(), IslandLockState::Unlocking);
  EXPECT_TRUE(island->Serialize().Contains("UnlockUpspeedableProcess"));

  clock.Play(59);
  EXPECT_EQ(island->LockState(), IslandLockState::Unlocking);
  clock.Play(1);
  // A further short step, so that the island gets an update after the full 60 seconds have been
  // played.
  clock.Play(0.1);
  EXPECT_EQ(island->LockState(), IslandLockState::WaitingToFinishUnlocking);
  EXPECT_EQ(island->UnlockUpspeedableProcess(), nullptr);
  EXPECT_FALSE(island->Serialize().Contains("UnlockUpspeedableProcess"));

  island->FinishUnlocking();
  EXPECT_EQ(island->LockState(), IslandLockState::Unlocked);
  EXPECT_EQ(island->IslandState().Happiness(), 30);
  // The list is compared whole, so a repeated or skipped state fails even if the last one is
  // right.
  EXPECT_EQ(changes, (std::vector<IslandLockState>{IslandLockState::Unlocking, IslandLockState::WaitingToFinishUnlocking,
                                                   IslandLockState::Unlocked}));
}

// 20 of 60 seconds pass before the save, so the restored process should have about 40 left. A
// process started anew would show 60.
TEST_F(IslandUnlockTest, ASaveTakenWhileUnlockingResumesWithTheTimeLeft) {
  StorageDictionary saved;
  {
    std::unique_ptr<Island> island = Load(StorageDictionary(), 60);
    island->StartUnlocking(island->TimedPrice(), false);
    clock.Play(20);
    saved = island->Serialize();
  }
  std::unique_ptr<Island> island = Load(saved, 60);
  ASSERT_EQ(island->LockState(), IslandLockState::Unlocking);
  ASSERT_NE(island->UnlockUpspeedableProcess(), nullptr);
  EXPECT_NEAR(island->UnlockUpspeedableProcess()->TimeLeft(), 40, 0.5);
  // One second more than the time left, which covers the tolerance of 0.5 allowed above.
  clock.Play(41);
  clock.Play(0.1);
  EXPECT_EQ(island->LockState(), IslandLockState::WaitingToFinishUnlocking);
}

// The guards are tried from both ends: finishing while still Locked, then starting and finishing
// the process when already Unlocked. Each attempt logs the operation, the island and the state.
TEST_F(IslandUnlockTest, AnOperationTheLockStateDoesNotAllowIsLoggedAndChangesNothing) {
  std::unique_ptr<Island> island = Load(StorageDictionary());
  {
    LogCapture log;
    island->FinishUnlocking();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Trying to FinishUnlocking IslandB while its IslandLockState is 'Locked'"));
  }
  island->InstantUnlock();
  // Read after the unlock, so the last check shows that the refused StartUnlocking took no money.
  const std::int64_t cash = Cash();
  LogCapture log;
  island->StartUnlocking(island->TimedPrice(), false);
  island->FinishUnlockProcess();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Trying to StartUnlocking IslandB while its IslandLockState is 'Unlocked'"));
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "Trying to FinishUnlockProcess IslandB while its IslandLockState is 'Unlocked'"));
  EXPECT_EQ(island->LockState(), IslandLockState::Unlocked);
  EXPECT_EQ(Cash(), cash);
}

// One instant purchase must raise the total, the count for grass and the residential count
// together. Roads have their own count, which also goes down when a road is destroyed.
TEST_F(IslandUnlockTest, BuildingsAndRoadsAreCountedInTheGameStatistics) {
  std::unique_ptr<Island> island = Load(StorageDictionary());
  island->InstantUnlock();
  const GridTileProperties& cottage = *catalogue.list.GetGridTileProperties("sprigCottage");
  Building* bought = nullptr;
  // The callback hands over the finished building, and the purchase is instant, so bought is set
  // by the time the call returns.
  island->BuyBuilding(cottage, GridArea({4, 4}, cottage.Size()),
                      {.Cost = Currency(CurrencyType::Cash, 150), .Instant = true,
                       .BuildingObtainSource = BuildingObtainSource::ShopCash, .AccessoryIndex = 2},
                      [&](IIslandBuilding* building) { bought = dynamic_cast<Building*>(building); });
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(bought->AccessoryIndex(), 2);
  EXPECT_EQ(stats.TotalNumberOfBuildingsBuilt().Value(), 1);
  EXPECT_EQ(stats.TotalNumberOfBuildingsBuiltOnGrass().Value(), 1);
  EXPECT_EQ(stats.TotalNumberOfResidentialBuildingsBuilt().Value(), 1);

  IIslandGridObject* road = island->PlaceRoad(catalogue.list.RoadProperties(), {9, 9});
  ASSERT_NE(road, nullptr);
  EXPECT_EQ(stats.NumberOfRoadsBuilt().Value(), 1);
  road->Destroy();
  EXPECT_EQ(stats.NumberOfRoadsBuilt().Value(), 0);
  EXPECT_EQ(island->GridObjectCollection().Roads().size(), 0u);
}

// Special buildings come from the setup and not from the save, so they must not be written into
// the grid's storage.
TEST_F(IslandUnlockTest, TheSetupsSpecialBuildingsStandOnTheIslandAndAnOccupiedTileIsReported) {
  IslandSetup setup = testing::UniformSetup(20, 20, 'B', IslandId::IslandA);
  // Three entries leave one building: the second pier finds its tile occupied by the first, and
  // the third name is unknown.
  setup.SpecialBuildings = {{"ferryPier", {10, 10}, false}, {"ferryPier", {10, 10}, false}, {"unknownPortal", {3, 3}, false}};
  std::unique_ptr<Island> island = Load(StorageDictionary(), 0, setup);
  auto* pier = island->GridObjectCollection().FindSpecialBuilding<PortalBuilding>();
  ASSERT_NE(pier, nullptr);
  EXPECT_EQ(pier->UnlocksIslandId(), IslandId::IslandB);
  EXPECT_EQ(island->GridObjectCollection().GridObjects().size(), 1u);
  // Not saved: placed again on every construction.
  EXPECT_TRUE(island->Serialize().GetStorageDict("IsometricGrid").InternalDictionary().Empty());

  // Now a different building holds (10,10) first, and the message has to name the one standing
  // there, not the one refused.
  setup.SpecialBuildings = {{"currenciesTraderBuilding", {10, 10}, false}, {"ferryPier", {10, 10}, false}};
  LogCapture log;
  std::unique_ptr<Island> crowded = Load(StorageDictionary(), 0, setup);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Tile with index (10,10) is already occupied by currenciesTraderBuilding"));
}

// The island registers itself when built and must remove itself when destroyed, or the manager
// would keep a pointer to a dead provider.
TEST_F(IslandUnlockTest, TheIslandOffersItsRemindersToTheNotificationManagerWhileItLives) {
  {
    std::unique_ptr<Island> island = Load(StorageDictionary());
    ASSERT_EQ(notifications.NotificationProviders().size(), 1u);
    EXPECT_EQ(notifications.NotificationProviders().front(), island.get());
  }
  EXPECT_TRUE(notifications.NotificationProviders().empty());
}

TEST_F(IslandUnlockTest, TheVisitingFormHoldsTheIslandsParts) {
  std::unique_ptr<Island> island = Load(StorageDictionary());
  island->InstantUnlock();
  VisitingStorageDictionary visiting = island->CreateVisitingStorage();
  std::vector<std::string> keys;
  for (const auto& entry : visiting.InternalDictionary()) keys.emplace_back(entry.first);
  // An exact list, so a part added to the visiting form has to be added here too; the lock state
  // and the camera, for example, are not in it.
  EXPECT_EQ(keys, (std::vector<std::string>{"IsometricGrid", "IslandState", "Expansions", "SceneryManager"}));
  EXPECT_EQ(visiting.GetStorageDict("IslandState").Get<std::int32_t>("Happiness", 0), 30);
}

// Two failed attempts leave two popups, each with a callback that tries the purchase again. Once
// the first has bought the island, the second must neither charge the player nor change anything.
TEST_F(IslandUnlockTest, ASecondRetryThroughThePopupDoesNotBuyTheIslandAgain) {
  std::unique_ptr<Island> island = Load(StorageDictionary(), 60);
  // 100 more than the balance, so both attempts fail and the later gift of 100 makes the price
  // exactly affordable.
  const Currency price(CurrencyType::Cash, Cash() + 100);
  island->StartUnlocking(price, false);
  auto first = std::dynamic_pointer_cast<NotEnoughCurrencyPopupRequest>(popups.QueuedSequences().back().back());
  island->StartUnlocking(price, false);
  auto second = std::dynamic_pointer_cast<NotEnoughCurrencyPopupRequest>(popups.QueuedSequences().back().back());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, first);
  balance.EarnCurrencies(Currency(CurrencyType::Cash, 100), {});
  first->PurchasedExtraCallback()();
  EXPECT_EQ(island->LockState(), IslandLockState::Unlocking);
  EXPECT_EQ(Cash(), 0);
  // The full price is put back so that a second purchase could go through; the unchanged balance
  // then shows that none was made.
  balance.EarnCurrencies(price, {});
  second->PurchasedExtraCallback()();
  EXPECT_EQ(Cash(), price.Value());
}

// Without the video service the saved process cannot be run. The island must then let the player
// finish instead of waiting forever, and keep the process data in its save until that happens.
TEST_F(IslandUnlockTest, AnUnlockProcessThisGameCannotRunIsKeptAndTheIslandIsNotStuck) {
  StorageDictionary saved;
  {
    std::unique_ptr<Island> island = Load(StorageDictionary(), 60);
    island->StartUnlocking(island->TimedPrice(), false);
    saved = island->Serialize();
  }
  // A copy, so the fixture's own services keep their video manager.
  IslandDependencies withoutVideos = services;
  withoutVideos.VideoAds2Manager = nullptr;
  LogCapture log;
  Island island(saved, testing::UniformSetup(20, 20, 'G', IslandId::IslandB),
                {.IslandId = IslandId::IslandB, .UnlockTime = 60}, withoutVideos);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "The unlock process cannot run"));
  EXPECT_EQ(island.LockState(), IslandLockState::WaitingToFinishUnlocking);
  EXPECT_EQ(StorageController::StorageToString(island.Serialize().GetStorageDict("UnlockUpspeedableProcess")),
            StorageController::StorageToString(saved.GetStorageDict("UnlockUpspeedableProcess")));
  island.FinishUnlocking();
  EXPECT_EQ(island.LockState(), IslandLockState::Unlocked);
  // Once the island is unlocked the kept data has served its purpose and must no longer be saved.
  EXPECT_FALSE(island.Serialize().Contains("UnlockUpspeedableProcess"));
}

}  // namespace
}  // namespace isle
