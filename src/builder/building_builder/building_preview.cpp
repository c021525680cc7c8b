/*
 * Holds the state of a building being placed or moved: its anchor, side, source and picture data.
 * Moves and flips change that state first and then fire an event, through which a listening view
 * follows. Questions of fit go to the island, with the moved building left out of the check, and
 * the boost reach comes from the moved landmark or else from the properties.
 */
#include "src/builder/building_builder/building_preview.h"

#include <stdexcept>

#include "src/builder/building_renderer/building_image_data.h"
#include "src/buildings/kinds/landmark_building.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/grid/island/i_building_builder_island.h"
#include "src/grid/i_island_grid_object.h"
#include "src/grid/island/i_island_building.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

const std::string BuildingPreview::PreviewIdentifier = "Preview";

BuildingPreview::BuildingPreview(const IBuildingProperties& buildingProperties, IIslandBuilding* originalBuilding,
                                 GridArea area, bool isFlipped, IBuildingBuilderIsland& island,
                                 isle::BuildingSource buildingSource,
                                 std::shared_ptr<const IBuildingImageData> buildingImageData)
    : _island(island),
      _isFlipped(isFlipped),
      _buildingProperties(buildingProperties),
      _originalBuilding(originalBuilding),
      _area(area),
      _buildingSource(buildingSource),
      _buildingImageData(std::move(buildingImageData)) {
  // BuildingImageData() dereferences this pointer unchecked, so a null argument is replaced here
  // and the member stays non-null.
  if (_buildingImageData == nullptr) _buildingImageData = std::make_shared<ManualBuildingImageData>(-1, 0);
}

bool BuildingPreview::CanPlace() const {
  const IGridObject* ignore = _originalBuilding != nullptr ? &_originalBuilding->GridObject() : nullptr;
  return _island.CanPlaceBuilding(_buildingProperties, _area, _buildingProperties.SurfaceType(), ignore);
}

std::int32_t BuildingPreview::BoostTiles() const {
  if (_originalBuilding != nullptr) {
    // A landmark being moved answers for itself, so its current level counts and not the first
    // one.
    if (const auto* landmark = dynamic_cast<const LandmarkBuilding*>(_originalBuilding)) return landmark->BoostTiles();
  }
  if (const auto* landmark = dynamic_cast<const ILandmarkBuildingProperties*>(&_buildingProperties)) {
    // A new landmark starts with the first entry; an empty list falls through to 0, as does a
    // building of another kind.
    if (!landmark->BoostTilesPerLevel().empty()) return landmark->BoostTilesPerLevel().front();
  }
  return 0;
}

isle::GameContext BuildingPreview::GameContext() const { return _island.GameContext(); }

const IGridTileProperties& BuildingPreview::Properties() const { return _buildingProperties; }

void BuildingPreview::MoveTo(const GridIndex& gridIndex) {
  if (gridIndex == _area.Index()) return;
  const GridArea from = _area;
  // The area changes before the event fires, so a handler that reads Area() already gets the new
  // place; the old one travels in the event as from.
  _area = GridArea(gridIndex, _area.Size());
  MovedEvent.Fire(*this, from, _area);
}

void BuildingPreview::Flip(bool flipped) {
  if (!_buildingProperties.CanMirror() || flipped == _isFlipped) return;
  _isFlipped = flipped;
  FlippedEvent.Fire(*this);
}

StorageDictionary BuildingPreview::Serialize() const {
  throw std::logic_error("A BuildingPreview should not be serialized!");
}

}  // namespace isle
