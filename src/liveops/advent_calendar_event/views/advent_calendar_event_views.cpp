/*
 * Binds the calendar's display button to one running calendar: picture, tap and badge. Initialize
 * subscribes to the calendar and to the button's own click, and Deinitialize undoes both and hides
 * the region. The calendar may die first, so it is used only while its guard holds.
 */
#include "src/liveops/advent_calendar_event/views/advent_calendar_event_views.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "src/gui/hud_regions/hud_region.h"
#include "src/liveops/views/live_ops_event_button.h"

namespace isle {

void AdventCalendarEventButton::Initialize(AdventCalendarEvent& calendar) {
  // Drops the handlers of an earlier calendar, so a second call does not subscribe twice.
  Deinitialize();
  _calendar = &calendar;
  _calendarGuard = calendar.Guard();
  if (_hudRegion != nullptr) _hudRegion->SetEnabled(true, false);
  const std::shared_ptr<const IContentAsset>& content = calendar.LiveOpsEvent().ContentAsset();
  const std::string picture = content != nullptr ? content->ImageResource(AdventCalendarEventAssets::HUDImageKey) : "";
  const engine::Sprite button = picture.empty() ? engine::Sprite() : engine::SpriteLibrary::Load(picture);
  // The event button gets the sprite even when it is empty; the plain icon keeps its old picture
  // in that case.
  if (_eventButton != nullptr) {
    _eventButton->Initialize(calendar.SharedBaseLiveOpsEvent(), button);
  } else if (_icon != nullptr && button) {
    _icon->SetSprite(button);
  }
  _canClaimHandle = calendar.CanClaimRewardChangedEvent.Add([this](bool) { UpdateBadge(); });
  _clickedHandle = ClickedEvent.Add([this] {
    if (_calendar != nullptr && _calendarGuard) _calendar->OpenEventPopup();
  });
  UpdateBadge();
}

void AdventCalendarEventButton::UpdateBadge() {
  if (_badgeRoot != nullptr) _badgeRoot->SetActive(_calendar != nullptr && _calendarGuard && _calendar->CanClaimReward());
}

void AdventCalendarEventButton::Deinitialize() {
  // A dead calendar took its event with it, so there is nothing to remove there.
  if (_calendar != nullptr && _calendarGuard) _calendar->CanClaimRewardChangedEvent.Remove(_canClaimHandle);
  ClickedEvent.Remove(std::exchange(_clickedHandle, 0));
  _canClaimHandle = 0;
  _calendar = nullptr;
  _calendarGuard = engine::LifeGuard();
  if (_eventButton != nullptr) _eventButton->Deinitialize();
  if (_hudRegion != nullptr) _hudRegion->SetEnabled(false, false);
  if (_badgeRoot != nullptr) _badgeRoot->SetActive(false);
}

}  // namespace isle
