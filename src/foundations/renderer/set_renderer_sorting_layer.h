// Puts a renderer on a chosen sorting layer when the scene starts, and its order in that layer
// whenever asked.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace engine {
class RendererComponent;
}

namespace isle {

class SetRendererSortingLayer : public engine::Component {
 public:
  // The layer is a sorting-layer id (engine::SortingLayer::NameToID).
  void Configure(engine::RendererComponent* renderer, int sortingLayer, int sortingOrder);
  void UpdateSortingOrder(int sortingOrder);

 protected:
  void Start() override;

 private:
  engine::ObjectRef<engine::RendererComponent> _renderer;
  int _sortingLayer = 0;
  int _sortingOrder = 0;
};

}  // namespace isle
