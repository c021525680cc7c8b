/*
 * Draws one road tile as a stack of layer renderers, each holding up to three sprites that share a
 * sorting order. RoadRenderer::UpdateSprites discards the old stack and builds a child per road
 * layer, and RoadLayerRenderer::Initialize then looks up that layer's pictures. The group's
 * setters store what they are given before passing it to the present stack, so a rebuild can give
 * new layers the same order, sorting layer, colour and material.
 */
#include "src/citylife/roads/views/road_renderer.h"

#include "engine/base/format.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "src/citylife/roads/road_base.h"
#include "src/citylife/roads/road_layer.h"
#include "src/citylife/roads/views/road_layer_settings.h"

namespace isle {

namespace {

GridObjectRenderer* AddPart(engine::GameObject* parent, const char* name) {
  engine::GameObject* object = engine::GameObject::Create(name, parent->transform());
  auto* spriteRenderer = object->AddComponent<engine::SpriteRenderer>();
  auto* renderer = object->AddComponent<GridObjectRenderer>();
  GridObjectRenderer::Parts parts;
  parts.spriteRenderer = spriteRenderer;
  renderer->Configure(parts);
  return renderer;
}

// A missing value and a sprite that resolves to nothing are treated alike: the part is switched
// off and keeps whatever sprite it had. Switching the whole object on or off lets a part hidden
// earlier show again once an entry has a picture for it.
void ShowOptional(GridObjectRenderer* renderer, const std::optional<engine::LazySprite>& sprite) {
  if (renderer == nullptr) return;
  const bool shown = sprite.has_value() && static_cast<bool>(sprite->Get());
  renderer->gameObject()->SetActive(shown);
  if (shown) renderer->SetSprite(sprite->Get());
}

}  // namespace

void RoadLayerRenderer::SetRenderers(GridObjectRenderer* mainRenderer, GridObjectRenderer* backgroundRenderer,
                                     GridObjectRenderer* foregroundRenderer) {
  _mainRenderer = mainRenderer;
  _backgroundRenderer = backgroundRenderer;
  _foregroundRenderer = foregroundRenderer;
}

// The object's name records the lookup, for example Path_Grass_None for a path on grass outside a
// crossing. When there are no settings or no matching entry, only the background and foreground
// are hidden; the main renderer is not touched.
void RoadLayerRenderer::Initialize(const RoadLayer& roadLayer, SurfaceType surfaceType, RoadCrossingType crossingType) {
  gameObject()->SetName(engine::Format("{0}_{1}_{2}", isle::ToString(roadLayer.RoadType()), NameOf(surfaceType), NameOf(crossingType)));
  // The shared pointer is held in a local until the method ends because data is a raw pointer
  // obtained through it.
  const std::shared_ptr<const RoadLayerSettings> settings =
      RoadLayerSettingsAssetCollection::GetAsset(roadLayer.RoadType(), crossingType);
  const RoadSpriteData* data = settings ? settings->GetRoadSprite(surfaceType, roadLayer.Connections()) : nullptr;
  if (data == nullptr) {
    ShowOptional(_backgroundRenderer, std::nullopt);
    ShowOptional(_foregroundRenderer, std::nullopt);
    return;
  }
  if (_mainRenderer != nullptr) _mainRenderer->SetSprite(data->Sprite.Get());
  ShowOptional(_backgroundRenderer, data->BackgroundSprite);
  ShowOptional(_foregroundRenderer, data->ForegroundSprite);
}

// Visits the parts from back to front and skips those that were not set, so a layer without a
// background or foreground needs no checks in the setters. Switched-off parts are visited too and
// are therefore up to date when they are shown.
template <class F>
void RoadLayerRenderer::ForEach(F&& apply) {
  for (GridObjectRenderer* renderer : {_backgroundRenderer, _mainRenderer, _foregroundRenderer}) {
    if (renderer != nullptr) apply(*renderer);
  }
}

void RoadLayerRenderer::SetSortingOrder(std::int32_t sortingOrder) {
  ForEach([sortingOrder](GridObjectRenderer& renderer) { renderer.SetSortingOrder(sortingOrder); });
}

void RoadLayerRenderer::SetSortingLayer(const std::string& sortingLayer) {
  ForEach([&sortingLayer](GridObjectRenderer& renderer) { renderer.SetSortingLayer(sortingLayer); });
}

void RoadLayerRenderer::SetColor(engine::Color color) {
  ForEach([color](GridObjectRenderer& renderer) { renderer.SetColor(color); });
}

void RoadLayerRenderer::SetMaterial(const std::shared_ptr<const MaterialAssetSettings>& materialAssetSettings) {
  ForEach([&materialAssetSettings](GridObjectRenderer& renderer) { renderer.SetMaterial(materialAssetSettings); });
}

RoadLayerRenderer* RoadRenderer::BuildLayerRenderer(engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::Create("RoadLayer", parent);
  auto* layer = object->AddComponent<RoadLayerRenderer>();
  // Added in drawing order, so that one sorting order keeps background, picture, foreground.
  GridObjectRenderer* background = AddPart(object, "Background");
  GridObjectRenderer* main = AddPart(object, "Main");
  GridObjectRenderer* foreground = AddPart(object, "Foreground");
  background->gameObject()->SetActive(false);
  foreground->gameObject()->SetActive(false);
  layer->SetRenderers(main, background, foreground);
  return layer;
}

void RoadRenderer::UpdateSprites(const RoadBase& roadBase, SurfaceType surfaceType) {
  for (RoadLayerRenderer* layerRenderer : _roadLayerRenderers) {
    // Destroyed at the end of the frame; until then it must not draw beside its successor.
    layerRenderer->gameObject()->SetActive(false);
    // Destruction is deferred, so the pointers are dropped from the list right after this loop;
    // otherwise later setter calls would still reach the discarded renderers.
    engine::Destroy(layerRenderer->gameObject());
  }
  _roadLayerRenderers.clear();
  const IRoadLayers& layers = roadBase.RoadLayers();
  engine::Transform* parent = _roadLayerRendererParent != nullptr ? _roadLayerRendererParent : transform();
  bool first = true;
  for (const RoadLayer& layer : layers.Layers()) {
    RoadLayerRenderer* layerRenderer = _roadLayerRendererPrefab(parent);
    // The crossing type belongs to the whole tile, but the bottom layer ignores it. With a path
    // below a road in a land crossing, the path is initialized with None and the road with Land.
    layerRenderer->Initialize(layer, surfaceType, first ? RoadCrossingType::None : layers.CrossingType());
    first = false;
    // Read before the push_back below, so it equals the index this layer will get: with a base
    // order of 40 the first layer draws at 40 and the second at 41. SetSortingOrder uses the same
    // sum, and the two must agree.
    const std::int32_t position = static_cast<std::int32_t>(_roadLayerRenderers.size());
    layerRenderer->SetSortingOrder(_sortingOrder + position);
    // Until the group has been given a sorting layer, new layers keep the one they were built
    // with. The colour needs no such test because its default is plain white.
    if (!_sortingLayer.empty()) layerRenderer->SetSortingLayer(_sortingLayer);
    layerRenderer->SetColor(_color);
    if (_material) layerRenderer->SetMaterial(_material);
    _roadLayerRenderers.push_back(layerRenderer);
  }
}

void RoadRenderer::SetSortingOrder(std::int32_t sortingOrder) {
  GridObjectRendererGroup::SetSortingOrder(sortingOrder);
  _sortingOrder = sortingOrder;
  for (std::size_t i = 0; i < _roadLayerRenderers.size(); ++i) {
    _roadLayerRenderers[i]->SetSortingOrder(sortingOrder + static_cast<std::int32_t>(i));
  }
}

void RoadRenderer::SetSortingLayer(const std::string& sortingLayer) {
  GridObjectRendererGroup::SetSortingLayer(sortingLayer);
  _sortingLayer = sortingLayer;
  for (RoadLayerRenderer* layerRenderer : _roadLayerRenderers) layerRenderer->SetSortingLayer(sortingLayer);
}

void RoadRenderer::SetColor(engine::Color color) {
  GridObjectRendererGroup::SetColor(color);
  _color = color;
  for (RoadLayerRenderer* layerRenderer : _roadLayerRenderers) layerRenderer->SetColor(color);
}

// A null material is stored and passed to the present layers, but UpdateSprites skips it for
// layers built afterwards, which then keep the material they came with.
void RoadRenderer::SetMaterial(const std::shared_ptr<const MaterialAssetSettings>& materialAssetSettings) {
  GridObjectRendererGroup::SetMaterial(materialAssetSettings);
  _material = materialAssetSettings;
  for (RoadLayerRenderer* layerRenderer : _roadLayerRenderers) layerRenderer->SetMaterial(materialAssetSettings);
}

}  // namespace isle
