#include "sdk/overlay/system_screen.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/events/event_system.h"

namespace sdk::overlay {

bool SystemScreen::IsTop() const {
  engine::EventSystem* own = GetComponent<engine::EventSystem>();
  return own != nullptr && engine::EventSystem::current() == own;
}

void SystemScreen::OnEnable() {
  if (!_holding) {
    _holding = true;
    engine::Input::PushSystemScreen();
  }
  // The newest screen is drawn on top, so it is the one that answers.
  if (engine::EventSystem* own = GetComponent<engine::EventSystem>()) engine::EventSystem::SetCurrent(own);
}

void SystemScreen::OnDisable() {
  if (!_holding) return;
  _holding = false;
  engine::Input::PopSystemScreen();
}

void SystemScreen::Update() {
  if (!_back || !IsTop() || !engine::Input::deviceState().GetKeyDown(engine::KeyCode::Escape)) return;
  // Called after the check: the back action usually takes this screen down.
  std::function<void()> back = _back;
  back();
}

}  // namespace sdk::overlay
