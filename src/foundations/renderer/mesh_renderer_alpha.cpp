/*
 * Writes the given alpha, unclamped, to a property of the shared material, and does nothing while
 * the renderer or its material is missing.
 */
#include "src/foundations/renderer/mesh_renderer_alpha.h"

#include "engine/render/mesh_material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"

namespace isle {

int MeshRendererAlpha::AlphaProperty() {
  // Looked up once, on the first call, and reused afterwards.
  static const int id = engine::Shader::PropertyToID("_Alpha");
  return id;
}

void MeshRendererAlpha::SetMeshRenderer(engine::MeshRenderer* renderer) { _meshRenderer = renderer; }

void MeshRendererAlpha::SetAlpha(float alpha) {
  engine::MeshRenderer* renderer = _meshRenderer;
  if (renderer == nullptr || renderer->sharedMaterial() == nullptr) return;
  renderer->sharedMaterial()->SetFloat(AlphaProperty(), alpha);
}

}  // namespace isle
