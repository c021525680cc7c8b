// Shifts one layer of an island view (background, overlays, grid) by the island's offset and puts
// it at its depth: the grid nearest, the background farthest.
#pragma once

#include <cstdint>

#include "engine/base/vector.h"
#include "engine/core/component.h"

namespace isle {

class IslandViewOffset : public engine::Component {
 public:
  enum class Layer : std::int32_t { Background = 0, Overlay = 1, Grid = 2 };

  // Scene data.
  void SetLayer(Layer layer) { _layer = layer; }
  Layer GetLayer() const { return _layer; }

  void Initialize(engine::Vector2 offset);

 private:
  Layer _layer = Layer::Grid;
};

}  // namespace isle
