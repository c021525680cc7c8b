#include "src/builder/building_renderer/grid_object_renderer_group.h"

#include "src/builder/building_renderer/building_image_definition.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"

namespace isle {

std::vector<BuildingImageChildDefinition> GridObjectRendererGroup::GetImageChildDefinitions(
    const IGridTileProperties& /*gridTileProperties*/, const IBuildingImageData& /*buildingImageData*/) const {
  std::vector<BuildingImageChildDefinition> definitions;
  for (const GridObjectRenderer* child : _childRenderers) {
    if (child == nullptr || !child->ShowInPreview()) continue;
    if (auto definition = BuildingImageChildDefinition::TryCreate(*child)) definitions.push_back(std::move(*definition));
  }
  return definitions;
}

void GridObjectRendererGroup::SetLayer(int layerId) {
  ForEach([&](GridObjectRenderer& r) { r.SetLayer(layerId); });
}
void GridObjectRendererGroup::SetSortingOrder(std::int32_t sortingOrder) {
  ForEach([&](GridObjectRenderer& r) { r.SetSortingOrder(sortingOrder); });
}
void GridObjectRendererGroup::SetSortingLayer(const std::string& sortingLayer) {
  ForEach([&](GridObjectRenderer& r) { r.SetSortingLayer(sortingLayer); });
}
void GridObjectRendererGroup::SetColor(engine::Color color) {
  ForEach([&](GridObjectRenderer& r) { r.SetColor(color); });
}
void GridObjectRendererGroup::SetMaterial(const std::shared_ptr<const MaterialAssetSettings>& materialAssetSettings) {
  ForEach([&](GridObjectRenderer& r) { r.SetMaterial(materialAssetSettings); });
}
void GridObjectRendererGroup::SetHidden(bool hidden) {
  ForEach([&](GridObjectRenderer& r) { r.SetHidden(hidden); });
}
void GridObjectRendererGroup::SetPaused(bool paused) {
  ForEach([&](GridObjectRenderer& r) { r.SetPaused(paused); });
}
void GridObjectRendererGroup::SetCollider(bool active) {
  ForEach([&](GridObjectRenderer& r) { r.SetCollider(active); });
}

void GridObjectRendererGroup::SetMaterial(MaterialType materialType) {
  std::shared_ptr<const MaterialAssetSettings> settings;
  if (MaterialAssetCollection::ContainsAsset(materialType)) settings = MaterialAssetCollection::GetAsset(materialType);
  SetMaterial(settings);
}

void GridObjectRendererGroup::SetColorScheme(const ColorScheme& colorScheme) {
  if (_mainRenderer == nullptr) return;
  const engine::Color colors[] = {colorScheme.One, colorScheme.Two, colorScheme.Three};
  const ColorableShaderChannel channels[] = {ColorableShaderChannel::One, ColorableShaderChannel::Two,
                                             ColorableShaderChannel::Three};
  for (int i = 0; i < 3; ++i) {
    const std::string& property = GridObjectRenderer::ChannelProperty(channels[i]);
    if (property.empty()) continue;
    MaterialPropertyBlock block = _mainRenderer->GetPropertyBlock();
    block[property] = colors[i];
    _mainRenderer->SetPropertyBlock(std::move(block));
  }
}

}  // namespace isle
