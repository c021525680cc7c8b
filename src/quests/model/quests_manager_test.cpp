// The quests of a running game: a day of daily quests that follow the player's building and
// collecting, the day's end on the trusted clock, an achievement's levels, the save, and where each
// go-to action leads.
#include "src/quests/model/quests_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "src/backend/world_map/model/world_map.h"
#include "src/builder/road_builder/road_builder.h"
#include "src/builder/road_builder/road_builder_process.h"
#include "src/buildings/building/building.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/citylife/walkers/walker_spawner_manager.h"
#include "src/buildings/properties/road_properties.h"
#include "src/citylife/camera_operator/island_camera_operator.h"
#include "src/core/game/game.h"
#include "src/core/game_stats/game_stats.h"
#include "src/buildings/kinds/commercial_building.h"
#include "src/buildings/profit/profit_collection_handler.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/core/testing/game_fixture.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/reward/video_multiplied_reward.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/grid/island/island.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/shop_popup/shop_popup_request.h"
#include "src/quests/achievements/ongoing_quests_manager.h"
#include "src/quests/actions/quest_actions.h"
#include "src/quests/daily_quests/daily_quests_manager.h"
#include "src/quests/popups/quests_popup_requests.h"
#include "src/core/ads/ads.h"
#include "src/adsanalytics/ads/video_source.h"
#include "src/economy/key_deals/key_deals_manager.h"
#include "src/economy/key_deals/key_deals_popup_request.h"
#include "src/economy/xp_levels/xp_level_unlockable_feature_manager.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/quests/actions/quest_action_factory.h"
#include "src/quests/model/quest.h"
#include "src/quests/model/quest_dependencies.h"
#include "src/quests/model/quest_factory.h"
#include "src/quests/model/quest_properties.h"
#include "src/services/localization/localization.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {
namespace {

// The tests run a whole game on two clocks, the trusted one and the device's, which can be moved
// apart. Each test releases its model itself before it ends.
class QuestsGameTest : public testing::GameFixture {
 protected:
  // A game saved at the level; daily quests unlock at 4.
  Game& Start(Model& model, std::int32_t level) {
    // The level is written into the storage before the game starts, since the game takes it from
    // there. The last rewarded level is set to the same value, so that the start finds no levels
    // whose reward is still due.
    StorageDictionary xp = model.GetStorageController().GameRoot().GetStorageDict(Game::XPLevelKey);
    xp.Set(XPLevel::LevelKey, level);
    xp.Set(XPLevel::LastRewardedLevelStorageKey, level);
    Game& game = model.StartGame();
    // The cash arrives before any test reads its balance, so the tests compare differences and not
    // totals.
    game.Balance().EarnCurrencies(Currency::CashCurrency(1'000'000), CurrenciesEarnedReason::Unknown, {});
    return game;
  }

  // Returns null for an unknown identifier, and many callers dereference the result at once, so
  // they must name a quest that is present. The list keeps ownership: a pointer to a daily quest
  // should not be used after the day has been renewed.
  static Quest* Find(const std::vector<std::unique_ptr<Quest>>& quests, std::string_view identifier) {
    for (const auto& quest : quests) {
      if (quest->Identifier() == identifier) return quest.get();
    }
    return nullptr;
  }

  // A set makes the comparison independent of the order in which the quests were drawn.
  static std::set<std::string> Identifiers(const DailyQuestsManager& daily) {
    std::set<std::string> identifiers;
    for (const auto& quest : daily.DailyQuests()) identifiers.insert(quest->Identifier());
    return identifiers;
  }

  // Places roads on free tiles of the first island, as the road builder does.
  static int PlaceRoads(Game& game, int count) {
    // Scans the grid from its first tile and stops at the count. Tiles used by an earlier call are
    // refused, so a second call carries on with the free ones. The result is smaller than the
    // count when the island runs out of room, which is why callers compare it.
    Island& island = *game.IslandsManager().Islands().GetIsland(IslandId::IslandA);
    const RoadProperties& road = game.Properties().BuildingPropertiesList().RoadProperties();
    int placed = 0;
    for (std::int32_t u = 0; u < island.IsometricGrid().Size().u && placed < count; ++u) {
      for (std::int32_t v = 0; v < island.IsometricGrid().Size().v && placed < count; ++v) {
        if (!island.CanPlaceGridObject(GridArea(GridIndex(u, v), road.Size()), road.SurfaceType(), false, nullptr)) {
          continue;
        }
        if (island.PlaceRoad(road, GridIndex(u, v), nullptr) != nullptr) ++placed;
      }
    }
    return placed;
  }

  // Buys a cottage on a free place of the first island, built at once (no crane waits).
  static Building* BuyCottage(Game& game) {
    Island& island = *game.IslandsManager().Islands().GetIsland(IslandId::IslandA);
    const auto& cottage = *game.Properties().BuildingPropertiesList().GetGridTileProperties("sprigCottage");
    // Filled by the purchase callback and read right after the call, which works because the
    // building is handed over before BuyBuilding returns. As long as it stays null the scan goes
    // on to the next place, and null is returned if none works.
    Building* bought = nullptr;
    for (std::int32_t u = 0; u < island.IsometricGrid().Size().u && bought == nullptr; ++u) {
      for (std::int32_t v = 0; v < island.IsometricGrid().Size().v && bought == nullptr; ++v) {
        const GridArea area({u, v}, cottage.Size());
        if (!island.CanPlaceBuilding(cottage, area, cottage.SurfaceType(), nullptr)) continue;
        island.BuyBuilding(cottage, area,
                           {.Cost = Currency::CashCurrency(1),
                            .Instant = true,
                            .BuildingObtainSource = BuildingObtainSource::ShopCash},
                           [&](IIslandBuilding* building) { bought = dynamic_cast<Building*>(building); });
      }
    }
    return bought;
  }

  // Buys a bakery on the first island, built at once, and lays roads around it so that it opens.
  static CommercialBuilding* BuyBakeryWithARoad(Game& game) {
    Island& island = *game.IslandsManager().Islands().GetIsland(IslandId::IslandA);
    const auto& bakery = *game.Properties().BuildingPropertiesList().GetGridTileProperties("kelpAndCrumbBakery");
    const RoadProperties& road = game.Properties().BuildingPropertiesList().RoadProperties();
    // The ring around a building at the edge of the grid reaches index -1, so negative indices are
    // turned away before the island is asked. A tile that cannot take a road is simply left out.
    const auto layRoad = [&](std::int32_t u, std::int32_t v) {
      const GridArea at(GridIndex(u, v), road.Size());
      return u >= 0 && v >= 0 && island.CanPlaceGridObject(at, road.SurfaceType(), false, nullptr) &&
             island.PlaceRoad(road, GridIndex(u, v), nullptr) != nullptr;
    };
    for (std::int32_t u = 0; u < island.IsometricGrid().Size().u; ++u) {
      for (std::int32_t v = 0; v < island.IsometricGrid().Size().v; ++v) {
        const GridArea area({u, v}, bakery.Size());
        if (!island.CanPlaceBuilding(bakery, area, bakery.SurfaceType(), nullptr)) continue;
        CommercialBuilding* bought = nullptr;
        island.BuyBuilding(bakery, area,
                           {.Cost = Currency::CashCurrency(1),
                            .Instant = true,
                            .BuildingObtainSource = BuildingObtainSource::ShopCash},
                           [&](IIslandBuilding* building) { bought = dynamic_cast<CommercialBuilding*>(building); });
        // Gives up here instead of trying the next place, so null can mean a failed purchase as
        // well as a lack of room.
        if (bought == nullptr) return nullptr;
        // Around it, wherever there is room, so that its door has one.
        for (std::int32_t i = -1; i <= area.Size().u; ++i) {
          layRoad(u + i, v - 1);
          layRoad(u + i, v + area.Size().v);
        }
        // The loop above has laid two full sides including the corners, which leaves the other two
        // without them. For a 2 by 2 building at (3, 4), the first loop covers u 2 to 5 on v 3 and
        // 6, and this one covers v 4 and 5 on u 2 and 5: 12 tiles in total.
        for (std::int32_t j = 0; j < area.Size().v; ++j) {
          layRoad(u - 1, v + j);
          layRoad(u + area.Size().u, v + j);
        }
        return bought;
      }
    }
    return nullptr;
  }

  // Moves time forward on the trusted clock. Short steps such as 0.1 give running routines a
  // chance to continue.
  void Play(double seconds) { trustedClock.Play(seconds); }
};

// Follows one set of quests from its start to the next day. The target amounts are read from the
// quests themselves, so the test does not depend on which amounts were chosen.
TEST_F(QuestsGameTest, ADayOfDailyQuestsFollowsThePlayerPaysOnceAndEndsAtMidnightOnTheTrustedClock) {
  Model model(trusted, clock);
  Game& game = Start(model, 5);
  DailyQuestsManager& daily = game.QuestsManager().DailyQuestsManager();
  // The first group holds exactly three quests.
  EXPECT_EQ(Identifiers(daily), (std::set<std::string>{"dailyBuildRoads", "dailyCollect", "dailyConstruct"}));
  EXPECT_EQ(daily.DailyQuestGroupIndex(), 0);
  EXPECT_TRUE(daily.RequiresAttention());
  // The three daily quests and the quest for completing them make four.
  EXPECT_EQ(game.GameStats().QuestsAccepted(), 4);
  EXPECT_EQ(daily.AllDailyQuestsQuest().Progress(), 0);

  std::vector<std::string> announced;
  // Listens before the first road is laid, so the list shows each achievement once and in the
  // order in which it was reached.
  daily.QuestAchievedEvent.Add([&](Quest& quest) { announced.push_back(quest.Identifier()); });

  Quest& roads = *Find(daily.DailyQuests(), "dailyBuildRoads");
  EXPECT_EQ(roads.Progress(), 0);
  ASSERT_EQ(PlaceRoads(game, 3), 3);
  EXPECT_EQ(roads.Progress(), 3);
  // The first three roads show the quest counting part of the way; the rest brings it exactly to
  // its target.
  ASSERT_EQ(PlaceRoads(game, static_cast<int>(roads.TargetAmount()) - 3), roads.TargetAmount() - 3);
  EXPECT_EQ(roads.State(), QuestState::Achieved);

  Quest& construct = *Find(daily.DailyQuests(), "dailyConstruct");
  // The cottages are built at once, so each purchase counts without any time being played.
  for (std::int64_t i = 0; i < construct.TargetAmount(); ++i) ASSERT_NE(BuyCottage(game), nullptr);
  EXPECT_EQ(construct.State(), QuestState::Achieved);
  EXPECT_EQ(announced, (std::vector<std::string>{"dailyBuildRoads", "dailyConstruct"}));

  // A shop's profit, collected with the player's tap, counts once a tap.
  Quest& collect = *Find(daily.DailyQuests(), "dailyCollect");
  CommercialBuilding* bakery = BuyBakeryWithARoad(game);
  ASSERT_NE(bakery, nullptr);
  // The bakery earns only when it is finished, reached by a road and staffed, so these conditions
  // are set up one after another before any time is played.
  bakery->FinishConstruction(true);
  ASSERT_TRUE(bakery->HasRoad());
  // Townsfolk to staff it, as in a town whose homes are lived in.
  Island& island = *game.IslandsManager().Islands().GetIsland(IslandId::IslandA);
  // The island state is reached through the base interface, hence the cast.
  static_cast<IBaseIsland&>(island).IslandState().AddPopulation(3);
  // Waits for the first profit in steps of 10 seconds, at most 120 of them, which is 20 minutes of
  // play. The check after the loop tells a bakery that never earned from a tap that did not count.
  for (int i = 0; i < 120 && !bakery->ProfitCollectionHandler()->HasProfit(); ++i) Play(10);
  ASSERT_TRUE(bakery->ProfitCollectionHandler()->HasProfit());
  EXPECT_EQ(collect.Progress(), 0);
  bakery->OnPressed();
  EXPECT_EQ(collect.Progress(), 1);
  // No time is played between the two taps, so the bakery has had no chance to earn anything new.
  bakery->OnPressed();
  EXPECT_EQ(collect.Progress(), 1) << "nothing was left to collect";

  // Half the balance reward without a video, and only once.
  const std::int64_t cash = game.Balance().GetValue(CurrencyType::Cash);
  const std::int64_t half = roads.Reward().DividedCurrency().Value();
  // Checks that the halving loses nothing to rounding, so that the payment below can be compared
  // exactly.
  EXPECT_EQ(half * 2, roads.Reward().MultipliedCurrency().Value());
  roads.Collect();
  roads.Collect();
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::Cash), cash + half);
  EXPECT_EQ(roads.State(), QuestState::Completed);
  // The construction quest is achieved too, but has not been collected. The count is 1 because
  // only collected quests are counted, and the quest for the whole set follows that count.
  EXPECT_EQ(daily.DailyQuestsCompleted(), 1);
  EXPECT_EQ(daily.AllDailyQuestsQuest().Progress(), 1);

  // The device clock moved to the next day does not end the day.
  const engine::DateTime end = *daily.EndTimestampUTC();
  // The end was copied beforehand, so it can still be compared after the daily quests have moved
  // on to a new one.
  int renewed = 0;
  daily.DailyQuestsChangedEvent.Add([&] { ++renewed; });
  // Two hours past the end on the device alone, while the trusted clock gains just a second. Both
  // the set and its end must stay as they were.
  trustedClock.device->clock = end.AddHours(2);
  Play(1);
  EXPECT_EQ(renewed, 0);
  EXPECT_EQ(daily.EndTimestampUTC(), end);

  // The trusted clock reaching 00:00 UTC does: a new set from the next group, counting from zero.
  trustedClock.device->clock = trusted.UtcNow();
  // Plays the time that is left on the trusted clock plus one second, so that it stands clearly
  // past the end. The short step after it gives the routine one more turn before the result is
  // checked.
  Play((end - trusted.UtcNow()).TotalSeconds() + 1);
  Play(0.1);
  EXPECT_EQ(renewed, 1);
  EXPECT_EQ(daily.DailyQuestGroupIndex(), 1);
  // The new end lies exactly one day after the old one, although the change was noticed a little
  // after midnight.
  EXPECT_EQ(daily.EndTimestampUTC(), end.AddDays(1));
  EXPECT_EQ(daily.DailyQuests().size(), 3u);
  // The roads and cottages of the first day remain in the statistics, so zero here shows that the
  // new quests count from the values at their own start.
  for (const auto& quest : daily.DailyQuests()) EXPECT_EQ(quest->Progress(), 0) << quest->Identifier();
  EXPECT_EQ(daily.AllDailyQuestsQuest().Progress(), 0);
  EXPECT_TRUE(daily.RequiresAttention());
  model.Release();
}

TEST_F(QuestsGameTest, AnAchievementLevelsUpWithRoadsAndUpgradesCountAndItAllSurvivesASave) {
  // These outlive the first model. Its quests do not, so whatever is compared after loading has to
  // be copied out as plain values.
  std::set<std::string> dailyIdentifiers;
  std::int64_t dailyRoadsProgress = 0;
  {
    Model model(trusted, clock);
    Game& game = Start(model, 5);
    OngoingQuestsManager& achievements = game.QuestsManager().OngoingQuestsManager();
    Quest& roads = *Find(achievements.OngoingQuests(), "buildRoads");
    std::vector<std::int32_t> counts;
    achievements.AchievedQuestCountChangedEvent.Add([&](std::int32_t count) { counts.push_back(count); });
    int banners = 0;
    achievements.QuestAchievedEvent.Add([&](Quest&) { ++banners; });

    // Twelve roads reach the first level's target but not the next one of 25, so collecting will
    // leave the quest in progress.
    ASSERT_EQ(PlaceRoads(game, 12), 12);
    EXPECT_EQ(roads.State(), QuestState::Achieved);
    EXPECT_TRUE(achievements.HasUncollectedQuest());
    const std::int64_t gold = game.Balance().GetValue(CurrencyType::Gold);
    roads.Collect();
    EXPECT_EQ(game.Balance().GetValue(CurrencyType::Gold), gold + 2);  // the full reward
    EXPECT_EQ(roads.TargetAmount(), 25);
    // Moving up a level does not reset the count: the 12 roads stay, and 13 more are needed for
    // 25.
    EXPECT_EQ(roads.Progress(), 12);
    // The number of quests waiting to be collected rises to 1 with the achievement and returns to
    // 0 with the collection.
    EXPECT_EQ(counts, (std::vector<std::int32_t>{1, 0}));
    // Collecting is not announced as another achievement, because 12 does not reach the new
    // target.
    EXPECT_EQ(banners, 1);

    Quest& upgrades = *Find(achievements.OngoingQuests(), "upgradeBuildings");
    Building* cottage = BuyCottage(game);
    ASSERT_NE(cottage, nullptr);
    // The cottage has to be finished before it can take an upgrade, which the next check makes
    // sure of.
    cottage->FinishConstruction(true);
    ASSERT_TRUE(cottage->CanStartUpgrade());
    cottage->StartUpgrade(Currency::CashCurrency(1), true);
    // Starting the upgrade does not count yet; the quest moves only when the upgrade is finished
    // by the tap.
    EXPECT_EQ(upgrades.Progress(), 0);
    cottage->OnPressed();  // the tap that finishes the upgrade
    EXPECT_EQ(upgrades.Progress(), 1);

    // Fuller quests sort first.
    achievements.SortQuests();
    // The road quest stands at 12 of 25, or 0.48 of its target.
    EXPECT_EQ(achievements.OngoingQuests().front()->Identifier(), "buildRoads");

    dailyRoadsProgress = Find(game.QuestsManager().DailyQuestsManager().DailyQuests(), "dailyBuildRoads")->Progress();
    dailyIdentifiers = Identifiers(game.QuestsManager().DailyQuestsManager());
    // The save is written while the game still runs, after the collection and the upgrade, so both
    // must be found in it.
    model.GetStorageController().Save();
    model.Release();
  }
  // The first model has left its scope by now. The second is started directly, without the
  // fixture's Start, which would write the level again and hand out more cash. What it knows comes
  // from the save.
  Model again(trusted, clock);
  Game& game = again.StartGame();
  Quest& roads = *Find(game.QuestsManager().OngoingQuestsManager().OngoingQuests(), "buildRoads");
  EXPECT_EQ(roads.TargetAmount(), 25);
  EXPECT_EQ(roads.Progress(), 12);
  // The upgrade was counted just once before the save, so both a lost and a doubled count would
  // show here.
  EXPECT_EQ(Find(game.QuestsManager().OngoingQuestsManager().OngoingQuests(), "upgradeBuildings")->Progress(), 1);
  // The same day brings back the same quests, not a new draw.
  EXPECT_EQ(Identifiers(game.QuestsManager().DailyQuestsManager()), dailyIdentifiers);
  EXPECT_EQ(Find(game.QuestsManager().DailyQuestsManager().DailyQuests(), "dailyBuildRoads")->Progress(),
            dailyRoadsProgress);
  again.Release();
}

// At level 2, below the unlock level of 4, there is no set and therefore no end time. The optional
// must stay empty, and nothing may ask for the player's attention.
TEST_F(QuestsGameTest, BelowTheUnlockLevelNoDailyQuestsAreHandedOut) {
  Model model(trusted, clock);
  Game& game = Start(model, 2);
  DailyQuestsManager& daily = game.QuestsManager().DailyQuestsManager();
  EXPECT_TRUE(daily.DailyQuests().empty());
  EXPECT_FALSE(daily.EndTimestampUTC().has_value());
  EXPECT_FALSE(daily.RequiresAttention());
  model.Release();
}

TEST_F(QuestsGameTest, TheGoToActionsLandWhereTheQuestCanBeWorkedOn) {
  Model model(trusted, clock);
  Game& game = Start(model, 5);
  PopupManager& popups = game.PopupManager();
  const OngoingQuestsManager& achievements = game.QuestsManager().OngoingQuestsManager();
  game.WorldMap().ToggleWorldMap(false);  // as the island's view does when it shows the island
  // Performs an achievement's action and gives its routine two short steps, after which it must
  // have finished. A quest without an action is reported as a failure and skipped, so the null
  // pointer is never used.
  auto perform = [&](std::string_view identifier) {
    QuestActions* actions = Find(achievements.OngoingQuests(), identifier)->Actions();
    EXPECT_NE(actions, nullptr) << identifier;
    if (actions == nullptr) return;
    actions->Perform();
    Play(0.1);
    Play(0.1);
    EXPECT_FALSE(actions->IsPerforming()) << identifier;
  };
  // Gives null both when no popup is open and when the top one is of another kind, so one check
  // covers both.
  auto topShop = [&]() { return std::dynamic_pointer_cast<ShopPopupRequest>(popups.TopPopupRequest()); };

  // Homes: the shop on an unlocked residential building.
  perform("buildHomes");
  ASSERT_NE(topShop(), nullptr);
  ASSERT_NE(topShop()->BuildingProperties(), nullptr);
  EXPECT_EQ(topShop()->BuildingProperties()->BuildingType(), BuildingType::Residential);
  EXPECT_TRUE(topShop()->BuildingProperties()->IsUnlocked(game.XPLevel().Level()));

  // Upgrades with nothing to upgrade: the commercial shop tab, after closing the open popups.
  perform("upgradeBuildings");
  ASSERT_NE(topShop(), nullptr);
  EXPECT_EQ(topShop()->Tab(), ShopMenuTabs::Commercial);
  // The shop from the step before was still open. A count of 1 shows that it was closed and not
  // left underneath the new one.
  EXPECT_EQ(popups.OpenedPopupRequests().size(), 1u);

  // Upgrades with an upgradable cottage: the island scrolls to it.
  Building* cottage = BuyCottage(game);
  ASSERT_NE(cottage, nullptr);
  // An unfinished cottage could not be upgraded, and the action would fall back to the shop again.
  cottage->FinishConstruction(true);
  std::vector<GridPoint> scrolls;
  Island& island = *game.IslandsManager().Islands().GetIsland(IslandId::IslandA);
  // Added just before the action, so the single entry expected below comes from that action.
  island.CameraOperator().ScrollToEvent.Add([&](GridPoint point, float) { scrolls.push_back(point); });
  perform("upgradeBuildings");
  EXPECT_EQ(scrolls.size(), 1u);
  // The shop of the previous step has to go as well, or it would cover the building the player is
  // shown.
  EXPECT_TRUE(popups.OpenedPopupRequests().empty());

  // Roads: the island's road builder starts.
  perform("buildRoads");
  ASSERT_NE(island.RoadBuilder(), nullptr);
  // The builder exists without any work in hand; a current process is what shows that road
  // building has begun.
  EXPECT_NE(island.RoadBuilder()->CurrentProcess(), nullptr);

  // Play days have nowhere to go.
  EXPECT_EQ(Find(achievements.OngoingQuests(), "playDays")->Actions(), nullptr);

  // The quest for all daily quests opens the daily quests popup.
  QuestActions* all = game.QuestsManager().DailyQuestsManager().AllDailyQuestsQuest().Actions();
  ASSERT_NE(all, nullptr);
  // Called directly, because this quest belongs to the daily quests and the helper above searches
  // the achievements.
  all->Perform();
  Play(0.1);
  EXPECT_NE(std::dynamic_pointer_cast<DailyQuestsPopupRequest>(popups.TopPopupRequest()), nullptr);
  // An island's go-to lands only once the world map has gone, which the island's view tells the map
  // when it shows the island.
  {
    QuestActions* roads = Find(achievements.OngoingQuests(), "buildRoads")->Actions();
    ASSERT_NE(roads, nullptr);
    // The map is brought back on purpose. The same action finished earlier with the map hidden, so
    // the map is what now keeps it performing until it is hidden again.
    game.WorldMap().ToggleWorldMap(true);
    roads->Perform();
    Play(0.1);
    EXPECT_TRUE(roads->IsPerforming()) << "waits for the map to hide";
    game.WorldMap().ToggleWorldMap(false);
    Play(0.1);
    EXPECT_FALSE(roads->IsPerforming());
  }
  model.Release();
}

// A walker go-to with no walker of its kinds about (a town without boats) starts building the road
// those walkers would use.
TEST_F(QuestsGameTest, AWalkerGoToWithNoWalkerOfItsKindsAboutStartsItsRoad) {
  Model model(trusted, clock);
  Game& game = Start(model, 5);
  // With the map still shown the action would go on waiting and never get to the walker.
  game.WorldMap().ToggleWorldMap(false);
  QuestActionFactory factory(game.XPLevel(), game.IslandsManager(), game.WorldMap(), game.GameRoutineRunner(),
                             game.PopupManager(), game.Properties().BuildingPropertiesList());
  Island& island = *game.IslandsManager().Islands().GetIsland(IslandId::IslandA);
  ASSERT_NE(island.RoadBuilder(), nullptr);
  ASSERT_NE(island.WalkerSpawnerManager(), nullptr);
  // Makes sure that no boat is about; with one, the action would have a walker to show and the
  // road would not be needed.
  ASSERT_EQ(island.WalkerSpawnerManager()->FindWalker([](const Walker& walker) { return walker.WalkerType() == WalkerType::Boat; }),
            nullptr);
  // A plain pointer to an action that is used only while the factory is in place; the factory is
  // released after the last use and before the model.
  QuestActions* boats = factory.ShowWalkerOnIsland({WalkerType::Boat});
  boats->Perform();
  Play(0.1);
  Play(0.1);
  EXPECT_FALSE(boats->IsPerforming());
  ASSERT_NE(island.RoadBuilder()->CurrentProcess(), nullptr);
  // The kind of road follows the kind of walker: for boats it is a river.
  EXPECT_EQ(island.RoadBuilder()->CurrentProcess()->CurrentRoadType(), RoadType::River);
  factory.Release();
  model.Release();
}

// The island-unlock quest's go-to closes the island and, once the world map shows, points out the
// first island still to unlock; with none it does nothing.
TEST_F(QuestsGameTest, TheIslandUnlockGoToPointsOutTheFirstLockedIslandOnTheWorldMap) {
  Model model(trusted, clock);
  Game& game = Start(model, 5);
  IslandsManager& islands = game.IslandsManager();
  // None would mean that nothing is left to unlock, so the result is checked before it is used to
  // fetch an island.
  const IslandId first = ShowIslandOnWorldMapQuestActions::GetFirstUnlockableIslandId(islands);
  ASSERT_NE(first, IslandId::None) << "a new town has islands to unlock";
  EXPECT_EQ(islands.Islands().GetIsland(first)->LockState(), IslandLockState::Locked);
  // An unlock under way, or paid and waiting to be opened, still leaves the island to unlock.
  islands.Islands().GetIsland(first)->StartUnlocking(Currency::Invalid, false);
  ASSERT_EQ(islands.Islands().GetIsland(first)->LockState(), IslandLockState::WaitingToFinishUnlocking);
  // The same island is found again although it is no longer Locked, so the search must not test
  // for that state alone.
  EXPECT_EQ(ShowIslandOnWorldMapQuestActions::GetFirstUnlockableIslandId(islands), first);
  std::vector<IslandId> selected;
  game.WorldMap().IslandSelectedEvent.Add([&](IslandId id) { selected.push_back(id); });
  // Starts from the island's view, with the map hidden, so that the wait for the map can be seen.
  game.WorldMap().ToggleWorldMap(false);
  // The island is chosen by a function passed in, which lets the second action below use one that
  // finds nothing.
  ShowIslandOnWorldMapQuestActions actions(game.GameRoutineRunner(), game.PopupManager(), islands, game.WorldMap(),
                                           &ShowIslandOnWorldMapQuestActions::GetFirstUnlockableIslandId);
  actions.Perform();
  Play(0.1);
  // The island closes right away, without waiting for the map; only pointing out the target has to
  // wait.
  EXPECT_EQ(islands.CurrentIsland(), nullptr);
  EXPECT_TRUE(selected.empty()) << "it waits for the map";
  game.WorldMap().ToggleWorldMap(true);
  Play(0.1);
  // Exactly one selection, made after the map was shown.
  EXPECT_EQ(selected, std::vector<IslandId>{first});
  EXPECT_FALSE(actions.IsPerforming());

  ShowIslandOnWorldMapQuestActions none(game.GameRoutineRunner(), game.PopupManager(), islands, game.WorldMap(),
                                        [](const IslandsManager&) { return IslandId::None; });
  // The map is visible this time, so it is the missing island, and not the wait, that keeps the
  // selection at one entry.
  none.Perform();
  Play(0.1);
  EXPECT_EQ(selected.size(), 1u);
  // Both actions refer to parts of the game, so they are released while it still exists.
  actions.Release();
  none.Release();
  model.Release();
}

// The key-deal quest is handed out once the key deals are open, counts deals bought without
// landmarks, and its go-to button opens the key deals.
TEST_F(QuestsGameTest, AKeyDealQuestOpensWithTheKeyDealsCountsPurchasesAndGoesToTheDeals) {
  // Runs the same steps on either side of the level at which the key deals open, with a new model
  // for each.
  for (std::int32_t level : {4, 5}) {
    SCOPED_TRACE(level);
    Model model(trusted, clock);
    Game& game = Start(model, level);
    const bool open = game.KeyDealsManager().UnlockableFeatureLevelRequirement().IsUnlocked();
    EXPECT_EQ(open, level >= 5);
    QuestActionFactory actions(game.XPLevel(), game.IslandsManager(), game.WorldMap(), game.GameRoutineRunner(), game.PopupManager(),
                               game.Properties().BuildingPropertiesList());
    // A factory made for this test, with its own actions. The live events and the Facebook events
    // are not set, as the quest does not need them here.
    const QuestFactory factory(QuestDependencies{.Balance = &game.Balance(),
                                                 .GameStats = &game.GameStats(),
                                                 .XPLevel = &game.XPLevel(),
                                                 .VideoAdsManager = &game.Ads().VideoAds2Manager()},
                               game.GameState(), game.IslandsManager(), &actions, &game.KeyDealsManager());
    // The quest is taken from the whole list by its identifier, so the test does not depend on the
    // set drawn for the day.
    const DailyQuestProperties* record = nullptr;
    for (const auto& daily : game.Properties().QuestsManagerProperties().DailyQuestsManagerProperties().AllDailyQuestProperties()) {
      if (daily->Identifier() == "dailyKeyDeal") record = daily.get();
    }
    ASSERT_NE(record, nullptr);
    std::unique_ptr<Quest> quest =
        factory.TryCreateDailyQuest(StorageDictionary(), *record, QuestProgressOriginType::Current, VideoSource::DoubleDailyQuestReward);
    // While the key deals are locked the factory returns null instead of a quest that could not be
    // worked on.
    ASSERT_EQ(quest != nullptr, open);
    if (quest != nullptr) {
      EXPECT_EQ(Localization::Translate(quest->Description()), "Buy 1 key deal");
      const auto* cottage = dynamic_cast<const BuildingProperties*>(
          game.Properties().BuildingPropertiesList().GetGridTileProperties("sprigCottage"));
      ASSERT_NE(cottage, nullptr);
      // The purchase is reported straight to the statistics, without going through the popup. One
      // deal meets the target of 1 named in the description.
      game.GameStats().KeydealPurchased(*cottage, Currency(CurrencyType::SilverKey, 3));
      EXPECT_EQ(quest->Progress(), 1);
      EXPECT_EQ(quest->State(), QuestState::Achieved);
      ASSERT_NE(quest->Actions(), nullptr);
      quest->Actions()->Perform();
      Play(0.1);
      Play(0.1);
      EXPECT_NE(std::dynamic_pointer_cast<KeyDealsPopupRequest>(game.PopupManager().TopPopupRequest()), nullptr);
      // The quest uses the action factory and the game's statistics, so it is released first, then
      // the actions, and the model last.
      quest->Release();
    }
    actions.Release();
    model.Release();
  }
}

}  // namespace
}  // namespace isle
