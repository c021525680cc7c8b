// The base of a feature popup's request: valid only while its gameplay event runs (or, for popups
// that allow it, while it shows expired), and never once the event is gone.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/lifetime.h"
#include "src/liveops/events/gameplay_event/gameplay_event.h"
#include "src/popups/popup_manager/popup_request.h"

namespace isle {

template <class TEvent>
class GameplayEventPopupRequest : public PopupRequest {
 public:
  GameplayEventPopupRequest(std::string_view popupType, TEvent& gameplayEvent, PopupDismissableType dismissable,
                            std::optional<HUDRegionFlags> hiddenHudRegions = std::nullopt)
      : PopupRequest(isle::PopupType(popupType), gameplayEvent.GameContext(), dismissable, true, false,
                     hiddenHudRegions),
        _gameplayEvent(&gameplayEvent),
        _guard(gameplayEvent.Guard()) {}

  // Null once the event is gone.
  TEvent* GameplayEvent() const { return _guard ? _gameplayEvent : nullptr; }
  virtual bool IsValidWhenExpired() const { return false; }
  bool IsValid() const override {
    if (!PopupRequest::IsValid() || !_guard) return false;
    const GameplayEventState state = _gameplayEvent->CurrentState();
    return state == GameplayEventState::Enabled || (state == GameplayEventState::Expired && IsValidWhenExpired());
  }

 private:
  TEvent* _gameplayEvent;
  engine::LifeGuard _guard;
};

}  // namespace isle
