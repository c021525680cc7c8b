/*
 * Finds the graphic beside the effect and marks its vertices dirty; without one, Refresh does
 * nothing.
 */
#include "engine/ui/base_mesh_effect.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace engine {

Graphic* BaseMeshEffect::graphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::Refresh() {
  if (Graphic* target = graphic()) target->SetVerticesDirty();
}

}  // namespace engine
