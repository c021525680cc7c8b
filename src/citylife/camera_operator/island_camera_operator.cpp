/*
 * Turns requests to move the island camera into events, so callers need no access to the view that
 * carries them out. A request made while nobody listens is dropped, not kept for later. The camera
 * position is read from storage on construction and written back by Serialize.
 */
#include "src/citylife/camera_operator/island_camera_operator.h"

#include <utility>

#include "src/grid/grid_area.h"
#include "src/grid/i_grid_object.h"

namespace isle {

IslandCameraOperator::IslandCameraOperator(StorageDictionary storage) : _storage(std::move(storage)) {
  // Without a stored entry _position stays unset, which is not the same as a saved (0, 0).
  if (std::optional<StorageDictionary> position = _storage.TryGetStorageDict(PositionKey)) {
    _position = GridPoint(*position);
  }
}

void IslandCameraOperator::ScrollTo(const IGridObject& target, float duration) {
  FireScrollToEvent(target.Area().Center(), duration);
}

void IslandCameraOperator::ScrollTo(GridPoint target, float duration) { FireScrollToEvent(target, duration); }

void IslandCameraOperator::ScrollToExpansion(IReadOnlyExpansionBlock& expansionBlock, float duration) {
  FireScrollToExpansionEvent(expansionBlock, duration);
}

void IslandCameraOperator::ScrollToClosestExpansion(float duration) { FireScrollToClosestExpansionEvent(duration); }

void IslandCameraOperator::FireScrollToEvent(GridPoint target, float duration) {
  if (!ScrollToEvent.Empty()) ScrollToEvent.Fire(target, duration);
}

void IslandCameraOperator::FireScrollToExpansionEvent(IReadOnlyExpansionBlock& expansionBlock, float duration) {
  if (!ScrollToExpansionEvent.Empty()) ScrollToExpansionEvent.Fire(expansionBlock, duration);
}

void IslandCameraOperator::FireScrollToClosestExpansionEvent(float duration) {
  if (!ScrollToClosestExpansionEvent.Empty()) ScrollToClosestExpansionEvent.Fire(duration);
}

StorageDictionary IslandCameraOperator::Serialize() const {
  // Starts from a copy of the loaded storage, so entries other than the position are written back
  // as they came.
  StorageDictionary storage = _storage;
  if (_position) {
    storage.Set(PositionKey, _position->Serialize());
  } else {
    // The copy may still hold the position it was loaded with, so an unset one has to be removed,
    // not just skipped.
    storage.Remove(PositionKey);
  }
  return storage;
}

}  // namespace isle
