/*
 * Turns left clicks and submits into onClick while the button is active and interactable. A submit
 * also shows the pressed look, which Update counts down in unscaled time and then replaces with
 * the current selection state.
 */
#include "engine/ui/button.h"

#include "engine/core/time.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine {

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  onClick.Fire();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData& /*eventData*/) {
  Press();
  // Checked again because a listener may have disabled the button.
  if (!IsActive() || !IsInteractable()) return;
  DoStateTransition(SelectionState::Pressed, false);
  _submitFlashLeft = colors().fadeDuration > 0 ? colors().fadeDuration : 1e-6f;
}

void Button::Update() {
  if (_submitFlashLeft <= 0) return;
  _submitFlashLeft -= Time::unscaledDeltaTime();
  if (_submitFlashLeft <= 0) DoStateTransition(currentSelectionState(), false);
}

void Button::OnDisable() {
  _submitFlashLeft = 0;
  Selectable::OnDisable();
}

}  // namespace engine
