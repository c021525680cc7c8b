// One vertex of an interface mesh: a position in the graphic's local space, a colour and a texture
// coordinate measured from the texture's bottom-left corner.
#pragma once

#include "engine/base/vector.h"
#include "engine/render/color.h"

namespace engine {

struct UIVertex {
  Vector3 position;
  Color32 color{255, 255, 255, 255};
  Vector2 uv0;

  friend bool operator==(const UIVertex&, const UIVertex&) = default;
};

}  // namespace engine
