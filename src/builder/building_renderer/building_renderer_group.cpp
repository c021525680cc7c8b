/*
 * Passes the drawing settings of a building on to its own parts, its particle systems and the
 * accessory variant currently shown. BuildingRendererGroup runs the base class first, then
 * forwards to the accessories, which remember each value and apply it to the active variant.
 * Choosing another variant replays the remembered values on it, so settings and the choice of
 * variant may come in either order. Image definitions are collected along a separate path that
 * reads the accessory index from the image data and leaves the shown variant alone.
 */
#include "src/builder/building_renderer/building_renderer_group.h"

#include "engine/core/game_object.h"
#include "engine/render/particle_system_renderer.h"
#include "src/builder/building_renderer/building_image_definition.h"

namespace isle {

// The offset is added anew to the building's order on each call, so repeated calls don't
// accumulate: order 40 with offset 3 gives 43 every time.
void BuildingRendererParticles::SetSortingOrder(std::int32_t sortingOrder) {
  if (_renderer != nullptr) _renderer->SetSortingOrder(sortingOrder + _sortingOrderOffset);
}

void BuildingRendererParticles::SetSortingLayer(const std::string& sortingLayer) {
  if (_renderer != nullptr) _renderer->SetSortingLayerName(sortingLayer);
}

// Switches the whole game object, and anything attached to it, rather than just the renderer.
void BuildingRendererParticles::SetHidden(bool hidden) { gameObject()->SetActive(!hidden); }

void BuildingAccessoryGroup::SetActive(bool active) {
  ForEach([&](GridObjectRendererGroup& group) { group.gameObject()->SetActive(active); });
}

// Flattens the variant into one list, each accessory's main part directly before its children. The
// call on the group is virtual, so an accessory that is itself a building group adds its own
// accessories too, picked by the same index in buildingImageData.
std::vector<BuildingImageChildDefinition> BuildingAccessoryGroup::GetImageChildDefinitions(
    const IGridTileProperties& gridTileProperties, const IBuildingImageData& buildingImageData) const {
  std::vector<BuildingImageChildDefinition> definitions;
  ForEach([&](GridObjectRendererGroup& group) {
    // The accessory's own main part belongs to its look whatever its preview mark says.
    if (group.MainRenderer() != nullptr) {
      // TryCreate may yield nothing, in which case the main part is left out and the children are
      // still collected.
      if (auto main = BuildingImageChildDefinition::TryCreate(*group.MainRenderer())) definitions.push_back(std::move(*main));
    }
    for (auto& child : group.GetImageChildDefinitions(gridTileProperties, buildingImageData)) {
      definitions.push_back(std::move(child));
    }
  });
  return definitions;
}

// The index comes from the image data and not from _activeAccessoryGroup, so a picture can be
// composed for a variant that isn't shown in the world. An index out of range gives an empty list.
std::vector<BuildingImageChildDefinition> BuildingAccessoriesRendererGroup::GetImageChildDefinitions(
    const IGridTileProperties& gridTileProperties, const IBuildingImageData& buildingImageData) const {
  const std::int32_t index = buildingImageData.AccessoryIndex();
  if (!IsValidIndex(index)) return {};
  return _accessoryGroups[static_cast<std::size_t>(index)].GetImageChildDefinitions(gridTileProperties,
                                                                                     buildingImageData);
}

// Like the setters below, stores the value even when no variant is active, so that
// SetAccessoryIndex can apply it later. Inactive variants aren't touched; they catch up when they
// are chosen.
void BuildingAccessoriesRendererGroup::SetLayer(int layerId) {
  _layer = layerId;
  if (_activeAccessoryGroup) _activeAccessoryGroup->ForEach([&](GridObjectRendererGroup& g) { g.SetLayer(layerId); });
}
void BuildingAccessoriesRendererGroup::SetSortingOrder(std::int32_t sortingOrder) {
  _sortingOrder = sortingOrder;
  if (_activeAccessoryGroup) {
    _activeAccessoryGroup->ForEach([&](GridObjectRendererGroup& g) { g.SetSortingOrder(sortingOrder); });
  }
}
void BuildingAccessoriesRendererGroup::SetSortingLayer(const std::string& sortingLayer) {
  _sortingLayer = sortingLayer;
  if (_activeAccessoryGroup) {
    _activeAccessoryGroup->ForEach([&](GridObjectRendererGroup& g) { g.SetSortingLayer(sortingLayer); });
  }
}
void BuildingAccessoriesRendererGroup::SetColor(engine::Color color) {
  _color = color;
  if (_activeAccessoryGroup) _activeAccessoryGroup->ForEach([&](GridObjectRendererGroup& g) { g.SetColor(color); });
}
void BuildingAccessoriesRendererGroup::SetMaterial(
    const std::shared_ptr<const MaterialAssetSettings>& materialAssetSettings) {
  _material = materialAssetSettings;
  if (_activeAccessoryGroup) {
    _activeAccessoryGroup->ForEach([&](GridObjectRendererGroup& g) { g.SetMaterial(materialAssetSettings); });
  }
}
void BuildingAccessoriesRendererGroup::SetHidden(bool hidden) {
  _hidden = hidden;
  if (_activeAccessoryGroup) _activeAccessoryGroup->ForEach([&](GridObjectRendererGroup& g) { g.SetHidden(hidden); });
}
void BuildingAccessoriesRendererGroup::SetPaused(bool paused) {
  _paused = paused;
  if (_activeAccessoryGroup) _activeAccessoryGroup->ForEach([&](GridObjectRendererGroup& g) { g.SetPaused(paused); });
}
void BuildingAccessoriesRendererGroup::SetCollider(bool active) {
  _colliderEnabled = active;
  if (_activeAccessoryGroup) _activeAccessoryGroup->ForEach([&](GridObjectRendererGroup& g) { g.SetCollider(active); });
}

// Also serves to show nothing: an index out of range leaves every variant inactive and clears the
// pointer, while the remembered settings stay for the next valid choice.
void BuildingAccessoriesRendererGroup::SetAccessoryIndex(std::int32_t accessoryIndex) {
  // All variants go off before the chosen one goes on. An accessory listed in several variants
  // therefore ends up active if the chosen one contains it.
  for (BuildingAccessoryGroup& group : _accessoryGroups) group.SetActive(false);
  if (!IsValidIndex(accessoryIndex)) {
    _activeAccessoryGroup = nullptr;
    return;
  }
  _activeAccessoryGroup = &_accessoryGroups[static_cast<std::size_t>(accessoryIndex)];
  _activeAccessoryGroup->SetActive(true);
  _activeAccessoryGroup->ForEach([&](GridObjectRendererGroup& g) {
    // Only values that were set at some time are replayed; for the others the accessory keeps its
    // own scene state. The tests are on the optionals, so a stored false or 0 is still applied.
    if (_layer) g.SetLayer(*_layer);
    if (_sortingOrder) g.SetSortingOrder(*_sortingOrder);
    if (_sortingLayer) g.SetSortingLayer(*_sortingLayer);
    if (_color) g.SetColor(*_color);
    if (_material) g.SetMaterial(_material);
    if (_hidden) g.SetHidden(*_hidden);
    if (_paused) g.SetPaused(*_paused);
    if (_colliderEnabled) g.SetCollider(*_colliderEnabled);
  });
}

// The building's own parts come first and the accessory's parts follow, in the order they are
// listed.
std::vector<BuildingImageChildDefinition> BuildingRendererGroup::GetImageChildDefinitions(
    const IGridTileProperties& gridTileProperties, const IBuildingImageData& buildingImageData) const {
  std::vector<BuildingImageChildDefinition> definitions =
      GridObjectRendererGroup::GetImageChildDefinitions(gridTileProperties, buildingImageData);
  if (_accessoriesGroup != nullptr) {
    for (auto& part : _accessoriesGroup->GetImageChildDefinitions(gridTileProperties, buildingImageData)) {
      definitions.push_back(std::move(part));
    }
  }
  return definitions;
}

void BuildingRendererGroup::SetLayer(int layerId) {
  GridObjectRendererGroup::SetLayer(layerId);
  if (_accessoriesGroup != nullptr) _accessoriesGroup->SetLayer(layerId);
}
// Accessories get the same order as the building and apply it to their own parts, whereas
// particles add their offset to it.
void BuildingRendererGroup::SetSortingOrder(std::int32_t sortingOrder) {
  GridObjectRendererGroup::SetSortingOrder(sortingOrder);
  if (_accessoriesGroup != nullptr) _accessoriesGroup->SetSortingOrder(sortingOrder);
  ForEachParticles([&](BuildingRendererParticles& p) { p.SetSortingOrder(sortingOrder); });
}
void BuildingRendererGroup::SetSortingLayer(const std::string& sortingLayer) {
  GridObjectRendererGroup::SetSortingLayer(sortingLayer);
  if (_accessoriesGroup != nullptr) _accessoriesGroup->SetSortingLayer(sortingLayer);
  ForEachParticles([&](BuildingRendererParticles& p) { p.SetSortingLayer(sortingLayer); });
}
// Colour stops at the sprites: particles receive only sorting order, sorting layer and visibility
// from this group.
void BuildingRendererGroup::SetColor(engine::Color color) {
  GridObjectRendererGroup::SetColor(color);
  if (_accessoriesGroup != nullptr) _accessoriesGroup->SetColor(color);
}
void BuildingRendererGroup::SetMaterial(const std::shared_ptr<const MaterialAssetSettings>& materialAssetSettings) {
  GridObjectRendererGroup::SetMaterial(materialAssetSettings);
  if (_accessoriesGroup != nullptr) _accessoriesGroup->SetMaterial(materialAssetSettings);
}
void BuildingRendererGroup::SetHidden(bool hidden) {
  GridObjectRendererGroup::SetHidden(hidden);
  if (_accessoriesGroup != nullptr) _accessoriesGroup->SetHidden(hidden);
  ForEachParticles([&](BuildingRendererParticles& p) { p.SetHidden(hidden); });
}
void BuildingRendererGroup::SetPaused(bool paused) {
  GridObjectRendererGroup::SetPaused(paused);
  if (_accessoriesGroup != nullptr) _accessoriesGroup->SetPaused(paused);
}
void BuildingRendererGroup::SetCollider(bool active) {
  GridObjectRendererGroup::SetCollider(active);
  if (_accessoriesGroup != nullptr) _accessoriesGroup->SetCollider(active);
}

std::int32_t BuildingRendererGroup::AccessoryGroupCount() const {
  return _accessoriesGroup != nullptr ? static_cast<std::int32_t>(_accessoriesGroup->AccessoryGroups().size()) : 0;
}

// Without an accessories group the index is dropped, not remembered.
void BuildingRendererGroup::SetAccessoryIndex(std::int32_t accessoryIndex) {
  if (_accessoriesGroup != nullptr) _accessoriesGroup->SetAccessoryIndex(accessoryIndex);
}

}  // namespace isle
