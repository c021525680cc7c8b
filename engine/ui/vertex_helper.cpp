/*
 * Collects vertices and triangle indices in two lists. The quad and stream methods offset their
 * indices by the vertex count taken before the append, so shapes add up in one mesh until Clear.
 */
#include "engine/ui/vertex_helper.h"

#include "engine/core/log.h"

namespace engine {

void VertexHelper::Clear() {
  _vertices.clear();
  _indices.clear();
}

void VertexHelper::AddTriangle(int a, int b, int c) {
  const int count = currentVertCount();
  if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
    Log::ErrorFormat("VertexHelper: triangle ({0}, {1}, {2}) names a vertex outside 0..{3}", a, b, c, count - 1);
    return;
  }
  _indices.insert(_indices.end(), {a, b, c});
}

void VertexHelper::AddUIVertexQuad(std::span<const UIVertex, 4> quad) {
  const int first = currentVertCount();
  _vertices.insert(_vertices.end(), quad.begin(), quad.end());
  // With 4 vertices already present, first is 4 and the indices are 4, 5, 6, 6, 7, 4.
  _indices.insert(_indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void VertexHelper::AddUIVertexTriangleStream(std::span<const UIVertex> stream) {
  // A trailing partial triangle is dropped: 8 vertices give 6.
  const size_t whole = stream.size() - stream.size() % 3;
  const int first = currentVertCount();
  _vertices.insert(_vertices.end(), stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(whole));
  for (size_t i = 0; i < whole; ++i) _indices.push_back(first + static_cast<int>(i));
}

void VertexHelper::AddUIVertexStream(std::span<const UIVertex> vertices, std::span<const int> indices) {
  const int first = currentVertCount();
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
  const int count = currentVertCount();
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const int a = first + indices[i], b = first + indices[i + 1], c = first + indices[i + 2];
    // Skips the triangle without a log, unlike AddTriangle; the vertices stay.
    if (a < first || b < first || c < first || a >= count || b >= count || c >= count) continue;
    _indices.insert(_indices.end(), {a, b, c});
  }
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  stream.reserve(_indices.size());
  // Shared corners are repeated, so a quad gives 6 vertices. Indices were checked when added,
  // which holds only while mutableVertices is not used to shrink the list.
  for (int index : _indices) stream.push_back(_vertices[static_cast<size_t>(index)]);
}

}  // namespace engine
