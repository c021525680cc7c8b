/*
 * Moves and recolours lists of UI vertices in place, and keeps a per-thread pool of scratch lists.
 * A gradient takes two passes: the first measures the bounds, the second turns a vertex's place
 * within them into a factor from 0 to 1 and mixes the two colours by it. A shadow grows the list
 * instead. A borrowed list belongs to the caller until it is handed back, which empties it for the
 * next borrower.
 */
#include "src/gui/text_effects/mesh_effect_utilities.h"

#include <algorithm>
#include <limits>

namespace isle {

namespace {

// Kept per thread so that no lock is needed; only the main thread builds meshes.
thread_local std::vector<std::unique_ptr<std::vector<engine::UIVertex>>> t_pool;

struct Bounds {
  float top = 1, bottom = 0, left = 0, right = 1;
};

Bounds GetVertexPositions(const std::vector<engine::UIVertex>& vertexList) {
  Bounds b;
  if (vertexList.empty()) return b;
  b.top = b.right = -std::numeric_limits<float>::infinity();
  b.bottom = b.left = std::numeric_limits<float>::infinity();
  for (const engine::UIVertex& v : vertexList) {
    b.top = std::max(b.top, v.position.y);
    b.bottom = std::min(b.bottom, v.position.y);
    b.right = std::max(b.right, v.position.x);
    b.left = std::min(b.left, v.position.x);
  }
  return b;
}

engine::Color Lerp(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A flat run (one line of zero height) paints the first colour rather than dividing by zero.
float Factor(float coordinate, float origin, float size, float offset) {
  // With an origin of 10, a size of 20 and an offset of 0.25, a coordinate of 15 gives 0.25 + 0.25
  // = 0.5, while 30 gives 1.25 and is clamped to 1.
  const float along = size > 0 ? (coordinate - origin) / size : 0;
  return std::clamp(along + offset, 0.0f, 1.0f);
}

void ModifyVerticesColors(std::vector<engine::UIVertex>& vertexList, const Bounds& b, GradientDirection direction,
                          engine::Color topColor, engine::Color bottomColor, float offset) {
  for (engine::UIVertex& v : vertexList) {
    engine::Color color{1, 0, 1, 1};
    switch (direction) {
      case GradientDirection::TopToBottom:
        // The factor is measured from the bottom edge, so the highest vertex gets 1 and with it
        // topColor.
        color = Lerp(bottomColor, topColor, Factor(v.position.y, b.bottom, b.top - b.bottom, offset));
        break;
      case GradientDirection::BottomToTop:
        color = Lerp(topColor, bottomColor, Factor(v.position.y, b.bottom, b.top - b.bottom, offset));
        break;
      case GradientDirection::LeftToRight:
        color = Lerp(topColor, bottomColor, Factor(v.position.x, b.left, b.right - b.left, offset));
        break;
      case GradientDirection::RightToLeft:
        color = Lerp(bottomColor, topColor, Factor(v.position.x, b.left, b.right - b.left, offset));
        break;
    }
    v.color = color.ToColor32();
  }
}

}  // namespace

void MeshEffectUtilities::ApplyShadow(std::vector<engine::UIVertex>& verts, engine::Color32 color, std::size_t start,
                                      std::size_t end, float x, float y) {
  // Clamping end first keeps the loop inside the list and, with the check below, end - start from
  // wrapping around.
  end = std::min(end, verts.size());
  if (start >= end) return;
  const std::size_t needed = verts.size() + end - start;
  if (verts.capacity() < needed) verts.reserve(needed);
  for (std::size_t i = start; i < end; ++i) {
    // The copy has to be made before the original is altered. With six vertices and the range 0 to
    // 6, slots 0 to 5 become the shadow and 6 to 11 hold the unchanged vertices.
    verts.push_back(verts[i]);
    engine::UIVertex& v = verts[i];
    v.position.x += x;
    v.position.y += y;
    engine::Color32 c = color;
    // Two alphas of 128 give 16384 / 255 = 64.
    c.a = static_cast<std::uint8_t>(static_cast<unsigned>(c.a) * v.color.a / 255);
    v.color = c;
  }
}

void MeshEffectUtilities::ApplyGradient(std::vector<engine::UIVertex>& vertexList, GradientDirection gradientDirection,
                                        engine::Color topColor, engine::Color bottomColor, float colorFadeOffset) {
  ModifyVerticesColors(vertexList, GetVertexPositions(vertexList), gradientDirection, topColor, bottomColor,
                       colorFadeOffset);
}

std::unique_ptr<std::vector<engine::UIVertex>> MeshEffectUtilities::BorrowList() {
  if (t_pool.empty()) return std::make_unique<std::vector<engine::UIVertex>>();
  std::unique_ptr<std::vector<engine::UIVertex>> list = std::move(t_pool.back());
  t_pool.pop_back();
  return list;
}

void MeshEffectUtilities::ReturnList(std::unique_ptr<std::vector<engine::UIVertex>> list) {
  if (list == nullptr) return;
  // Clearing keeps the capacity, so the next borrower can refill the list without allocating.
  list->clear();
  t_pool.push_back(std::move(list));
}

}  // namespace isle
