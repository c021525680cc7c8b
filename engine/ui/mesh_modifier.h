// Implemented by components that rework a graphic's mesh after it is built (outline, shadow,
// gradients). The graphic on the same object calls each enabled one, in the order they were added.
#pragma once

namespace engine {

class VertexHelper;

class IMeshModifier {
 public:
  virtual void ModifyMesh(VertexHelper& vh) = 0;

 protected:
  ~IMeshModifier() = default;
};

}  // namespace engine
