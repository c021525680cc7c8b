// A triangle mesh in local units: positions, optional vertex colours and texture coordinates
// (origin at the texture's bottom-left), and triangles as vertex indices.
#pragma once

#include <vector>

#include "engine/render/color.h"
#include "engine/base/vector.h"

namespace engine {

class Mesh {
 public:
  void SetVertices(std::vector<Vector3> vertices);
  // Missing or short colour and UV lists count as white and (0, 0).
  void SetColors(std::vector<Color> colors) { _colors = std::move(colors); }
  void SetUVs(std::vector<Vector2> uv) { _uv = std::move(uv); }
  // Indices in threes; a list with a bad index or a broken triangle is logged and the mesh draws nothing.
  void SetTriangles(std::vector<int> triangles);
  void Clear();

  const std::vector<Vector3>& vertices() const { return _vertices; }
  const std::vector<Color>& colors() const { return _colors; }
  const std::vector<Vector2>& uv() const { return _uv; }
  const std::vector<int>& triangles() const { return _triangles; }
  bool drawable() const { return _valid && !_triangles.empty(); }

 private:
  void Validate();

  std::vector<Vector3> _vertices;
  std::vector<Color> _colors;
  std::vector<Vector2> _uv;
  std::vector<int> _triangles;
  bool _valid = true;
};

}  // namespace engine
