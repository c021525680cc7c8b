// The renderers of one object drawn on the grid: a main part and its child parts. A view sets the
// drawing order, layer, colour, material and the hidden, paused and clickable states here, and the
// group passes each on to every part, main first.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/color.h"
#include "src/builder/building_renderer/grid_object_renderer.h"

namespace isle {

class BuildingImageChildDefinition;
class IBuildingImageData;
class IGridTileProperties;
enum class MaterialType : std::int32_t;

class GridObjectRendererGroup : public engine::Component {
 public:
  // Scene data, set by the template's builder.
  void SetMainRenderer(GridObjectRenderer* renderer) { _mainRenderer = renderer; }
  void AddChildRenderer(GridObjectRenderer* renderer) { _childRenderers.push_back(renderer); }

  GridObjectRenderer* MainRenderer() const { return _mainRenderer; }
  const std::vector<GridObjectRenderer*>& ChildRenderers() const { return _childRenderers; }

  // The child parts marked for previews that have a sprite, in list order.
  virtual std::vector<BuildingImageChildDefinition> GetImageChildDefinitions(
      const IGridTileProperties& gridTileProperties, const IBuildingImageData& buildingImageData) const;
  virtual void SetLayer(int layerId);
  virtual void SetSortingOrder(std::int32_t sortingOrder);
  virtual void SetSortingLayer(const std::string& sortingLayer);
  virtual void SetColor(engine::Color color);
  virtual void SetMaterial(const std::shared_ptr<const MaterialAssetSettings>& materialAssetSettings);
  virtual void SetHidden(bool hidden);
  virtual void SetPaused(bool paused);
  virtual void SetCollider(bool active);

  // Looks the type up in the material collection.
  void SetMaterial(MaterialType materialType);
  // Writes the scheme's colours into the main part's channel properties; the other parts keep theirs.
  void SetColorScheme(const ColorScheme& colorScheme);

 private:
  template <class F>
  void ForEach(F&& apply) {
    if (_mainRenderer != nullptr) apply(*_mainRenderer);
    for (GridObjectRenderer* child : _childRenderers) {
      if (child != nullptr) apply(*child);
    }
  }

  GridObjectRenderer* _mainRenderer = nullptr;
  std::vector<GridObjectRenderer*> _childRenderers;
};

}  // namespace isle
