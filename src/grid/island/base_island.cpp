/*
 * Ties an island's grid to the collection and the neighbour updates that follow its changes, and
 * writes the island's save branch. The constructor restores the saved state and subscribes to the
 * grid's events. After that, an added or removed object passes through the collection and then to
 * the update handler, while a move goes to the handler alone.
 */
#include "src/grid/island/base_island.h"

#include <utility>

#include "src/citylife/camera_operator/island_camera_operator.h"
#include "src/citylife/roads/roads_grid.h"

namespace isle {

// Members are initialized in the order the header declares them. The storage must come first, as
// later members read from it, and the setup must precede the grid built from it.
BaseIsland::BaseIsland(StorageDictionary storage, isle::IslandSetup islandSetup)
    : _storage(std::move(storage)),
      _hasBeenOpened(_storage.Get<bool>(HasBeenOpenedKey, false)),
      _islandSetup(std::move(islandSetup)),
      _isometricGrid(_islandSetup),
      _roadsGrid(std::make_unique<isle::RoadsGrid>()),
      _gridUpdateHandler(_isometricGrid),
      _cameraOperator(std::make_unique<IslandCameraOperator>(_storage.GetStorageDict(CameraOperatorKey))) {
  // The weather keeps its branch; its model reads it when it is built.
  _storage.GetStorageDict(WeatherManagerKey);
  // Virtual calls reach the derived island only once it is built, which is when objects arrive.
  _addedHandle = _isometricGrid.GridObjectAddedEvent.Add([this](IGridObject& object) { HandleAddeddGridObject(object); });
  _removedHandle =
      _isometricGrid.GridObjectRemovedEvent.Add([this](IGridObject& object) { HandleRemovedGridObject(object); });
  _movedHandle = _isometricGrid.GridObjectMovedEvent.Add([this](IGridObject& object, GridArea from, GridArea to) {
    _gridUpdateHandler.EnqueueMovedGridObject(object, from, to);
  });
}

// The handlers capture this, so they are removed before the members they use are destroyed.
BaseIsland::~BaseIsland() {
  _isometricGrid.GridObjectAddedEvent.Remove(_addedHandle);
  _isometricGrid.GridObjectRemovedEvent.Remove(_removedHandle);
  _isometricGrid.GridObjectMovedEvent.Remove(_movedHandle);
}

bool BaseIsland::IsAreaUnlocked(const GridArea& area) const {
  for (const GridIndex index : area.Indices()) {
    if (!IsIndexUnlocked(index)) return false;
  }
  return true;
}

bool BaseIsland::CanPlaceGridObject(const GridArea& area, SurfaceType surfaceType, bool ignoreBuildable,
                                    const IGridObject* ignoreObject) const {
  return IsAreaUnlocked(area) && _isometricGrid.CanPlaceGridObject(area, surfaceType, ignoreBuildable, ignoreObject);
}

void BaseIsland::HandleAddeddGridObject(IGridObject& gridObject) {
  _gridObjectCollection.AddGridObject(gridObject);
  _gridUpdateHandler.EnqueueAddedGridObject(gridObject);
}

void BaseIsland::HandleRemovedGridObject(IGridObject& gridObject) {
  _gridObjectCollection.RemoveGridObject(gridObject);
  _gridUpdateHandler.EnqueueRemovedGridObject(gridObject);
}

StorageDictionary BaseIsland::Serialize() const {
  // Starts from a copy of the stored branch, so keys that no Serialize(storage) writes keep their
  // values. The call below is virtual and reaches the derived island.
  StorageDictionary storage = _storage;
  Serialize(storage);
  return storage;
}

void BaseIsland::Serialize(StorageDictionary& storage) const {
  // An override has to call this version too, or these shared keys keep their old values.
  storage.Set(HasBeenOpenedKey, _hasBeenOpened);
  storage.Set(IsometricGridKey, _isometricGrid.Serialize());
  storage.Set(CameraOperatorKey, _cameraOperator->Serialize());
}

}  // namespace isle
