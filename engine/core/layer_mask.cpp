/*
 * Keeps one table of layer names for the whole process and does the bit work on masks. Names are
 * looked up by a scan of the 32 slots, where an empty string marks a layer without a name. Nothing
 * here locks, so renaming must not overlap with lookups on other threads.
 */
#include "engine/core/layer_mask.h"

#include <array>

#include "engine/core/log.h"

namespace engine {

namespace {
std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names{"Default"};
  return names;
}
}  // namespace

void LayerMask::Add(int layer) {
  // The shift is done unsigned so that layer 31, the sign bit of value, works like the others.
  if (layer >= 0 && layer < kLayerCount) value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) | 1u << layer);
}

void LayerMask::Remove(int layer) {
  if (layer >= 0 && layer < kLayerCount) value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) & ~(1u << layer));
}

int LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i) {
    if (names[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[static_cast<size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  // An unknown name gives -1, which Add ignores.
  for (std::string_view name : names) mask.Add(NameToLayer(name));
  return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 1 || layer >= kLayerCount) {
    Log::ErrorFormat("Layer {0} cannot be named \"{1}\": layers 1 to 31 take names", layer, name);
    return;
  }
  const int existing = NameToLayer(name);
  if (existing >= 0 && existing != layer) {
    Log::ErrorFormat("Layer {0} cannot be named \"{1}\": layer {2} has that name", layer, name, existing);
    return;
  }
  Names()[static_cast<size_t>(layer)] = std::move(name);
}

// Assigns the whole array, so slots 1 to 31 become empty.
void LayerMask::ResetNames() { Names() = {"Default"}; }

}  // namespace engine
