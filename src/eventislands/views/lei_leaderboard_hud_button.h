// The leaderboard event island's board button on the island's display: a press opens the event's
// board. Its rectangle is what the island's introduction points at.
#pragma once

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/gui/hud/hud_view.h"

namespace engine {
class RectTransform;
}

namespace isle {

class HUDButton;
class LeaderboardEventIslandEvent;

class LEILeaderboardHUDButton final : public engine::Component {
 public:
  // Scene data, set by the display's builder.
  void SetButton(HUDButton* button) { _button = button; }
  HUDButton* Button() const { return _button.get(); }
  engine::RectTransform* TutorialMaskTransform() const;

  // The event outlives the button, or Deinitialize runs first.
  void Initialize(LeaderboardEventIslandEvent& event);
  void Deinitialize();
  LeaderboardEventIslandEvent* Event() const { return _eventGuard ? _event : nullptr; }

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  void OnClicked();

  engine::ObjectRef<HUDButton> _button;
  LeaderboardEventIslandEvent* _event = nullptr;
  engine::LifeGuard _eventGuard;
  engine::EventHandle _clickedHandle = 0;
};

}  // namespace isle
