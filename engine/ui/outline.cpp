#include "engine/ui/outline.h"

#include "engine/ui/vertex_helper.h"

namespace engine {

void Outline::ModifyMesh(VertexHelper& vh) {
  if (!IsActive()) return;
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  const size_t count = stream.size();
  stream.reserve(count * 5);
  const Color32 color = effectColor().ToColor32();
  const Vector2 d = effectDistance();
  // Each pass shadows the vertices the previous pass left untouched at the end.
  size_t start = 0, end = count;
  for (Vector2 offset : {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}}) {
    ApplyShadow(stream, color, start, end, offset.x, offset.y, useGraphicAlpha());
    start = end;
    end = stream.size();
  }
  vh.Clear();
  vh.AddUIVertexTriangleStream(stream);
}

}  // namespace engine
