/*
 * Keeps the on/off state and brings the two labels and the tweener in line with it, either by
 * playing or at once.
 */
#include "src/gui/buttons/animated_toggle.h"

#include "engine/core/game_object.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/text/lumo_text.h"

namespace isle {

void AnimatedToggle::SetParts(Tweener* tweener, LumoText* onText, LumoText* offText) {
  _tweener = tweener;
  _onText = onText;
  _offText = offText;
}

void AnimatedToggle::Toggle(bool active, bool animated) {
  if (animated) {
    ToggleAnimated(active);
  } else {
    ToggleInstant(active);
  }
}

void AnimatedToggle::ToggleAnimated(bool active) {
  if (active == _isActive) return;
  _isActive = active;
  ShowLabels();
  Tweener* tweener = _tweener.get();
  if (tweener == nullptr) return;
  // The tweener is first put at the look being left, then plays towards the new one; the labels
  // have already switched.
  tweener->StopAndReset(!active);
  if (active) {
    tweener->Play();
  } else {
    tweener->PlayReverse();
  }
}

// Unlike ToggleAnimated, this applies the state even when it is unchanged, so labels and tweener
// can be set up for the initial off.
void AnimatedToggle::ToggleInstant(bool active) {
  _isActive = active;
  ShowLabels();
  if (Tweener* tweener = _tweener.get()) tweener->StopAndReset(active);
}

void AnimatedToggle::ShowLabels() {
  if (LumoText* on = _onText.get()) on->gameObject()->SetActive(_isActive);
  if (LumoText* off = _offText.get()) off->gameObject()->SetActive(!_isActive);
}

}  // namespace isle
