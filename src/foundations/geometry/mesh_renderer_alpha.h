// Sets the alpha of a mesh renderer: what tracks fade meshes with.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace engine {
class MeshRenderer;
}

namespace isle {

class MeshRendererAlpha : public engine::Component {
 public:
  void SetMeshRenderer(engine::MeshRenderer* renderer);
  // The alpha of the renderer's tint; the rest of the tint stays.
  void SetAlpha(float alpha);

 private:
  engine::ObjectRef<engine::MeshRenderer> _meshRenderer;
};

}  // namespace isle
