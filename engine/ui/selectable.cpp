/*
 * Reduces several flags to one state and shows it on the target graphic. The pointer and selection
 * handlers record their flag and then call EvaluateAndTransitionToSelectionState; the setters and
 * canvas group changes go through OnSetProperty instead, which also shows the disabled state. Both
 * paths fade, while enabling and disabling change the look at once. DoStateTransition is where a
 * state becomes a tint or a sprite.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace engine {

namespace {
// Alpha is scaled too: a disabled tint with alpha 0.5 and a multiplier of 2 comes out at alpha 1.
Color Scaled(Color c, float multiplier) { return {c.r * multiplier, c.g * multiplier, c.b * multiplier, c.a * multiplier}; }
}  // namespace

void Selectable::SetInteractable(bool interactable) {
  if (_interactable == interactable) return;
  _interactable = interactable;
  if (!interactable) {
    // A control switched off while selected lets the selection go, so Return no longer reaches it.
    EventSystem* system = EventSystem::current();
    // The event system takes no new selection while it is still changing one, so that case is left
    // alone.
    if (system != nullptr && system->currentSelectedGameObject() == gameObject() && !system->alreadySelecting()) {
      system->SetSelectedGameObject(nullptr);
    }
  }
  // Has to run even after a deselection, since the event handlers' path skips a control that is
  // not interactable.
  OnSetProperty();
}

void Selectable::SetTransition(Transition transition) {
  _transition = transition;
  OnSetProperty();
}

void Selectable::SetColors(const ColorBlock& colors) {
  _colors = colors;
  _colors.colorMultiplier = std::clamp(colors.colorMultiplier, 1.0f, 5.0f);
  OnSetProperty();
}

void Selectable::SetSpriteState(SpriteState state) {
  _spriteState = std::move(state);
  OnSetProperty();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  _targetGraphic = graphic;
  // Tells a graphic set to null, which turns the visuals off, from one never set, which falls back
  // to the object's own graphic.
  _targetGraphicSet = true;
  OnSetProperty();
}

Graphic* Selectable::targetGraphic() const { return _targetGraphicSet ? _targetGraphic.get() : GetComponent<Graphic>(); }

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic()); }

bool Selectable::IsInteractable() const { return _groupsAllowInteraction && _interactable; }

// The order is the priority. A left press normally selects the control as well, so Pressed must
// come before Selected to be seen, and a selected control does not show Highlighted under the
// pointer.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (_isPointerDown) return SelectionState::Pressed;
  if (_hasSelection) return SelectionState::Selected;
  if (_isPointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  EventSystem* system = EventSystem::current();
  if (system == nullptr || system->alreadySelecting()) return;
  system->SetSelectedGameObject(gameObject());
}

void Selectable::OnEnable() {
  // Groups and selection may have changed while this was disabled, so both are read afresh before
  // the state is shown.
  _groupsAllowInteraction = CanvasGroup::IsInteractable(transform());
  EventSystem* system = EventSystem::current();
  _hasSelection = system != nullptr && system->currentSelectedGameObject() == gameObject();
  DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() { InstantClearState(); }

void Selectable::OnCanvasGroupChanged() {
  const bool allowed = CanvasGroup::IsInteractable(transform());
  // An unchanged answer must not start another fade.
  if (allowed == _groupsAllowInteraction) return;
  _groupsAllowInteraction = allowed;
  OnSetProperty();
}

// A new parent can bring different canvas groups above this control.
void Selectable::OnTransformParentChanged() { OnCanvasGroupChanged(); }

void Selectable::OnSetProperty() {
  // Nothing is lost while inactive, because OnEnable shows the current state.
  if (!IsActive()) return;
  DoStateTransition(currentSelectionState(), false);
}

void Selectable::InstantClearState() {
  _isPointerInside = false;
  _isPointerDown = false;
  _hasSelection = false;
  switch (_transition) {
    case Transition::ColorTint:
      // Plain white, not normalColor, so no tint of this control stays on the graphic.
      StartColorTween(Color::White(), true);
      break;
    case Transition::SpriteSwap:
      DoSpriteSwap({});
      break;
    case Transition::None:
      break;
  }
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  Color tint = _colors.normalColor;
  // Stays empty for Normal, and for a state without a sprite, which makes a swap drop the override
  // and show the image's own sprite.
  Sprite sprite;
  switch (state) {
    case SelectionState::Normal:
      break;
    case SelectionState::Highlighted:
      tint = _colors.highlightedColor;
      sprite = _spriteState.highlightedSprite;
      break;
    case SelectionState::Pressed:
      tint = _colors.pressedColor;
      sprite = _spriteState.pressedSprite;
      break;
    case SelectionState::Selected:
      tint = _colors.selectedColor;
      sprite = _spriteState.selectedSprite;
      break;
    case SelectionState::Disabled:
      tint = _colors.disabledColor;
      sprite = _spriteState.disabledSprite;
      break;
  }
  switch (_transition) {
    case Transition::ColorTint:
      StartColorTween(Scaled(tint, _colors.colorMultiplier), instant);
      break;
    case Transition::SpriteSwap:
      DoSpriteSwap(sprite);
      break;
    case Transition::None:
      break;
  }
}

void Selectable::StartColorTween(Color target, bool instant) {
  if (Graphic* graphic = targetGraphic()) graphic->CrossFadeColor(target, instant ? 0 : _colors.fadeDuration, true, true);
}

void Selectable::DoSpriteSwap(const Sprite& sprite) {
  // Swapping needs an image; with another kind of graphic nothing happens.
  if (Image* target = image()) target->SetOverrideSprite(sprite);
}

void Selectable::EvaluateAndTransitionToSelectionState() {
  // The handlers have stored their flags by now, so a control that becomes interactable again
  // shows the right state through OnSetProperty.
  if (!IsActive() || !IsInteractable()) return;
  DoStateTransition(currentSelectionState(), false);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable()) {
    EventSystem* system = eventData.eventSystem();
    if (system != nullptr && !system->alreadySelecting()) system->SetSelectedGameObject(gameObject(), &eventData);
  }
  // Set after the selection, so the evaluation below ends on Pressed.
  _isPointerDown = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  _isPointerDown = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
  _isPointerInside = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
  // The press flag stays, so a control held while the pointer slides off still shows Pressed until
  // release.
  _isPointerInside = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData& /*eventData*/) {
  _hasSelection = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData& /*eventData*/) {
  _hasSelection = false;
  EvaluateAndTransitionToSelectionState();
}

}  // namespace engine
