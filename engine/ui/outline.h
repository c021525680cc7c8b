// An outline: four shadows, one towards each diagonal, behind the mesh.
#pragma once

#include "engine/ui/shadow.h"

namespace engine {

class Outline : public Shadow {
 public:
  void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace engine
