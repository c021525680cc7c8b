#include "src/liveops/weekly_challenges_event/views/weekly_challenges_event_views.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "src/gui/hud_regions/hud_region.h"

namespace isle {

void WeeklyChallengesEventButton::Initialize(WeeklyChallengesEvent& event) {
  Deinitialize();
  _event = &event;
  _eventGuard = event.Guard();
  if (_hudRegion != nullptr) _hudRegion->SetEnabled(true, false);
  if (_icon != nullptr) {
    const std::shared_ptr<const IContentAsset>& content = event.LiveOpsEvent().ContentAsset();
    const std::string picture =
        content != nullptr ? content->ImageResource(WeeklyChallengesEventAssets::HudButtonKey) : "";
    if (!picture.empty()) _icon->SetSprite(engine::SpriteLibrary::Load(picture));
  }
  _attentionHandle = event.RequiresAttentionChangedEvent.Add([this](bool attention) {
    if (_badgeRoot != nullptr) _badgeRoot->SetActive(attention);
  });
  _clickedHandle = ClickedEvent.Add([this] {
    if (_event != nullptr && _eventGuard) _event->RequestPopup();
  });
  if (_badgeRoot != nullptr) _badgeRoot->SetActive(event.RequiresAttention());
}

void WeeklyChallengesEventButton::Deinitialize() {
  if (_event != nullptr && _eventGuard) _event->RequiresAttentionChangedEvent.Remove(_attentionHandle);
  ClickedEvent.Remove(std::exchange(_clickedHandle, 0));
  _attentionHandle = 0;
  _event = nullptr;
  _eventGuard = engine::LifeGuard();
  if (_hudRegion != nullptr) _hudRegion->SetEnabled(false, false);
  if (_badgeRoot != nullptr) _badgeRoot->SetActive(false);
}

}  // namespace isle
