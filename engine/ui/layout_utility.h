// The sizes a rectangle asks for, from the layout elements on its object: of those with an opinion
// (a value of 0 or more) the highest priority wins, and the larger value among equals. Preferred
// sizes are never below minimum sizes.
#pragma once

namespace engine {

class ILayoutElement;
class RectTransform;

class LayoutUtility {
 public:
  // axis: 0 horizontal, 1 vertical.
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
  static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
  static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
  static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
  static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
  static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }

  using Property = float (*)(const ILayoutElement&);
  static float GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue);
  // Whether layout groups leave this rectangle out.
  static bool IgnoresLayout(const RectTransform* rect);
};

}  // namespace engine
