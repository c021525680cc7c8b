/*
 * Caches a renderer's sorting layer value, flattens its transform to the plane, and passes
 * enabling, disabling and drawing changes on to RendererIndex.
 */
#include "engine/render/renderer_component.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer_index.h"
#include "engine/render/sorting_layer.h"

namespace engine {

// Without this the index could keep a dangling pointer; it does nothing once OnDisable has run.
RendererComponent::~RendererComponent() { RendererIndex::Remove(this); }

void RendererComponent::SetSortingLayerName(std::string name) {
  _sortingLayerName = std::move(name);
  // Makes the next sortingKey look the new name up.
  _layerGeneration = ~0u;
}

SortingKey RendererComponent::sortingKey() const {
  if (_layerGeneration != SortingLayer::generation()) {
    _layerValue = SortingLayer::GetLayerValueFromName(_sortingLayerName);
    _layerGeneration = SortingLayer::generation();
  }
  return {_layerValue, _sortingOrder};
}

std::vector<RendererComponent*> RendererComponent::ActiveRenderers() { return RendererIndex::All(); }

void RendererComponent::OnEnable() { RendererIndex::Add(this); }

void RendererComponent::OnDisable() { RendererIndex::Remove(this); }

void RendererComponent::DrawingChanged() { RendererIndex::Loosen(this); }

// Subtracting the origin leaves the axes: origin (5, 2) and unitX (5, 4) give x axis (0, 2). Depth
// is dropped.
Affine2D RendererComponent::worldMatrix() const {
  const Transform::WorldPoints& points = transform()->worldPoints();
  const Vector3 origin = points.origin;
  const Vector3 x = points.unitX - origin;
  const Vector3 y = points.unitY - origin;
  return {x.x, x.y, y.x, y.y, origin.x, origin.y};
}

}  // namespace engine
