// What the island's camera follows of the island: presses, and pinches (one finger pans, two also
// zoom, the wheel zooms), and how grid points lie in the world. The island's input component and its
// grid view provide them.
#pragma once

#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "src/grid/grid_point.h"

namespace engine {
class PinchEventData;
class PointerEventData;
}  // namespace engine

namespace isle {

class IslandInputEvents {
 public:
  virtual ~IslandInputEvents() = default;

  engine::Event<engine::PointerEventData&> PointerDownEvent;
  engine::Event<engine::PinchEventData&> BeginPinchEvent;
  engine::Event<engine::PinchEventData&> PinchEvent;
  engine::Event<engine::PinchEventData&> EndPinchEvent;
};

class IIsometricGridPositions {
 public:
  virtual ~IIsometricGridPositions() = default;
  virtual engine::Vector3 GridPointToWorldPosition(const GridPoint& point) const = 0;
  virtual GridPoint WorldPositionToGridPoint(const engine::Vector3& position) const = 0;
};

}  // namespace isle
