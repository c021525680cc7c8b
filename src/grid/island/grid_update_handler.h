// Runs the neighbour and boost updates that changes on one island grid call for: at once, or once
// per object at the end of a batch, so that loading an island or applying a drawn road updates each
// affected object a single time.
#pragma once

#include <unordered_set>
#include <vector>

#include "src/grid/grid_area.h"

namespace isle {

class IBuilding;
class IGridObject;
class IGridObjectNeighbourObserver;
class IsometricGrid;

class GridUpdateHandler {
 public:
  // Pauses its handler while it lives; the first scope to end resumes it, even inside another scope.
  class BatchBuildScope {
   public:
    explicit BatchBuildScope(GridUpdateHandler& handler);
    BatchBuildScope(BatchBuildScope&& other) noexcept;
    BatchBuildScope(const BatchBuildScope&) = delete;
    BatchBuildScope& operator=(const BatchBuildScope&) = delete;
    BatchBuildScope& operator=(BatchBuildScope&&) = delete;
    // Logs what an update throws: a scope often ends while another exception unwinds.
    ~BatchBuildScope();
    // Ends the batch now and lets an update's exception through.
    void Dispose();

   private:
    GridUpdateHandler* _handler;
  };

  explicit GridUpdateHandler(const IsometricGrid& isometricGrid);
  GridUpdateHandler(const GridUpdateHandler&) = delete;
  GridUpdateHandler& operator=(const GridUpdateHandler&) = delete;

  void EnqueueAddedGridObject(IGridObject& gridObject);
  void EnqueueMovedGridObject(IGridObject& gridObject, const GridArea& fromArea, const GridArea& toArea);
  // The object itself leaves the queues: it may be destroyed before a batch ends.
  void EnqueueRemovedGridObject(IGridObject& gridObject);

  void TryAddNeighbours(const IGridObject& gridObject);
  void TryAddNeighbours(const IGridObject& gridObject, const GridArea& area);

  [[nodiscard]] BatchBuildScope BatchBuild() { return BatchBuildScope(*this); }
  void Pause() { _isPaused = true; }
  void Unpause();
  void TryHandleQueue();
  void HandleQueue();

  bool IsPaused() const { return _isPaused; }

 private:
  void AddObserver(IGridObjectNeighbourObserver& observer);

  const IsometricGrid& _isometricGrid;
  std::vector<IGridObjectNeighbourObserver*> _neighbourObserversQueue;
  std::unordered_set<IGridObjectNeighbourObserver*> _queuedObservers;
  std::vector<IBuilding*> _buildingsQueue;
  bool _isPaused = false;
};

}  // namespace isle
