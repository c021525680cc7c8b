// The services a building needs, wired as the game wires them, on a game clock the test steps; and an
// island factory over a catalogue, the shipped one unless a test brings its own. The player stands at
// the level from which buildings upgrade; cranes are free, the warehouse has no slot and no live event
// runs until a test says so.
// Services() gives the same services for a test that wires one of them differently.
#pragma once

#include <memory>

#include "sdk/ads/rewarded_video_sdk.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/buildings/accessories/accessory_index_registrar.h"
#include "src/buildings/building_manager/building_feature_manager.h"
#include "src/buildings/dependencies/building_dependencies.h"
#include "src/buildings/testing/building_switches.h"
#include "src/buildings/testing/fixed_live_ops.h"
#include "src/buildings/testing/game_clock.h"
#include "src/buildings/testing/recording_warehouse.h"
#include "src/buildings/testing/scripted_crane_manager.h"
#include "src/buildings/tiles/island_grid_tile_factory.h"
#include "src/core/game_state/game_state.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/testing/manual_clock.h"
#include "src/core/testing/recording_facebook_events.h"
#include "src/core/wallet/balance.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/grid/island/island.h"
#include "src/grid/testing/shipped_catalogue.h"
#include "src/popups/testing/recording_popup_manager.h"
#include "src/quests/gameplay_features/gameplay_features_manager.h"

namespace isle::testing {

// A balance switch as a server override changes it while the game runs.
template <class T>
void Override(const PersistentProperty<T>& property, T value) {
  const_cast<PersistentProperty<T>&>(property).Value = value;
}

// TCatalogue has the members list (BuildingPropertiesList) and xpSources.
template <class TCatalogue>
struct BuildingWorldOf {
  static StorageDictionary LevelStorage(std::int32_t level) {
    StorageDictionary storage;
    storage.Set(XPLevel::LevelKey, level);
    return storage;
  }

  GameClock clock;
  RoutineRunner runner{"GameRoutineRunner"};
  ManualClock utc;
  RecordingFacebookEvents facebook;
  GameStats stats{StorageDictionary(), facebook, utc.Source()};
  testing::RecordingPopupManager popups;
  Balance balance{StorageDictionary(), 1'000'000, popups, stats};
  GameState gameState{StorageDictionary(), popups, runner, stats, utc.Source()};
  VideoAds2Manager ads{std::make_shared<sdk::LocalRewardedVideoSdk>()};
  TCatalogue catalogue;
  BuildingSwitches switches;
  XPLevel xpLevel{LevelStorage(BuildingSwitches::UpgradeUnlockLevel), switches.xpLevels, balance, gameState, stats};
  GameplayFeaturesManager gameplayFeatures{GameplayFeaturesProperties()};
  BuildingFeatureManager buildingFeatures{switches.flags, catalogue.list, popups, xpLevel, gameState, gameplayFeatures};
  ScriptedCraneManager cranes;
  RecordingWarehouse warehouse;
  FixedLiveOps liveOps;
  AccessoryIndexRegistrar accessories{"Game"};
  BuildingDependencies::Services Services() {
    return {
        .RoutineRunner = &runner,
        .Timing = const_cast<Timing*>(&clock.timing()),
        .Balance = &balance,
        .XPLevel = &xpLevel,
        .GameStats = &stats,
        .PopupManager = &popups,
        .AccessoryIndexRegistrar = &accessories,
        .CraneManager = &cranes,
        .LiveOpsEventQueryManager = &liveOps,
        .VideoAds2Manager = &ads,
        .BuildingWarehouseManager = &warehouse,
        .BuildingPropertiesList = &catalogue.list,
        .BuildingFeatureManager = &buildingFeatures,
        .BuildingXpSourcesProperties = &catalogue.xpSources,
    };
  }
  BuildingDependencies buildingDependencies{Services()};
  IslandGridTileFactory factory{buildingDependencies};
  IslandDependencies islandDependencies{factory, catalogue.list, gameState};
};

using BuildingWorld = BuildingWorldOf<ShippedCatalogue>;

}  // namespace isle::testing
