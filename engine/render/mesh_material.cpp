/*
 * Looks up the "_Alpha" property id once and keeps it.
 */
#include "engine/render/mesh_material.h"

#include "engine/render/shader.h"

namespace engine {

int MeshMaterial::AlphaProperty() {
  static const int id = Shader::PropertyToID("_Alpha");
  return id;
}

}  // namespace engine
