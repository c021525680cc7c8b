// Rectangles for tests: by their lower-left corner from their parent's lower-left corner, or from the
// upper-left corner downwards as a layout drawing reads, or filling the parent.
#pragma once

#include <string>

#include "engine/render/rect.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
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

inline RectTransform* FromTopLeft(const std::string& name, Transform* parent, float x, float y, float w, float h) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({x, -y});
  rect->SetSizeDelta({w, h});
  return rect;
}

inline RectTransform* Fill(const std::string& name, Transform* parent, float inset = 0) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetOffsetMin({inset, inset});
  rect->SetOffsetMax({-inset, -inset});
  return rect;
}

inline RectTransform* FromTopLeft(const std::string& name, RectTransform* parent, float x, float y, float w, float h) {
  return FromTopLeft(name, parent->transform(), x, y, w, h);
}

inline RectTransform* Fill(const std::string& name, RectTransform* parent, float inset = 0) {
  return Fill(name, parent->transform(), inset);
}

// A picture from the manifest: sliced to its borders, or whole at its own proportions. It lets taps
// through unless it is to catch them.
inline Image* Picture(RectTransform* rect, const std::string& key, bool sliced = true, bool catchesTaps = false) {
  auto* image = rect->gameObject()->AddComponent<Image>();
  image->SetSprite(SpriteLibrary::Load(key));
  image->SetType(sliced ? Image::Type::Sliced : Image::Type::Simple);
  image->SetPreserveAspect(!sliced);
  image->SetRaycastTarget(catchesTaps);
  return image;
}

}  // namespace engine::testing
