#include "src/builder/building_renderer/ui_object_renderer.h"

#include "engine/ui/image.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/foundations/sprite_animation/animated_sprite.h"

namespace isle {

void UIObjectRenderer::SetMaterial(MaterialType materialType) {
  if (_image == nullptr || materialType == MaterialType::None) return;
  if (!MaterialAssetCollection::ContainsAsset(materialType)) return;
  const std::shared_ptr<const MaterialAssetSettings> settings = MaterialAssetCollection::GetAsset(materialType);
  if (settings == nullptr) return;
  _image->SetMaterial(settings->Material());
  _image->SetMaskable(settings->IsMaskable());
}

void UIObjectRenderer::SetPaused(bool paused) {
  if (_animatedSpriteImage == nullptr) return;
  if (paused) {
    _animatedSpriteImage->Pause();
  } else if (!_animatedSpriteImage->Sprites().empty()) {
    _animatedSpriteImage->Play();
  }
}

void UIObjectRendererGroup::SetMaterial(MaterialType materialType) {
  for (UIObjectRenderer* renderer : _renderers) {
    if (renderer != nullptr) renderer->SetMaterial(materialType);
  }
}

void UIObjectRendererGroup::SetPaused(bool paused) {
  for (UIObjectRenderer* renderer : _renderers) {
    if (renderer != nullptr) renderer->SetPaused(paused);
  }
}

}  // namespace isle
