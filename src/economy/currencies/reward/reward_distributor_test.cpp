/*
 * Tests the reward queue with a real wallet and building distributor, while the warehouse, the
 * road unlocks and the event island are doubles that record what reaches them. Restarts are played
 * by building a new distributor from the serialized branch of an earlier one and paying it into
 * the same fixture, so a double payment shows in the totals. An event building is followed from
 * pending to held and back to its island. The last test covers the grouping of a reward's
 * buildings instead of the queue.
 */
#include "src/economy/currencies/reward/reward_distributor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/decimal.h"
#include "src/buildings/accessories/accessory_index_registrar.h"
#include "src/buildings/accessories/accessory_utilities.h"
#include "src/buildings/accessories/building_accessories_properties.h"
#include "src/buildings/properties/grid_tile_properties.h"
#include "src/buildings/testing/recording_warehouse.h"
#include "src/citylife/roads/i_road_unlocker.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/testing/manual_clock.h"
#include "src/core/testing/recording_facebook_events.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/reward/building_distributor.h"
#include "src/economy/currencies/reward/reward_extensions.h"
#include "src/eventislands/i_event_island_event_manager.h"
#include "src/grid/testing/shipped_catalogue.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

class RecordingRoads final : public IRoadUnlocker {
 public:
  void UnlockRoadType(RoadType roadType) override { unlocked.push_back(roadType); }
  std::vector<RoadType> unlocked;
};

// A building of an event island, known only to that island's catalogue.
class EventIslandHouse final : public GridTileProperties, public IBuildingProperties {
 public:
  explicit EventIslandHouse(const IPropertyDictionary& dictionary) : GridTileProperties(dictionary, false) {}
  GameContext Context() const override { return GameContext::EventIslandEvent; }
  const LocalizedString& LocalizedName() const override { return _name; }
  isle::BuildingType BuildingType() const override { return BuildingType::Residential; }
  isle::BuildingRarity BuildingRarity() const override { return BuildingRarity::Common; }
  // Neutral values from here on: no test below checks them.
  const Currency& BaseConstructionCost() const override { return Currency::Invalid; }
  std::int64_t ConstructionInstantGoldCost() const override { return 0; }
  std::int32_t ConstructionDurationSeconds() const override { return 0; }
  const Currency& ConstructionReward() const override { return Currency::Invalid; }
  std::int64_t GoldCostAtMax() const override { return 0; }
  const std::vector<Currency>& TimedUpgradeRewards() const override { return _none; }
  const std::vector<Currency>& InstantUpgradeRewards() const override { return _none; }
  std::int32_t MaximumLevel() const override { return 0; }
  bool CheckForRoad() const override { return false; }
  bool HasStoep() const override { return false; }
  bool GroupInWarehouse() const override { return false; }
  bool CanReceiveConstructionReward(BuildingObtainSource) const override { return false; }

 private:
  LocalizedString _name;
  std::vector<Currency> _none;
};

class EventIsland final : public IEventIslandEventManager, public IEventIslandEvent {
 public:
  GameContext Context() const override { return GameContext::EventIslandEvent; }
  // Null, for no event, until a test sets running; state counts only once the event can be reached
  // this way.
  IEventIslandEvent* CurrentEvent() override { return running ? this : nullptr; }
  GameplayEventState CurrentState() const override { return state; }
  void EarnBuilding(const IBuildingProperties& properties, BuildingObtainSource, const IBuildingImageData&,
                    const std::optional<FlyingCurrenciesData>&) override {
    earned.push_back(properties.BaseKey());
  }

  bool running = false;
  GameplayEventState state = GameplayEventState::Enabled;
  std::vector<std::string> earned;
};

// An event's catalogue: its one house.
class EventCatalogue final : public IBuildingPropertiesList {
 public:
  // Keeps a reference, so the house must outlive the catalogue.
  explicit EventCatalogue(const IBuildingProperties& house) : _house(house) {}
  const IBuildingProperties* GetIBuildingProperties(std::string_view baseKey) const override {
    return baseKey == _house.BaseKey() ? &_house : nullptr;
  }
  std::vector<const IBuildingProperties*> GetAllIBuildingProperties() const override { return {&_house}; }
  // Unknown keys are skipped, so the result can be shorter than baseKeys.
  std::vector<const IBuildingProperties*> GetAllIBuildingProperties(
      const std::vector<std::string>& baseKeys) const override {
    std::vector<const IBuildingProperties*> found;
    for (const std::string& key : baseKeys) {
      if (const IBuildingProperties* building = GetIBuildingProperties(key)) found.push_back(building);
    }
    return found;
  }

 private:
  const IBuildingProperties& _house;
};

class RewardDistributorTest : public ::testing::Test {
 protected:
  RewardDistributorTest() { AccessoryUtilities::SetAccessoryGroupCounts(&accessories); }
  // The utilities were handed the address of a member. It is taken back here, before the members
  // are destroyed, or a pointer to a dead object would remain.
  ~RewardDistributorTest() override { AccessoryUtilities::SetAccessoryGroupCounts(nullptr); }

  const BuildingProperties& House() const { return *catalogue.list.GetBuildingProperties("sprigCottage"); }
  // The parameter hides the member of the same name, so a restarted queue can be paid into the
  // same wallet, warehouse and roads.
  void Receive(RewardDistributor& distributor) { distributor.ReceivePendingRewards(balance, buildings, roads); }

  // Declaration order matters: accessories needs catalogue, stats needs facebook and utc, balance
  // needs popups and stats, buildings needs warehouse and eventIsland, and distributor needs the
  // list in catalogue.
  testing::ShippedCatalogue catalogue;
  BuildingAccessoriesProperties accessories{*catalogue.loaded.root, catalogue.list.GetAllIBuildingProperties()};
  testing::ManualClock utc;
  testing::RecordingFacebookEvents facebook;
  GameStats stats{StorageDictionary(), facebook, utc.Source()};
  PopupManager popups;
  Balance balance{StorageDictionary(), 1'000'000, popups, stats};
  testing::RecordingWarehouse warehouse;
  EventIsland eventIsland;
  BuildingDistributor buildings{warehouse, {&eventIsland}};
  RecordingRoads roads;
  RewardDistributor distributor{StorageDictionary(), catalogue.list};
};

TEST_F(RewardDistributorTest, PaysTheWalletTheWarehouseAndTheRoads) {
  // The spelled-out vector type picks the constructor that takes properties and not finished
  // BuildingReward objects.
  distributor.AddPendingReward(Reward(Currencies{Currency("Gold", 10)},
                                      std::vector<const IBuildingProperties*>{&House(), &House()}, {RoadType::River}),
                               BuildingObtainSource::Chest, CurrenciesEarnedReason::Quest);
  Receive(distributor);
  EXPECT_EQ(balance.GetValue(CurrencyType::Gold), 10);
  ASSERT_EQ(warehouse.stored.size(), 2u);
  for (const auto& stored : warehouse.stored) {
    EXPECT_EQ(stored.Properties, &House());
    EXPECT_TRUE(stored.NewBuilding);
    EXPECT_EQ(stored.Level, 0);
    EXPECT_EQ(stored.Source, BuildingObtainSource::Chest);
  }
  EXPECT_EQ(roads.unlocked, std::vector<RoadType>{RoadType::River});
  EXPECT_TRUE(distributor.PendingRewards().empty());
  Receive(distributor);
  EXPECT_EQ(balance.GetValue(CurrencyType::Gold), 10);
}

TEST_F(RewardDistributorTest, OnlyExperienceIsMultipliedAndUnavailableCurrenciesAreDropped) {
  struct Case {
    std::int64_t xp;
    std::string multiplier;
    std::int64_t earned;
  };
  for (const Case& c : {Case{100, "1.5", 150}, Case{10, "1.25", 12}}) {
    // The wallet carries over between the cases, so the gain is measured.
    const std::int64_t before = balance.GetValue(CurrencyType::XP);
    distributor.AddPendingReward(Reward(Currencies{Currency("XP", c.xp), Currency("Cash", 10)}),
                                 BuildingObtainSource::Unknown, CurrenciesEarnedReason::Quest,
                                 engine::Decimal::Parse(c.multiplier));
    Receive(distributor);
    // 100 times 1.5 is exactly 150, and 10 times 1.25 is 12.5, which goes to the even 12. Cash is
    // not scaled, so two rounds of 10 make 20 below.
    EXPECT_EQ(balance.GetValue(CurrencyType::XP) - before, c.earned) << c.multiplier;
  }
  EXPECT_EQ(balance.GetValue(CurrencyType::Cash), 20);
  // The event island is not running here, and the 5 must not reach the wallet.
  distributor.AddPendingReward(Reward(Currency(CurrencyType::EventIsland_Currency1, 5)), BuildingObtainSource::Unknown,
                               CurrenciesEarnedReason::Quest);
  Receive(distributor);
  EXPECT_EQ(balance.GetValue(CurrencyType::EventIsland_Currency1), 0);
}

TEST_F(RewardDistributorTest, ARewardAddedWhilePayingIsPaidOnceAndNoneTwice) {
  // The game hands rewards out on every addition, so an addition while paying calls in again.
  distributor.PendingRewardAddedEvent.Add([this] { Receive(distributor); });
  bool added = false;
  balance.CurrenciesEarnedEvent.Add([&](const Currencies&, CurrenciesEarnedReason) {
    // Paying the Gold raises this event too; without the flag each payment would add another
    // reward and the paying loop would not end.
    if (added) return;
    added = true;
    distributor.AddPendingReward(Reward(Currency("Gold", 1)), BuildingObtainSource::Unknown, CurrenciesEarnedReason::Quest);
  });
  // No explicit Receive: adding fires the event, which pays 7 Cash, and the wallet's handler then
  // adds 1 Gold. The nested call returns at once and the outer loop pays the Gold.
  distributor.AddPendingReward(Reward(Currency("Cash", 7)), BuildingObtainSource::Unknown, CurrenciesEarnedReason::Quest);
  EXPECT_EQ(balance.GetValue(CurrencyType::Cash), 7);
  EXPECT_EQ(balance.GetValue(CurrencyType::Gold), 1);
  EXPECT_TRUE(distributor.PendingRewards().empty());
}

TEST_F(RewardDistributorTest, PendingRewardsSavedBeforeAKillArePaidOnceAtTheNextStart) {
  distributor.AddPendingReward(Reward(Currencies{Currency("Gold", 3)}, std::vector<const IBuildingProperties*>{&House()},
                                      {RoadType::Path}),
                               BuildingObtainSource::Gift, CurrenciesEarnedReason::ServerGift, engine::Decimal(2));
  // Taken before anything is paid, as if the game had been killed here.
  const StorageDictionary saved = distributor.Serialize();

  RewardDistributor restarted(saved, catalogue.list);
  ASSERT_EQ(restarted.PendingRewards().size(), 1u);
  const PendingReward& read = restarted.PendingRewards().front();
  EXPECT_EQ(read.BuildingObtainSource(), BuildingObtainSource::Gift);
  EXPECT_EQ(read.CurrenciesEarnedReason(), CurrenciesEarnedReason::ServerGift);
  EXPECT_EQ(read.XpMultiplier(), engine::Decimal(2));
  EXPECT_FALSE(read.FlyingCurrenciesData());
  Receive(restarted);
  Receive(restarted);
  EXPECT_EQ(balance.GetValue(CurrencyType::Gold), 3);
  EXPECT_EQ(warehouse.stored.size(), 1u);
  EXPECT_EQ(roads.unlocked, std::vector<RoadType>{RoadType::Path});
  // The branch must also show the reward as paid, or the next start would pay it again.
  EXPECT_TRUE(RewardDistributor(restarted.Serialize(), catalogue.list).PendingRewards().empty());

  // Missing keys read as their defaults.
  StorageDictionary list;
  // One entry without any keys: it still becomes a pending reward, empty and with multiplier One,
  // and is not skipped.
  list.Set(RewardDistributor::PendingRewardsKey, std::vector<StorageDictionary>{StorageDictionary()});
  const RewardDistributor defaults(list, catalogue.list);
  ASSERT_EQ(defaults.PendingRewards().size(), 1u);
  EXPECT_TRUE(defaults.PendingRewards().front().Reward().IsEmpty());
  EXPECT_EQ(defaults.PendingRewards().front().XpMultiplier(), engine::Decimal::One);
}

TEST_F(RewardDistributorTest, AnEventIslandBuildingWaitsForItsEvent) {
  auto root = PropertiesFileParser::ParsePropertyFileFormat(
      "eventHouse.blocksX = 1\neventHouse.blocksY = 1\neventHouse.surface = Grass\n", nullptr);
  const EventIslandHouse eventHouse(root->GetPropertyDictionary("eventHouse"));
  distributor.AddPendingReward(Reward(Currencies{Currency("Gold", 2)},
                                      std::vector<const IBuildingProperties*>{&eventHouse, &House()}, {}),
                               BuildingObtainSource::EventIslandEvent, CurrenciesEarnedReason::Quest);
  // With no event running, the Gold and the town house are paid at once and the event house alone
  // goes back to the queue.
  Receive(distributor);
  EXPECT_EQ(balance.GetValue(CurrencyType::Gold), 2);
  EXPECT_EQ(warehouse.stored.size(), 1u);
  ASSERT_EQ(distributor.PendingRewards().size(), 1u);
  EXPECT_EQ(distributor.PendingRewards().front().Reward().ToString(), "[Buildings: eventHouse]");

  eventIsland.running = true;
  // An event that exists but has expired does not take the building; one still loading its assets
  // does.
  eventIsland.state = GameplayEventState::Expired;
  Receive(distributor);
  EXPECT_EQ(distributor.PendingRewards().size(), 1u);
  eventIsland.state = GameplayEventState::LoadingAssets;
  Receive(distributor);
  EXPECT_EQ(eventIsland.earned, std::vector<std::string>{"eventHouse"});
  EXPECT_TRUE(distributor.PendingRewards().empty());
  // Still 2 after three calls, since the waiting part carried no currencies.
  EXPECT_EQ(balance.GetValue(CurrencyType::Gold), 2);
}

TEST_F(RewardDistributorTest, AnEventBuildingPendingAtARestartIsHeldUntilItsCatalogueIsReadAndPaidOnce) {
  auto root = PropertiesFileParser::ParsePropertyFileFormat(
      "eventHouse.blocksX = 1\neventHouse.blocksY = 1\neventHouse.surface = Grass\n", nullptr);
  // Owned by pointers so that both can be destroyed midway, while the distributor lives on.
  auto eventHouse = std::make_unique<EventIslandHouse>(root->GetPropertyDictionary("eventHouse"));
  auto eventCatalogue = std::make_unique<EventCatalogue>(*eventHouse);
  distributor.AddPendingReward(Reward(Currencies{Currency("Gold", 2)},
                                      std::vector<const IBuildingProperties*>{eventHouse.get(), &House()}, {}),
                               BuildingObtainSource::EventIslandEvent, CurrenciesEarnedReason::Quest, engine::Decimal(3));
  // The event goes (its catalogue with it) before the building could be paid.
  Receive(distributor);
  // The call above left the event house pending. Its name must be taken while house and catalogue
  // still exist, since the lookup compares addresses and reads the base key.
  distributor.HoldBuildingsOf(*eventCatalogue);
  eventCatalogue.reset();
  eventHouse.reset();
  EXPECT_EQ(distributor.HeldBuildingCount(), 1);
  EXPECT_EQ(balance.GetValue(CurrencyType::Gold), 2);

  // Two starts without the event: the main catalogue does not know the house, which is kept.
  RewardDistributor first(distributor.Serialize(), catalogue.list);
  EXPECT_EQ(first.HeldBuildingCount(), 1);
  // The first start reads what HoldBuildingsOf stored, the second what the constructor of the
  // first stored.
  RewardDistributor second(first.Serialize(), catalogue.list);
  EXPECT_EQ(second.HeldBuildingCount(), 1);
  // Pays out nothing, but clears the empty pending reward left behind when its only building was
  // held; hence the queue size of exactly 1 after resolving.
  Receive(second);
  EXPECT_TRUE(eventIsland.earned.empty());

  // The event comes back: its catalogue is read, and the house reaches its island once.
  const EventIslandHouse againHouse(root->GetPropertyDictionary("eventHouse"));
  const EventCatalogue again(againHouse);
  eventIsland.running = true;
  int added = 0;
  // Only counts, so the resolved reward stays in the queue for the checks that follow.
  second.PendingRewardAddedEvent.Add([&added] { ++added; });
  second.ResolveHeldBuildings(again);
  EXPECT_EQ(added, 1) << "handed out as any addition";
  EXPECT_EQ(second.HeldBuildingCount(), 0);
  ASSERT_EQ(second.PendingRewards().size(), 1u);
  // The source and the multiplier 3 have come through holding and two restarts.
  EXPECT_EQ(second.PendingRewards().front().XpMultiplier(), engine::Decimal(3));
  EXPECT_EQ(second.PendingRewards().front().BuildingObtainSource(), BuildingObtainSource::EventIslandEvent);
  Receive(second);
  Receive(second);
  EXPECT_EQ(eventIsland.earned, std::vector<std::string>{"eventHouse"});
  EXPECT_EQ(warehouse.stored.size(), 1u) << "the town's house was paid once, at the first start";
  EXPECT_EQ(balance.GetValue(CurrencyType::Gold), 2);
  // After payment neither list may bring the house back at another start.
  const RewardDistributor third(second.Serialize(), catalogue.list);
  EXPECT_TRUE(third.PendingRewards().empty());
  EXPECT_EQ(third.HeldBuildingCount(), 0);
}

TEST_F(RewardDistributorTest, GroupsByKindOrByKindAndVariant) {
  AccessoryIndexRegistrar registrar("Test");
  const auto first = BuildingReward::WithNextAccessory(House(), registrar, true);
  // Made only to move the registrar on, so that third gets index 2 and a variant other than that
  // of first.
  const auto second = BuildingReward::WithNextAccessory(House(), registrar, true);
  const auto third = BuildingReward::WithNextAccessory(House(), registrar, true);
  ASSERT_EQ(third->BuildingImageData().AccessoryIndex(), 2);
  // The same object stands on both sides of third, so grouping has to gather buildings that are
  // not neighbours. By kind all three fall together; by variant {first, first} comes before
  // {third}, in order of first appearance.
  const Reward reward(Currencies(), {first, third, first}, {});
  const auto byKind = RewardExtensions::GroupBuildings(reward, BuildingGroupingType::BaseKey);
  ASSERT_EQ(byKind.size(), 1u);
  EXPECT_EQ(byKind[0].size(), 3u);
  const auto byVariant = RewardExtensions::GroupBuildings(reward, BuildingGroupingType::BaseKeyAndAccessory);
  ASSERT_EQ(byVariant.size(), 2u);
  EXPECT_EQ(byVariant[0], (RewardExtensions::Group{first, first}));
  EXPECT_EQ(byVariant[1], (RewardExtensions::Group{third}));
  (void)second;
}

}  // namespace
}  // namespace isle
