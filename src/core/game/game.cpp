/*
 * Builds the model of a running game from one saved dictionary, connects its managers, writes them
 * back to the save and shuts them down. The constructor creates the managers in dependency order,
 * giving most of them a storage branch of their own plus references or raw pointers to those made
 * earlier, so the order of its statements is part of its contract. Where a manager needs something
 * that changes during play or is built later, it gets a callback, or the link is made near the end
 * of the constructor. Serialize stores managers under the keys their branches were read from,
 * while the pause and quit methods pass platform events on to the managers concerned. Release cuts
 * subscriptions and stops the managers while the objects they point to still exist, and the
 * destructor calls it before any member is destroyed.
 */
#include "src/core/game/game.h"
#include "src/core/game/tavik_server_syncer.h"
#include "src/economy/building_packs/building_pack_manager.h"
#include "src/economy/newsletter/newsletter_manager.h"
#include "src/economy/server_gifts/server_gifts.h"
#include "src/citylife/weather/weather_manager.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <utility>

#include "src/adsanalytics/cross_promotion/cross_promo_popup_scheduler.h"
#include "src/adsanalytics/facebook/facebook_game_manager.h"
#include "src/adsanalytics/firebase/firebase_manager.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/core/ads/ads.h"
#include "src/core/ads/triggers/interstitial_ads_trigger.h"
#include "src/builder/building_builder/building_builder_request_processor.h"
#include "src/builder/building_builder/stored_building_builder_request.h"
#include "src/builder/warehouse_builder/island_building_warehouse_builder.h"
#include "src/buildings/accessories/accessory_index_registrar.h"
#include "src/buildings/accessories/accessory_utilities.h"
#include "src/buildings/accessories/building_accessories_properties.h"
#include "src/buildings/building_manager/building_feature_manager.h"
#include "src/buildings/building_manager/buildings_manager.h"
#include "src/buildings/building_warehouse/building_warehouse_manager.h"
#include "src/buildings/crane_offers/crane_iap_manager.h"
#include "src/buildings/crane_offers/crane_offer_manager.h"
#include "src/buildings/cranes/crane_manager.h"
#include "src/buildings/dependencies/building_dependencies.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/tiles/island_grid_tile_factory.h"
#include "src/citylife/road_agents/road_agent_path_assets.h"
#include "src/citylife/roads/roads_manager.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/core/game_state/game_state.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/input_filters/input_filters.h"
#include "src/core/managers/critical_processes.h"
#include "src/core/model/device/device.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/model/game_server/web_service.h"
#include "src/core/model/legacy_feature_flags.h"
#include "src/core/properties_root/properties.h"
#include "src/core/special_rewards/special_reward_distributor.h"
#include "src/core/storage_warning_handler/storage_warning_handler.h"
#include "src/core/trackers/trackers.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/reward/building_distributor.h"
#include "src/economy/currencies/reward/reward_distributor.h"
#include "src/economy/currencies_trader/currencies_trader.h"
#include "src/economy/currency_conversion/currency_conversion_gameplay_feature.h"
#include "src/economy/currency_conversion/currency_conversion_manager.h"
#include "src/economy/currency_conversion/currency_conversion_properties.h"
#include "src/economy/daily_progress/daily_progress_manager.h"
#include "src/economy/hud_video_button/hud_video_button_manager.h"
#include "src/economy/iap/iap_store.h"
#include "src/economy/iap/product_consumers.h"
#include "src/economy/key_deals/key_deals_manager.h"
#include "src/economy/one_time_offer/one_time_offer.h"
// The world map.
#include "src/backend/world_map/model/world_map.h"
#include "src/economy/pre_order_reward/pre_order_reward_distributor.h"
#include "src/economy/shop/shop_manager.h"
#include "src/economy/starter_pack/starter_pack_manager.h"
#include "src/economy/starting_currencies/starting_currencies_manager.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/economy/xp_levels/xp_level_unlockable_feature_manager.h"
#include "src/wheel_of_fortune/model/wheel_of_fortune.h"
#include "src/economy/xp_levels/xp_levels_properties.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/timing/timing.h"
#include "src/grid/expansions/expansion_cost_manager.h"
#include "src/grid/island/island.h"
#include "src/grid/island/island_setup_loader.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/islands_manager/land_sale_managers.h"
#include "src/grid/islands_manager/surface_type_tracker.h"
#include "src/grid/overworld/overworld_manager.h"
#include "src/liveops/advent_calendar_event/advent_calendar_event_manager.h"
#include "src/eventislands/event_island_event_manager.h"
#include "src/backend/visiting/islands/visiting_overworld.h"
#include "src/eventislands/leaderboard_event_island_event_manager.h"
#include "src/backend/visiting/vardel_visiting_manager.h"
#include "src/backend/visiting/visiting_manager.h"
#include "src/eventislands/island/event_island_model.h"
#include "src/grid/islands_manager/event_island_opener.h"
#include "src/liveops/event_managers/live_ops.h"
#include "src/liveops/events/gameplay_event/data_content_asset_source.h"
#include "src/liveops/events/gameplay_event/gameplay_event_art.h"
#include "src/liveops/events/iap_sale_events.h"
#include "src/liveops/triggers/advent_calendar_event_trigger.h"
#include "src/liveops/triggers/tavik_server_iap_sale_event_trigger.h"
#include "src/liveops/weekly_challenges_event/model/weekly_challenges_event.h"
#include "src/backend/cloud_storage/cloud_storage.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/backend/social/social_login_manager.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/quests/actions/quest_action_factory.h"
#include "src/quests/gameplay_features/gameplay_features_manager.h"
#include "src/core/game/notifications/come_back_notifications_manager.h"
#include "src/core/notifications/local_notification_manager.h"
#include "src/core/game/notifications/local_notification_permission_requester.h"
#include "src/popups/dialogs/model/dialog_manager.h"
#include "src/quests/city_situations/city_situations_manager.h"
#include "src/quests/model/quest_factory.h"
#include "src/quests/model/quests_manager.h"
#include "src/quests/treasure_chests/model/treasure_chest_manager.h"
#include "src/storage/storage_controller/storage_controller.h"
#include "src/tutorials/model/game_tutorials.h"
#include "src/tutorials/model/i_tutorial.h"
#include "src/tutorials/model/tutorial_intermediary.h"
#include "src/tutorials/model/tutorial_manager.h"
// Platform services.
#include "src/services/deep_linking/deep_linking_manager.h"
#include "src/services/rating_requester/rating_requester.h"
#include "src/services/native_bindings/native_bindings.h"
#include "src/services/performance_monitor/performance_listener.h"
#include "src/services/performance_monitor/performance_monitor.h"
#include "src/services/update_checker/update_check_manager.h"
#include "src/liveops/leaderboards/managers/leaderboards_managers.h"

namespace isle {

namespace {

// Turns a server answer into the container the rating requester takes. Both the stored answer and
// later pulls go through it, so the requester sees one form of data.
RatingRequester::ServerProperties RatingProperties(const OrderedMap<std::string, std::string>& properties) {
  return RatingRequester::ServerProperties(properties.begin(), properties.end());
}

// Copying into a std::map sorts the entries by key, so whatever order the answer had is gone. The
// sale trigger that receives the result can rely on lookups by key, but not on the server's order.
std::map<std::string, std::string> PlainProperties(const OrderedMap<std::string, std::string>& properties) {
  return std::map<std::string, std::string>(properties.begin(), properties.end());
}

}  // namespace

namespace {

// Loads the version stored under FirstVersionKey, or takes the current version when the save has
// none. Serialize writes the result back, so a town keeps the version it began with through later
// updates. It is called from the initializer list and reads _storage, so _storage has to be
// declared ahead of _firstVersion in the class, because members are initialized in declaration
// order.
LumoGameVersion ReadFirstVersion(const StorageDictionary& storage) {
  return storage.GetOrCreateModel<LumoGameVersion>(
      Game::FirstVersionKey, [](StorageDictionary branch) { return LumoGameVersion(branch); },
      [] { return LumoGameVersion::GetCurrentVersion(); });
}

// A town saved before the game had tutorials is past its first session: its guidance would only
// stand in the player's way. Such a save has played islands but neither tutorial branch.
void MarkFirstSessionDoneInSaveFromBeforeTutorials(StorageDictionary& root) {
  // A new, empty save has no islands branch, so it returns here and plays its tutorials. A save
  // with either tutorial branch returns as well, which keeps a half-finished first session from
  // being marked as done.
  if (root.Contains(Game::TutorialIntermediaryKey) || root.Contains(Game::TutorialManagerKey) ||
      !root.Contains(Game::IslandsManagerKey)) {
    return;
  }
  // Two records are written because two classes read them: the intermediary keeps a finished flag
  // of its own beside the tutorial manager's list of completed sequences. Setting just one would
  // leave them disagreeing about the first session.
  root.GetStorageDict(Game::TutorialIntermediaryKey).Set(TutorialIntermediary::InitialTutorialFinishedCachedKey, true);
  // The tutorial manager does not exist at this point, so its record goes straight into its branch
  // through a static function and is read when the manager is built near the end of the
  // constructor.
  TutorialManager::RecordSequenceCompleted(root.GetStorageDict(Game::TutorialManagerKey),
                                           TutorialSequenceType::InitialSequence);
}

}  // namespace

// The arguments dereference members on the spot, so a block moved above one it names would use an
// empty pointer. The clock and the game server must outlive this object: the UTC callback captures
// the clock by reference, and _webService points into the game server and is used again in
// Release.
Game::Game(StorageDictionary storage, Device& device, GameServer& gameServer, IFacebookEvents& facebookEvents,
           StorageController& storageController, IAssetRequester& assetRequester,
           const AntiCheatDateTime& clock)
    : _storage(std::move(storage)), _firstVersion(ReadFirstVersion(_storage)) {
  // _constructionOrder lists names in the order things come into being. It isn't a complete list
  // of members: the event island opener and the quest action factory have no entry, and some
  // entries, such as LiveOpsEventDependencies, stand for a bundle of arguments and not for an
  // object.
  _constructionOrder.push_back("FirstVersion");
  // Has to run before the intermediary on the next line reads its branch, since this call may
  // write the finished flag into it. Run later, it would leave an old town with its first-session
  // guidance for this start.
  MarkFirstSessionDoneInSaveFromBeforeTutorials(_storage);
  // Created long before the tutorial manager so that the dialogs, the rating requester, the live
  // events and the islands can hold it. Until SetTutorialManager is called near the end of the
  // constructor, the intermediary has no manager behind it.
  _tutorialIntermediary = std::make_unique<isle::TutorialIntermediary>(_storage.GetStorageDict(TutorialIntermediaryKey));
  _constructionOrder.push_back("_tutorialIntermediary");
  // Takes the version the town began with and not the running one, so these flags depend on the
  // age of the save and an update of the game does not change their input.
  _legacyFeatureFlags = std::make_unique<isle::LegacyFeatureFlags>(_firstVersion);
  _constructionOrder.push_back("LegacyFeatureFlags");
  // This one runner is handed to the managers that run routines over time. Sharing it lets Release
  // stop their routines in one place, before the managers themselves are released.
  _gameRoutineRunner = std::make_unique<RoutineRunner>("GameRoutineRunner");
  _constructionOrder.push_back("GameRoutineRunner");
  _criticalProcesses = std::make_unique<isle::CriticalProcesses>();
  _constructionOrder.push_back("CriticalProcesses");
  _popupManager = std::make_unique<isle::PopupManager>(FirebaseManager::MessagingPopupRequest());
  _constructionOrder.push_back("PopupManager");
  // The overrides the servers' last answers carry, A/B groups first.
  _properties = isle::Properties::Shared(&gameServer.PropertyOverrideProviders());
  _constructionOrder.push_back("Properties");
  _timing = std::make_unique<isle::Timing>(_storage.GetStorageDict(TimingKey), clock);
  _constructionOrder.push_back("Timing");
  _localNotificationManager = std::make_unique<isle::LocalNotificationManager>(device.GetSettings());
  _constructionOrder.push_back("LocalNotificationManager");
  // Hands the accessory data in _properties to a static utility, so it can run only after the
  // properties exist and comes before the registrar and the buildings that work with accessories.
  // Release clears it again as its last step.
  _accessoryGroupCounts.Install(*_properties);
  _accessoryIndexRegistrar = std::make_unique<isle::AccessoryIndexRegistrar>("Game");
  _constructionOrder.push_back("AccessoryIndexRegistrar");
  _inputFilters = std::make_unique<isle::InputFilters>();
  _constructionOrder.push_back("InputFilters");
  _gameplayFeaturesManager =
      std::make_unique<isle::GameplayFeaturesManager>(_properties->GameplayFeaturesProperties());
  _constructionOrder.push_back("GameplayFeaturesManager");
  _rewardDistributor = std::make_unique<isle::RewardDistributor>(_storage.GetStorageDict(RewardDistributorKey),
                                                                 _properties->BuildingPropertiesList());
  _constructionOrder.push_back("RewardDistributor");
  _dialogManager = std::make_unique<isle::DialogManager>(*_popupManager, _tutorialIntermediary.get());
  _constructionOrder.push_back("DialogManager");
  // Some classes take a function that returns UTC time and not the clock itself; this one is
  // shared by the statistics, game state, ads, leaderboards and others. It captures the clock by
  // reference, so copies of it are good only while the clock lives.
  const GameStats::UtcNowSource utcNow = [&clock] { return clock.UtcNow(); };
  _gameStats = std::make_unique<isle::GameStats>(_storage.GetStorageDict(GameStatsKey), facebookEvents, utcNow);
  _constructionOrder.push_back("GameStats");
  // The experience cap is passed in as a number because the level object cannot supply it: XPLevel
  // is built further down and takes this balance as an argument.
  _balance = std::make_unique<isle::Balance>(_storage.GetStorageDict(BalanceKey), _properties->XPLevelsProperties().MaxXP(),
                                             *_popupManager, *_gameStats);
  _constructionOrder.push_back("Balance");
  _gameState = std::make_unique<isle::GameState>(_storage.GetStorageDict(GameStateKey), *_popupManager,
                                                 *_gameRoutineRunner, *_gameStats, utcNow);
  _constructionOrder.push_back("GameState");
  User& user = device.GetUser();
  // Whether the player pays is asked through a callback, so the answer is looked up when it is
  // needed and a purchase made during the session counts from then on. A plain bool would freeze
  // the state at startup.
  _ads = std::make_unique<isle::Ads>(
      _storage.GetStorageDict(AdsKey), [&user] { return user.IsPayingUser(); }, _properties->AdsProperties(),
      AdsServices{*_gameRoutineRunner, *_criticalProcesses, _gameStats.get(), _popupManager.get(), utcNow,
                  [](bool muted) {
                    // One callback serves both directions. The caller has to report false after it
                    // has reported true, or all of the game's sound stays muted.
                    if (muted) {
                      AudioManager::Mute(AudioTypeFlags::All);
                    } else {
                      AudioManager::Unmute();
                    }
                  }});
  _constructionOrder.push_back("Ads");
  // Comes after the ads because it takes a pointer to the level-up interstitial manager that _ads
  // owns. Most managers below take the level in turn, which makes this an early fixed point in the
  // order.
  _xpLevel = std::make_unique<isle::XPLevel>(_storage.GetStorageDict(XPLevelKey), _properties->XPLevelsProperties(),
                                             *_balance, *_gameState, *_gameStats, _popupManager.get(),
                                             &_ads->RewardedInterstitialLevelUpManager());
  _constructionOrder.push_back("XPLevel");
  _xpLevelUnlockableFeatureManager = std::make_unique<isle::XPLevelUnlockableFeatureManager>(*_xpLevel);
  _constructionOrder.push_back("XPLevelUnlockableFeatureManager");
  _currencyConversionManager = std::make_unique<isle::CurrencyConversionManager>(
      _storage.GetStorageDict(CurrencyConversionManagerKey), *_balance, *_xpLevel,
      _properties->CurrencyConversionsProperties(), *_gameRoutineRunner, clock);
  _constructionOrder.push_back("CurrencyConversionManager");
  // Holds the store side of the cranes, while CraneManager just below holds the pool the player
  // uses. The offers need both, so they are created after the two.
  _craneIAPManager = std::make_unique<isle::CraneIAPManager>(_properties->CranesProperties(), gameServer.IAPStore());
  _constructionOrder.push_back("CraneIAPManager");
  // Must exist before the subscription below, whose callback dereferences it as soon as the
  // balance reports earned currencies.
  _craneManager = std::make_unique<isle::CraneManager>(_storage.GetStorageDict(CraneManagerKey), *_timing,
                                                       *_popupManager, *_gameRoutineRunner,
                                                       _localNotificationManager.get(),
                                                       _properties->FeatureFlagProperties());
  _constructionOrder.push_back("CraneManager");
  // Cranes reach the player as currencies (starting currencies, rewards, store products); they belong
  // to the crane pool.
  _craneEarnedHandle = _balance->CurrenciesEarnedEvent.Add(
      [this](const Currencies& currencies, CurrenciesEarnedReason) { _craneManager->AddEarnedCranes(currencies); });
  // Built once the subscription above is in place, so cranes that an offer pays out as currencies
  // find the pool already listening.
  _craneOfferManager = std::make_unique<isle::CraneOfferManager>(
      _storage.GetStorageDict(CraneOfferManagerKey), _properties->CraneOfferManagerProperties(),
      CraneOffer::Services{*_gameRoutineRunner, *_popupManager, clock}, *_balance, *_gameStats, *_craneManager,
      *_craneIAPManager);
  _constructionOrder.push_back("CraneOfferManager");
  _storageWarningHandler = std::make_unique<isle::StorageWarningHandler>(*_popupManager, storageController);
  _constructionOrder.push_back("StorageWarningHandler");
  // Created ahead of the newsletter manager, which takes it as one of its collaborators.
  _serverGifts = std::make_unique<isle::ServerGifts>(_storage.GetStorageDict(ServerGiftsKey), device.GetUser(),
                                                     gameServer.WebService(), *_popupManager,
                                                     _properties->BuildingPropertiesList(), &gameServer.IAPStore());
  _constructionOrder.push_back("ServerGifts");
  _newsletterManager = std::make_unique<isle::NewsletterManager>(
      _storage.GetStorageDict(NewsletterManagerKey), gameServer.WebService(), *_popupManager, *_serverGifts,
      *_gameRoutineRunner, _properties->NewsletterProperties());
  _constructionOrder.push_back("NewsletterManager");
  // Social sign-in.
  _socialLoginManager = std::make_unique<isle::SocialLoginManager>(
      gameServer.VardelServer(), *_popupManager, gameServer.SocialAuthenticationSetting(),
      gameServer.SocialServicesManager());
  _constructionOrder.push_back("SocialLoginManager");
  // Platform services.
  _updateCheckManager = std::make_unique<isle::UpdateCheckManager>(
      _storage.GetStorageDict(UpdateCheckManagerKey),
      isle::UpdateCheckManager::Services{*_gameRoutineRunner, *_criticalProcesses, *_popupManager, clock});
  _constructionOrder.push_back("UpdateCheckManager");
  _deepLinkingManager = std::make_unique<isle::DeepLinkingManager>(
      _storage.GetStorageDict(DeepLinkingManagerKey), *_popupManager, _properties->AllDeepLinkingRewardProperties());
  _constructionOrder.push_back("DeepLinkingManager");
  _starterPackManager = std::make_unique<isle::StarterPackManager>(
      _storage.GetStorageDict(StarterPackManagerKey), *_xpLevel, *_gameRoutineRunner, *_popupManager,
      gameServer.IAPStore(), _properties->AllStarterPackProperties(), clock);
  _constructionOrder.push_back("StarterPackManager");
  // Platform services.
  _ratingRequester = std::make_unique<isle::RatingRequester>(
      _storage.GetStorageDict(RatingRequesterKey),
      isle::RatingRequester::Services{*_popupManager, *_gameState, *_xpLevel, _properties->FeatureFlagProperties(),
                                      *_tutorialIntermediary, clock},
      _properties->RatingRequesterProperties());
  _constructionOrder.push_back("RatingRequester");
  // A player qualifies for the rating request by the older server's answers: the stored one, then each pull.
  _webService = &gameServer.WebService();
  // The answer stored from an earlier pull is fed in at once, because a new pull may complete late
  // or not at all. Only the rating requester gets it here; the sale trigger and the update check
  // get the same stored answer once they are ready, further down.
  _ratingRequester->OnPullRequestCompleted(RatingProperties(_webService->Properties()));
  // A single subscription passes each completed pull to the rating requester, the sale trigger and
  // this object's own update check. The lambda holds this, and the web service belongs to the game
  // server and can live on after the game, so Release has to remove the handler through the stored
  // handle.
  _webServicePullHandle = _webService->PullRequestCompletedEvent.Add(
      [this](const OrderedMap<std::string, std::string>& properties) {
        _ratingRequester->OnPullRequestCompleted(RatingProperties(properties));
        // The trigger is created much later than this subscription and is reset in Release, so it
        // can be null here. A pull that completes before it exists is skipped, and the trigger
        // then starts from the web service's stored properties.
        if (_tavikServerIAPSaleEventTrigger) _tavikServerIAPSaleEventTrigger->OnPullRequestCompleted(PlainProperties(properties));
        OnPullRequestCompleted(properties);
      });
  // Owns the tracker for the first opening of each day, which the come-back notifications and the
  // daily progress below both take, so it is created before them. The performance monitor used by
  // the islands comes from here as well.
  _trackers = std::make_unique<isle::Trackers>(_storage.GetStorageDict(TrackersKey), *_gameRoutineRunner,
                                               _properties->DailyFirstAppOpenTrackerProperties(),
                                               _properties->PerformanceMonitorProperties(), *_gameState, clock);
  _constructionOrder.push_back("Trackers");
  _comeBackNotificationsManager = std::make_unique<isle::ComeBackNotificationsManager>(
      *_localNotificationManager, _storage.GetStorageDict(ComeBackNotificationsManagerKey),
      _properties->ComeBackNotificationProperties(), _properties->BuildingPropertiesList(),
      _properties->FeatureFlagProperties(), *_gameStats, *_popupManager,
      _trackers->GetDailyFirstAppOpenTracker(), ComeBackNotificationsManager::Clocks{.trusted = clock});
  _constructionOrder.push_back("ComeBackNotificationsManager");
  // The flag is passed as its value at this moment, so the trader keeps that state for its whole
  // life. Managers that receive the FeatureFlagProperties object can look flags up later.
  _currenciesTrader = std::make_unique<isle::CurrenciesTrader>(
      _storage.GetStorageDict(CurrenciesTraderKey), _properties->CurrenciesTraderProperties(), *_popupManager,
      *_balance, *_xpLevel, *_gameRoutineRunner, _properties->FeatureFlagProperties().CurrenciesTraderEnabled(), clock);
  _constructionOrder.push_back("CurrenciesTrader");
  // Only created here. It is registered with the performance monitor at the end of the
  // constructor, because listeners are meant to be called in a certain order.
  _antiAliasingPerformanceListener = std::make_unique<PerformanceListener>(
      _storage.GetStorageDict(AntiAliasingPerformanceListenerKey), *_timing, PerformanceListenerId);
  _constructionOrder.push_back("AntiAliasingPerformanceListener");
  // The rewarded videos are split over three managers: the first serves the HUD button, the second
  // buildings, islands and event islands, and the third daily progress, the wheel, treasure
  // chests, quests and weekly challenges. Features on the same manager share its state, so moving
  // one to another manager affects its neighbours too.
  _dailyProgressManager = std::make_unique<isle::DailyProgressManager>(
      _storage.GetStorageDict(DailyProgressManagerKey),
      DailyProgressManager::Services{.routineRunner = *_gameRoutineRunner,
                                     .clock = clock,
                                     .balance = *_balance,
                                     .xpLevel = *_xpLevel,
                                     .popupManager = *_popupManager,
                                     .videoAdsManager = _ads->VideoAds3Manager(),
                                     .dailyFirstAppOpenTracker = _trackers->GetDailyFirstAppOpenTracker(),
                                     .localNotificationManager = _localNotificationManager.get(),
                                     .gameplayFeaturesManager = _gameplayFeaturesManager.get()},
      _properties->DailyProgressManagerProperties());
  _constructionOrder.push_back("DailyProgressManager");
  // Runs its state routine on the shared runner, which is why Release stops this manager before
  // the runner itself.
  _hudVideoButtonManager = std::make_unique<isle::HUDVideoButtonManager>(
      _storage.GetStorageDict(HUDVideoButtonManagerKey), _properties->HUDVideoButtonProperties(),
      HUDVideoButtonServices{_ads->VideoAds1Manager(), *_popupManager, clock}, *_gameState, *_gameRoutineRunner,
      _properties->FeatureFlagProperties());
  _constructionOrder.push_back("HUDVideoButtonManager");
  // Follows the crane subscription on purpose: starting currencies can include cranes, and those
  // reach the crane pool only through the handler on the balance. Created earlier, it could pay
  // out cranes that nobody collects.
  _startingCurrenciesManager = std::make_unique<isle::StartingCurrenciesManager>(
      _storage.GetStorageDict(StartingCurrenciesManagerKey), _properties->StartingCurrenciesProperties(), *_balance,
      *_popupManager, device.GetLocalAbTestManager(), _tutorialIntermediary.get());
  _constructionOrder.push_back("StartingCurrenciesManager");
  _buildingWarehouseManager = std::make_unique<isle::BuildingWarehouseManager>(
      _storage.GetStorageDict(BuildingWarehouseManagerKey), *_balance, _properties->BuildingPropertiesList(),
      _properties->BuildingWarehouseProperties(), *_popupManager, *_accessoryIndexRegistrar);
  _constructionOrder.push_back("BuildingWarehouseManager");
  // As with the trader above, the flag is handed over as a value, so whether a viewed cost is
  // cached is settled at startup.
  _expansionCostManager = std::make_unique<isle::ExpansionCostManager>(
      _storage.GetStorageDict(ExpansionCostManagerKey), _properties->ExpansionCostProperties(),
      _properties->FeatureFlagProperties().CacheExpansionCostWhenViewedEnabled());
  _constructionOrder.push_back("ExpansionCostManager");
  _buildingFeatureManager = std::make_unique<isle::BuildingFeatureManager>(
      _properties->BuildingFeatureFlagsProperties(), _properties->BuildingPropertiesList(), *_popupManager, *_xpLevel,
      *_gameState, *_gameplayFeaturesManager);
  _constructionOrder.push_back("BuildingFeatureManager");
  _constructionOrder.push_back("LiveOpsEventDependencies");
  // The event art and the content source are members and not locals because the live events below
  // get raw pointers to both and keep running after the constructor returns.
  _gameplayEventArt = std::make_unique<isle::GameplayEventArt>();
  _contentAssetSource = std::make_unique<isle::DataContentAssetSource>();
  // Most of the dependencies are raw pointers from get(). A member that is not built yet would be
  // passed as null without an error at this point, unlike a dereferenced argument, so check the
  // order by hand before moving this block or adding a field.
  _liveOps = std::make_unique<isle::LiveOps>(
      _storage.GetStorageDict(LiveOpsKey),
      LiveOpsPullFields{.GameVersion = LumoGameVersion::GetCurrentVersion().ToString(),
                        .CountryCode = NativeBindings::CountryCode(),
                        .InstallId = device.GetUser().InstallId(),
                        .SaveId = gameServer.VardelServer().CloudStorage().SaveGuid},
      LiveOpsEventDependencies{
          .IAPStore = &gameServer.IAPStore(),
          .RoutineRunner = _gameRoutineRunner.get(),
          .PopupManager = _popupManager.get(),
          .Balance = _balance.get(),
          .GameStats = _gameStats.get(),
          .LocalNotificationManager = _localNotificationManager.get(),
          .TutorialIntermediary = _tutorialIntermediary.get(),
          .MultiCurrencyIAPSaleEventTriggerProperties = &_properties->MultiCurrencyIAPSaleEventTriggerProperties(),
          .ContentAssets = _contentAssetSource.get(),
          .BuildingPropertiesList = &_properties->BuildingPropertiesList(),
          .Clock = &clock,
          .AssetRequester = &assetRequester,
          .EventArt = _gameplayEventArt.get()});
  _constructionOrder.push_back("LiveOps");
  // The older server may run cash and gold sales too: its stored answer, then each pull.
  _tavikServerIAPSaleEventTrigger = std::make_unique<isle::TavikServerIAPSaleEventTrigger>(
      _liveOps->LiveOpsEventsManager(), _liveOps->LiveOpsEventQueryManager().GetQuery(LiveOpsEventType::MultiCurrencyIAP),
      _liveOps->LiveOpsEventsManager().Dependencies());
  // Gives the new trigger the stored answer. The handler subscribed earlier passes on pulls only
  // once the trigger exists, so without this line a sale already known from the last answer would
  // wait for the next pull.
  _tavikServerIAPSaleEventTrigger->OnPullRequestCompleted(PlainProperties(_webService->Properties()));
  _constructionOrder.push_back("TavikServerIAPSaleEventTrigger");
  // Gameplay events: the advent calendar, which the game schedules by itself.
  _gameplayEventFactory = std::make_unique<isle::GameplayEventFactory>(
      AdventCalendarEvent::Dependencies{.Wallet = _balance.get(),
                                        .Popups = _popupManager.get(),
                                        .Runner = _gameRoutineRunner.get(),
                                        .Clock = &clock,
                                        .LocalProperties = &_properties->AdventCalendarEventLocalProperties(),
                                        .Buildings = &_properties->BuildingPropertiesList(),
                                        .Notifications = _localNotificationManager.get()});
  _constructionOrder.push_back("GameplayEventFactory");
  // The trigger and the manager below are given this same query object, so both look at one set of
  // calendar events. It is a reference into _liveOps and stays usable only as long as that object.
  LiveOpsEventQuery& adventCalendarQuery =
      _liveOps->LiveOpsEventQueryManager().GetQuery(LiveOpsEventType::AdventCalendar);
  _adventCalendarEventTrigger = std::make_unique<isle::AdventCalendarEventTrigger>(
      *_xpLevel, _liveOps->LiveOpsEventsManager(), adventCalendarQuery, _liveOps->LiveOpsEventsManager().Dependencies(),
      _properties->AdventCalendarEventTriggerProperties(), _properties->AdventCalendarEventLocalProperties());
  _constructionOrder.push_back("AdventCalendarEventTrigger");
  _adventCalendarEventManager = std::make_unique<isle::AdventCalendarEventManager>(
      _storage.GetStorageDict(AdventCalendarEventManagerKey), adventCalendarQuery, *_gameplayEventFactory);
  _constructionOrder.push_back("AdventCalendarEventManager");
  // Uses the third video manager and also the rewarded interstitials, both owned by _ads. The live
  // event queries come from _liveOps, so this block cannot move above either of the two.
  _wheelOfFortune = std::make_unique<isle::WheelOfFortune>(
      _storage.GetStorageDict(WheelOfFortuneKey), _properties->WheelOfFortuneProperties(),
      isle::WheelOfFortune::Dependencies{.Balance = *_balance,
                                         .XPLevel = *_xpLevel,
                                         .UnlockableFeatureManager = *_xpLevelUnlockableFeatureManager,
                                         .FeatureFlags = _properties->FeatureFlagProperties(),
                                         .LiveOpsEventQueryManager = _liveOps->LiveOpsEventQueryManager(),
                                         .VideoAdsManager = _ads->VideoAds3Manager(),
                                         .RoutineRunner = *_gameRoutineRunner,
                                         .RewardedInterstitialManager = _ads->RewardedInterstitialManager(),
                                         .PopupManager = *_popupManager,
                                         .GameplayFeaturesManager = _gameplayFeaturesManager.get(),
                                         .Clock = clock});
  _constructionOrder.push_back("WheelOfFortune");
  // Needs the store and the live event queries together, so it can only follow the live events.
  // The cash and gold products come from two separate property sets.
  _shopManager = std::make_unique<isle::ShopManager>(gameServer.IAPStore(), &_liveOps->LiveOpsEventQueryManager(),
                                                     _properties->CashIapsProperties(),
                                                     _properties->GoldIapsProperties());
  _constructionOrder.push_back("ShopManager");
  _buildingPackManager = std::make_unique<isle::BuildingPackManager>(
      _storage.GetStorageDict(BuildingPackManagerKey), _properties->BuildingPackManagerProperties(), *_popupManager,
      _liveOps->LiveOpsEventsManager(), _liveOps->LiveOpsEventQueryManager(), gameServer.IAPStore(), clock);
  _constructionOrder.push_back("BuildingPackManager");
  // Chest sales come through the live events' query manager.
  _treasureChestManager = std::make_unique<isle::TreasureChestManager>(
      _storage.GetStorageDict(TreasureChestManagerKey), _properties->TreasureChestManagerProperties(),
      isle::TreasureChestManager::Dependencies{.Balance = *_balance,
                                               .XPLevel = *_xpLevel,
                                               .Notifications = _localNotificationManager.get(),
                                               .RoutineRunner = *_gameRoutineRunner,
                                               .PopupManager = *_popupManager,
                                               .GameStats = *_gameStats,
                                               .BuildingPropertiesList = _properties->BuildingPropertiesList(),
                                               .VideoAdsManager = _ads->VideoAds3Manager(),
                                               .SaleQueries = &_liveOps->LiveOpsEventQueryManager(),
                                               .Store = &gameServer.IAPStore(),
                                               .RewardDistributor = *_rewardDistributor,
                                               .GameplayFeaturesManager = _gameplayFeaturesManager.get(),
                                               .Clock = clock});
  _constructionOrder.push_back("TreasureChestManager");
  // Bundles what a building may need into one set of pointers that the tile factory passes on.
  // This object is also read back elsewhere: Game::LiveOpsEventQueryManager, the quest factory and
  // the building distributor take their services from it, so leaving a field out affects more than
  // buildings.
  _buildingDependencies = std::make_unique<isle::BuildingDependencies>(BuildingDependencies::Services{
      .RoutineRunner = _gameRoutineRunner.get(),
      .Timing = _timing.get(),
      .Balance = _balance.get(),
      .XPLevel = _xpLevel.get(),
      .GameStats = _gameStats.get(),
      .PopupManager = _popupManager.get(),
      .AccessoryIndexRegistrar = _accessoryIndexRegistrar.get(),
      .CraneManager = _craneManager.get(),
      .LiveOpsEventQueryManager = &_liveOps->LiveOpsEventQueryManager(),
      .GoldCostBucketsProperties = &_properties->GoldCostBucketsProperties(),
      .CurrencyConversionManager = _currencyConversionManager.get(),
      .VideoAds2Manager = &_ads->VideoAds2Manager(),
      .BuildingWarehouseManager = _buildingWarehouseManager.get(),
      .CurrenciesTrader = _currenciesTrader.get(),
      .BuildingPropertiesList = &_properties->BuildingPropertiesList(),
      .BuildingFeatureManager = _buildingFeatureManager.get(),
      .BuildingXpSourcesProperties = &_properties->BuildingXpSourcesProperties(),
      .LegacyFeatureFlags = _legacyFeatureFlags.get(),
  });
  _constructionOrder.push_back("BuildingDependencies");
  // First link of a chain: the factory makes tiles with the building services, the island
  // dependencies take the factory, and the islands manager takes those dependencies. A service
  // that a saved building needs must therefore be created above this point.
  _islandGridTileFactory = std::make_unique<isle::IslandGridTileFactory>(*_buildingDependencies);
  _constructionOrder.push_back("IslandGridTileFactory");
  // Carries the services of a whole island, next to those of single buildings. The performance
  // monitor is passed in so that the weather can listen for slow frames; that listener is expected
  // to be registered before the anti-aliasing one.
  _islandDependencies = std::make_unique<isle::IslandDependencies>(
      *_islandGridTileFactory, _properties->BuildingPropertiesList(), *_gameState,
      IslandServices{.RoutineRunner = _gameRoutineRunner.get(),
                     .Timing = _timing.get(),
                     .Balance = _balance.get(),
                     .XPLevel = _xpLevel.get(),
                     .GameStats = _gameStats.get(),
                     .PopupManager = _popupManager.get(),
                     .LocalNotificationManager = _localNotificationManager.get(),
                     .FeatureFlagProperties = &_properties->FeatureFlagProperties(),
                     .GoldCostBucketsProperties = &_properties->GoldCostBucketsProperties(),
                     .VideoAds2Manager = &_ads->VideoAds2Manager(),
                     .WalkerPropertiesList = &_properties->WalkerPropertiesList(),
                     .WalkerBalloonSpawnerProperties = &_properties->WalkerBalloonSpawnerProperties(),
                     .WeatherManagerProperties = &_properties->WeatherManagerProperties(),
                     .TutorialIntermediary = _tutorialIntermediary.get(),
                     .ExpansionCostManager = _expansionCostManager.get(),
                     .GameplayFeaturesManager = _gameplayFeaturesManager.get(),
                     .StoepDecorationPropertiesList = &_properties->StoepDecorationPropertiesList(),
                     .BuildingFeatureFlagsProperties = &_properties->BuildingFeatureFlagsProperties(),
                     .CityAdvisorProperties = &_properties->CityAdvisorProperties(),
                     .PerformanceMonitor = &_trackers->GetPerformanceMonitor()});
  _constructionOrder.push_back("IslandDependencies");
  // The road path assets are reached through a static instance. A game that finds one already
  // present loads nothing and leaves its own member empty; otherwise this game loads the
  // collection and owns it. The check stands before the islands manager, so the assets are there
  // by the time the islands and their roads are set up.
  if (RoadPathAssetCollection::Instance() == nullptr) {
    _roadPathAssetCollection = RoadPathAssetCollection::Load();
    _roadPathAssetCollection->Initialize();
  }
  // Shared with the visited towns, which are rebuilt on the same setups.
  const std::vector<std::shared_ptr<const IslandSetup>> islandSetups = IslandSetupLoader::LoadAllRegularIslandSetups();
  // Builds the player's islands from the saved branch. The setups are held by shared pointers, so
  // when the visited towns get a copy of the vector below, they share the same setup objects and
  // nothing is loaded twice.
  _islandsManager = std::make_unique<isle::IslandsManager>(_storage.GetStorageDict(IslandsManagerKey),
                                                           *_islandDependencies, _properties->IslandPropertiesList(),
                                                           islandSetups);
  _constructionOrder.push_back("IslandsManager");
  _roadsManager = std::make_unique<isle::RoadsManager>(_storage.GetStorageDict(RoadsManagerKey),
                                                       _properties->RoadsManagerProperties(), *_xpLevel,
                                                       *_islandsManager);
  _constructionOrder.push_back("RoadsManager");
  _buildingBuilderRequestProcessor =
      std::make_unique<isle::BuildingBuilderRequestProcessor>(*_islandsManager, *_popupManager, *_balance);
  _constructionOrder.push_back("BuildingBuilderRequestProcessor");
  // Placing a stored building goes through the request processor created just above, bound here
  // into the factory for stored requests. The processor must therefore exist first and stay alive
  // as long as this builder.
  _buildingWarehouseBuilder = std::make_unique<isle::IslandBuildingWarehouseBuilder>(
      *_buildingWarehouseManager, isle::StoredBuildingBuilderRequest::ProcessedBy(*_buildingBuilderRequestProcessor),
      *_popupManager);
  _constructionOrder.push_back("BuildingWarehouseBuilder");
  _buildingsManager = std::make_unique<isle::BuildingsManager>(
      _storage.GetStorageDict(BuildingsManagerKey), *_xpLevel, *_islandsManager, *_buildingWarehouseManager,
      _properties->BuildingPropertiesList(), _properties->GoldCostBucketsProperties(),
      _properties->BuildingFeatureFlagsProperties());
  _constructionOrder.push_back("BuildingsManager");
  // The world map.
  _worldMap = std::make_unique<isle::WorldMap>(_storage.GetStorageDict(WorldMapKey), *_islandsManager);
  _constructionOrder.push_back("WorldMap");
  // Runs two kinds of offer, one for buildings and one for treasure chests, each with its own
  // services and properties. The first needs the buildings manager and the second the chest
  // manager, so this is built after both.
  _oneTimeOfferManager = std::make_unique<isle::OneTimeOfferManager>(
      _storage.GetStorageDict(OneTimeOfferManagerKey),
      OneTimeOfferBuilding::Services{.popupManager = *_popupManager,
                                     .buildingWarehouseManager = *_buildingWarehouseManager,
                                     .balance = *_balance,
                                     .xpLevel = *_xpLevel,
                                     .buildingsManager = *_buildingsManager,
                                     .buildingPropertiesList = _properties->BuildingPropertiesList(),
                                     .gameStats = *_gameStats,
                                     .timing = *_timing},
      _properties->OneTimeOfferBuildingProperties(),
      OneTimeOfferTreasureChest::Services{.treasureChestManager = *_treasureChestManager,
                                          .iapStore = gameServer.IAPStore(),
                                          .gameStats = *_gameStats,
                                          .timing = *_timing},
      _properties->OneTimeOfferTreasureChestProperties());
  _constructionOrder.push_back("OneTimeOfferManager");
  _keyDealsManager = std::make_unique<isle::KeyDealsManager>(
      _storage.GetStorageDict(KeyDealsManagerKey), _properties->KeyDealsProperties(),
      isle::KeyDealsManager::Dependencies{
          .BuildingPropertiesList = _properties->BuildingPropertiesList(),
          .Balance = *_balance,
          .XPLevel = *_xpLevel,
          .UnlockableFeatureManager = *_xpLevelUnlockableFeatureManager,
          .GameStats = *_gameStats,
          .PopupManager = *_popupManager,
          .RoutineRunner = *_gameRoutineRunner,
          .Clock = clock,
          .IsSurfaceUnlocked =
              [this](const isle::BuildingProperties& building) {
                // Asked anew for each call and not stored, since the player can unlock further
                // surfaces while the game runs.
                return _islandsManager->SurfaceTypeTracker().IsUnlocked(building.SurfaceType());
              },
          .RandomUnusedAccessoryIndex =
              [this](const isle::BuildingProperties& building) {
                // Uses the same registrar as the player's own buildings and warehouse, so a deal
                // can offer an accessory variant that isn't in use yet.
                return _accessoryIndexRegistrar->GetRandomUnusedAccessoryIndex(building);
              }});
  _constructionOrder.push_back("KeyDealsManager");
  // Joins the islands to the live event query for expansion sales. The island sale manager below
  // is wired in the same way and differs in the event type it asks for; swapping the two types
  // would put the sale on the wrong goods.
  _expansionSaleManager = std::make_unique<isle::ExpansionSaleManager>(
      *_islandsManager, _liveOps->LiveOpsEventQueryManager().GetQuery(LiveOpsEventType::Expansion));
  _constructionOrder.push_back("ExpansionSaleManager");
  _islandSaleManager = std::make_unique<isle::IslandSaleManager>(
      *_islandsManager, _liveOps->LiveOpsEventQueryManager().GetQuery(LiveOpsEventType::Island));
  _constructionOrder.push_back("IslandSaleManager");
  // The two sources are pointers to events owned by the daily progress and treasure chest
  // managers, so both managers must be built earlier and must outlive this object.
  _localNotificationPermissionRequester = std::make_unique<isle::LocalNotificationPermissionRequester>(
      _storage.GetStorageDict(LocalNotificationPermissionRequesterKey), *_localNotificationManager, *_popupManager,
      isle::LocalNotificationPermissionRequester::Sources{
          .dailyProgressRewardCollected = &_dailyProgressManager->RewardCollectedEvent,
          .treasureChestOpened = &_treasureChestManager->ChestOpenedEvent},
      *_islandsManager, clock);
  _constructionOrder.push_back("LocalNotificationPermissionRequester");
  _facebookGameManager =
      std::make_unique<isle::FacebookGameManager>(facebookEvents, gameServer.VardelServer().AuthenticationController());
  _constructionOrder.push_back("FacebookGameManager");
  _citySituationsManager = std::make_unique<isle::CitySituationsManager>(
      _storage.GetStorageDict(CitySituationsManagerKey), _properties->CitySituationsProperties(), *_gameState,
      *_xpLevel, *_popupManager, *_islandsManager, _gameRoutineRunner.get(), *_dialogManager, *_timing,
      _properties->WalkerPropertiesList(), _properties->BuildingPropertiesList(), _localNotificationManager.get());
  _constructionOrder.push_back("CitySituationsManager");
  // The collaborators are given by position and not by name, so the order here has to match the
  // struct's fields. The weather setting is passed as a plain bool read once at startup.
  _tavikServerSyncer = std::make_unique<isle::TavikServerSyncer>(
      _storage.GetStorageDict(TavikServerSyncerKey),
      isle::TavikServerSyncer::Collaborators{*_gameRoutineRunner, *_balance, *_gameState, *_xpLevel, *_gameStats,
                                             *_islandsManager, gameServer.WebService(), device, storageController,
                                             clock, *_timing, _properties->WeatherManagerProperties().Enabled()});
  _constructionOrder.push_back("TavikServerSyncer");
  _leaderboardScoreSyncer = std::make_unique<isle::SimpleLeaderboardScoreSyncer>(
      _storage.GetStorageDict(LeaderboardScoreSyncerKey), _properties->LeaderboardsProperties(), *_xpLevel,
      *_xpLevelUnlockableFeatureManager,
      [this] {
        // The score parts are gathered when the syncer asks, so they reflect the current town. Two
        // counts come from the islands and the number of employees from the game state; they are
        // filled in by position, and swapping the two building counts would still compile.
        const auto components = _islandsManager->GetLeaderboardScoreComponents();
        return isle::SimpleLeaderboardScoreSyncer::ScoreComponents{
            components.uniqueMaxLevelBuildingsCount, components.maxLevelBuildingsCount, _gameState->Employees()};
      },
      isle::LeaderboardBackend::Of(gameServer.VardelServer()), *_gameRoutineRunner, utcNow);
  // Started as a separate step after construction. What the callback above reads, the islands
  // manager and the game state, already exists by then, so an immediate first run would find both.
  _leaderboardScoreSyncer->UpdateSyncScoreLoopRoutine();
  _constructionOrder.push_back("LeaderboardScoreSyncer");
  _leaderboardsManager = std::make_unique<isle::SimpleLeaderboardsManager>(
      _storage.GetStorageDict(LeaderboardsManagerKey), isle::LeaderboardBackend::Of(gameServer.VardelServer()),
      *_leaderboardScoreSyncer, utcNow);
  _constructionOrder.push_back("LeaderboardsManager");
  // Event islands.
  _eventIslandEventFactory = std::make_unique<isle::EventIslandEventFactory>(
      EventIslandEvent::Dependencies{.Wallet = _balance.get(),
                                     .Popups = _popupManager.get(),
                                     .Rewards = _rewardDistributor.get(),
                                     .Clock = &clock,
                                     .XPLevel = _xpLevel.get(),
                                     .RoutineRunner = _gameRoutineRunner.get(),
                                     .Timing = _timing.get(),
                                     .VideoAds = &_ads->VideoAds2Manager(),
                                     .LiveOpsEventQueryManager = &_liveOps->LiveOpsEventQueryManager(),
                                     .GameplayFeaturesManager = _gameplayFeaturesManager.get(),
                                     .MakeIsland = isle::EventIslandModel::Factory(),
                                     .Backend = {}});
  _constructionOrder.push_back("EventIslandEventDependencies");
  _eventIslandEventManager = std::make_unique<isle::EventIslandEventManager>(
      _storage.GetStorageDict(EventIslandEventManagerKey),
      _liveOps->LiveOpsEventQueryManager().GetQuery(LiveOpsEventType::EventIsland), *_eventIslandEventFactory);
  _constructionOrder.push_back("EventIslandEventManager");
  // Has the same dependencies as the plain event islands above except for Backend: that one is
  // left empty there and is made from the Vardel server here. A service added to one list most
  // likely belongs in the other too.
  _leaderboardEventIslandEventFactory = std::make_unique<isle::LeaderboardEventIslandEventFactory>(
      LeaderboardEventIslandEvent::Dependencies{.Wallet = _balance.get(),
                                                .Popups = _popupManager.get(),
                                                .Rewards = _rewardDistributor.get(),
                                                .Clock = &clock,
                                                .XPLevel = _xpLevel.get(),
                                                .RoutineRunner = _gameRoutineRunner.get(),
                                                .Timing = _timing.get(),
                                                .VideoAds = &_ads->VideoAds2Manager(),
                                                .LiveOpsEventQueryManager = &_liveOps->LiveOpsEventQueryManager(),
                                                .GameplayFeaturesManager = _gameplayFeaturesManager.get(),
                                                .MakeIsland = isle::EventIslandModel::Factory(),
                                                .Backend = isle::LeaderboardBackend::Of(gameServer.VardelServer())});
  _leaderboardEventIslandEventManager = std::make_unique<isle::LeaderboardEventIslandEventManager>(
      _storage.GetStorageDict(LeaderboardEventIslandEventManagerKey),
      _liveOps->LiveOpsEventQueryManager().GetQuery(LiveOpsEventType::LeaderboardEventIsland),
      *_leaderboardEventIslandEventFactory);
  _constructionOrder.push_back("LeaderboardEventIslandEventManager");
  // Learns of the plain event islands through its constructor and of the leaderboard islands
  // through AddEventManager below. It moves the player on to and off event islands, which is why
  // it is the first thing Release lets go.
  _eventIslandOpener = std::make_unique<isle::EventIslandOpener>(*_islandsManager, *_eventIslandEventManager,
                                                                 _popupManager.get(),
                                                                 _buildingBuilderRequestProcessor.get());
  _eventIslandOpener->AddEventManager(*_leaderboardEventIslandEventManager);
  // Visiting: a visited town is rebuilt only from buildings and tiles this game knows.
  isle::VisitingGameDependencies visitingGameDependencies{.KnownPrefab = [this](std::string_view prefabName) {
    // A prefab counts as known when the building list has tile properties for its name; a null
    // result from the lookup means unknown.
    return _properties->BuildingPropertiesList().GetGridTileProperties(prefabName) != nullptr;
  }};
  // Only the popup manager is filled in for visited buildings, and the other services keep their
  // defaults. Buildings in a visited town are thus not handed the player's balance, experience or
  // statistics, which a shared copy of _buildingDependencies would give them.
  isle::VisitingTownServices visitingTownServices{.BuildingPropertiesList = _properties->BuildingPropertiesList(),
                                                  .IslandPropertiesList = _properties->IslandPropertiesList(),
                                                  .IslandSetups = islandSetups,
                                                  .BuildingDependencies = {.PopupManager = _popupManager.get()}};
  _constructionOrder.push_back("VisitingDependencies");
  _visitingManager = std::make_unique<isle::VisitingManager>(_storage.GetStorageDict(VisitingManagerKey),
                                                             gameServer.VardelServer().VisitingManager(),
                                                             *_popupManager, std::move(visitingGameDependencies));
  _constructionOrder.push_back("VisitingManager");
  _visitingOverworld = std::make_unique<isle::VisitingOverworld>(*_visitingManager, std::move(visitingTownServices));
  // Holds the player's own islands beside the visited ones. Its CurrentIslandsManager tells which
  // of the two is on show, and the cross-promotion check below depends on that.
  _overworldManager =
      std::make_unique<isle::OverworldManager>(_visitingOverworld.get(), *_islandsManager, _worldMap.get());
  _constructionOrder.push_back("OverworldManager");
  // The town is described by callbacks, so level, map and tutorial state are read when a popup is
  // being considered and not frozen here. The tutorial question goes through the intermediary
  // because the tutorial manager has not been built yet.
  _crossPromoPopupScheduler = std::make_unique<isle::CrossPromoPopupScheduler>(
      _storage.GetStorageDict(CrossPromoPopupSchedulerKey), *_popupManager, gameServer.CrossPromo(),
      _properties->CrossPromoProperties(),
      isle::CrossPromoPopupScheduler::Town{
          .playerLevel = [this] { return _xpLevel->Level(); },
          .worldMapVisible = [this] { return _worldMap->IsVisible(); },
          .onOwnRegularIsland =
              [this] {
                // Compares addresses: the current islands manager is the player's own only while
                // no visited town is shown. After that the island may still be null, when none is
                // open, or may be an event island, which fails the regular island test.
                if (&_overworldManager->CurrentIslandsManager() != _islandsManager.get()) return false;
                const BaseIsland* island = _islandsManager->CurrentIsland();
                return island != nullptr && IslandEnumExtensions::IsRegularIsland(island->IslandId());
              },
          .hasActiveTutorial = [this] { return _tutorialIntermediary->HasActiveTutorial(); }},
      utcNow);
  _constructionOrder.push_back("CrossPromoPopupScheduler");
  _interstitialAdsTrigger = std::make_unique<isle::InterstitialAdsTrigger>(
      _storage.GetStorageDict(InterstitialAdsTriggerKey), _properties->AdsProperties().InterstitialAds,
      _ads->InterstitialAdsManager(), *_gameState, *_xpLevel, *_popupManager, _overworldManager.get(),
      &gameServer.IAPStore(), utcNow);
  _constructionOrder.push_back("InterstitialAdsTrigger");
  // The quests' go-to actions lead over the world map to locked islands.
  _questActionFactory = std::make_unique<isle::QuestActionFactory>(
      *_xpLevel, *_islandsManager, *_worldMap, *_gameRoutineRunner, *_popupManager, _properties->BuildingPropertiesList(),
      _visitingManager.get(), _overworldManager.get());
  // Gets the action factory and the key deals as raw pointers, so both have to be in place
  // already. The live event queries are read back from the building dependencies and are the same
  // object that _liveOps owns.
  _questFactory = std::make_unique<QuestFactory>(
      QuestDependencies{.Balance = _balance.get(),
                        .GameStats = _gameStats.get(),
                        .XPLevel = _xpLevel.get(),
                        .VideoAdsManager = &_ads->VideoAds3Manager(),
                        .LiveOpsEventQueryManager = &_buildingDependencies->LiveOpsEventQueryManager(),
                        .FacebookEvents = &facebookEvents},
      *_gameState, *_islandsManager, _questActionFactory.get(), _keyDealsManager.get());
  _constructionOrder.push_back("QuestFactory");
  _questsManager = std::make_unique<isle::QuestsManager>(
      _storage.GetStorageDict(QuestsManagerKey), _properties->QuestsManagerProperties(), *_questFactory, *_popupManager,
      *_gameRoutineRunner, clock, *_gameStats, *_xpLevel, *_xpLevelUnlockableFeatureManager, *_gameplayFeaturesManager);
  _constructionOrder.push_back("QuestsManager");
  // Gameplay events: the weekly challenges.
  const WeeklyChallengesEvent::Dependencies weeklyChallengesDependencies{
      .Balance = _balance.get(),
      .PopupManager = _popupManager.get(),
      .GameStats = _gameStats.get(),
      .QuestFactory = _questFactory.get(),
      .RoutineRunner = _gameRoutineRunner.get(),
      .VideoAdsManager = &_ads->VideoAds3Manager(),
      .GameplayFeaturesManager = _gameplayFeaturesManager.get(),
      .Clock = &clock};
  _constructionOrder.push_back("WeeklyChallengesEventDependencies");
  // Weekly challenges make their quests with the same factory as the quests manager. That is why
  // they are created here, long after the other live events, which need no quests.
  _weeklyChallengesEventManager = std::make_unique<isle::WeeklyChallengesEventManager>(
      _storage.GetStorageDict(WeeklyChallengesEventManagerKey),
      _liveOps->LiveOpsEventQueryManager().GetQuery(LiveOpsEventType::WeeklyChallenges), weeklyChallengesDependencies,
      _localNotificationManager.get());
  _constructionOrder.push_back("WeeklyChallengesEventManager");
  // The warehouse read back from the building dependencies is the same object as
  // _buildingWarehouseManager. Both kinds of event island are listed through their common
  // interface; a new kind must be added to this list before the distributor can take it into
  // account.
  _buildingDistributor = std::make_unique<isle::BuildingDistributor>(
      _buildingDependencies->BuildingWarehouseManager(),
      std::vector<IEventIslandEventManager*>{_eventIslandEventManager.get(), _leaderboardEventIslandEventManager.get()});
  _constructionOrder.push_back("BuildingDistributor");
  _specialRewardDistributor = std::make_unique<isle::SpecialRewardDistributor>(
      *_balance, *_xpLevel, *_rewardDistributor, *_buildingDistributor, *_roadsManager);
  _constructionOrder.push_back("SpecialRewardDistributor");
  // Has two roles: it gives the pre-order reward once the tutorial state allows it, and it is one
  // of the product consumers listed below.
  _preOrderRewardDistributor = std::make_unique<isle::PreOrderRewardDistributor>(
      _storage.GetStorageDict(PreOrderRewardDistributorKey), _properties->PreOrderRewardProperties(), *_popupManager,
      _properties->BuildingPropertiesList(), *_rewardDistributor, *_gameStats, _tutorialIntermediary.get());
  _constructionOrder.push_back("PreOrderRewardDistributor");
  _genericProductConsumer = std::make_unique<GenericProductConsumer>(
      *_popupManager, _properties->BuildingPropertiesList(), *_rewardDistributor);
  // Holds raw pointers to two members, so neither may be replaced while the list is in use. The
  // consumer for the pre-order product stands ahead of the generic one; keep the specific one
  // first when adding others.
  _productConsumers = std::make_unique<isle::ProductConsumers>(
      std::vector<IProductConsumer*>{_preOrderRewardDistributor.get(), _genericProductConsumer.get()});
  _constructionOrder.push_back("ProductConsumers");
  // Tutorials touch nearly every part of the game, so this bundle comes after almost everything
  // else. Its entries are plain pointers: a manager that is created below this block would arrive
  // as null without a compile error.
  const TutorialDependencies tutorialDependencies{
      .TutorialManagerProperties = &_properties->TutorialManagerProperties(),
      .OverworldManager = _overworldManager.get(),
      .IslandsManager = _islandsManager.get(),
      .PopupManager = _popupManager.get(),
      .GameStats = _gameStats.get(),
      .Balance = _balance.get(),
      .XPLevel = _xpLevel.get(),
      .OngoingQuestsManager = &_questsManager->OngoingQuestsManager(),
      .BuildingsManager = _buildingsManager.get(),
      .BuildingWarehouseManager = _buildingWarehouseManager.get(),
      .CraneManager = _craneManager.get(),
      .CurrencyConversionManager = _currencyConversionManager.get(),
      .RoadsManager = _roadsManager.get(),
      .InputFilters = _inputFilters.get(),
      .StartingCurrenciesManager = _startingCurrenciesManager.get(),
      .BuildingFeatureManager = _buildingFeatureManager.get(),
      .WheelOfFortune = _wheelOfFortune.get(),
      .DailyQuestsManager = &_questsManager->DailyQuestsManager(),
      .KeyDealsManager = _keyDealsManager.get(),
      .WorldMap = _worldMap.get(),
      .TreasureChestManager = _treasureChestManager.get(),
      .WeeklyChallengesEventManager = _weeklyChallengesEventManager.get(),
      .EventIslandEventManager = _eventIslandEventManager.get(),
      .LeaderboardEventIslandEventManager = _leaderboardEventIslandEventManager.get(),
      .Clock = &clock,
  };
  _constructionOrder.push_back("TutorialDependencies");
  // The tutorials themselves come from MakeGameTutorials, passed as a function. The manager's
  // branch may already hold the record written for old saves at the top of the constructor.
  _tutorialManager = std::make_unique<isle::TutorialManager>(_storage.GetStorageDict(TutorialManagerKey),
                                                             tutorialDependencies, &MakeGameTutorials);
  _constructionOrder.push_back("TutorialManager");
  // Closes the gap left at the start: from here on, the managers that were given the intermediary
  // can reach the real tutorials through it. Release undoes this by setting the pointer back to
  // null.
  _tutorialIntermediary->SetTutorialManager(_tutorialManager.get());
  // No interstitial interrupts a tutorial.
  _ads->InterstitialAdsManager().SetTutorialRunningQuery(
      [tutorials = _tutorialManager.get()] { return tutorials->HasActiveTutorial(); });
  // The pre-order reward waits for the first session's end.
  _tutorialFinishedHandle = _tutorialIntermediary->TutorialFinishedEvent.Add(
      [this](ITutorial&) { _preOrderRewardDistributor->OnTutorialFinished(); });
  // The direct call covers a save whose tutorials ended in an earlier session, for which the event
  // would not fire again. In a new game it comes before the tutorials are done, so the call alone
  // is no proof of a finish; the distributor has the intermediary to ask.
  _preOrderRewardDistributor->OnTutorialFinished();
  // The level requirement is taken from the conversion manager, so the feature and the manager
  // agree on the level at which conversion opens.
  _currencyConversionGameplayFeature = std::make_unique<isle::CurrencyConversionGameplayFeature>(
      GameplayFeatureType::CurrencyConversion, _properties->CurrencyConversionsProperties(),
      _currencyConversionManager->LevelRequirement());
  // The features manager is given a reference to the member, so Release has to unregister the
  // feature before it is destroyed.
  _gameplayFeaturesManager->RegisterFeature(*_currencyConversionGameplayFeature);
  // Counted here because the level, the gold and the islands have by now been restored from the
  // save. Since it stands in the constructor, a session is counted once for each Game object and
  // not on each return from pause.
  _gameStats->CountSession(_xpLevel->Level(), _balance->GetValue(CurrencyType::Gold),
                           _islandsManager->GetTotalBuildingCount());
  // After the islands manager's weather listener: under slow frames the weather goes first.
  _trackers->GetPerformanceMonitor().RegisterPerformanceListener(*_antiAliasingPerformanceListener);
  // The stored answer goes through the same check as later pulls. It is the last step, so an
  // update notice raised from an old answer meets a fully built game.
  OnPullRequestCompleted(_webService->Properties());
}

// Looks for one key and shows the update notice when its value reads as true. A missing key or
// another value does nothing, so a later answer cannot take back a notice that has been shown.
void Game::OnPullRequestCompleted(const OrderedMap<std::string, std::string>& properties) {
  const std::string* found = properties.Find(std::string_view("update_available"));
  if (found == nullptr) return;
  std::string value = *found;
  // Removes whitespace anywhere in the value, not just at the ends, and the next step lowers the
  // case, so " TRUE" becomes "true". Taking the characters as unsigned char matters: isspace and
  // tolower are undefined for negative values, which a plain char can hold for bytes above 127.
  std::erase_if(value, [](unsigned char c) { return std::isspace(c) != 0; });
  std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
  if (value == "true") _gameState->ShowUpdate(false);
}

// The body runs before members are destroyed, so handlers and routines are cut while the objects
// they use are still there. If Release was already called, this does nothing.
Game::~Game() { Release(); }

// Gives the player's own islands in the form used for visiting. The reference points at a member,
// so it must not be kept beyond the life of the game.
const IVisitingConvertable& Game::IslandsVisitingForm() const { return *_islandsManager; }

// Uses the same keys as the constructor, so what is written here is what the next start reads. The
// cast to const IStorable* fixes which form of Set is called, whatever the manager's own type. A
// manager added with a saved state of its own needs a write here, or its progress is lost on the
// next load.
void Game::Serialize() {
  // Writes the version read at startup and not the running one. Storing the current version here
  // would make an old town look new and change its legacy flags.
  _storage.Set(FirstVersionKey, _firstVersion.Serialize());
  _storage.Set(TimingKey, static_cast<const IStorable*>(_timing.get()));
  _storage.Set(GameStatsKey, static_cast<const IStorable*>(_gameStats.get()));
  _storage.Set(BalanceKey, static_cast<const IStorable*>(_balance.get()));
  _storage.Set(GameStateKey, static_cast<const IStorable*>(_gameState.get()));
  _storage.Set(HUDVideoButtonManagerKey, static_cast<const IStorable*>(_hudVideoButtonManager.get()));
  _storage.Set(LiveOpsKey, static_cast<const IStorable*>(_liveOps.get()));
  _storage.Set(AdsKey, static_cast<const IStorable*>(_ads.get()));
  _storage.Set(TrackersKey, static_cast<const IStorable*>(_trackers.get()));
  // The world map.
  _storage.Set(WorldMapKey, static_cast<const IStorable*>(_worldMap.get()));
  _storage.Set(CraneManagerKey, static_cast<const IStorable*>(_craneManager.get()));
  _storage.Set(BuildingWarehouseManagerKey, static_cast<const IStorable*>(_buildingWarehouseManager.get()));
  _storage.Set(BuildingsManagerKey, static_cast<const IStorable*>(_buildingsManager.get()));
  _storage.Set(ExpansionCostManagerKey, static_cast<const IStorable*>(_expansionCostManager.get()));
  _storage.Set(TreasureChestManagerKey, static_cast<const IStorable*>(_treasureChestManager.get()));
  // Besides restoring the islands, the presence of this key tells the next start that the town has
  // been played; the check for saves from before the tutorials depends on it.
  _storage.Set(IslandsManagerKey, static_cast<const IStorable*>(_islandsManager.get()));
  _storage.Set(WheelOfFortuneKey, static_cast<const IStorable*>(_wheelOfFortune.get()));
  _storage.Set(DailyProgressManagerKey, static_cast<const IStorable*>(_dailyProgressManager.get()));
  _storage.Set(ServerGiftsKey, static_cast<const IStorable*>(_serverGifts.get()));
  _storage.Set(QuestsManagerKey, static_cast<const IStorable*>(_questsManager.get()));
  _storage.Set(CrossPromoPopupSchedulerKey, static_cast<const IStorable*>(_crossPromoPopupScheduler.get()));
  _storage.Set(NewsletterManagerKey, static_cast<const IStorable*>(_newsletterManager.get()));
  _storage.Set(AntiAliasingPerformanceListenerKey, static_cast<const IStorable*>(_antiAliasingPerformanceListener.get()));
  _storage.Set(StarterPackManagerKey, static_cast<const IStorable*>(_starterPackManager.get()));
  _storage.Set(RoadsManagerKey, static_cast<const IStorable*>(_roadsManager.get()));
  _storage.Set(BuildingPackManagerKey, static_cast<const IStorable*>(_buildingPackManager.get()));
  _storage.Set(LeaderboardsManagerKey, static_cast<const IStorable*>(_leaderboardsManager.get()));
  _storage.Set(LeaderboardScoreSyncerKey, static_cast<const IStorable*>(_leaderboardScoreSyncer.get()));
  _storage.Set(StartingCurrenciesManagerKey, static_cast<const IStorable*>(_startingCurrenciesManager.get()));
  _storage.Set(CraneOfferManagerKey, static_cast<const IStorable*>(_craneOfferManager.get()));
  _storage.Set(KeyDealsManagerKey, static_cast<const IStorable*>(_keyDealsManager.get()));
  _storage.Set(OneTimeOfferManagerKey, static_cast<const IStorable*>(_oneTimeOfferManager.get()));
  _storage.Set(XPLevelKey, static_cast<const IStorable*>(_xpLevel.get()));
  _storage.Set(InterstitialAdsTriggerKey, static_cast<const IStorable*>(_interstitialAdsTrigger.get()));
  _storage.Set(PreOrderRewardDistributorKey, static_cast<const IStorable*>(_preOrderRewardDistributor.get()));
  _storage.Set(ComeBackNotificationsManagerKey, static_cast<const IStorable*>(_comeBackNotificationsManager.get()));
  _storage.Set(VisitingManagerKey, static_cast<const IStorable*>(_visitingManager.get()));
  _storage.Set(CurrenciesTraderKey, static_cast<const IStorable*>(_currenciesTrader.get()));
  _storage.Set(WeeklyChallengesEventManagerKey, static_cast<const IStorable*>(_weeklyChallengesEventManager.get()));
  _storage.Set(LocalNotificationPermissionRequesterKey,
               static_cast<const IStorable*>(_localNotificationPermissionRequester.get()));
  // Platform services.
  _storage.Set(RatingRequesterKey, static_cast<const IStorable*>(_ratingRequester.get()));
  _storage.Set(UpdateCheckManagerKey, static_cast<const IStorable*>(_updateCheckManager.get()));
  _storage.Set(DeepLinkingManagerKey, static_cast<const IStorable*>(_deepLinkingManager.get()));
  // Once this key or the next one is in the save, the check for saves from before the tutorials
  // returns early and leaves the real tutorial progress alone.
  _storage.Set(TutorialManagerKey, static_cast<const IStorable*>(_tutorialManager.get()));
  _storage.Set(TutorialIntermediaryKey, static_cast<const IStorable*>(_tutorialIntermediary.get()));
  _storage.Set(CurrencyConversionManagerKey, static_cast<const IStorable*>(_currencyConversionManager.get()));
  _storage.Set(EventIslandEventManagerKey, static_cast<const IStorable*>(_eventIslandEventManager.get()));
  _storage.Set(LeaderboardEventIslandEventManagerKey,
               static_cast<const IStorable*>(_leaderboardEventIslandEventManager.get()));
  _storage.Set(TavikServerSyncerKey, static_cast<const IStorable*>(_tavikServerSyncer.get()));
  // Gameplay events: the calendar's manager writes its own branch.
  _adventCalendarEventManager->Serialize();
  _storage.Set(CitySituationsManagerKey, static_cast<const IStorable*>(_citySituationsManager.get()));
}

// Reads the pointer back from the building dependencies, so callers get the same query manager
// that buildings use, the one owned by _liveOps. It depends on both members being alive.
const ILiveOpsEventQueryManager& Game::LiveOpsEventQueryManager() const {
  return _buildingDependencies->LiveOpsEventQueryManager();
}

// Called with true when the app leaves the foreground and with false when it returns. The four
// receivers are told in both cases and have to tell the directions apart themselves.
void Game::ApplicationPaused(bool paused) {
  _trackers->ApplicationPaused(paused);
  _ads->ApplicationPaused(paused);
  _eventIslandOpener->ApplicationPaused(paused);
  // Reminders exist on the device only while the game is away, computed as it leaves.
  _localNotificationManager->ApplicationPaused(paused);
  // Come-back rewards are given only on return, and after the notification manager and the others
  // have heard of it, so the rewards are handled by a game that is running again.
  if (!paused) _comeBackNotificationsManager->GiveEarnedRewards();
}

// Tells just the trackers and the local notifications. It releases nothing; that is left to
// Release, which the destructor calls in any case.
void Game::ApplicationQuit() {
  _trackers->ApplicationQuit();
  _localNotificationManager->ApplicationQuit();
}

// Stops the managers without destroying them, except for the sale trigger, so one that is released
// early can still be reached by one released later. It may be called ahead of destruction; a
// second call returns at once. The order is deliberate and isn't the reverse of construction, so
// place a new call by what the manager still needs.
void Game::Release() {
  if (_released) return;
  // Set before the work starts, so if one of the calls below leads back here, the inner call
  // returns and nothing is released twice.
  _released = true;
  // Off the event's island first, while everything that follows the shown island still listens.
  _eventIslandOpener->Release();
  // Its state routine runs on the game's runner.
  _hudVideoButtonManager->Release();
  // Stopping the shared runner comes ahead of most releases, so no routine gets another step while
  // the manager it belongs to is already taken down.
  _gameRoutineRunner->Release();
  // The counterpart of _constructionOrder for shutdown. Not every call is recorded: the event
  // island opener, the HUD button and the daily progress, for example, leave no entry.
  _releaseOrder.push_back("GameRoutineRunner");
  _serverGifts->Release();
  _releaseOrder.push_back("ServerGifts");
  // Platform services.
  _webService->PullRequestCompletedEvent.Remove(_webServicePullHandle);
  // The pull handler was removed just before, so no new answer can reach the requester after this
  // or find the sale trigger half gone.
  _ratingRequester->Release();
  _releaseOrder.push_back("RatingRequester");
  _oneTimeOfferManager->Release();
  _releaseOrder.push_back("OneTimeOfferManager");
  _liveOps->Release();
  _releaseOrder.push_back("LiveOps");
  // The one member destroyed here and not merely stopped. It was built on the event manager and a
  // query inside _liveOps, which is released but still exists, so it goes while those references
  // are still good.
  _tavikServerIAPSaleEventTrigger = nullptr;
  _releaseOrder.push_back("TavikServerIAPSaleEventTrigger");
  // Platform services.
  _updateCheckManager->Release();
  _releaseOrder.push_back("UpdateCheckManager");
  _socialLoginManager->Release();
  _releaseOrder.push_back("SocialLoginManager");
  _currenciesTrader->Release();
  _dailyProgressManager->Release();
  _crossPromoPopupScheduler->Release();
  _releaseOrder.push_back("CrossPromoPopupScheduler");
  _storageWarningHandler->Release();
  _releaseOrder.push_back("StorageWarningHandler");
  _treasureChestManager->Release();
  _releaseOrder.push_back("TreasureChestManager");
  _shopManager->Release();
  _releaseOrder.push_back("ShopManager");
  _facebookGameManager->Release();
  _releaseOrder.push_back("FacebookGameManager");
  // Platform services.
  _deepLinkingManager->Release();
  _releaseOrder.push_back("DeepLinkingManager");
  // Unsubscribed before the tutorial manager is released, so a finish reported during that release
  // cannot set off the pre-order reward in the middle of a shutdown.
  _tutorialIntermediary->TutorialFinishedEvent.Remove(_tutorialFinishedHandle);
  _tutorialManager->Release();
  _releaseOrder.push_back("TutorialManager");
  _starterPackManager->Release();
  _releaseOrder.push_back("StarterPackManager");
  // The interstitials were given a callback with a raw pointer to the tutorial manager. That
  // pointer is still good here, because the manager has been released but is destroyed only with
  // the other members.
  _ads->Release();
  _releaseOrder.push_back("Ads");
  _interstitialAdsTrigger->Release();
  _releaseOrder.push_back("InterstitialAdsTrigger");
  // From here on, earned currencies no longer feed the crane pool. The handler captured this, so
  // it has to go before the members it uses are destroyed.
  _balance->CurrenciesEarnedEvent.Remove(_craneEarnedHandle);
  _craneIAPManager->Release();
  _releaseOrder.push_back("CraneIAPManager");
  _weeklyChallengesEventManager->Release();
  _releaseOrder.push_back("WeeklyChallengesEventManager");
  _leaderboardScoreSyncer->Release();
  _releaseOrder.push_back("LeaderboardScoreSyncer");
  _buildingPackManager->Release();
  _releaseOrder.push_back("BuildingPackManager");
  _eventIslandEventManager->Release();
  _releaseOrder.push_back("EventIslandEventManager");
  _leaderboardEventIslandEventManager->Release();
  _releaseOrder.push_back("LeaderboardEventIslandEventManager");
  _adventCalendarEventManager->Release();
  // The feature is the last manager object the constructor makes. It must be the same object that
  // was registered, and the features manager has to drop its reference before the feature is
  // destroyed.
  if (_currencyConversionGameplayFeature) {
    _gameplayFeaturesManager->UnregisterFeature(*_currencyConversionGameplayFeature);
  }
  _buildingFeatureManager->Release();
  _currencyConversionManager->Release();
  _questActionFactory->Release();
  _questsManager->Release();
  _keyDealsManager->Release();
  _wheelOfFortune->Release();
  _citySituationsManager->Release();
  // The intermediary is held by several managers and still points at the tutorial manager.
  // Clearing the pointer after the releases above lets them use it up to the end, yet keeps later
  // destructors from reaching a destroyed tutorial manager through it.
  _tutorialIntermediary->SetTutorialManager(nullptr);
  // Comes last, so the releases above can still use the accessory data. It has to happen before
  // _properties goes, since the static utility holds a pointer into it.
  _accessoryGroupCounts.Clear();
}

// Passes on an address and not a copy, so the given properties must stay alive until Clear. The
// flag records that this object set the pointer.
void Game::AccessoryGroupCounts::Install(const isle::Properties& properties) {
  AccessoryUtilities::SetAccessoryGroupCounts(&properties.BuildingAccessoriesProperties());
  _installed = true;
}

// Only an object that installed the counts takes them away, and only once. Without the flag, a
// repeated call could wipe out the counts that another game had installed in the meantime.
void Game::AccessoryGroupCounts::Clear() {
  if (!_installed) return;
  _installed = false;
  AccessoryUtilities::SetAccessoryGroupCounts(nullptr);
}

// Reads the current level at each call. It also works after Release, which leaves _xpLevel in
// place.
std::int32_t Game::PlayerLevel() const { return _xpLevel->Level(); }

}  // namespace isle
