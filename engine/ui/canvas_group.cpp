/*
 * Combines opacity, input and ray cast settings along a chain of objects. The setters change one
 * group and, apart from the alpha, tell the components below it through NotifyChanged, as enabling
 * and disabling do. StateFor works the other way: it walks up from an object and folds in the
 * enabled groups it meets.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
  if (std::isnan(alpha)) {
    Log::ErrorFormat("CanvasGroup '{0}': alpha must be a number", name());
    return;
  }
  // No notice goes out here; the render pass reads the alpha anew when it draws.
  _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void CanvasGroup::SetInteractable(bool interactable) {
  if (interactable == _interactable) return;
  _interactable = interactable;
  NotifyChanged();
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
  if (blocks == _blocksRaycasts) return;
  _blocksRaycasts = blocks;
  NotifyChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
  if (ignore == _ignoreParentGroups) return;
  _ignoreParentGroups = ignore;
  NotifyChanged();
}

bool CanvasGroup::IsRaycastLocationValid(Vector2 /*screenPoint*/, const Camera* /*eventCamera*/) const {
  return _blocksRaycasts;
}

// Groups on one object are all folded in before the walk stops, so their order does not matter.
// Two nested alphas of 0.5 give 0.25; if the lower group ignores its parents, the walk ends at its
// object with 0.5.
CanvasGroup::State CanvasGroup::StateFor(const Transform* transform) {
  State state;
  for (const Transform* t = transform; t != nullptr; t = t->parent()) {
    bool stop = false;
    for (const CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!group->isActiveAndEnabled()) continue;
      state.alpha *= group->_alpha;
      state.interactable = state.interactable && group->_interactable;
      state.blocksRaycasts = state.blocksRaycasts && group->_blocksRaycasts;
      stop = stop || group->_ignoreParentGroups;
    }
    if (stop) break;
  }
  return state;
}

void CanvasGroup::OnEnable() { NotifyChanged(); }

void CanvasGroup::OnDisable() { NotifyChanged(); }

void CanvasGroup::NotifyChanged() {
  if (gameObject() == nullptr || !gameObject()->activeInHierarchy()) return;
  // Listeners may change the tree; the list is taken first.
  for (UIBehaviour* behaviour : gameObject()->GetComponentsInChildren<UIBehaviour>()) {
    behaviour->OnCanvasGroupChanged();
  }
}

}  // namespace engine
