/*
 * Ties the display button to one event at a time: Initialize shows it with the package's pictures
 * and subscribes to attention changes and taps, and Deinitialize undoes this. The guard tells
 * whether the event still exists.
 */
#include "src/liveops/weekly_challenges_event/views/weekly_challenges_event_views.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "src/gui/hud_regions/hud_region.h"
#include "src/liveops/views/live_ops_event_button.h"

namespace isle {

void WeeklyChallengesEventButton::Initialize(WeeklyChallengesEvent& event) {
  // Drops an earlier event first; otherwise its subscriptions would stay and a tap would be
  // handled twice.
  Deinitialize();
  _event = &event;
  _eventGuard = event.Guard();
  if (_hudRegion != nullptr) _hudRegion->SetEnabled(true, false);
  const std::shared_ptr<const IContentAsset>& content = event.LiveOpsEvent().ContentAsset();
  // No package or no name gives an empty sprite, with which the plain icon below keeps its present
  // picture.
  const auto picture = [&content](const char* key) {
    const std::string name = content != nullptr ? content->ImageResource(key) : "";
    return name.empty() ? engine::Sprite() : engine::SpriteLibrary::Load(name);
  };
  const engine::Sprite button = picture(WeeklyChallengesEventAssets::HudButtonKey);
  if (_eventButton != nullptr) {
    _eventButton->Initialize(event.SharedBaseLiveOpsEvent(), button,
                             picture(WeeklyChallengesEventAssets::HudButtonFrontKey));
  } else if (_icon != nullptr && button) {
    _icon->SetSprite(button);
  }
  _attentionHandle = event.RequiresAttentionChangedEvent.Add([this](bool attention) {
    if (_badgeRoot != nullptr) _badgeRoot->SetActive(attention);
  });
  _clickedHandle = ClickedEvent.Add([this] {
    if (_event != nullptr && _eventGuard) _event->RequestPopup();
  });
  // The subscription reports changes only, so the present state is set by hand.
  if (_badgeRoot != nullptr) _badgeRoot->SetActive(event.RequiresAttention());
}

void WeeklyChallengesEventButton::Deinitialize() {
  // The event may be gone by now, so its subscription is removed only while the guard holds.
  if (_event != nullptr && _eventGuard) _event->RequiresAttentionChangedEvent.Remove(_attentionHandle);
  ClickedEvent.Remove(std::exchange(_clickedHandle, 0));
  _attentionHandle = 0;
  _event = nullptr;
  _eventGuard = engine::LifeGuard();
  if (_eventButton != nullptr) _eventButton->Deinitialize();
  if (_hudRegion != nullptr) _hudRegion->SetEnabled(false, false);
  if (_badgeRoot != nullptr) _badgeRoot->SetActive(false);
}

}  // namespace isle
