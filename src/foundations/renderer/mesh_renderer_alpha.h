// Sets the alpha of a mesh renderer's shared material, for tweens that fade a mesh: every renderer
// that shares the material fades with it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace engine {
class MeshRenderer;
}

namespace isle {

class MeshRendererAlpha : public engine::Component {
 public:
  // The material property "_Alpha".
  static int AlphaProperty();

  void SetMeshRenderer(engine::MeshRenderer* renderer);
  void SetAlpha(float alpha);

 private:
  engine::ObjectRef<engine::MeshRenderer> _meshRenderer;
};

}  // namespace isle
