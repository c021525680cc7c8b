#include "engine/render/renderer_component.h"

#include "engine/core/game_object.h"
#include "engine/render/sorting_layer.h"

namespace engine {

// Slots stay put while renderers come and go; emptied slots are squeezed out when the list is read,
// so the enable order survives without an O(n) removal each time.
struct RendererRegistry {
  static std::vector<RendererComponent*>& Slots() {
    static std::vector<RendererComponent*> slots;
    return slots;
  }

  static void Add(RendererComponent* renderer) {
    if (renderer->_slot != RendererComponent::kNoSlot) return;
    renderer->_slot = Slots().size();
    Slots().push_back(renderer);
  }

  static void Remove(RendererComponent* renderer) {
    if (renderer->_slot == RendererComponent::kNoSlot) return;
    Slots()[renderer->_slot] = nullptr;
    renderer->_slot = RendererComponent::kNoSlot;
  }

  static std::vector<RendererComponent*> Compacted() {
    auto& slots = Slots();
    std::size_t kept = 0;
    for (RendererComponent* renderer : slots) {
      if (renderer == nullptr) continue;
      renderer->_slot = kept;
      slots[kept++] = renderer;
    }
    slots.resize(kept);
    return slots;
  }
};

RendererComponent::~RendererComponent() { RendererRegistry::Remove(this); }

void RendererComponent::SetSortingLayerName(std::string name) {
  _sortingLayerName = std::move(name);
  _layerGeneration = ~0u;
}

SortingKey RendererComponent::sortingKey() const {
  if (_layerGeneration != SortingLayer::generation()) {
    _layerValue = SortingLayer::GetLayerValueFromName(_sortingLayerName);
    _layerGeneration = SortingLayer::generation();
  }
  return {_layerValue, _sortingOrder};
}

std::vector<RendererComponent*> RendererComponent::ActiveRenderers() { return RendererRegistry::Compacted(); }

void RendererComponent::OnEnable() { RendererRegistry::Add(this); }

void RendererComponent::OnDisable() { RendererRegistry::Remove(this); }

Affine2D RendererComponent::worldMatrix() const {
  const Transform::WorldPoints& points = transform()->worldPoints();
  const Vector3 origin = points.origin;
  const Vector3 x = points.unitX - origin;
  const Vector3 y = points.unitY - origin;
  return {x.x, x.y, y.x, y.y, origin.x, origin.y};
}

}  // namespace engine
