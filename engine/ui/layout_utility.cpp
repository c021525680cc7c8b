/*
 * Answers how large a rectangle wants to be by polling the layout elements cached in its component
 * lists. Minimum, preferred and flexible sizes all go through GetLayoutProperty, which receives a
 * small captureless function that picks one value from an element. Nothing is stored here, so a
 * result reflects the elements at the moment of the call.
 */
#include "engine/ui/layout_utility.h"

#include <climits>

#include "engine/core/game_object.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// With values 50 and 80 at priority 1 and 200 at priority 0, the result is 80. An element at
// priority 2 returning -1 is skipped and blocks nobody. A null rectangle gives 0, whatever
// defaultValue is.
float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue) {
  if (rect == nullptr) return 0;
  float value = defaultValue;
  int priority = INT_MIN;
  for (const auto& [component, element, ignorer] : rect->components().elements) {
    if (!component->isActiveAndEnabled()) continue;
    if (ignorer != nullptr && ignorer->ignoreLayout()) continue;
    const float candidate = property(*element);
    if (!(candidate >= 0)) continue;  // no opinion (or NaN)
    const int candidatePriority = element->layoutPriority();
    if (candidatePriority > priority) {
      value = candidate;
      priority = candidatePriority;
    } else if (candidatePriority == priority && candidate > value) {
      value = candidate;
    }
  }
  return value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                   : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  // Minimum and preferred are resolved separately and may come from different components; minimum
  // 40 with preferred 30 gives 40.
  const float minimum = GetMinSize(rect, axis);
  const float preferred =
      axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
  return preferred > minimum ? preferred : minimum;
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                   : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
  if (rect == nullptr) return true;
  for (const auto& [component, ignorer] : rect->components().ignorers) {
    if (component->isActiveAndEnabled() && ignorer->ignoreLayout()) return true;
  }
  return false;
}

}  // namespace engine
