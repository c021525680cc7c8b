/*
 * Configure only stores the values and Start applies them, so a Configure after Start does not
 * change the renderer by itself.
 */
#include "src/foundations/renderer/set_renderer_sorting_layer.h"

#include "engine/core/log.h"
#include "engine/render/renderer_component.h"
#include "engine/render/sorting_layer.h"

namespace isle {

void SetRendererSortingLayer::Configure(engine::RendererComponent* renderer, int sortingLayer, int sortingOrder) {
  _renderer = renderer;
  _sortingLayer = sortingLayer;
  _sortingOrder = sortingOrder;
}

void SetRendererSortingLayer::Start() {
  engine::RendererComponent* renderer = _renderer;
  if (renderer == nullptr) return;
  const std::string layer = engine::SortingLayer::IDToName(_sortingLayer);
  // An undeclared id leaves the renderer on its present layer, but the order is still applied.
  if (layer.empty()) {
    engine::Log::ErrorFormat("{0}: sorting layer id {1} is not declared", name(), _sortingLayer);
  } else {
    renderer->SetSortingLayerName(layer);
  }
  UpdateSortingOrder(_sortingOrder);
}

void SetRendererSortingLayer::UpdateSortingOrder(int sortingOrder) {
  // Stored even without a renderer; set before Start, it is the order Start applies.
  _sortingOrder = sortingOrder;
  if (engine::RendererComponent* renderer = _renderer) renderer->SetSortingOrder(sortingOrder);
}

}  // namespace isle
