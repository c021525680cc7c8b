// An event island's own warehouse: the event's buildings earned and not yet placed, and those the
// player put away. It has no slots to buy, and it is saved in the event's branch, so the main
// town's warehouse never sees an event building.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "src/buildings/building_warehouse/i_building_warehouse_manager.h"
#include "src/buildings/building_warehouse/stored_building.h"
#include "src/buildings/properties/building_enums.h"
#include "src/eventislands/properties/event_island_building_properties.h"
#include "src/foundations/utilities/game_context.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class AccessoryIndexRegistrar;
class EventIslandBuildingPropertiesList;
class IBuildingImageData;

class EventIslandBuildingWarehouseManager final : public IBuildingWarehouseManager<EventIslandBuildingProperties>,
                                                  public IStorable {
 public:
  using Entry = StoredBuilding<EventIslandBuildingProperties>;
  static constexpr std::string_view NewBuildingsKey = "NewBuildings";
  static constexpr std::string_view StoredBuildingsKey = "StoredBuildings";

  // The catalogue and registrar outlive the manager. A saved entry naming no building of the
  // event's catalogue is dropped with an error; the others are read.
  EventIslandBuildingWarehouseManager(StorageDictionary storage, const EventIslandBuildingPropertiesList& buildings,
                                      AccessoryIndexRegistrar& registrar, isle::GameContext gameContext);
  ~EventIslandBuildingWarehouseManager() override;
  EventIslandBuildingWarehouseManager(const EventIslandBuildingWarehouseManager&) = delete;
  EventIslandBuildingWarehouseManager& operator=(const EventIslandBuildingWarehouseManager&) = delete;

  std::int32_t NewBuildingCount() const { return static_cast<std::int32_t>(_newBuildings.size()); }
  std::int32_t StoredBuildingCount() const { return static_cast<std::int32_t>(_storedBuildings.size()); }
  std::int32_t AllBuildingsCount() const { return NewBuildingCount() + StoredBuildingCount(); }
  // Newest first.
  const std::vector<std::shared_ptr<Entry>>& NewBuildings() const { return _newBuildings; }
  const std::vector<std::shared_ptr<Entry>>& StoredBuildings() const { return _storedBuildings; }
  isle::GameContext GameContext() const { return _gameContext; }
  isle::GameContext Context() const { return _gameContext; }
  isle::BuildingSource BuildingSource() const { return BuildingSource::EventIslandWarehouse; }
  // Without slots there is always room.
  std::int32_t VacantUnlockedSlots() const override;

  void SaveBuilding(const EventIslandBuildingProperties& properties, std::int32_t accessoryIndex, std::int32_t level,
                    bool newBuilding, BuildingObtainSource source,
                    const std::optional<FlyingCurrenciesData>& flyingCurrenciesData) override;
  // An entry that is in neither list is ignored.
  void RemoveBuilding(const Entry& entry, bool newBuilding);
  std::shared_ptr<Entry> FindBuilding(std::string_view name, bool newBuilding) const;
  std::int32_t GetBuildingCount(std::string_view name, bool includeStored, bool includeNew) const;

  StorageDictionary Serialize() const override;

  engine::Event<const EventIslandBuildingProperties&, const IBuildingImageData&, const FlyingCurrenciesData&>
      WarehouseBuildingAddedEvent;
  // The properties, the total count before and after.
  engine::Event<const EventIslandBuildingProperties&, std::int32_t, std::int32_t> WarehouseBuildingRemovedEvent;

 private:
  std::vector<std::shared_ptr<Entry>> ReadEntries(std::string_view key);

  StorageDictionary _storage;
  const EventIslandBuildingPropertiesList& _buildings;
  AccessoryIndexRegistrar& _registrar;
  isle::GameContext _gameContext;
  std::vector<std::shared_ptr<Entry>> _newBuildings;
  std::vector<std::shared_ptr<Entry>> _storedBuildings;
};

}  // namespace isle
