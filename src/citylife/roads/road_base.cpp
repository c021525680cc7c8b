/*
 * Loads and saves the layers of a tile and passes join updates on to them. Fresh or copied layers
 * have no joins until UpdateRoadTile runs, which needs the grid from GetRoadsGrid; a null grid
 * clears the joins. Listeners hear of a change through one event per update, however many layers
 * changed.
 */
#include "src/citylife/roads/road_base.h"

#include <optional>
#include <utility>

#include "src/backend/visiting/visiting_storage_dictionary.h"
#include "src/citylife/roads/roads_grid.h"

namespace isle {

namespace {

isle::RoadLayers ReadRoadLayers(const StorageDictionary& storage) {
  std::optional<StorageDictionary> stored = storage.TryGetStorageDict(RoadBase::RoadLayersKey);
  return stored ? isle::RoadLayers(std::move(*stored)) : isle::RoadLayers();
}

}  // namespace

// The layers are read through Storage() because the parameter has been moved into GridTile by
// then. The properties are kept by pointer and must outlive the tile.
RoadBase::RoadBase(StorageDictionary storage, const GridTileInstanceData<isle::RoadProperties>& instanceData)
    : GridTile(std::move(storage), instanceData),
      _roadProperties(&instanceData.Properties()),
      _roadLayers(ReadRoadLayers(Storage())) {}

void RoadBase::SetRoadLayers(const IRoadLayers& roadLayers) {
  _roadLayers.Copy(roadLayers);
  UpdateRoadTile();
}

void RoadBase::UpdateRoadTile() {
  if (_roadLayers.IsEmpty()) return;
  const RoadsGrid* roadsGrid = GetRoadsGrid();
  bool changed = false;
  // UpdateConnections stands left of || so that it runs for every layer; the other way round,
  // layers after the first changed one would keep old joins.
  for (RoadLayer& layer : _roadLayers.Layers()) changed = layer.UpdateConnections(roadsGrid, Area().Index()) || changed;
  if (changed) RoadTileChangedEvent.Fire();
}

void RoadBase::UpdateWithNeighbours() { UpdateRoadTile(); }

StorageDictionary RoadBase::Serialize() const {
  StorageDictionary storage = GridTile::Serialize();
  storage.Set(RoadLayersKey, static_cast<const IStorable*>(&_roadLayers));
  return storage;
}

VisitingStorageDictionary RoadBase::CreateVisitingStorage() const {
  VisitingStorageDictionary storage;
  storage.Set(MirroredKey, IsFlipped());
  storage.Set(UniqueIdentifierKey, UniqueIdentifier());
  storage.Set(RoadLayersKey, static_cast<const IStorable*>(&_roadLayers));
  return storage;
}

}  // namespace isle
