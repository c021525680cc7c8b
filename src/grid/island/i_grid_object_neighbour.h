// The two roles an object can take in neighbour updates: an effector makes the objects beside it look
// again when it is added, moved or removed; an observer is the one that looks.
#pragma once

namespace isle {

class IGridObjectNeighbourEffector {
 public:
  virtual ~IGridObjectNeighbourEffector() = default;
};

class IGridObjectNeighbourObserver {
 public:
  virtual ~IGridObjectNeighbourObserver() = default;
  virtual void UpdateWithNeighbours() = 0;
};

}  // namespace isle
