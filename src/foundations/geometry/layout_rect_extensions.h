// Setting the edges and anchors of interface rectangles: an edge is the distance of the
// rectangle's side inside its anchors (left and bottom from the lower-left anchor, right and top
// from the upper-right one, measured inwards).
#pragma once

#include "engine/ui/rect_offset.h"

namespace engine {
class RectTransform;
}

namespace isle {

struct RectOffsetFloat {
  float Left = 0;
  float Right = 0;
  float Top = 0;
  float Bottom = 0;
};

struct LayoutRectExtensions {
  static void SetLeft(engine::RectTransform& rect, float left);
  static void SetRight(engine::RectTransform& rect, float right);
  static void SetTop(engine::RectTransform& rect, float top);
  static void SetBottom(engine::RectTransform& rect, float bottom);
  static void SetOffsets(engine::RectTransform& rect, const RectOffsetFloat& offsets);
  static void SetOffsets(engine::RectTransform& rect, const engine::RectOffset& offsets);
  static void SetAnchors(engine::RectTransform& rect, float minX, float maxX, float minY, float maxY);
  static void SetAnchorsX(engine::RectTransform& rect, float min, float max);
  static void SetAnchorsY(engine::RectTransform& rect, float min, float max);
};

}  // namespace isle
