/*
 * Copies a building's orientation, identifier, road flag, boost, level and accessory index into a
 * fresh storage, under keys that Building declares. The boost goes in as the clamped percentage,
 * not as a raw value.
 */
#include "src/backend/visiting/visiting_building.h"

#include "src/buildings/building/building.h"

namespace isle {

VisitingStorageDictionary VisitingBuilding::CreateVisitingStorage(const Building& building) {
  VisitingStorageDictionary storage;
  storage.Set(Building::MirroredKey, building.IsFlipped());
  storage.Set(Building::UniqueIdentifierKey, building.UniqueIdentifier());
  storage.Set(Building::HasRoadKey, building.HasRoad());
  storage.Set(Building::BoostedPercentageKey, building.ClampedBoostPercentage());
  storage.Set(Building::LevelKey, building.CurrentLevel());
  storage.Set(Building::AccessoryIndexKey, building.AccessoryIndex());
  return storage;
}

}  // namespace isle
