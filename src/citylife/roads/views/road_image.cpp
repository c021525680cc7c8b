/*
 * Fills the picture of a road type: the icon is set directly, and each component then takes what
 * it shows from the same settings. Parts that were not wired up are skipped, so a picture may have
 * just some of them.
 */
#include "src/citylife/roads/views/road_image.h"

#include "engine/ui/image.h"
#include "src/citylife/roads/views/road_layer_settings.h"
#include "src/gui/frames/frame_views.h"
#include "src/gui/text/lumo_text.h"

namespace isle {

void RoadImageFrameComponent::Initialize(RoadType roadType, const RoadSettings& /*roadSettings*/) {
  if (_frameView != nullptr) _frameView->ApplyStyle(roadType, true);
}

void RoadImageNameComponent::Initialize(RoadType /*roadType*/, const RoadSettings& roadSettings) {
  if (_text != nullptr) _text->SetLocalizedString(roadSettings.LocalizedName());
}

void RoadImage::Initialize(RoadType roadType) {
  const std::shared_ptr<const RoadSettings> settings = RoadSettingsAssetCollection::GetAsset(roadType);
  if (settings == nullptr) return;
  if (_icon != nullptr) _icon->SetSprite(settings->DefaultSprite());
  // Components take the settings by reference, so this must stay behind the null check.
  for (RoadImageComponent* component : _components) {
    if (component != nullptr) component->Initialize(roadType, *settings);
  }
}

void RoadImage::Deinitialize() {
  for (RoadImageComponent* component : _components) {
    if (component != nullptr) component->Deinitialize();
  }
}

}  // namespace isle
