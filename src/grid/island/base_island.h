// The part shared by every kind of island: the grid built from the setup, the objects on it sorted
// in a collection, the neighbour updates of its changes, and the island's save branch, into which
// each kind writes its keys beside the shared ones.
#pragma once

#include <memory>

#include "engine/base/event.h"
#include "src/grid/island/grid_object_collection.h"
#include "src/grid/island/grid_update_handler.h"
#include "src/grid/island/i_base_island.h"
#include "src/grid/island/island_setup.h"
#include "src/grid/isometric_grid.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class IslandCameraOperator;

class BaseIsland : public virtual IBaseIsland, public IStorable {
 public:
  static constexpr std::string_view HasBeenOpenedKey = "HasBeenOpened";
  static constexpr std::string_view IsometricGridKey = "IsometricGrid";
  static constexpr std::string_view WeatherManagerKey = "WeatherManager";
  static constexpr std::string_view CameraOperatorKey = "CameraOperator";

  BaseIsland(const BaseIsland&) = delete;
  BaseIsland& operator=(const BaseIsland&) = delete;
  ~BaseIsland() override;

  const isle::IslandSetup& IslandSetup() const { return _islandSetup; }
  isle::IslandId IslandId() const override { return _islandSetup.IslandId; }
  isle::IsometricGrid& IsometricGrid() override { return _isometricGrid; }
  const isle::IsometricGrid& IsometricGrid() const override { return _isometricGrid; }
  isle::RoadsGrid& RoadsGrid() override { return *_roadsGrid; }
  const isle::GridObjectCollection& GridObjectCollection() const { return _gridObjectCollection; }
  isle::GridUpdateHandler& GridUpdateHandler() { return _gridUpdateHandler; }
  bool HasBeenOpened() const { return _hasBeenOpened; }
  IslandCameraOperator& CameraOperator() { return *_cameraOperator; }
  const IslandCameraOperator& CameraOperator() const { return *_cameraOperator; }

  void OpenIsland() { _hasBeenOpened = true; }
  virtual bool IsIndexUnlocked(const GridIndex& index) const = 0;
  // Every tile unlocked (an empty area counts) and the grid willing.
  bool CanPlaceGridObject(const GridArea& area, SurfaceType surfaceType, bool ignoreBuildable,
                          const IGridObject* ignoreObject) const;
  bool IsAreaUnlocked(const GridArea& area) const;

  // Writes the keys of every island kind through Serialize(storage) and returns the branch.
  StorageDictionary Serialize() const final;

  engine::Event<> RoadsChangedEvent;
  void FireRoadsChangedEvent() { RoadsChangedEvent.Fire(); }

 protected:
  BaseIsland(StorageDictionary storage, isle::IslandSetup islandSetup);

  virtual void HandleAddeddGridObject(IGridObject& gridObject);
  virtual void HandleRemovedGridObject(IGridObject& gridObject);
  virtual void Serialize(StorageDictionary& storage) const;

  StorageDictionary& Storage() { return _storage; }

 private:
  StorageDictionary _storage;
  bool _hasBeenOpened;
  isle::IslandSetup _islandSetup;
  isle::IsometricGrid _isometricGrid;
  // Before the objects, which stand in it while on the island.
  std::unique_ptr<isle::RoadsGrid> _roadsGrid;
  isle::GridUpdateHandler _gridUpdateHandler;
  isle::GridObjectCollection _gridObjectCollection;
  std::unique_ptr<IslandCameraOperator> _cameraOperator;
  engine::EventHandle _addedHandle = 0;
  engine::EventHandle _removedHandle = 0;
  engine::EventHandle _movedHandle = 0;
};

}  // namespace isle
