/*
 * Fades a mesh by reading its renderer's colour, changing the alpha and writing it back; without a
 * renderer the request is dropped, not kept for later.
 */
#include "src/foundations/geometry/mesh_renderer_alpha.h"

#include "engine/render/mesh_renderer.h"

namespace isle {

void MeshRendererAlpha::SetMeshRenderer(engine::MeshRenderer* renderer) { _meshRenderer = renderer; }

void MeshRendererAlpha::SetAlpha(float alpha) {
  engine::MeshRenderer* renderer = _meshRenderer.get();
  if (renderer == nullptr) return;
  engine::Color color = renderer->color();
  color.a = alpha;
  renderer->SetColor(color);
}

}  // namespace isle
