/*
 * Translates edge distances and anchor ranges into the min and max corners that a RectTransform
 * holds. Left and bottom go into the min offset as they are; right and top go into the max offset
 * negated, since inwards from that corner is the negative direction. Setters for one edge or axis
 * read the corner and write its other coordinate back.
 */
#include "src/foundations/geometry/layout_rect_extensions.h"

#include "engine/ui/rect_transform.h"

namespace isle {

void LayoutRectExtensions::SetLeft(engine::RectTransform& rect, float left) {
  rect.SetOffsetMin({left, rect.offsetMin().y});
}

void LayoutRectExtensions::SetRight(engine::RectTransform& rect, float right) {
  // A distance of 20 is stored as x = -20; a negative distance puts the side outside its anchor.
  rect.SetOffsetMax({-right, rect.offsetMax().y});
}

void LayoutRectExtensions::SetTop(engine::RectTransform& rect, float top) {
  rect.SetOffsetMax({rect.offsetMax().x, -top});
}

void LayoutRectExtensions::SetBottom(engine::RectTransform& rect, float bottom) {
  rect.SetOffsetMin({rect.offsetMin().x, bottom});
}

void LayoutRectExtensions::SetOffsets(engine::RectTransform& rect, const RectOffsetFloat& offsets) {
  rect.SetOffsetMin({offsets.Left, offsets.Bottom});
  rect.SetOffsetMax({-offsets.Right, -offsets.Top});
}

void LayoutRectExtensions::SetOffsets(engine::RectTransform& rect, const engine::RectOffset& offsets) {
  // The values are positional and must follow the field order of RectOffsetFloat: left, right,
  // top, bottom.
  SetOffsets(rect, RectOffsetFloat{static_cast<float>(offsets.left), static_cast<float>(offsets.right),
                                   static_cast<float>(offsets.top), static_cast<float>(offsets.bottom)});
}

void LayoutRectExtensions::SetAnchors(engine::RectTransform& rect, float minX, float maxX, float minY, float maxY) {
  rect.SetAnchorMin({minX, minY});
  rect.SetAnchorMax({maxX, maxY});
}

void LayoutRectExtensions::SetAnchorsX(engine::RectTransform& rect, float min, float max) {
  rect.SetAnchorMin({min, rect.anchorMin().y});
  rect.SetAnchorMax({max, rect.anchorMax().y});
}

void LayoutRectExtensions::SetAnchorsY(engine::RectTransform& rect, float min, float max) {
  rect.SetAnchorMin({rect.anchorMin().x, min});
  rect.SetAnchorMax({rect.anchorMax().x, max});
}

}  // namespace isle
