/*
 * Applies gradient, shadow and outline effects to a text mesh and compares effects by value. Each
 * Apply goes through Rework, which unpacks the mesh into a flat triangle list, lets
 * MeshEffectUtilities change it and stores it back. Shadow and outline lengthen that list, with
 * the copies ahead of the glyphs so that the glyphs are drawn on top, and they work in a borrowed
 * list that must be handed back.
 */
#include "src/gui/text_effects/lumo_text_effect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/ui/vertex_helper.h"
#include "src/gui/text_effects/mesh_effect_utilities.h"

namespace isle {

namespace {

// Compared with squared distances, so colours or sizes match when they lie less than 1e-5 apart.
constexpr float kSquaredTolerance = 1e-10f;

bool Near(engine::Color a, engine::Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < kSquaredTolerance;
}

bool Near(engine::Vector2 a, engine::Vector2 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy < kSquaredTolerance;
}

bool Near(float a, float b) {
  // The tolerance scales with the larger value: 0.25 against 0.5 allows a gap of only 5e-7. The
  // tiny floor serves zeros, since without it 0 against 0 would test 0 < 0 and fail.
  const float larger = std::max(std::fabs(a), std::fabs(b));
  return std::fabs(a - b) < std::max(larger * 1e-6f, std::numeric_limits<float>::denorm_min() * 8);
}

// Reads the mesh into the list, lets the pass rework it, and writes it back.
template <class Pass>
void Rework(engine::VertexHelper& vh, std::vector<engine::UIVertex>& list, Pass pass) {
  vh.GetUIVertexStream(list);
  pass(list);
  // Without this the old triangles would stay in the mesh beside the reworked ones.
  vh.Clear();
  vh.AddUIVertexTriangleStream(list);
}

}  // namespace

void LumoTextEffectGradient::Apply(engine::VertexHelper& vh) const {
  std::vector<engine::UIVertex> list;
  Rework(vh, list, [this](std::vector<engine::UIVertex>& verts) {
    MeshEffectUtilities::ApplyGradient(verts, _gradientDirection, _gradientTopColor, _gradientBottomColor,
                                       _gradientColorFadeOffset);
  });
}

bool LumoTextEffectGradient::Equals(const LumoTextEffectBase& other) const {
  const auto* gradient = dynamic_cast<const LumoTextEffectGradient*>(&other);
  return gradient != nullptr && Near(_gradientTopColor, gradient->_gradientTopColor) &&
         Near(_gradientBottomColor, gradient->_gradientBottomColor) &&
         Near(_gradientColorFadeOffset, gradient->_gradientColorFadeOffset);
}

void LumoTextEffectShadow::Apply(engine::VertexHelper& vh) const {
  std::unique_ptr<std::vector<engine::UIVertex>> list = MeshEffectUtilities::BorrowList();
  Rework(vh, *list, [this](std::vector<engine::UIVertex>& verts) {
    MeshEffectUtilities::ApplyShadow(verts, Color().ToColor32(), 0, verts.size(), Size().x, Size().y);
  });
  // Handed back only once Rework has written the vertices to the mesh; after the move the list
  // must not be touched.
  MeshEffectUtilities::ReturnList(std::move(list));
}

// Doesn't look at the kind, so callers cast to their own concrete type first; a shadow and an
// outline may hold the same values.
bool LumoTextEffectCopy::SameValues(const LumoTextEffectCopy& other) const {
  return Near(_color, other._color) && Near(_size, other._size);
}

bool LumoTextEffectShadow::Equals(const LumoTextEffectBase& other) const {
  const auto* shadow = dynamic_cast<const LumoTextEffectShadow*>(&other);
  return shadow != nullptr && SameValues(*shadow);
}

void LumoTextEffectOutline::Apply(engine::VertexHelper& vh) const {
  std::unique_ptr<std::vector<engine::UIVertex>> list = MeshEffectUtilities::BorrowList();
  Rework(vh, *list, [this](std::vector<engine::UIVertex>& verts) {
    // Taken before the passes because each one adds n vertices. Every pass recolours and shifts
    // the block it is given and leaves the plain glyphs as the last n, which the next pass takes
    // as its block. One quad has n = 6, so the list grows 6, 12, 18, 24, 30.
    const std::size_t n = verts.size();
    // Room for the four copies up front, so the passes never grow the list.
    if (verts.capacity() < n * 5) verts.reserve(n * 5);
    const float x = Size().x, y = Size().y;
    MeshEffectUtilities::ApplyShadow(verts, Color().ToColor32(), 0, n, x, y);
    MeshEffectUtilities::ApplyShadow(verts, Color().ToColor32(), n, 2 * n, x, -y);
    MeshEffectUtilities::ApplyShadow(verts, Color().ToColor32(), 2 * n, 3 * n, -x, y);
    MeshEffectUtilities::ApplyShadow(verts, Color().ToColor32(), 3 * n, 4 * n, -x, -y);
  });
  MeshEffectUtilities::ReturnList(std::move(list));
}

bool LumoTextEffectOutline::Equals(const LumoTextEffectBase& other) const {
  const auto* outline = dynamic_cast<const LumoTextEffectOutline*>(&other);
  return outline != nullptr && SameValues(*outline);
}

}  // namespace isle
