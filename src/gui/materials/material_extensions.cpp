/*
 * Looks up a material by type and puts it on a graphic, the first overload passing what it finds
 * to the second.
 */
#include "src/gui/materials/material_extensions.h"

#include "engine/ui/maskable_graphic.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"

namespace isle {

void MaterialExtensions::ApplyMaterial(engine::Graphic& graphic, MaterialType materialType) {
  if (materialType == MaterialType::None) return;
  const std::shared_ptr<const MaterialAssetSettings> settings = MaterialAssetCollection::GetAsset(materialType);
  if (settings != nullptr) ApplyMaterial(graphic, *settings);
}

void MaterialExtensions::ApplyMaterial(engine::Graphic& graphic, const MaterialAssetSettings& settings) {
  graphic.SetMaterial(settings.Material());
  // Not every graphic has the flag; for one without it the cast gives null and only the material
  // changes.
  if (auto* maskable = dynamic_cast<engine::MaskableGraphic*>(&graphic)) maskable->SetMaskable(settings.IsMaskable());
}

}  // namespace isle
