// The crane pool: counting permanent, temporary and hired cranes, the hire-or-buy popup when all are
// busy, temporary cranes expiring on game time (also across a restart), the save and the reminders.
#include "src/buildings/cranes/crane_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/buildings/building/building.h"
#include "src/buildings/cranes/crane_popup_requests.h"
#include "src/buildings/testing/building_world.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/buildings/cranes/cranes_properties.h"
#include "src/economy/currencies/currencies.h"
#include "src/grid/testing/setup_builder.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

// The manager and the world are replaced by each Start, while storage, balance, clock and popups
// stay, which is how a test plays a restart. The manager gets no notification manager, so the
// reminder test calls GetNotifications itself.
class CraneManagerTest : public ::testing::Test, protected testing::BuildingWorld {
 protected:
  // The money covers the builds at 150 cash each and the hire cost. Start(0) also writes a crane
  // count of 0 into the branch, so a later Start(2) has no effect on the count unless the test
  // first assigns an empty StorageDictionary.
  CraneManagerTest() {
    balance.EarnCurrencies(Currency(CurrencyType::Cash, 5000), {});
    balance.EarnCurrencies(Currency(CurrencyType::Gold, 100), {});
    Start(0);
  }

  // A fresh manager over the kept branch; permanent cranes when the branch has none yet.
  void Start(std::int32_t permanentCranes) {
    // The world goes before the manager because its services hold a plain pointer to it.
    world.reset();
    manager.reset();
    counted.clear();
    if (!storage.Contains(CraneManager::CraneCountKey)) storage.Set(CraneManager::CraneCountKey, permanentCranes);
    manager = std::make_unique<CraneManager>(storage, clock.timing(), popups, runner, nullptr, flags);
    // Subscribed after construction, so counted holds just the changes made since this Start and
    // nothing raised while the saved cranes were being read.
    manager->CraneCountChangedEvent.Add([this](std::int32_t delta, CurrencyType type) { counted.push_back({delta, type}); });
    BuildingDependencies::Services services = Services();
    services.CraneManager = manager.get();
    world = std::make_unique<World>(services, catalogue.list, gameState);
  }
  // Replaces the whole branch with what the manager writes, so the next Start reads exactly that.
  void Save() { storage = manager->Serialize(); }

  // Built on the current world's dependencies, so a test calls it after its last Start; a further
  // Start would destroy them under a living island.
  std::unique_ptr<Island> NewIsland() {
    auto island = std::make_unique<Island>(StorageDictionary(), testing::UniformSetup(20, 20, 'G', IslandId::IslandA),
                                           IslandProperties{}, world->islandDependencies);
    island->InstantUnlock();
    return island;
  }
  const GridTileProperties& Cottage() const { return *catalogue.list.GetGridTileProperties("sprigCottage"); }
  // Null while the purchase waits for the player; the callback may come later.
  Building* Buy(Island& island, GridIndex index) {
    // Cleared first, so that a purchase left waiting does not return the building of the one
    // before. The callback writes to the fixture's member and not to a local, which keeps its
    // target alive when the answer comes after Buy has returned.
    bought = nullptr;
    island.BuyBuilding(Cottage(), GridArea(index, Cottage().Size()),
                       {.Cost = Currency(CurrencyType::Cash, 150), .Instant = false,
                        .BuildingObtainSource = BuildingObtainSource::ShopCash},
                       [this](IIslandBuilding* building) { bought = dynamic_cast<Building*>(building); });
    return bought;
  }
  std::shared_ptr<CraneHireBuyPopupRequest> LastHirePopup() const {
    // Looks at the last request of the last queued sequence. The result is also null when that
    // request is of another popup type.
    if (popups.QueuedSequences().empty()) return nullptr;
    return std::dynamic_pointer_cast<CraneHireBuyPopupRequest>(popups.QueuedSequences().back().back());
  }

  // Each member is built from the one declared before it, so the declaration order is also the
  // required construction order.
  struct World {
    World(const BuildingDependencies::Services& services, const BuildingPropertiesList& list, GameState& state)
        : dependencies(services), factory(dependencies), islandDependencies(factory, list, state) {}
    BuildingDependencies dependencies;
    IslandGridTileFactory factory;
    IslandDependencies islandDependencies;
  };

  // The manager keeps a reference to the flags, so they are declared first and destroyed after it.
  FeatureFlagProperties flags{*catalogue.loaded.root};
  StorageDictionary storage;
  std::unique_ptr<CraneManager> manager;
  // Declared after manager, so it is destroyed first, as in Start.
  std::unique_ptr<World> world;
  std::vector<std::pair<std::int32_t, CurrencyType>> counted;
  Building* bought = nullptr;
};

TEST_F(CraneManagerTest, AvailableCranesCapOccupationAtWhatIsOwnedAndHiredProcessesTakeNone) {
  storage = StorageDictionary();
  Start(2);
  std::vector<std::int32_t> changes;  // outlives the island, whose buildings stop tracking as it goes
  std::unique_ptr<Island> island = NewIsland();
  Building* building = Buy(*island, {4, 4});
  ASSERT_NE(building, nullptr);
  // The purchase itself took one crane.
  EXPECT_EQ(manager->AvailableCraneCount(), 1);
  manager->BuildCountChangedEvent.Add([&](std::int32_t delta) { changes.push_back(delta); });

  // A hired process with a count of 0 leaves the pool alone, yet still raises the event, with a
  // change of 0.
  auto hired = manager->StartTracking(*building, nullptr, BuildingProcessType::Upgrade, CraneType::Hired, 0);
  EXPECT_EQ(manager->AvailableCraneCount(), 1);
  // With the purchase's one crane, the tracked processes now ask for 1 + 3 = 4 of the 2 owned.
  // Occupation is capped at 2, so the available count falls from 1 to 0 and the event reports -1,
  // not -3.
  auto big = manager->StartTracking(*building, nullptr, BuildingProcessType::Upgrade, CraneType::Permanent, 3);
  EXPECT_EQ(manager->OccupiedPermanentCranes(), 2);
  EXPECT_EQ(manager->AvailableCraneCount(), 0);
  EXPECT_TRUE(manager->GetUnoccupiedCranes().empty());
  EXPECT_EQ(big->CraneCurrencyType, CurrencyType::Crane);
  EXPECT_EQ(hired->CraneCurrencyType, CurrencyType::Crane12h);

  // StartTracking did not return this process, so stopping it must raise no event.
  const CraneProcess stray{*building, nullptr, BuildingProcessType::Upgrade, CraneType::Permanent, 1,
                           CurrencyType::Crane};
  manager->StopTracking(stray);
  manager->StopTracking(*big);
  // The second stop finds nothing tracked. The three stops therefore add a single +1 to the
  // changes, and one crane stays with the construction.
  manager->StopTracking(*big);
  EXPECT_EQ(changes, (std::vector<std::int32_t>{0, -1, 1}));
  EXPECT_EQ(manager->AvailableCraneCount(), 1);

  manager->AddTemporaryCranes(1, CurrencyType::Crane24h);
  EXPECT_TRUE(manager->HasTemporaryCraneAvailable());
  // The 24-hour crane is listed as Crane12h, the currency that stands for any temporary crane
  // here. The construction still holds one of the two permanent cranes, so just one of those is
  // listed.
  EXPECT_EQ(manager->GetUnoccupiedCranes(), (std::vector<CurrencyType>{CurrencyType::Crane12h, CurrencyType::Crane}));
  EXPECT_EQ(manager->TotalCraneCount(), 3);
}

TEST_F(CraneManagerTest, WithAllCranesBusyATimedBuildAsksToHireAndPaysTheHireCost) {
  storage = StorageDictionary();
  Start(1);
  std::unique_ptr<Island> island = NewIsland();
  Building* first = Buy(*island, {4, 4});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(manager->AvailableCraneCount(), 0);

  Building* second = Buy(*island, {10, 10});
  std::shared_ptr<CraneHireBuyPopupRequest> hire = LastHirePopup();
  ASSERT_NE(hire, nullptr);
  EXPECT_TRUE(hire->CanHireCrane());
  EXPECT_EQ(second, nullptr);  // waits for the player's answer

  // Both balances are read while the purchase waits. The differences below thus show that the
  // build price, like the hire cost, is taken only once the player answers.
  const std::int64_t gold = balance.GetValue(CurrencyType::Gold);
  const std::int64_t cash = balance.GetValue(CurrencyType::Cash);
  const CranesProperties cranes(static_cast<const IPropertyDictionaryRoot&>(*catalogue.loaded.root));
  // The test plays the popup's part: passing the hire cost means the player hired, where the
  // invalid currency would mean cranes were bought.
  hire->OnSuccess()(cranes.HireCost());
  EXPECT_EQ(gold - balance.GetValue(CurrencyType::Gold), cranes.HireCost().Value());
  EXPECT_EQ(cash - balance.GetValue(CurrencyType::Cash), 150);
  Building* placed = dynamic_cast<Building*>(island->IsometricGrid().GetGridObject(GridIndex(10, 10)));
  ASSERT_NE(placed, nullptr);
  ASSERT_NE(placed->ConstructionCraneProcess(), nullptr);
  EXPECT_EQ(placed->ConstructionCraneProcess()->CraneType, CraneType::Hired);
  EXPECT_EQ(manager->OccupiedCranes().size(), 2u);
  // Two processes are tracked against one owned crane, but the hired one counts for nothing: 1 - 1
  // = 0.
  EXPECT_EQ(manager->AvailableCraneCount(), 0);
}

TEST_F(CraneManagerTest, ADeclinedHirePopupCancelsAndReportsIt) {
  int canceled = 0;
  int declined = 0;
  manager->CraneHireCanceledEvent.Add([&] { ++canceled; });
  bool answered = false;
  // The fixture starts with no cranes, so a request for a single one is enough to open the popup.
  manager->CheckCraneAvailable([&](const Currency&) { answered = true; }, [&] { ++declined; }, 1);
  ASSERT_NE(LastHirePopup(), nullptr);
  LastHirePopup()->OnCancel()();
  EXPECT_FALSE(answered);
  EXPECT_EQ(declined, 1);
  EXPECT_EQ(canceled, 1);

  // Enough free cranes answer at once with the invalid currency.
  manager->AddCranes(1);
  // Starts as a valid amount, so the check below fails if the action is not called at once.
  Currency answer(CurrencyType::Gold, 5);
  manager->CheckCraneAvailable([&](const Currency& cost) { answer = cost; }, {}, 1);
  EXPECT_FALSE(answer.IsValid());
}

TEST_F(CraneManagerTest, ATwelveHourCraneExpiresAfterItsGameTimeAlsoAcrossARestart) {
  manager->AddTemporaryCranes(1, CurrencyType::Crane12h);
  EXPECT_EQ(manager->TotalCraneCount(), 1);
  // Twelve hours are 43200 seconds. After 40000 played and 3000 away 200 remain; 199 + 0.1 more
  // leave 0.9, so the crane is still there, and the next 1.1 seconds pass the end.
  clock.Play(40000);
  Save();
  EXPECT_EQ(storage.GetList<StorageDictionary>(CraneManager::TemporaryCranesKey).size(), 1u);
  manager.reset();
  world.reset();

  clock.Restart(3000);
  Start(0);
  EXPECT_EQ(manager->TemporaryCranesCount(), 1);
  clock.Play(199);
  clock.Play(0.1);
  EXPECT_EQ(manager->TemporaryCranesCount(), 1);
  clock.Play(1);
  clock.Play(0.1);
  EXPECT_EQ(manager->TemporaryCranesCount(), 0);
  // Start cleared the list, so the +1 of the grant is gone and the expiry alone is left; reading
  // the crane back from the save adds no entry.
  EXPECT_EQ(counted, (std::vector<std::pair<std::int32_t, CurrencyType>>{{-1, CurrencyType::Crane12h}}));
}

TEST_F(CraneManagerTest, TemporaryCraneDurationsFollowTheirCurrency) {
  for (auto [type, hours] : std::vector<std::pair<CurrencyType, double>>{{CurrencyType::Crane12h, 12},
                                                                         {CurrencyType::Crane18h, 18},
                                                                         {CurrencyType::Crane24h, 24},
                                                                         {CurrencyType::Crane48h, 48},
                                                                         {CurrencyType::Crane72h, 72},
                                                                         {CurrencyType::Gold, 0}}) {
    EXPECT_EQ(CraneManager::TemporaryCraneDurationSeconds(type), hours * 3600);
  }
  // A currency without a duration still gives cranes, which last 0 seconds. They are reported as
  // added, then expire as soon as the clock moves, so the event is checked before playing on.
  manager->AddTemporaryCranes(2, CurrencyType::Gold);
  EXPECT_EQ(counted.back(), (std::pair<std::int32_t, CurrencyType>{2, CurrencyType::Gold}));
  clock.Play(0.1);
  clock.Play(0.1);
  EXPECT_EQ(manager->TemporaryCranesCount(), 0);
}

TEST_F(CraneManagerTest, CountsSaveAndReadBack) {
  manager->AddCranes(3);
  manager->AddTemporaryCranes(2, CurrencyType::Crane48h);
  Save();
  EXPECT_EQ(storage.Get<std::int32_t>(CraneManager::CraneCountKey, 0), 3);
  // The saved branch already has a crane count, so the argument 0 is ignored and the 3 cranes must
  // come from the save.
  Start(0);
  EXPECT_EQ(manager->PermanentCranes(), 3);
  EXPECT_EQ(manager->TemporaryCranesCount(), 2);
  EXPECT_NEAR(manager->TemporaryCranes()[0]->TimeLeft(), 48 * 3600, 1);
}

TEST_F(CraneManagerTest, RemindersSkipADueTimeInThePastAndOfferTheUnusedCrane) {
  EXPECT_TRUE(manager->GetNotifications().empty());
  manager->AddTemporaryCranes(1, CurrencyType::Crane12h);
  clock.Play(43200 - 600);
  // The expiry reminder would be due 1200 seconds ago: only the unused-crane one remains.
  std::vector<NotificationData> notifications = manager->GetNotifications();
  ASSERT_EQ(notifications.size(), 1u);
  // The reminder names the crane; no placeholder reaches the player.
  EXPECT_EQ(notifications[0].Description, "You have an unused Crane. Start building!");
  EXPECT_EQ(notifications[0].Seconds, 1800);

  // A longer crane granted first is the one the expiry reminder is for.
  storage = StorageDictionary();
  Start(0);
  manager->AddTemporaryCranes(1, CurrencyType::Crane72h);
  manager->AddTemporaryCranes(1, CurrencyType::Crane12h);
  clock.Play(43200 - 600);
  notifications = manager->GetNotifications();
  ASSERT_EQ(notifications.size(), 2u);
  EXPECT_EQ(notifications[0].Description, "Your Crane expires soon. Put it to work!");
  EXPECT_EQ(notifications[0].NotificationId, NotificationId::UseTemporaryCrane);
  // 259200 seconds of life less 42600 played leave 216600, and the lead of 1800 brings the
  // reminder to 214800. Taking the 12-hour crane instead would give 600 - 1800, a time in the
  // past, and so no expiry reminder.
  EXPECT_NEAR(static_cast<double>(notifications[0].Seconds), 72 * 3600 - (43200 - 600) - 1800, 1);
}

}  // namespace
}  // namespace isle

namespace isle {
namespace {

// Gold is skipped without an event. Each crane currency raises one event carrying its whole
// amount, so two permanent cranes arrive as a single +2.
TEST_F(CraneManagerTest, EarnedCraneCurrenciesJoinThePool) {
  Currencies earned{Currency(CurrencyType::Crane, 2), Currency(CurrencyType::Crane18h, 1), Currency(CurrencyType::Gold, 9)};
  manager->AddEarnedCranes(earned);
  EXPECT_EQ(manager->PermanentCranes(), 2);
  ASSERT_EQ(manager->TemporaryCranesCount(), 1);
  EXPECT_NEAR(manager->TemporaryCranes()[0]->Duration(), 18 * 3600, 0.001);
  EXPECT_EQ(counted, (std::vector<std::pair<std::int32_t, CurrencyType>>{{2, CurrencyType::Crane},
                                                                         {1, CurrencyType::Crane18h}}));
}

}  // namespace
}  // namespace isle
