#include "src/core/game/game.h"

#include <utility>

#include "sdk/ads/rewarded_video_sdk.h"
#include "src/adsanalytics/ads/ads.h"
#include "src/buildings/accessories/accessory_index_registrar.h"
#include "src/buildings/accessories/accessory_utilities.h"
#include "src/buildings/accessories/building_accessories_properties.h"
#include "src/buildings/building_manager/building_feature_manager.h"
#include "src/buildings/dependencies/building_dependencies.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/tiles/island_grid_tile_factory.h"
#include "src/citylife/roads/roads_manager.h"
#include "src/core/game_state/game_state.h"
#include "src/core/model/device/device.h"
#include "src/core/special_rewards/special_reward_distributor.h"
#include "src/economy/currencies/reward/building_distributor.h"
#include "src/economy/currencies/reward/reward_distributor.h"
#include "src/economy/starting_currencies/starting_currencies_manager.h"
#include "src/economy/xp_levels/xp_level_unlockable_feature_manager.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/managers/critical_processes.h"
#include "src/core/model/legacy_feature_flags.h"
#include "src/core/wallet/balance.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/economy/xp_levels/xp_levels_properties.h"
#include "src/grid/island/island.h"
#include "src/core/input_filters/input_filters.h"
#include "src/grid/island/island_setup_loader.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/overworld/overworld_manager.h"
#include "src/core/properties_root/properties.h"
#include "src/core/trackers/trackers.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/timing/timing.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/storage/storage_controller/storage_controller.h"
#include "src/core/storage_warning_handler/storage_warning_handler.h"

namespace isle {

namespace {

LumoGameVersion ReadFirstVersion(const StorageDictionary& storage) {
  return storage.GetOrCreateModel<LumoGameVersion>(
      Game::FirstVersionKey, [](StorageDictionary branch) { return LumoGameVersion(branch); },
      [] { return LumoGameVersion::GetCurrentVersion(); });
}

}  // namespace

Game::Game(StorageDictionary storage, Device& device, GameServer& /*gameServer*/, IFacebookEvents& facebookEvents,
           StorageController& storageController, RequestableAssets& /*requestableAssets*/,
           const AntiCheatDateTime& clock)
    : _storage(std::move(storage)), _firstVersion(ReadFirstVersion(_storage)) {
  _constructionOrder.push_back("FirstVersion");
  _legacyFeatureFlags = std::make_unique<isle::LegacyFeatureFlags>(_firstVersion);
  _constructionOrder.push_back("LegacyFeatureFlags");
  _gameRoutineRunner = std::make_unique<RoutineRunner>("GameRoutineRunner");
  _constructionOrder.push_back("GameRoutineRunner");
  _criticalProcesses = std::make_unique<isle::CriticalProcesses>();
  _constructionOrder.push_back("CriticalProcesses");
  _popupManager = std::make_unique<isle::PopupManager>();
  _constructionOrder.push_back("PopupManager");
  // The game server's override providers join here once the server objects exist.
  _properties = std::make_unique<isle::Properties>(nullptr);
  _constructionOrder.push_back("Properties");
  _timing = std::make_unique<isle::Timing>(_storage.GetStorageDict(TimingKey), clock);
  _constructionOrder.push_back("Timing");
  _accessoryGroupCounts.Install(*_properties);
  _accessoryIndexRegistrar = std::make_unique<isle::AccessoryIndexRegistrar>("Game");
  _constructionOrder.push_back("AccessoryIndexRegistrar");
  _inputFilters = std::make_unique<isle::InputFilters>();
  _constructionOrder.push_back("InputFilters");
  _rewardDistributor = std::make_unique<isle::RewardDistributor>(_storage.GetStorageDict(RewardDistributorKey),
                                                                 _properties->BuildingPropertiesList());
  _constructionOrder.push_back("RewardDistributor");
  const GameStats::UtcNowSource utcNow = [&clock] { return clock.UtcNow(); };
  _gameStats = std::make_unique<isle::GameStats>(_storage.GetStorageDict(GameStatsKey), facebookEvents, utcNow);
  _constructionOrder.push_back("GameStats");
  _balance = std::make_unique<isle::Balance>(_storage.GetStorageDict(BalanceKey), _properties->XPLevelsProperties().MaxXP(),
                                             *_popupManager, *_gameStats);
  _constructionOrder.push_back("Balance");
  _gameState = std::make_unique<isle::GameState>(_storage.GetStorageDict(GameStateKey), *_popupManager,
                                                 *_gameRoutineRunner, *_gameStats, utcNow);
  _constructionOrder.push_back("GameState");
  _ads = std::make_unique<isle::Ads>(_storage.GetStorageDict(AdsKey), sdk::RewardedVideoSdk::Get());
  _constructionOrder.push_back("Ads");
  _xpLevel = std::make_unique<isle::XPLevel>(_storage.GetStorageDict(XPLevelKey), _properties->XPLevelsProperties(),
                                             *_balance, *_gameState, *_gameStats, _popupManager.get(),
                                             &_ads->RewardedInterstitialLevelUpManager());
  _constructionOrder.push_back("XPLevel");
  _xpLevelUnlockableFeatureManager = std::make_unique<isle::XPLevelUnlockableFeatureManager>(*_xpLevel);
  _constructionOrder.push_back("XPLevelUnlockableFeatureManager");
  _storageWarningHandler = std::make_unique<isle::StorageWarningHandler>(*_popupManager, storageController);
  _constructionOrder.push_back("StorageWarningHandler");
  _trackers = std::make_unique<isle::Trackers>(_storage.GetStorageDict(TrackersKey), *_gameRoutineRunner,
                                               _properties->DailyFirstAppOpenTrackerProperties(),
                                               _properties->PerformanceMonitorProperties(), *_gameState, clock);
  _constructionOrder.push_back("Trackers");
  // The tutorials, which hand out the temporary-crane gift, join here once they exist.
  _startingCurrenciesManager = std::make_unique<isle::StartingCurrenciesManager>(
      _storage.GetStorageDict(StartingCurrenciesManagerKey), _properties->StartingCurrenciesProperties(), *_balance,
      *_popupManager, device.GetLocalAbTestManager(), nullptr);
  _constructionOrder.push_back("StartingCurrenciesManager");
  _buildingFeatureManager = std::make_unique<isle::BuildingFeatureManager>(
      _properties->BuildingFeatureFlagsProperties(), *_xpLevel);
  _constructionOrder.push_back("BuildingFeatureManager");
  _buildingDependencies = std::make_unique<isle::BuildingDependencies>(BuildingDependencies::Services{
      .RoutineRunner = _gameRoutineRunner.get(),
      .Timing = _timing.get(),
      .Balance = _balance.get(),
      .XPLevel = _xpLevel.get(),
      .GameStats = _gameStats.get(),
      .PopupManager = _popupManager.get(),
      .AccessoryIndexRegistrar = _accessoryIndexRegistrar.get(),
      .GoldCostBucketsProperties = &_properties->GoldCostBucketsProperties(),
      .VideoAds2Manager = &_ads->VideoAds2Manager(),
      .BuildingPropertiesList = &_properties->BuildingPropertiesList(),
      .BuildingFeatureManager = _buildingFeatureManager.get(),
      .BuildingXpSourcesProperties = &_properties->BuildingXpSourcesProperties(),
      .LegacyFeatureFlags = _legacyFeatureFlags.get(),
  });
  _constructionOrder.push_back("BuildingDependencies");
  _islandGridTileFactory = std::make_unique<isle::IslandGridTileFactory>(*_buildingDependencies);
  _constructionOrder.push_back("IslandGridTileFactory");
  _islandDependencies = std::make_unique<isle::IslandDependencies>(
      *_islandGridTileFactory, _properties->BuildingPropertiesList(), *_gameState,
      IslandServices{.RoutineRunner = _gameRoutineRunner.get(),
                     .Timing = _timing.get(),
                     .Balance = _balance.get(),
                     .XPLevel = _xpLevel.get(),
                     .GameStats = _gameStats.get(),
                     .PopupManager = _popupManager.get(),
                     .FeatureFlagProperties = &_properties->FeatureFlagProperties(),
                     .GoldCostBucketsProperties = &_properties->GoldCostBucketsProperties(),
                     .VideoAds2Manager = &_ads->VideoAds2Manager(),
                     .StoepDecorationPropertiesList = &_properties->StoepDecorationPropertiesList()});
  _constructionOrder.push_back("IslandDependencies");
  _islandsManager = std::make_unique<isle::IslandsManager>(_storage.GetStorageDict(IslandsManagerKey),
                                                           *_islandDependencies, _properties->IslandPropertiesList(),
                                                           IslandSetupLoader::LoadAllRegularIslandSetups());
  _constructionOrder.push_back("IslandsManager");
  _roadsManager = std::make_unique<isle::RoadsManager>(_storage.GetStorageDict(RoadsManagerKey),
                                                       _properties->RoadsManagerProperties(), *_xpLevel,
                                                       *_islandsManager);
  _constructionOrder.push_back("RoadsManager");
  // Visiting reaches the overworld through its seam once it exists.
  _overworldManager = std::make_unique<isle::OverworldManager>(nullptr, *_islandsManager);
  _constructionOrder.push_back("OverworldManager");
  // The event islands' managers join the list once they exist.
  _buildingDistributor = std::make_unique<isle::BuildingDistributor>(_buildingDependencies->BuildingWarehouseManager(),
                                                                     std::vector<IEventIslandEventManager*>{});
  _constructionOrder.push_back("BuildingDistributor");
  _specialRewardDistributor = std::make_unique<isle::SpecialRewardDistributor>(
      *_balance, *_xpLevel, *_rewardDistributor, *_buildingDistributor, *_roadsManager);
  _constructionOrder.push_back("SpecialRewardDistributor");
}

Game::~Game() { Release(); }

void Game::Serialize() {
  _storage.Set(FirstVersionKey, _firstVersion.Serialize());
  _storage.Set(TimingKey, static_cast<const IStorable*>(_timing.get()));
  _storage.Set(GameStatsKey, static_cast<const IStorable*>(_gameStats.get()));
  _storage.Set(BalanceKey, static_cast<const IStorable*>(_balance.get()));
  _storage.Set(GameStateKey, static_cast<const IStorable*>(_gameState.get()));
  _storage.Set(AdsKey, static_cast<const IStorable*>(_ads.get()));
  _storage.Set(TrackersKey, static_cast<const IStorable*>(_trackers.get()));
  _storage.Set(IslandsManagerKey, static_cast<const IStorable*>(_islandsManager.get()));
  _storage.Set(RoadsManagerKey, static_cast<const IStorable*>(_roadsManager.get()));
  _storage.Set(StartingCurrenciesManagerKey, static_cast<const IStorable*>(_startingCurrenciesManager.get()));
  _storage.Set(XPLevelKey, static_cast<const IStorable*>(_xpLevel.get()));
}

void Game::ApplicationPaused(bool paused) { _trackers->ApplicationPaused(paused); }

void Game::ApplicationQuit() { _trackers->ApplicationQuit(); }

void Game::Release() {
  if (_released) return;
  _released = true;
  _gameRoutineRunner->Release();
  _releaseOrder.push_back("GameRoutineRunner");
  _storageWarningHandler->Release();
  _releaseOrder.push_back("StorageWarningHandler");
  _accessoryGroupCounts.Clear();
}

void Game::AccessoryGroupCounts::Install(const isle::Properties& properties) {
  AccessoryUtilities::SetAccessoryGroupCounts(&properties.BuildingAccessoriesProperties());
  _installed = true;
}

void Game::AccessoryGroupCounts::Clear() {
  if (!_installed) return;
  _installed = false;
  AccessoryUtilities::SetAccessoryGroupCounts(nullptr);
}

}  // namespace isle
