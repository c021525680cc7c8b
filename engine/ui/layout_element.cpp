/*
 * Stores an object's layout overrides and asks for a rebuild only when a value really changes.
 */
#include "engine/ui/layout_element.h"

#include <cmath>

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void LayoutElement::SetIgnoreLayout(bool ignore) {
  if (ignore == _ignoreLayout) return;
  _ignoreLayout = ignore;
  SetDirty();
}

void LayoutElement::SetLayoutPriority(int priority) {
  if (priority == _layoutPriority) return;
  _layoutPriority = priority;
  SetDirty();
}

void LayoutElement::Set(float& field, float value) {
  // NaN never equals itself, so without this check setting it again would mark the layout dirty
  // each time.
  if (std::isnan(value) || value == field) return;
  field = value;
  SetDirty();
}

void LayoutElement::SetDirty() {
  if (gameObject() != nullptr) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace engine
