#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

void MeshRenderer::Submit(DrawList& list, Renderer& /*renderer*/) {
  if (_mesh == nullptr) return;
  list.AddMesh(_mesh, _texture, worldMatrix(), _color, sortingKey());
}

}  // namespace engine
