/*
 * Keeps the wish to show in _isShowing and runs the subclass's hooks once per change of it;
 * OnEnable and OnDisable repeat them as the object comes and goes.
 */
#include "src/gui/visibility/activatable_behaviour.h"

#include "engine/core/game_object.h"

namespace isle {

void ActivatableBehaviour::Show() {
  if (_isShowing) return;
  _isShowing = true;
  if (gameObject()->activeInHierarchy() && CanShow()) ShowInternal();
}

void ActivatableBehaviour::Hide() {
  if (!_isShowing) return;
  _isShowing = false;
  HideInternal();
}

void ActivatableBehaviour::OnEnable() {
  if (_isShowing) ShowInternal();
}

void ActivatableBehaviour::OnDisable() {
  if (_isShowing) HideInternal();
}

}  // namespace isle
