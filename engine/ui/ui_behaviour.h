// The base of the user interface's components: the notifications the canvas pass sends when a
// rectangle changes size, an object moves to another parent, its children change, or a canvas group
// above it changes. The canvas pass finds these changes itself, once a frame, before layout.
#pragma once

#include "engine/core/component.h"

namespace engine {

class RectTransform;

class UIBehaviour : public Component {
 public:
  // Enabled on an active object.
  bool IsActive() const { return isActiveAndEnabled(); }
  // The object's rectangle; null when the object has none.
  RectTransform* rectTransform() const;

 protected:
  friend class RectTransform;
  friend class CanvasGroup;
  friend class CanvasUpdateRegistry;
  friend class CanvasWalk;

  virtual void OnRectTransformDimensionsChange() {}
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}
  virtual void OnCanvasGroupChanged() {}
  // The nearest canvas above may have changed.
  virtual void OnCanvasHierarchyChanged() {}
};

}  // namespace engine
