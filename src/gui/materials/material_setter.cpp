/*
 * Holds references to a set of graphics and passes one material's settings to each, so the table
 * is asked once however many there are.
 */
#include "src/gui/materials/material_setter.h"

#include "engine/ui/graphic.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/gui/materials/material_extensions.h"

namespace isle {

void MaterialSetter::SetGraphics(std::vector<engine::Graphic*> graphics) {
  // A second call replaces the set instead of adding to it.
  _graphics.clear();
  for (engine::Graphic* graphic : graphics) _graphics.emplace_back(graphic);
}

void MaterialSetter::SetMaterial(MaterialType materialType) {
  if (materialType == MaterialType::None) return;
  const std::shared_ptr<const MaterialAssetSettings> settings = MaterialAssetCollection::GetAsset(materialType);
  if (settings != nullptr) SetMaterial(*settings);
}

void MaterialSetter::SetMaterial(const MaterialAssetSettings& materialAssetSettings) {
  for (const auto& ref : _graphics) {
    // The reference is read anew each time, as a graphic may have been destroyed since
    // SetGraphics.
    if (engine::Graphic* graphic = ref.get()) MaterialExtensions::ApplyMaterial(*graphic, materialAssetSettings);
  }
}

}  // namespace isle
