// How a road tile is drawn: one layer renderer per road layer, in the tile's layer order, each
// showing the picture its layer's type, the tile's crossing and surface and the layer's four joins
// pick. The group passes order, layer, colour and material on to every layer; upper layers draw
// one order above the layer below.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/builder/building_renderer/grid_object_renderer_group.h"
#include "src/citylife/roads/road_enum_extensions.h"
#include "src/grid/surface_type.h"

namespace engine {
class Transform;
}

namespace isle {

class RoadBase;
class RoadLayer;

class RoadLayerRenderer : public engine::Component {
 public:
  // Scene data: the background and foreground renderers start switched off.
  void SetRenderers(GridObjectRenderer* mainRenderer, GridObjectRenderer* backgroundRenderer,
                    GridObjectRenderer* foregroundRenderer);
  GridObjectRenderer* MainRenderer() const { return _mainRenderer; }
  GridObjectRenderer* BackgroundRenderer() const { return _backgroundRenderer; }
  GridObjectRenderer* ForegroundRenderer() const { return _foregroundRenderer; }

  void Initialize(const RoadLayer& roadLayer, SurfaceType surfaceType, RoadCrossingType crossingType);
  void SetSortingOrder(std::int32_t sortingOrder);
  void SetSortingLayer(const std::string& sortingLayer);
  void SetColor(engine::Color color);
  void SetMaterial(const std::shared_ptr<const MaterialAssetSettings>& materialAssetSettings);

 private:
  template <class F>
  void ForEach(F&& apply);

  GridObjectRenderer* _mainRenderer = nullptr;
  GridObjectRenderer* _backgroundRenderer = nullptr;
  GridObjectRenderer* _foregroundRenderer = nullptr;
};

class RoadRenderer : public GridObjectRendererGroup {
 public:
  using LayerRendererTemplate = std::function<RoadLayerRenderer*(engine::Transform* parent)>;
  // The template of one layer's renderers.
  static RoadLayerRenderer* BuildLayerRenderer(engine::Transform* parent);

  // Scene data.
  void SetRoadLayerRendererPrefab(LayerRendererTemplate prefab) { _roadLayerRendererPrefab = std::move(prefab); }
  void SetRoadLayerRendererParent(engine::Transform* parent) { _roadLayerRendererParent = parent; }

  const std::vector<RoadLayerRenderer*>& RoadLayerRenderers() const { return _roadLayerRenderers; }

  // Draws the tile's layers afresh: the first layer plain, every later one in the tile's crossing.
  void UpdateSprites(const RoadBase& roadBase, SurfaceType surfaceType);

  void SetSortingOrder(std::int32_t sortingOrder) override;
  void SetSortingLayer(const std::string& sortingLayer) override;
  void SetColor(engine::Color color) override;
  void SetMaterial(const std::shared_ptr<const MaterialAssetSettings>& materialAssetSettings) override;
  using GridObjectRendererGroup::SetMaterial;

 private:
  LayerRendererTemplate _roadLayerRendererPrefab = &BuildLayerRenderer;
  engine::Transform* _roadLayerRendererParent = nullptr;
  std::vector<RoadLayerRenderer*> _roadLayerRenderers;
  // What the group was given last, for layer renderers made later.
  std::int32_t _sortingOrder = 0;
  std::string _sortingLayer;
  engine::Color _color{1, 1, 1, 1};
  std::shared_ptr<const MaterialAssetSettings> _material;
};

}  // namespace isle
