// The material of mesh renderers: named float properties that every renderer sharing it sees. The
// mesh drawing reads "_Alpha" (1 when unset) as a factor on the renderer's colour alpha.
#pragma once

#include <unordered_map>

namespace engine {

class MeshMaterial {
 public:
  // The property id of "_Alpha".
  static int AlphaProperty();

  void SetFloat(int id, float value) { _floats[id] = value; }
  float GetFloat(int id, float fallback = 0) const {
    auto it = _floats.find(id);
    return it == _floats.end() ? fallback : it->second;
  }
  bool HasProperty(int id) const { return _floats.contains(id); }

 private:
  std::unordered_map<int, float> _floats;
};

}  // namespace engine
