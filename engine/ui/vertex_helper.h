// Builds a graphic's mesh: vertices and triangles, and the triangle-stream form (three vertices per
// triangle) that mesh effects read and write back.
#pragma once

#include <span>
#include <vector>

#include "engine/ui/ui_vertex.h"

namespace engine {

class VertexHelper {
 public:
  void Clear();
  int currentVertCount() const { return static_cast<int>(_vertices.size()); }
  int currentIndexCount() const { return static_cast<int>(_indices.size()); }

  void AddVert(const UIVertex& vertex) { _vertices.push_back(vertex); }
  void AddVert(Vector3 position, Color32 color, Vector2 uv0) { _vertices.push_back({position, color, uv0}); }
  // Indices of vertices already added; a triangle naming a missing vertex is dropped and logged.
  void AddTriangle(int a, int b, int c);
  // Four corners in order around the quad; two triangles (0, 1, 2) and (2, 3, 0).
  void AddUIVertexQuad(std::span<const UIVertex, 4> quad);
  // Three vertices per triangle, as GetUIVertexStream gives them.
  void AddUIVertexTriangleStream(std::span<const UIVertex> stream);
  void AddUIVertexStream(std::span<const UIVertex> vertices, std::span<const int> indices);

  UIVertex PopulateUIVertex(int index) const { return _vertices.at(static_cast<size_t>(index)); }
  void SetUIVertex(const UIVertex& vertex, int index) { _vertices.at(static_cast<size_t>(index)) = vertex; }
  // The mesh as a triangle stream.
  void GetUIVertexStream(std::vector<UIVertex>& stream) const;

  const std::vector<UIVertex>& vertices() const { return _vertices; }
  const std::vector<int>& indices() const { return _indices; }
  std::vector<UIVertex>& mutableVertices() { return _vertices; }

 private:
  std::vector<UIVertex> _vertices;
  std::vector<int> _indices;
};

}  // namespace engine
