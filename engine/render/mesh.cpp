/*
 * Stores the mesh's lists and rechecks the indices whenever vertices or triangles are replaced, so
 * drawing can rely on one stored verdict.
 */
#include "engine/render/mesh.h"

#include "engine/core/log.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  _vertices = std::move(vertices);
  Validate();
}

void Mesh::SetTriangles(std::vector<int> triangles) {
  _triangles = std::move(triangles);
  Validate();
}

void Mesh::Clear() {
  _vertices.clear();
  _colors.clear();
  _uv.clear();
  _triangles.clear();
  _valid = true;
}

void Mesh::Validate() {
  const bool wasValid = _valid;
  _valid = _triangles.size() % 3 == 0;
  for (int index : _triangles) {
    if (index < 0 || static_cast<size_t>(index) >= _vertices.size()) _valid = false;
  }
  // Logs on the change from valid to invalid, so repeated bad updates give one message.
  if (!_valid && wasValid) {
    Log::ErrorFormat("Mesh: {0} triangle indices do not fit {1} vertices; the mesh is not drawn",
                     _triangles.size(), _vertices.size());
  }
}

}  // namespace engine
