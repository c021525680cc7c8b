/*
 * Takes its text and analytics name from the request on opening, then turns the wheel a little on
 * each update. The name stays empty until a spinner request has opened the popup.
 */
#include "src/popups/small_popups/spinner_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/small_popups/small_popup_requests.h"

namespace isle {

void SpinnerPopup::SetText(LumoText* text) { _text = text; }

void SpinnerPopup::SetWheel(engine::GameObject* wheel, float degreesPerSecond) {
  _wheel = wheel;
  _degreesPerSecond = degreesPerSecond;
}

void SpinnerPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  auto spinner = std::dynamic_pointer_cast<SpinnerPopupRequest>(request);
  if (spinner == nullptr) return;
  _analyticsScreenName = spinner->AnalyticsScreenName();
  if (LumoText* text = _text.get()) text->SetLocalizedString(spinner->Text());
}

void SpinnerPopup::Update() {
  // Real time: the wheel keeps turning while the game is paused for a purchase.
  if (engine::GameObject* wheel = _wheel.get()) {
    engine::Transform* transform = wheel->transform();
    engine::Vector3 angles = transform->localEulerAngles();
    // Scaling by the frame's length keeps the speed independent of the frame rate: at 180 degrees
    // per second, a frame of 0.02 seconds takes off 3.6 degrees.
    angles.z -= _degreesPerSecond * engine::Time::unscaledDeltaTime();
    transform->SetLocalEulerAngles(angles);
  }
}

}  // namespace isle
