// Rectangles for tests, placed by their lower-left corner from their parent's lower-left corner.
#pragma once

#include <string>

#include "engine/render/rect.h"
#include "engine/ui/rect_transform.h"

namespace engine::testing {

inline RectTransform* PlaceRect(const std::string& name, Transform* parent, Rect area) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0, 0});
  rect->SetAnchoredPosition({area.x, area.y});
  rect->SetSizeDelta({area.width, area.height});
  return rect;
}

}  // namespace engine::testing
