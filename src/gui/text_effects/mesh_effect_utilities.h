// The vertex arithmetic of the text effects, shared with the interface's gradient images. Vertex
// lists are triangle streams.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/color.h"
#include "engine/ui/ui_vertex.h"
#include "src/gui/text_effects/gradient_direction.h"

namespace isle {

class MeshEffectUtilities {
 public:
  // Appends a copy of verts[start, end) and turns the originals into copies moved by (x, y) in the
  // colour, whose alpha is scaled by each vertex's own; so the unchanged vertices come after, and
  // are drawn over, their shadows.
  static void ApplyShadow(std::vector<engine::UIVertex>& verts, engine::Color32 color, std::size_t start,
                          std::size_t end, float x, float y);
  // Replaces every vertex colour by the blend of the two colours along the direction, over the
  // vertices' own bounds shifted by the fade offset.
  static void ApplyGradient(std::vector<engine::UIVertex>& vertexList, GradientDirection gradientDirection,
                            engine::Color topColor, engine::Color bottomColor, float colorFadeOffset);

  // Scratch lists for the effects, so a mesh rebuild allocates none once warm. Main thread only.
  static std::unique_ptr<std::vector<engine::UIVertex>> BorrowList();
  static void ReturnList(std::unique_ptr<std::vector<engine::UIVertex>> list);
};

}  // namespace isle
