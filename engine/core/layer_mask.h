// Scene layers by name, and sets of them. An object is on one of 32 layers (GameObject::layer);
// queries and raycasters take a mask of the layers they see. Layer 0 is "Default"; the game names
// the others it uses.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
  static constexpr int kLayerCount = 32;

  std::int32_t value = 0;  // bit n set: layer n is in the set

  constexpr LayerMask() = default;
  constexpr LayerMask(std::int32_t bits) : value(bits) {}  // implicit, as masks are passed as ints
  constexpr operator std::int32_t() const { return value; }

  static constexpr LayerMask Everything() { return LayerMask(-1); }
  static constexpr LayerMask Nothing() { return LayerMask(0); }

  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < kLayerCount && (static_cast<std::uint32_t>(value) >> layer & 1u) != 0;
  }
  void Add(int layer);
  void Remove(int layer);

  // The layer of that name, or -1.
  static int NameToLayer(std::string_view name);
  // The name of the layer, empty when it has none.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);

  // Names a layer (1 to 31; "Default" stays on 0). An empty name unnames it. Refused and logged
  // outside that range or when another layer has the name already.
  static void SetLayerName(int layer, std::string name);
  // Back to "Default" alone (tests).
  static void ResetNames();
};

}  // namespace engine
