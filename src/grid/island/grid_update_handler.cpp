#include "src/grid/island/grid_update_handler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "src/grid/island/i_building.h"
#include "src/grid/i_grid_object.h"
#include "src/grid/island/i_grid_object_neighbour.h"
#include "src/grid/isometric_grid.h"

namespace isle {

GridUpdateHandler::BatchBuildScope::BatchBuildScope(GridUpdateHandler& handler) : _handler(&handler) {
  _handler->Pause();
}

GridUpdateHandler::BatchBuildScope::BatchBuildScope(BatchBuildScope&& other) noexcept
    : _handler(std::exchange(other._handler, nullptr)) {}

GridUpdateHandler::BatchBuildScope::~BatchBuildScope() {
  try {
    Dispose();
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
  }
}

void GridUpdateHandler::BatchBuildScope::Dispose() {
  if (GridUpdateHandler* handler = std::exchange(_handler, nullptr)) handler->Unpause();
}

GridUpdateHandler::GridUpdateHandler(const IsometricGrid& isometricGrid) : _isometricGrid(isometricGrid) {}

void GridUpdateHandler::EnqueueAddedGridObject(IGridObject& gridObject) {
  if (auto* observer = dynamic_cast<IGridObjectNeighbourObserver*>(&gridObject)) AddObserver(*observer);
  if (auto* building = dynamic_cast<IBuilding*>(&gridObject)) _buildingsQueue.push_back(building);
  TryAddNeighbours(gridObject);
  TryHandleQueue();
}

void GridUpdateHandler::EnqueueMovedGridObject(IGridObject& gridObject, const GridArea& fromArea,
                                               const GridArea& toArea) {
  TryAddNeighbours(gridObject, fromArea);
  TryAddNeighbours(gridObject, toArea);
  TryHandleQueue();
}

void GridUpdateHandler::EnqueueRemovedGridObject(IGridObject& gridObject) {
  if (auto* observer = dynamic_cast<IGridObjectNeighbourObserver*>(&gridObject);
      observer != nullptr && _queuedObservers.erase(observer) > 0) {
    std::erase(_neighbourObserversQueue, observer);
  }
  if (auto* building = dynamic_cast<IBuilding*>(&gridObject)) std::erase(_buildingsQueue, building);
  TryAddNeighbours(gridObject);
  TryHandleQueue();
}

void GridUpdateHandler::TryAddNeighbours(const IGridObject& gridObject) { TryAddNeighbours(gridObject, gridObject.Area()); }

void GridUpdateHandler::TryAddNeighbours(const IGridObject& gridObject, const GridArea& area) {
  if (dynamic_cast<const IGridObjectNeighbourEffector*>(&gridObject) == nullptr) return;
  for (const GridIndex index : area.DirectNeighbourIndices()) {
    IGridObject* occupant = _isometricGrid.GetGridObject(index);
    if (occupant == nullptr) continue;
    if (auto* observer = dynamic_cast<IGridObjectNeighbourObserver*>(occupant)) AddObserver(*observer);
  }
}

void GridUpdateHandler::Unpause() {
  _isPaused = false;
  HandleQueue();
}

void GridUpdateHandler::TryHandleQueue() {
  if (!_isPaused) HandleQueue();
}

void GridUpdateHandler::HandleQueue() {
  // Taken out first, so that an update which changes the grid starts a queue of its own.
  std::vector<IGridObjectNeighbourObserver*> observers = std::exchange(_neighbourObserversQueue, {});
  std::vector<IBuilding*> buildings = std::exchange(_buildingsQueue, {});
  _queuedObservers.clear();
  for (IGridObjectNeighbourObserver* observer : observers) observer->UpdateWithNeighbours();
  for (IBuilding* building : buildings) building->UpdateBoostPercentage();
}

void GridUpdateHandler::AddObserver(IGridObjectNeighbourObserver& observer) {
  if (_queuedObservers.insert(&observer).second) _neighbourObserversQueue.push_back(&observer);
}

}  // namespace isle
