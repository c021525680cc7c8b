// The base of mesh effects: components that rework the mesh of the graphic on their object after
// it is built (shadow, outline, and the game's gradients). Enabling or disabling one rebuilds the
// graphic.
#pragma once

#include "engine/ui/mesh_modifier.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class Graphic;

class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
 public:
  // The graphic on the same object, if any.
  Graphic* graphic() const;

 protected:
  void OnEnable() override { Refresh(); }
  void OnDisable() override { Refresh(); }
  // Asks the graphic for a rebuild, after a setting of the effect changed.
  void Refresh();
};

}  // namespace engine
