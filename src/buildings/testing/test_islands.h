// Islands for the buildings' tests: TestIsland is a regular island over a drawn setup with an empty
// save, the services it needs and the shipped catalogue; TestBaseIsland an island of another kind.
#pragma once

#include <memory>
#include <utility>

#include "src/buildings/dependencies/building_dependencies.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/tiles/island_grid_tile_factory.h"
#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/core/game_state/game_state.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/testing/manual_clock.h"
#include "src/core/testing/recording_facebook_events.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/grid/island/base_island.h"
#include "src/grid/island/island.h"
#include "src/grid/island/island_setup.h"
#include "src/grid/island/island_state.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/testing/setup_builder.h"
#include "src/popups/testing/recording_popup_manager.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle::testing {

// What a regular island stands on, built before it.
struct TestIslandServices {
  // Members are built in the order they are declared, not in the order of this list: the
  // properties must be loaded before the multipliers, the experience sources and the list read
  // their root, and the factory needs buildingDependencies.
  TestIslandServices()
      : loaded(PropertiesFileParser::LoadProperties("Properties/raxo.objects.properties", nullptr)),
        multipliers(*loaded.root),
        xpSources(*loaded.root),
        list(*loaded.root, xpSources, multipliers),
        factory(buildingDependencies) {}

  RoutineRunner runner{"GameRoutineRunner"};
  // Declared ahead of stats and gameState, which both take its source.
  ManualClock clock;
  RecordingFacebookEvents facebook;
  GameStats stats{StorageDictionary(), facebook, clock.Source()};
  testing::RecordingPopupManager popups;
  GameState gameState{StorageDictionary(), popups, runner, stats, clock.Source()};
  LoadedProperties loaded;
  MultiplierProperties multipliers;
  BuildingXpSourcesProperties xpSources;
  BuildingPropertiesList list;
  // Only the properties list is supplied; the other services keep their defaults.
  BuildingDependencies buildingDependencies{BuildingDependencies::Services{.BuildingPropertiesList = &list}};
  IslandGridTileFactory factory;
  IslandDependencies islandDependencies{factory, list, gameState};
};

// The services are the first base so that they exist when Island's constructor receives
// islandDependencies, and are destroyed only after Island is gone. Swapping the two bases would
// hand Island members not yet built.
class TestIsland : private TestIslandServices, public Island {
 public:
  explicit TestIsland(isle::IslandSetup setup = UniformSetup(8, 8))
      : Island(StorageDictionary(), std::move(setup), IslandProperties{}, islandDependencies) {
    InstantUnlock();
  }
  // The flag can only switch the island off: with active true, Island's own answer still decides.
  bool IsActive() const override { return active && Island::IsActive(); }

  bool active = true;
};

// Derives from BaseIsland and not from Island, so a tile that needs an Island fails its cast here
// and is refused.
class TestBaseIsland : public BaseIsland {
 public:
  explicit TestBaseIsland(isle::IslandSetup setup = UniformSetup(8, 8))
      : BaseIsland(StorageDictionary(), std::move(setup)) {}

  isle::GameContext GameContext() const override { return isle::GameContext::Default; }
  IWritableIslandState& IslandState() override { return _state; }
  bool IsActive() const override { return active; }
  // The index is ignored, so no block is ever locked here.
  bool IsIndexUnlocked(const GridIndex&) const override { return true; }

  bool active = true;

 private:
  // Built after BaseIsland, so IslandState() must not be used while the base is being constructed.
  isle::IslandState _state{StorageDictionary(), "TestBaseIsland"};
};

}  // namespace isle::testing
