// Decorates an island's expansion blocks with scenery (trees, rocks and the like) drawn from a
// stored seed, so the same island always gets the same scenery, and clears it from the buildable
// tiles of a block when the block opens. The scenery itself is not saved: it is placed again every
// time the island is built.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "src/backend/visiting/i_visiting_convertable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class IGridTilePropertiesList;
class IReadOnlyExpansionBlock;
class IReadOnlyExpansionManager;
class ISpecialBuildingBuilderIsland;
class IsometricGrid;
class SceneryProperties;
class SystemRandomProvider;
struct GridIndex;

class SceneryManager : public IStorable, public IVisitingConvertable {
 public:
  // Seconds over which the scenery of an opened block goes.
  static constexpr float DestroyDuration = 1;
  static constexpr std::string_view SeedKey = "Seed";

  // The grid, builder and list outlive the manager.
  SceneryManager(StorageDictionary storage, const IsometricGrid& isometricGrid,
                 ISpecialBuildingBuilderIsland& buildingBuilder, const IGridTilePropertiesList& buildingPropertiesList);
  ~SceneryManager() override;

  std::int32_t Seed() const { return _seed; }

  // Every block, in the manager's order.
  void PlaceSceneryOnExpansions(const IReadOnlyExpansionManager& expansionManager);
  void RemoveSceneryFromExpansion(const IReadOnlyExpansionBlock& block, bool instant);

  StorageDictionary Serialize() const override;
  VisitingStorageDictionary CreateVisitingStorage() const override;

 private:
  void AddScenery(const IReadOnlyExpansionBlock& block);
  bool TryPlaceScenery(const IReadOnlyExpansionBlock& block, const SceneryProperties& scenery, const GridIndex& index,
                       bool mirrored);

  StorageDictionary _storage;
  const IsometricGrid& _isometricGrid;
  ISpecialBuildingBuilderIsland& _buildingBuilder;
  const IGridTilePropertiesList& _buildingPropertiesList;
  std::int32_t _seed;
  std::unique_ptr<SystemRandomProvider> _rng;
};

}  // namespace isle
