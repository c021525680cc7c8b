#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_material.h"
#include "engine/render/texture.h"

namespace engine {

void MeshRenderer::Submit(DrawList& list, Renderer& /*renderer*/) {
  if (_mesh == nullptr) return;
  Color color = _color;
  if (_material != nullptr) color.a *= _material->GetFloat(MeshMaterial::AlphaProperty(), 1);
  list.AddMesh(_mesh, _texture, worldMatrix(), color, sortingKey());
}

}  // namespace engine
