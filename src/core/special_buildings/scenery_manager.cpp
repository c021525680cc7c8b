/*
 * Fills expansion blocks with decoration picked by one random generator, which is seeded once and
 * moves on with every draw. Placement in all blocks shares that generator, so the result depends
 * on the order of the blocks and on how many draws each step makes; placing a second time with the
 * same manager would continue the sequence, not repeat it. Removal uses another generator.
 * Serialize and CreateVisitingStorage hand on the seed, not the placed tiles.
 */
#include "src/core/special_buildings/scenery_manager.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/log.h"
#include "src/buildings/properties/i_grid_tile_properties_list.h"
#include "src/buildings/properties/scenery_properties.h"
#include "src/backend/visiting/visiting_storage_dictionary.h"
#include "src/buildings/tiles/scenery.h"
#include "src/foundations/korv_linq/engine_random_provider.h"
#include "src/foundations/korv_linq/list_extensions.h"
#include "src/foundations/korv_linq/system_random_provider.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/grid/i_island_grid_object.h"
#include "src/grid/island/i_special_building_builder_island.h"
#include "src/grid/island/island_setup.h"
#include "src/grid/isometric_grid.h"

namespace isle {

namespace {

// A missing seed is drawn without a message, while one that is present but cannot be read is
// logged first. Either way the new seed lasts only if the result of Serialize is saved.
std::int32_t ReadSeed(const StorageDictionary& storage) {
  if (storage.Contains(SceneryManager::SeedKey)) {
    try {
      return storage.Get<std::int32_t>(SceneryManager::SeedKey, 0);
    } catch (const std::exception& error) {
      // The scenery is only decoration: a new seed gives new scenery and loses nothing saved.
      engine::Log::ErrorFormat("The scenery seed cannot be read ({0}); a new one is drawn.", error.what());
    }
  }
  return engine::Random::Range(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
}

}  // namespace

// _storage, _seed and _rng must stay declared in this order, since each is made from the one
// before.
SceneryManager::SceneryManager(StorageDictionary storage, const IsometricGrid& isometricGrid,
                               ISpecialBuildingBuilderIsland& buildingBuilder,
                               const IGridTilePropertiesList& buildingPropertiesList)
    : _storage(std::move(storage)),
      _isometricGrid(isometricGrid),
      _buildingBuilder(buildingBuilder),
      _buildingPropertiesList(buildingPropertiesList),
      _seed(ReadSeed(_storage)),
      _rng(std::make_unique<SystemRandomProvider>(_seed)) {}

// Defined here because the header only forward-declares SystemRandomProvider, and the unique_ptr
// needs the full type to delete it.
SceneryManager::~SceneryManager() = default;

void SceneryManager::PlaceSceneryOnExpansions(const IReadOnlyExpansionManager& expansionManager) {
  for (const IReadOnlyExpansionBlock* block : expansionManager.ReadOnlyExpansionBlocks()) {
    if (block != nullptr) AddScenery(*block);
  }
}

void SceneryManager::AddScenery(const IReadOnlyExpansionBlock& block) {
  const std::int32_t wanted = block.IslandSetupExpansion().SceneryItemCount;
  // Returns before the shuffle, so a block that wants nothing takes no draws from the sequence.
  if (wanted < 1) return;
  std::vector<GridIndex> indices = _isometricGrid.GetAvailableIndicesInArea(block.GridArea());
  ListExtensions::ShuffleNonAlloc(indices, _rng.get());
  // Counts down the tiles covered. With 10 available tiles and 2x2 scenery it runs 10, 6, 2, -2,
  // so placing ends after three even if more are wanted. An index that fails costs nothing.
  std::int64_t budget = static_cast<std::int64_t>(indices.size());
  std::int32_t placed = 0;
  for (std::size_t i = 0; i < indices.size() && placed < wanted && budget >= 1; ++i) {
    // The list is not refreshed, so this index may by now lie under scenery placed earlier in the
    // loop; TryPlaceScenery asks the grid again.
    const GridIndex& index = indices[i];
    const IReadOnlyWeightedList<const SceneryProperties*>* choices =
        _buildingPropertiesList.TryGetSceneryProperties(_isometricGrid.GetSurfaceType(index));
    if (choices == nullptr || choices->Count() < 1) continue;
    const SceneryProperties* scenery = choices->PickRandom(_rng.get());
    if (scenery == nullptr) continue;
    // Only a scenery that can mirror draws for it, so the sequence of draws stays the same.
    IRandomProvider& random = *_rng;
    const bool mirrored = scenery->CanMirror() && random.Range() >= 0.5f;
    if (TryPlaceScenery(block, *scenery, index, mirrored)) {
      budget -= static_cast<std::int64_t>(scenery->Size().u) * scenery->Size().v;
      ++placed;
    }
  }
}

bool SceneryManager::TryPlaceScenery(const IReadOnlyExpansionBlock& block, const SceneryProperties& scenery,
                                     const GridIndex& index, bool mirrored) {
  if (!_isometricGrid.CanPlaceGridObject(GridArea(index, scenery.Size()), _isometricGrid.GetSurfaceType(index), true,
                                         nullptr)) {
    return false;
  }
  // The player builds on an opened block's buildable tiles: the scenery meant for them is left out,
  // and still counts, so the rest of the block looks as it did before it opened.
  if (block.Unlocked() && _isometricGrid.IsBuildable(index)) return true;
  IIslandGridObject* tile = _buildingBuilder.CreateAutoPlacedGridTile(scenery, index);
  if (tile == nullptr) return false;
  tile->Flip(mirrored);
  return true;
}

void SceneryManager::RemoveSceneryFromExpansion(const IReadOnlyExpansionBlock& block, bool instant) {
  std::vector<Scenery*> doomed;
  for (const GridIndex& index : block.GridArea().Indices()) {
    if (!_isometricGrid.IsBuildable(index)) continue;
    auto* scenery = dynamic_cast<Scenery*>(_isometricGrid.GetGridObject(index));
    // Scenery larger than one tile turns up at several indices, but must be destroyed once and
    // counted once in the timing.
    if (scenery != nullptr && std::find(doomed.begin(), doomed.end(), scenery) == doomed.end()) doomed.push_back(scenery);
  }
  // Shuffles with the engine's generator, so clearing a block does not move the seeded sequence
  // on.
  ListExtensions::ShuffleNonAlloc(doomed, &EngineRandomProvider::Instance());
  const float count = static_cast<float>(doomed.size());
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    // Spreads the removals evenly: four pieces get 0, 0.25, 0.5 and 0.75 seconds, so the last
    // value stays below DestroyDuration. With nothing to remove the loop does not run, and the
    // zero count is never divided by.
    doomed[i]->Destroy(instant ? 0.0f : static_cast<float>(i) * DestroyDuration / count);
  }
}

StorageDictionary SceneryManager::Serialize() const {
  StorageDictionary storage = _storage;
  storage.Set(SeedKey, _seed);
  return storage;
}

VisitingStorageDictionary SceneryManager::CreateVisitingStorage() const {
  // Starts empty, unlike Serialize, so other keys of _storage do not reach the visitor.
  VisitingStorageDictionary storage;
  storage.Set(SeedKey, _seed);
  return storage;
}

}  // namespace isle
