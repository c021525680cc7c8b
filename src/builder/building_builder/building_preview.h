// The stand-in for a building while the player places a new one or moves one: a grid object with
// the building's properties and footprint that never joins a grid, is never saved and ignores
// input. It answers whether it fits where it stands and how far a landmark's boost would reach.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/buildings/properties/building_enums.h"
#include "src/grid/i_grid_object.h"
#include "src/storage/storage_dictionary/istorable.h"

namespace isle {

class IBuildingBuilderIsland;
class IBuildingImageData;
class IBuildingProperties;
class IIslandBuilding;

class BuildingPreview final : public IGridObject, public IStorable {
 public:
  static const std::string PreviewIdentifier;

  // originalBuilding is the building being moved, or null for a new one; it, the properties, the
  // island and the image data outlive the preview.
  BuildingPreview(const IBuildingProperties& buildingProperties, IIslandBuilding* originalBuilding, GridArea area,
                  bool isFlipped, IBuildingBuilderIsland& island, isle::BuildingSource buildingSource,
                  std::shared_ptr<const IBuildingImageData> buildingImageData);

  const IBuildingProperties& BuildingProperties() const { return _buildingProperties; }
  IIslandBuilding* OriginalBuilding() const { return _originalBuilding; }
  isle::BuildingSource BuildingSource() const { return _buildingSource; }
  const IBuildingImageData& BuildingImageData() const { return *_buildingImageData; }
  const std::shared_ptr<const IBuildingImageData>& SharedBuildingImageData() const { return _buildingImageData; }
  IBuildingBuilderIsland& Island() const { return _island; }

  // The moved building never blocks its own preview.
  bool CanPlace() const;
  std::int32_t BoostTiles() const;

  isle::GameContext GameContext() const override;
  const IGridTileProperties& Properties() const override;
  GridArea Area() const override { return _area; }
  bool IsFlipped() const override { return _isFlipped; }
  const std::string& UniqueIdentifier() const override { return PreviewIdentifier; }
  // Moving to the current anchor raises nothing.
  void MoveTo(const GridIndex& gridIndex) override;
  // Only properties that may mirror flip.
  void Flip(bool flipped) override;
  void Destroy() override {}

  // A preview is never part of a save: throws std::logic_error.
  StorageDictionary Serialize() const override;

 private:
  IBuildingBuilderIsland& _island;
  bool _isFlipped;
  const IBuildingProperties& _buildingProperties;
  IIslandBuilding* _originalBuilding;
  GridArea _area;
  isle::BuildingSource _buildingSource;
  std::shared_ptr<const IBuildingImageData> _buildingImageData;
};

}  // namespace isle
