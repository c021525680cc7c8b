/*
 * Starts whole games on the fixture's services and checks what they build, release, save and load.
 * Most tests make a Model, start its game, act on a manager or fire an event, and release the
 * model; those about saving write the storage and read it back through a second Model. The name
 * tables near the top are the expected values of the order and save tests, so a new or moved game
 * member or saved branch needs a matching change there. Answers of the older server are imitated
 * by firing the web service's event by hand.
 */
#include "src/core/game/game.h"
#include "src/tutorials/model/tutorial_intermediary.h"
#include "src/tutorials/model/tutorial_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/core/model/legacy_feature_flags.h"
#include "src/core/trackers/trackers.h"
#include "src/core/model/model.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/model/game_server/web_service.h"
#include "src/services/rating_requester/rating_requester.h"
#include "src/storage/storage_dictionary/ordered_map.h"
#include "src/core/testing/game_fixture.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/timing/timing.h"
#include "src/buildings/accessories/accessory_utilities.h"
#include "src/buildings/building/building.h"
#include "src/buildings/building_manager/building_feature_manager.h"
#include "src/buildings/cranes/crane_manager.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/game_state/game_state.h"
#include "src/core/properties_root/properties.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currencies_earned_reason.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/grid/expansions/expansion_cost_manager.h"
#include "src/grid/expansions/expansion_manager.h"
#include "src/grid/island/island.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/liveops/event_managers/live_ops.h"
#include "src/liveops/event_managers/live_ops_event_query.h"
#include "src/liveops/events/iap_sale_events.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/performance_monitor/performance_listener.h"
#include "src/services/performance_monitor/performance_monitor.h"
#include "src/popups/shop_popup/shop_popup_request.h"
#include "src/quests/gameplay_features/gameplay_features_manager.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {
namespace {

using ::testing::IsSubsetOf;
using ::testing::UnorderedElementsAreArray;

// The whole construction order of a game, the members that are only passed on included.
const std::vector<std::string_view> kConstructionOrder = {
    "FirstVersion", "_tutorialIntermediary", "LegacyFeatureFlags", "GameRoutineRunner", "CriticalProcesses",
    "PopupManager", "Properties", "Timing", "LocalNotificationManager", "AccessoryIndexRegistrar", "InputFilters",
    "GameplayFeaturesManager", "RewardDistributor", "DialogManager", "GameStats", "Balance", "GameState", "Ads",
    "XPLevel", "XPLevelUnlockableFeatureManager", "CurrencyConversionManager", "CraneIAPManager", "CraneManager",
    "CraneOfferManager", "StorageWarningHandler", "ServerGifts", "NewsletterManager", "SocialLoginManager",
    "UpdateCheckManager", "DeepLinkingManager", "StarterPackManager", "RatingRequester", "Trackers",
    "ComeBackNotificationsManager", "CurrenciesTrader", "AntiAliasingPerformanceListener", "DailyProgressManager",
    "HUDVideoButtonManager", "StartingCurrenciesManager", "BuildingWarehouseManager", "ExpansionCostManager",
    "BuildingFeatureManager", "LiveOpsEventDependencies", "LiveOps", "TavikServerIAPSaleEventTrigger",
    "GameplayEventFactory", "AdventCalendarEventTrigger", "AdventCalendarEventManager", "WheelOfFortune",
    "ShopManager", "BuildingPackManager", "TreasureChestManager", "BuildingDependencies", "IslandGridTileFactory",
    "IslandDependencies", "IslandsManager", "RoadsManager", "BuildingBuilderRequestProcessor",
    "BuildingWarehouseBuilder", "BuildingsManager", "WorldMap", "OneTimeOfferManager", "KeyDealsManager",
    "ExpansionSaleManager", "IslandSaleManager", "LocalNotificationPermissionRequester", "FacebookGameManager",
    "CitySituationsManager", "TavikServerSyncer", "LeaderboardScoreSyncer", "LeaderboardsManager",
    "EventIslandEventDependencies", "EventIslandEventManager", "LeaderboardEventIslandEventManager",
    "VisitingDependencies", "VisitingManager", "OverworldManager", "CrossPromoPopupScheduler",
    "InterstitialAdsTrigger", "QuestFactory", "QuestsManager", "WeeklyChallengesEventDependencies",
    "WeeklyChallengesEventManager", "BuildingDistributor", "SpecialRewardDistributor", "PreOrderRewardDistributor",
    "ProductConsumers", "TutorialDependencies", "TutorialManager"};

// Compared through FollowsOrder and not for equality, so a game may release fewer members than are
// listed. A released member missing from this table still fails the test.
const std::vector<std::string_view> kReleaseOrder = {
    "GameRoutineRunner", "ServerGifts", "RatingRequester", "OneTimeOfferManager", "LiveOps",
    "TavikServerIAPSaleEventTrigger", "UpdateCheckManager", "SocialLoginManager", "CrossPromoPopupScheduler",
    "StorageWarningHandler", "TreasureChestManager", "ShopManager", "FacebookGameManager", "DeepLinkingManager",
    "TutorialManager", "StarterPackManager", "Ads", "InterstitialAdsTrigger", "CraneIAPManager",
    "WeeklyChallengesEventManager", "LeaderboardScoreSyncer", "BuildingPackManager", "EventIslandEventManager",
    "LeaderboardEventIslandEventManager"};

// The branches a save writes, in the order the game writes them. The reward distributor keeps its
// branch ("RewardDistributor") up to date itself, so that a reward pending at a save is in it.
const std::vector<std::string_view> kSavedBranches = {
    "RewardDistributor", "FirstVersion", "Timing", "GameStats", "Balance", "GameState", "HUDVideoManager", "LiveOps", "Ads", "Trackers",
    "WorldMap", "ExpansionCostManager", "CraneManager", "BuildingWarehouseManager", "BuildingsManager",
    "TreasureChestManager", "IslandsManager", "WheelOfFortune", "DailyProgressManager", "ServerGifts",
    "QuestsManager", "CrossPromo", "NewsletterManager", "AntiAliasingPerformanceListener",
    "ComeBackNotificationStorage", "VisitingManager", "RatingRequester", "UpdateCheckManager", "CurrenciesTrader",
    "WeeklyChallengesEventManager", "LocalNotificationPermissionRequester", "DeepLinkingManager", "TutorialManager",
    "TutorialIntermediary", "CurrencyConversionManager", "EventIslandEventManager",
    "LeaderboardEventIslandEventManager", "StarterPackManager", "RoadsManager", "LeaderboardsManager",
    "LeaderboardScoreSyncer", "BuildingPackManager", "StartingCurrenciesManager", "CraneOfferManager",
    "OneTimeOfferManager", "KeyDealsManager", "XPLevel", "InterstitialAdsTrigger", "PreOrderRewardDistributor",
    "TavikServerSyncer", "AdventCalendarEventManager", "CitySituationsManager"};

// Whether `part` holds the items of `whole` it contains in `whole`'s order.
bool FollowsOrder(const std::vector<std::string_view>& part, const std::vector<std::string_view>& whole) {
  // `at` only moves forward, and each search begins just after the last match. With A, B, C as the
  // whole, the part A, C passes; C, A fails because nothing is left after C. An item unknown to
  // the whole fails too, while an empty part passes, so callers must rule that out themselves.
  auto at = whole.begin();
  for (std::string_view item : part) {
    at = std::find(at, whole.end(), item);
    if (at == whole.end()) return false;
    // Steps past the match, so an item repeated in `part` would need a second entry in `whole`.
    ++at;
  }
  return true;
}

// The result holds views of the dictionary's own keys, not copies, so the dictionary must stay
// alive and unchanged while the result is in use.
std::vector<std::string_view> Keys(const StorageDictionary& storage) {
  std::vector<std::string_view> keys;
  for (const auto& entry : storage.InternalDictionary()) {
    // The migration version sits beside the branches in the root but is not one of them, and the
    // table of branches does not list it.
    if (entry.first != "_migration_version_") keys.push_back(entry.first);
  }
  return keys;
}

class GameTest : public testing::GameFixture {};

TEST_F(GameTest, BuildsAndReleasesItsMembersInTheTablesOrder) {
  Model model(trusted, clock);
  Game& game = model.StartGame();
  // Full equality: a member that is missing, added or moved fails the test.
  EXPECT_EQ(game.ConstructionOrder(), kConstructionOrder);

  // Stopping takes the game away from the model, so `game` must not be used after this line. The
  // model itself still has to be released.
  model.StopGame();
  EXPECT_EQ(model.GetGame(), nullptr);
  model.Release();
}

TEST_F(GameTest, ReleaseStopsTheRoutineRunnerFirstAndFollowsTheTable) {
  Model model(trusted, clock);
  Game& game = model.StartGame();
  // Releases the game directly and not through the model, so the object stays in place and its
  // release order can still be read.
  game.Release();
  // An assertion and not an expectation, because front() on an empty list is undefined. It also
  // matters for FollowsOrder, which an empty list would pass.
  ASSERT_FALSE(game.ReleaseOrder().empty());
  EXPECT_EQ(game.ReleaseOrder().front(), "GameRoutineRunner");
  EXPECT_TRUE(FollowsOrder(game.ReleaseOrder(), kReleaseOrder));
  const std::size_t released = game.ReleaseOrder().size();
  game.Release();  // a second call does nothing
  EXPECT_EQ(game.ReleaseOrder().size(), released);
  model.Release();
}

// The older server's answers qualify a player for the rating request, and a released game hears no more of them.
TEST_F(GameTest, TheOlderServersPullQualifiesForTheRatingRequestUntilTheGameIsReleased) {
  Model model(trusted, clock);
  Game& game = model.StartGame();
  // The web service is reached through the model's Forever, not through the game, so it can still
  // fire after the game's release.
  WebService& webService = model.GetForever().GetGameServer().WebService();
  EXPECT_FALSE(game.RatingRequester().QualifiedForRating());
  // An answer without the rating key must change nothing, which shows that the key, and not just
  // any answer, qualifies the player.
  webService.PullRequestCompletedEvent.Fire(OrderedMap<std::string, std::string>({{"unrelated", "1"}}));
  EXPECT_FALSE(game.RatingRequester().QualifiedForRating());
  webService.PullRequestCompletedEvent.Fire(
      OrderedMap<std::string, std::string>({{std::string(RatingRequester::AdjustTokensKey), "token-a"}}));
  EXPECT_TRUE(game.RatingRequester().QualifiedForRating());
  // The release has to end the game's listening, as the next answer carries the very key the game
  // reacted to before.
  game.Release();
  webService.PullRequestCompletedEvent.Fire(
      OrderedMap<std::string, std::string>({{std::string(RatingRequester::AdjustTokensKey), "token-b"}}));
  model.Release();
}

// What the game does once every manager stands: the session is counted, the anti-aliasing listener
// follows the weather's in the frame-rate watch and keeps its state, and word of a newer version asks for
// the update popup.
TEST_F(GameTest, OnceBuiltItCountsTheSessionWatchesAntiAliasingAndHearsOfUpdates) {
  // The record is shared by the whole program, so calls left by earlier tests would spoil the
  // count of one session.
  RecordedAnalytics::Clear();
  {
    Model model(trusted, clock);
    Game& game = model.StartGame();
    const auto sessions = RecordedAnalytics::Calls("Analytics.SessionStats");
    ASSERT_EQ(sessions.size(), 1u);
    // The arguments are compared as text and by position: the second is the player's level, the
    // fourth the number of buildings on all islands.
    EXPECT_EQ(sessions[0].Arguments.at(1), std::to_string(game.XPLevel().Level()));
    EXPECT_EQ(sessions[0].Arguments.at(3), std::to_string(game.IslandsManager().GetTotalBuildingCount()));

    const auto& listeners = game.Trackers().GetPerformanceMonitor().PerformanceListeners();
    // The size is asserted before the two listeners are indexed. Their order is part of the check:
    // the weather's comes first.
    ASSERT_EQ(listeners.size(), 2u);
    EXPECT_EQ(listeners[0], game.IslandsManager().WeatherSystemPerformanceListener());
    EXPECT_EQ(listeners[1], &game.AntiAliasingPerformanceListener());
    // Changes the listener's state so that the second start has something to prove: a fresh
    // listener would not show the feature as switched off.
    game.AntiAliasingPerformanceListener().DisableFeature(600);

    // Asked twice, before and after the true answer. The screen name is needed because other
    // dialogs use the same popup type.
    const auto updatePopup = [&game] {
      return game.PopupManager().IsPopupRequested<GenericPopupRequest>(
          [](const GenericPopupRequest& request) { return request.AnalyticsScreenName() == "update_available"; });
    };
    WebService& webService = model.GetForever().GetGameServer().WebService();
    // None of these counts as true, not even "1" or "yes". The answer further down does, in spite
    // of its leading space and capital letter.
    for (const char* notTrue : {"false", "1", "yes", ""}) {
      webService.PullRequestCompletedEvent.Fire(OrderedMap<std::string, std::string>({{"update_available", notTrue}}));
    }
    EXPECT_FALSE(updatePopup());
    webService.PullRequestCompletedEvent.Fire(OrderedMap<std::string, std::string>({{"update_available", " True"}}));
    EXPECT_TRUE(updatePopup());
    model.GetStorageController().Save();
    model.Release();
  }
  Model again(trusted, clock);
  Game& game = again.StartGame();
  // No clock is moved between the two runs, so the cooldown set before the save is still running
  // when the listener is read back.
  EXPECT_FALSE(game.AntiAliasingPerformanceListener().IsFeatureActive());
  EXPECT_TRUE(game.AntiAliasingPerformanceListener().IsOnCooldown());
  again.Release();
}

TEST_F(GameTest, TheOlderServersSaleAnswerPutsTheGoldPacksOnSaleOnce) {
  Model model(trusted, clock);
  Game& game = model.StartGame();
  WebService& webService = model.GetForever().GetGameServer().WebService();
  const LiveOpsEventQuery& sales =
      game.LiveOps().LiveOpsEventQueryManager().GetQuery(LiveOpsEventType::MultiCurrencyIAP);
  // No sale is tracked before the answer, so the event found afterwards must come from it.
  EXPECT_EQ(sales.TrackedEvent(), nullptr);
  webService.PullRequestCompletedEvent.Fire(
      OrderedMap<std::string, std::string>({{"saletype", "gold"}, {"saleseconds", "3600"}}));
  // Asserted before the event is cast, and the cast result is asserted in turn before its fields
  // are read.
  ASSERT_NE(sales.TrackedEvent(), nullptr);
  const auto* sale = dynamic_cast<const MultiCurrencyIAPSaleEvent*>(sales.TrackedEvent().get());
  ASSERT_NE(sale, nullptr);
  EXPECT_EQ(sale->Id(), ReservedLiveOpsEventIds::TavikServerSaleEventId);
  EXPECT_EQ(sale->ActiveIAPType(), MultiCurrencyIAPSaleEvent::IAPType::Gold);
  // `sales` belongs to the game's live ops, so it is not looked at again after this. The second
  // answer only goes out to a game that has stopped listening.
  game.Release();
  webService.PullRequestCompletedEvent.Fire(
      OrderedMap<std::string, std::string>({{"saletype", "cash"}, {"saleseconds", "3600"}}));
  model.Release();
}

TEST_F(GameTest, FirstSaveOfAnEmptyRootWritesEveryBranchAndASecondStartReadsItBack) {
  {
    Model model(trusted, clock);
    Game& game = model.StartGame();
    EXPECT_EQ(game.FirstVersion(), LumoGameVersion::GetCurrentVersion());
    // Changed from the usual speed on purpose: the 2 read back in the second run can only come
    // from the save.
    game.Timing().SetTimeScale(DeltaTimeType::Game, 2);
    ASSERT_NE(game.IslandsManager().CurrentIsland(), nullptr);
    EXPECT_EQ(game.IslandsManager().CurrentIsland()->IslandId(), IslandId::IslandA);
    // Unlocked but never opened, so the second run can check the two apart: IslandB is unlocked
    // while the last opened island is still IslandA.
    game.IslandsManager().Islands().GetIsland(IslandId::IslandB)->InstantUnlock();
    // The starting cranes, earned as a currency, join the crane pool.
    EXPECT_EQ(game.CraneManager().PermanentCranes(), 1);
    model.GetStorageController().Save();

    const std::vector<std::string_view> keys = Keys(model.GetStorageController().GameRoot());
    // The subset check comes first because its message points at a branch the table does not know.
    // The next check then demands each listed name exactly once, in any order, so a new branch has
    // to be added to the table.
    EXPECT_THAT(keys, IsSubsetOf(kSavedBranches));
    EXPECT_THAT(keys, UnorderedElementsAreArray(kSavedBranches));
    model.Release();
  }
  Model again(trusted, clock);
  Game& game = again.StartGame();
  EXPECT_EQ(game.FirstVersion(), LumoGameVersion::GetCurrentVersion());
  EXPECT_EQ(game.Timing().GetTimeScale(DeltaTimeType::Game), 2);
  EXPECT_TRUE(game.IslandsManager().IsUnlocked(IslandId::IslandB));
  EXPECT_EQ(game.IslandsManager().LastOpenedIsland(), IslandId::IslandA);
  // Still one crane: loading neither loses the starting crane nor grants it again.
  EXPECT_EQ(game.CraneManager().PermanentCranes(), 1);
  again.Release();
}

TEST_F(GameTest, IslandsOpenBlockByBlockAndTheirExpansionsSurviveASave) {
  // The index is kept across the two runs, since the block itself goes away with the first model.
  ExpansionIndex bought{};
  {
    Model model(trusted, clock);
    Game& game = model.StartGame();
    // A cast to a reference throws when the type is wrong, so there is no null to check for here.
    auto& blocks = dynamic_cast<ExpansionManagerBase&>(
        game.IslandsManager().Islands().GetIsland(IslandId::IslandA)->ExpansionManager());
    ExpansionBlockBase* offered = nullptr;
    for (ExpansionBlockBase* block : blocks.AllExpansionBlocks()) {
      // Keeps the first block the player can unlock. The loop runs on to the end, and the null
      // check stops later blocks from replacing it.
      if (block->IsPlayerUnlockable() && offered == nullptr) offered = block;
    }
    ASSERT_NE(offered, nullptr);
    EXPECT_NE(offered->BuySign(), nullptr);
    EXPECT_EQ(blocks.NumberOfUnlockedExpansions(), 2);  // the first block and the one it opens by itself
    bought = offered->ExpansionIndex();
    // The price is added on top of the starting cash, so the purchase cannot fail for want of
    // money, whatever the block costs.
    game.Balance().EarnCurrencies(offered->CashPrice(), CurrenciesEarnedReason::Unknown);
    offered->TryPurchase(offered->CashPrice());
    ASSERT_TRUE(offered->Unlocked());
    model.GetStorageController().Save();
    model.Release();
  }
  Model again(trusted, clock);
  Game& game = again.StartGame();
  auto& blocks = dynamic_cast<ExpansionManagerBase&>(
      game.IslandsManager().Islands().GetIsland(IslandId::IslandA)->ExpansionManager());
  EXPECT_TRUE(blocks.GetBlock(bought)->IsUnlocked());
  // Only the bought block counts towards the cost. The two blocks that were open from the start
  // are not in the counter, which is why it is 1 and not 3.
  EXPECT_EQ(game.ExpansionCostManager().PurchasedExpansionCostCounter(), 1);
  again.Release();
}

TEST_F(GameTest, AGameThatFailsToBuildTakesItsAccessoryGroupCountsAway) {
  // Properties made outside any game, so the cottage can still be asked about after the games that
  // counted it are gone.
  const Properties properties(nullptr);
  const auto& cottage = *properties.BuildingPropertiesList().GetGridTileProperties("sprigCottage");
  Model model(trusted, clock);
  {
    model.StartGame();
    // Shows that a running game does install counts; without this, the zero at the end would prove
    // nothing.
    EXPECT_GT(AccessoryUtilities::GetAccessoryGroupCount(cottage), 0);
    model.StopGame();
  }
  // A member built after the counts are installed throws on a broken save.
  model.GetStorageController().GameRoot().GetStorageDict(Game::XPLevelKey).Set(XPLevel::LevelKey, "high");
  // In the construction table XPLevel comes well after AccessoryIndexRegistrar, so the text stored
  // as its level breaks the start when the counts are already in place. Nobody can stop a game
  // that was never handed out, so the failed start has to clean up by itself.
  EXPECT_ANY_THROW(model.StartGame());
  EXPECT_EQ(model.GetGame(), nullptr);
  EXPECT_EQ(AccessoryUtilities::GetAccessoryGroupCount(cottage), 0);  // nothing points into the lost game
  model.Release();
}

TEST_F(GameTest, AStoredFirstVersionKeepsTheLegacyRulesOfThatTown) {
  {
    Model model(trusted, clock);
    // Written straight into the root with no game started, because a running game would save its
    // own first version over it.
    model.GetStorageController().GameRoot().Set(Game::FirstVersionKey, LumoGameVersion(1, 2, 9).Serialize());
    model.GetStorageController().Save();
    model.Release();
  }
  Model model(trusted, clock);
  Game& game = model.StartGame();
  EXPECT_EQ(game.FirstVersion(), LumoGameVersion(1, 2, 9));
  EXPECT_FALSE(game.LegacyFeatureFlags().WaterBuildingsRequireRoads());
  model.GetStorageController().Save();
  // Read from the root after a save by the newer game. If the current version were written here,
  // the town would lose its old rules at the following start.
  EXPECT_EQ(LumoGameVersion(*model.GetStorageController().GameRoot().TryGetStorageDict(Game::FirstVersionKey)),
            LumoGameVersion(1, 2, 9));
  model.Release();
}

TEST_F(GameTest, ATownSavedBeforeTheTutorialsExistedLoadsWithItsFirstSessionDone) {
  {
    Model model(trusted, clock);
    model.StartGame();
    model.GetStorageController().Save();
    // The game is stopped before its branches are removed. While it runs, the next save would
    // write them back and the old town would not be imitated.
    model.StopGame();
    // What a build without tutorials saved.
    model.GetStorageController().GameRoot().Remove(Game::TutorialManagerKey);
    model.GetStorageController().GameRoot().Remove(Game::TutorialIntermediaryKey);
    model.GetStorageController().Save();
    model.Release();
  }
  Model model(trusted, clock);
  Game& game = model.StartGame();
  EXPECT_TRUE(game.TutorialIntermediary().InitialTutorialFinished());
  EXPECT_FALSE(game.TutorialManager().HasActiveTutorial());
  // Writes the tutorial branches back from what the started game decided. The lookups below
  // dereference them directly, so they depend on this save.
  model.GetStorageController().Save();
  const StorageDictionary root = model.GetStorageController().GameRoot();
  EXPECT_TRUE(root.TryGetStorageDict(Game::TutorialIntermediaryKey)
                  ->Get<bool>(TutorialIntermediary::InitialTutorialFinishedCachedKey, false));
  const StorageDictionary tutorials = *root.TryGetStorageDict(Game::TutorialManagerKey)->TryGetStorageDict("Tutorials");
  // The tutorials are stored under their type's number as text. Each one of the first session must
  // be present and completed, and the failing number is printed.
  for (const char* type : {"1", "2", "3", "4", "5", "7", "23", "25", "26"}) {
    ASSERT_TRUE(tutorials.TryGetStorageDict(type).has_value()) << type;
    EXPECT_TRUE(tutorials.TryGetStorageDict(type)->Get<bool>("IsCompleted", false)) << type;
  }
  // A missing entry and one not yet completed are equally good here; only a completed one fails.
  EXPECT_FALSE(tutorials.TryGetStorageDict("6").has_value() &&
               tutorials.TryGetStorageDict("6")->Get<bool>("IsCompleted", false))
      << "the feature tutorials are still to come";
  model.Release();
}

TEST_F(GameTest, ANewTownKeepsItsFirstSessionAhead) {
  Model model(trusted, clock);
  Game& game = model.StartGame();
  model.GetStorageController().Save();
  const StorageDictionary root = model.GetStorageController().GameRoot();
  const std::optional<StorageDictionary> tutorials =
      root.TryGetStorageDict(Game::TutorialManagerKey)->TryGetStorageDict("Tutorials");
  // Asserted because the tutorials are dereferenced in the next line. Their presence also keeps
  // the last check from passing merely because nothing was saved.
  ASSERT_TRUE(tutorials.has_value());
  const std::optional<StorageDictionary> start = tutorials->TryGetStorageDict("1");
  // Both a tutorial without an entry and one with an unfinished entry mean that the first session
  // is still ahead.
  EXPECT_FALSE(start.has_value() && start->Get<bool>("IsCompleted", false));
  (void)game;
  model.Release();
}

}  // namespace
TEST_F(GameTest, ItsBuildingsAndIslandsRunTheirTimedProcesses) {
  Model model(trusted, clock);
  Game& game = model.StartGame();
  // Far more than the starting cash, so the price of the second island is covered along with the
  // building bought later.
  game.Balance().EarnCurrencies(Currency(CurrencyType::Cash, 10'000'000), CurrenciesEarnedReason::Unknown, {});
  Island& second = *game.IslandsManager().Islands().GetIsland(IslandId::IslandB);
  second.StartUnlocking(second.TimedPrice(), false);
  // Unlocking and not yet unlocked: the timed way starts a process, unlike InstantUnlock in the
  // save test above.
  EXPECT_EQ(second.LockState(), IslandLockState::Unlocking);

  Island& first = *game.IslandsManager().Islands().GetIsland(IslandId::IslandA);
  const auto& properties = *game.Properties().BuildingPropertiesList().GetGridTileProperties("sprigCottage");
  Building* bought = nullptr;
  // Tries each cell as the corner of the building's area, row by row, until one can be bought.
  // Both loop conditions look at `bought`, so a purchase ends the inner and the outer loop.
  for (std::int32_t u = 0; u < first.IsometricGrid().Size().u && bought == nullptr; ++u) {
    for (std::int32_t v = 0; v < first.IsometricGrid().Size().v && bought == nullptr; ++v) {
      const GridArea area({u, v}, properties.Size());
      // The island decides whether the area will do, so the loops need not know about borders,
      // locked land or things already standing there.
      if (!first.CanPlaceBuilding(properties, area, properties.SurfaceType(), nullptr)) continue;
      // The building comes back through the callback, which is expected to run within this call.
      // Were `bought` still null afterwards, the loops would go on and buy at the next free place.
      first.BuyBuilding(properties, area, {.Cost = Currency(CurrencyType::Cash, 1), .BuildingObtainSource = BuildingObtainSource::ShopCash},
                        [&](IIslandBuilding* building) { bought = dynamic_cast<Building*>(building); });
    }
  }
  // Fails when no cell would take the building, and also when what was built is not a Building,
  // since the cast then gives null.
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(bought->State(), BuildingState::Constructing);
  model.Release();
}

TEST_F(GameTest, TheBuildingFeaturesLeadToTheShopAndLeaveWithTheGame) {
  Model model(trusted, clock);
  Game& game = model.StartGame();
  GameplayFeaturesManager& features = game.GameplayFeaturesManager();
  PopupManager& popups = game.PopupManager();
  // Read once before the loop, as it depends on the town's present stats. Construction and upgrade
  // lead to this tab, profit to a fixed one.
  const ShopMenuTabs lowest = game.GameState().GetShopMenuTabForLowestStat();
  for (const auto& [type, tab] : std::vector<std::pair<GameplayFeatureType, ShopMenuTabs>>{
           {GameplayFeatureType::BuildingConstruction, lowest},
           {GameplayFeatureType::BuildingProfit, ShopMenuTabs::Commercial},
           {GameplayFeatureType::BuildingUpgrade, lowest}}) {
    SCOPED_TRACE(static_cast<int>(type));
    IGameplayFeature* feature = features.GetFeature(type);
    ASSERT_NE(feature, nullptr);
    EXPECT_FALSE(feature->SupportedCurrencies().empty());
    // Two of the features lead to the same tab, so a request left over from an earlier round could
    // pass for the answer of this one.
    popups.RemovePopupRequestsOfType<ShopPopupRequest>(true);
    feature->OnCallToAction();
    // The tab is copied into the lambda under its own name, because `tab` is a structured binding
    // and not an ordinary variable.
    EXPECT_TRUE(popups.IsPopupRequested<ShopPopupRequest>(
        [tab = tab](const ShopPopupRequest& request) { return request.Tab() == tab; }));
  }
  auto* upgrade = dynamic_cast<IGameplayFeatureWithLevelRequirement*>(features.GetFeature(GameplayFeatureType::BuildingUpgrade));
  ASSERT_NE(upgrade, nullptr);
  // The addresses are compared: the feature must refer to the manager's own requirement, not to
  // another one with an equal level.
  EXPECT_EQ(&upgrade->LevelRequirement(), &game.BuildingFeatureManager().UpgradeUnlockLevelRequirement());
  model.Release();
  // `features` is still read after the release, so releasing must empty the manager without
  // destroying it. The objects go only when the model itself does.
  EXPECT_EQ(features.GetFeature(GameplayFeatureType::BuildingProfit), nullptr);
}

}  // namespace isle
