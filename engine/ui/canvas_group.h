// Settings for a whole subtree of the interface: its opacity, whether its elements take input,
// and whether they catch ray casts at all. Groups nest: a group multiplies the alpha of the groups
// above it and can only take away interaction, unless it ignores its parent groups.
#pragma once

#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class Transform;

class CanvasGroup : public UIBehaviour, public ICanvasRaycastFilter {
 public:
  float alpha() const { return _alpha; }
  // Clamped to 0..1; NaN is refused.
  void SetAlpha(float alpha);
  bool interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  bool blocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks);
  bool ignoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool ignore);

  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

  // What the enabled groups on an object and above it add up to.
  struct State {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static State StateFor(const Transform* transform);
  static bool IsInteractable(const Transform* transform) { return StateFor(transform).interactable; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Sends OnCanvasGroupChanged to every interface component in this group's subtree.
  void NotifyChanged();

  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace engine
