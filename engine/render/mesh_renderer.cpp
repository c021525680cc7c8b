/*
 * Hands the mesh itself to the draw list while the texture offset is zero; otherwise builds a copy
 * of its geometry with shifted texture coordinates and the tint already multiplied into the vertex
 * colours.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_material.h"
#include "engine/render/texture.h"

namespace engine {

void MeshRenderer::Submit(DrawList& list, Renderer& /*renderer*/) {
  if (_mesh == nullptr) return;
  Color tint = _color * materialColor();
  if (_material != nullptr) tint.a *= _material->GetFloat(MeshMaterial::AlphaProperty(), 1);
  const Vector2 offset = mainTextureOffset();
  if (offset.x == 0 && offset.y == 0) {
    list.AddMesh(_mesh, _texture, worldMatrix(), tint, sortingKey());
    return;
  }
  if (!_mesh->drawable()) return;
  // The copy is rebuilt in place only while this renderer is its sole owner. If anything else
  // still holds it, a new one is made, so geometry already handed out does not change under its
  // holder.
  if (_offsetGeometry == nullptr || _offsetGeometry.use_count() > 1) _offsetGeometry = std::make_shared<Geometry>();
  Geometry& geometry = *_offsetGeometry;
  geometry.vertices.clear();
  const auto& vertices = _mesh->vertices();
  const auto& colors = _mesh->colors();
  const auto& uvs = _mesh->uv();
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Color color = (i < colors.size() ? colors[i] : Color::White()) * tint;
    const Vector2 uv = (i < uvs.size() ? uvs[i] : Vector2()) + offset;
    // Geometry counts texture coordinates from the top-left.
    geometry.vertices.push_back({{vertices[i].x, vertices[i].y}, color.ToColor32(), {uv.x, 1 - uv.y}});
  }
  geometry.indices = _mesh->triangles();
  list.AddGeometry(_offsetGeometry, _texture, worldMatrix(), sortingKey());
}

}  // namespace engine
