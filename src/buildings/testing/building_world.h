// The services a building needs, wired as the game wires them, on a game clock the test steps; and an
// island factory over a catalogue, the shipped one unless a test brings its own.
#pragma once

#include <memory>

#include "sdk/ads/rewarded_video_sdk.h"
#include "src/adsanalytics/ads/base_video_ads_manager.h"
#include "src/buildings/dependencies/building_dependencies.h"
#include "src/buildings/testing/game_clock.h"
#include "src/buildings/tiles/island_grid_tile_factory.h"
#include "src/core/game_state/game_state.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/testing/manual_clock.h"
#include "src/core/testing/recording_facebook_events.h"
#include "src/core/wallet/balance.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/grid/island/island.h"
#include "src/grid/testing/shipped_catalogue.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle::testing {

// TCatalogue has the members list (BuildingPropertiesList) and xpSources.
template <class TCatalogue>
struct BuildingWorldOf {
  GameClock clock;
  RoutineRunner runner{"GameRoutineRunner"};
  ManualClock utc;
  RecordingFacebookEvents facebook;
  GameStats stats{StorageDictionary(), facebook, utc.Source()};
  PopupManager popups;
  Balance balance{StorageDictionary(), 1'000'000, popups, stats};
  GameState gameState{StorageDictionary(), popups, runner, stats, utc.Source()};
  VideoAds2Manager ads{std::make_shared<sdk::LocalRewardedVideoSdk>()};
  TCatalogue catalogue;
  BuildingDependencies buildingDependencies{BuildingDependencies::Services{
      .RoutineRunner = &runner,
      .Timing = const_cast<Timing*>(&clock.timing()),
      .Balance = &balance,
      .GameStats = &stats,
      .PopupManager = &popups,
      .VideoAds2Manager = &ads,
      .BuildingPropertiesList = &catalogue.list,
      .BuildingXpSourcesProperties = &catalogue.xpSources,
  }};
  IslandGridTileFactory factory{buildingDependencies};
  IslandDependencies islandDependencies{factory, catalogue.list, gameState};
};

using BuildingWorld = BuildingWorldOf<ShippedCatalogue>;

}  // namespace isle::testing
