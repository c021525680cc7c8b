/*
 * Ties the button's clicks to the leaderboard event between Initialize and Deinitialize. The event
 * is a bare pointer paired with its life guard, so once the event is gone Event() gives null and a
 * click does nothing.
 */
#include "src/eventislands/views/lei_leaderboard_hud_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/eventislands/leaderboard_event_island_event.h"
#include "src/gui/hud/hud_view.h"

namespace isle {

engine::RectTransform* LEILeaderboardHUDButton::TutorialMaskTransform() const {
  HUDButton* button = _button.get();
  return button != nullptr ? button->GetComponent<engine::RectTransform>() : nullptr;
}

void LEILeaderboardHUDButton::Initialize(LeaderboardEventIslandEvent& event) {
  // Removes the earlier handler first, so initialising twice does not answer one click twice.
  Deinitialize();
  _event = &event;
  _eventGuard = event.Guard();
  if (HUDButton* button = _button.get()) _clickedHandle = button->ClickedEvent.Add([this] { OnClicked(); });
}

void LEILeaderboardHUDButton::Deinitialize() {
  if (HUDButton* button = _button.get(); button != nullptr && _clickedHandle != 0) {
    button->ClickedEvent.Remove(_clickedHandle);
  }
  _clickedHandle = 0;
  _event = nullptr;
  _eventGuard = {};
}

void LEILeaderboardHUDButton::OnClicked() {
  if (LeaderboardEventIslandEvent* event = Event()) event->OpenLeaderboardPopup();
}

}  // namespace isle
