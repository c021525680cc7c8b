#include "src/buildings/building/building.h"

#include <utility>

namespace isle {

Building::Building(StorageDictionary storage, const BuildingInstanceData<isle::BuildingProperties>& instanceData,
                   const BuildingDependencies& dependencies)
    : GridTile(std::move(storage), instanceData),
      _buildingProperties(&instanceData.Properties()),
      _dependencies(&dependencies),
      // A restored building is made with an unknown source; its save knows the real one.
      _buildingObtainSource(Storage().GetEnum(BuildingObtainSourceKey, instanceData.BuildingObtainSource())) {}

StorageDictionary Building::Serialize() const {
  StorageDictionary storage = GridTile::Serialize();
  storage.SetEnum(BuildingObtainSourceKey, _buildingObtainSource);
  return storage;
}

}  // namespace isle
