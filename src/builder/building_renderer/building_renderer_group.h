// The renderers of a building: the parts of any grid object, the switchable accessory variants and
// the particle systems. An accessory shown later receives every setting given before, so it looks
// as if it had been shown all along.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/builder/building_renderer/grid_object_renderer_group.h"

namespace engine {
class ParticleSystemRenderer;
}

namespace isle {

// Ties one particle system to its building's sorting and visibility. The offset lets it sit in
// front of the building when positive or behind it when negative.
class BuildingRendererParticles : public engine::Component {
 public:
  // Only stores the two values. The offset reaches the renderer with the next SetSortingOrder.
  void Configure(engine::ParticleSystemRenderer* renderer, std::int32_t sortingOrderOffset) {
    _renderer = renderer;
    _sortingOrderOffset = sortingOrderOffset;
  }
  engine::ParticleSystemRenderer* Renderer() const { return _renderer; }
  std::int32_t SortingOrderOffset() const { return _sortingOrderOffset; }

  void SetSortingOrder(std::int32_t sortingOrder);
  void SetSortingLayer(const std::string& sortingLayer);
  void SetHidden(bool hidden);

 private:
  engine::ParticleSystemRenderer* _renderer = nullptr;
  std::int32_t _sortingOrderOffset = 0;
};

// One accessory variant: complete renderer groups, which may have accessories of their own.
class BuildingAccessoryGroup {
 public:
  // Not owned here. Null entries are allowed, since ForEach passes over them.
  std::vector<GridObjectRendererGroup*> Accessories;

  void SetActive(bool active);
  std::vector<BuildingImageChildDefinition> GetImageChildDefinitions(const IGridTileProperties& gridTileProperties,
                                                                     const IBuildingImageData& buildingImageData) const;
  // Const because the list itself doesn't change; the groups it hands out are still mutable, which
  // lets const callers and setters share it.
  template <class F>
  void ForEach(F&& apply) const {
    for (GridObjectRendererGroup* group : Accessories) {
      if (group != nullptr) apply(*group);
    }
  }
};

// Holds the accessory variants of a building, of which at most one is active, together with the
// last value of each setting. Nothing is active until SetAccessoryIndex is called with a valid
// index.
class BuildingAccessoriesRendererGroup : public engine::Component {
 public:
  // Scene data; the position in the list is the accessory index.
  std::vector<BuildingAccessoryGroup>& AccessoryGroups() { return _accessoryGroups; }
  const std::vector<BuildingAccessoryGroup>& AccessoryGroups() const { return _accessoryGroups; }
  // Null while no variant is chosen.
  const BuildingAccessoryGroup* ActiveAccessoryGroup() const { return _activeAccessoryGroup; }

  std::vector<BuildingImageChildDefinition> GetImageChildDefinitions(const IGridTileProperties& gridTileProperties,
                                                                     const IBuildingImageData& buildingImageData) const;
  void SetLayer(int layerId);
  void SetSortingOrder(std::int32_t sortingOrder);
  void SetSortingLayer(const std::string& sortingLayer);
  void SetColor(engine::Color color);
  void SetMaterial(const std::shared_ptr<const MaterialAssetSettings>& materialAssetSettings);
  void SetHidden(bool hidden);
  void SetPaused(bool paused);
  void SetCollider(bool active);
  // Shows that variant (none when out of range) with every setting given so far.
  void SetAccessoryIndex(std::int32_t accessoryIndex);

 private:
  // With two variants 0 and 1 are valid, -1 and 2 are not. An empty list has no valid index. The
  // sign is tested before the cast to an unsigned type.
  bool IsValidIndex(std::int32_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < _accessoryGroups.size();
  }

  std::vector<BuildingAccessoryGroup> _accessoryGroups;
  // Points into _accessoryGroups. Adding or removing variants can move the elements and leave it
  // dangling, so the list should be complete before an index is chosen.
  BuildingAccessoryGroup* _activeAccessoryGroup = nullptr;
  // Empty means never given, which differs from a given 0 or false: a SetHidden(false) is
  // replayed, an absent one isn't.
  std::optional<int> _layer;
  std::optional<std::int32_t> _sortingOrder;
  std::optional<std::string> _sortingLayer;
  std::optional<engine::Color> _color;
  // Null itself marks that there is no material to replay, so no optional is needed. The shared
  // pointer keeps the settings alive until a later variant needs them.
  std::shared_ptr<const MaterialAssetSettings> _material;
  std::optional<bool> _hidden;
  std::optional<bool> _paused;
  std::optional<bool> _colliderEnabled;
};

// Can stand wherever a plain grid object group is expected: the overrides extend each setting to
// accessories and particles. Since a variant is made of such groups, buildings can nest, and a
// setting travels down through all shown levels.
class BuildingRendererGroup : public GridObjectRendererGroup {
 public:
  // Scene data.
  void SetAccessoriesGroup(BuildingAccessoriesRendererGroup* group) { _accessoriesGroup = group; }
  void AddBuildingParticles(BuildingRendererParticles* particles) { _buildingParticles.push_back(particles); }
  BuildingAccessoriesRendererGroup* AccessoriesGroup() const { return _accessoriesGroup; }

  std::vector<BuildingImageChildDefinition> GetImageChildDefinitions(
      const IGridTileProperties& gridTileProperties, const IBuildingImageData& buildingImageData) const override;
  void SetLayer(int layerId) override;
  void SetSortingOrder(std::int32_t sortingOrder) override;
  void SetSortingLayer(const std::string& sortingLayer) override;
  void SetColor(engine::Color color) override;
  // Overriding this overload would hide the base class's others of the same name; the using
  // declaration below keeps them callable.
  void SetMaterial(const std::shared_ptr<const MaterialAssetSettings>& materialAssetSettings) override;
  using GridObjectRendererGroup::SetMaterial;
  void SetHidden(bool hidden) override;
  void SetPaused(bool paused) override;
  void SetCollider(bool active) override;

  // Valid indices run from 0 to one less than this count, which is 0 for a building without an
  // accessories group.
  std::int32_t AccessoryGroupCount() const;
  void SetAccessoryIndex(std::int32_t accessoryIndex);

 private:
  template <class F>
  void ForEachParticles(F&& apply) {
    for (BuildingRendererParticles* particles : _buildingParticles) {
      if (particles != nullptr) apply(*particles);
    }
  }

  // Optional: while it is null the settings reach just the building's own parts and particles.
  BuildingAccessoriesRendererGroup* _accessoriesGroup = nullptr;
  std::vector<BuildingRendererParticles*> _buildingParticles;
};

}  // namespace isle
