/*
 * Adds a drop shadow while a mesh is built. The setters store a value and call Refresh; ModifyMesh
 * flattens the mesh into a triangle stream, has ApplyShadow double it, and puts the result back.
 */
#include "engine/ui/shadow.h"

#include <cmath>

#include "engine/ui/vertex_helper.h"

namespace engine {

void Shadow::SetEffectColor(Color color) {
  _effectColor = color;
  Refresh();
}

void Shadow::SetEffectDistance(Vector2 distance) {
  // NaN or infinity is ignored and the old distance stays.
  if (!std::isfinite(distance.x) || !std::isfinite(distance.y)) return;
  _effectDistance = distance;
  Refresh();
}

void Shadow::SetUseGraphicAlpha(bool use) {
  _useGraphicAlpha = use;
  Refresh();
}

void Shadow::ApplyShadow(std::vector<UIVertex>& stream, Color32 color, size_t start, size_t end, float x, float y,
                         bool useGraphicAlpha) {
  stream.reserve(stream.size() + (end - start));
  for (size_t i = start; i < end; ++i) {
    stream.push_back(stream[i]);
    UIVertex& v = stream[i];
    v.position.x += x;
    v.position.y += y;
    Color32 c = color;
    // Integer arithmetic, rounded down: 128 with a vertex alpha of 128 gives 16384 / 255 = 64.
    if (useGraphicAlpha) c.a = static_cast<std::uint8_t>(c.a * v.color.a / 255);
    v.color = c;
  }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
  if (!IsActive()) return;
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  ApplyShadow(stream, _effectColor.ToColor32(), 0, stream.size(), _effectDistance.x, _effectDistance.y,
              _useGraphicAlpha);
  vh.Clear();
  vh.AddUIVertexTriangleStream(stream);
}

}  // namespace engine
