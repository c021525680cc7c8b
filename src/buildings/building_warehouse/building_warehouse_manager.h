// The game's warehouse: buildings the player took off an island, which occupy slots, and buildings
// the player received and has not placed yet, which occupy none. Slots after the first are bought
// one at a time with cash.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/buildings/building_warehouse/i_building_warehouse_manager.h"
#include "src/buildings/building_warehouse/stored_building.h"
#include "src/buildings/properties/building_enums.h"
#include "src/buildings/properties/building_properties.h"
#include "src/foundations/utilities/game_context.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class Balance;
class BuildingPropertiesList;
class BuildingWarehouseProperties;
class Currency;
class GenericPopupRequest;
class IBuildingImageData;
class PopupManager;

class BuildingWarehouseManager final : public IBuildingWarehouseManager<BuildingProperties>, public IStorable {
 public:
  using Entry = StoredBuilding<BuildingProperties>;
  static constexpr std::int32_t InitiallyUnlockedCount = 1;
  static constexpr std::string_view UnlockedSlotsKey = "UnlockedSlots";
  static constexpr std::string_view StoredBuildingsKey = "StoredBuildings";
  static constexpr std::string_view NewBuildingsKey = "NewBuildings";

  // Every service outlives the manager. A saved entry naming no building of the balance data is
  // dropped with an error; the others are read.
  BuildingWarehouseManager(StorageDictionary storage, Balance& balance, const BuildingPropertiesList& propertiesList,
                           const BuildingWarehouseProperties& properties, PopupManager& popupManager,
                           AccessoryIndexRegistrar& accessoryIndexRegistrar);
  ~BuildingWarehouseManager() override;
  BuildingWarehouseManager(const BuildingWarehouseManager&) = delete;
  BuildingWarehouseManager& operator=(const BuildingWarehouseManager&) = delete;

  std::int32_t NewBuildingCount() const { return static_cast<std::int32_t>(_newBuildings.size()); }
  std::int32_t StoredBuildingCount() const { return static_cast<std::int32_t>(_storedBuildings.size()); }
  std::int32_t AllBuildingsCount() const { return NewBuildingCount() + StoredBuildingCount(); }
  std::int32_t UnlockedSlots() const { return _unlockedSlots; }
  std::int32_t VacantUnlockedSlots() const override { return _unlockedSlots - StoredBuildingCount(); }
  std::int32_t LockedSlots() const;
  bool AllSlotsUnlocked() const { return LockedSlots() == 0; }
  // Most recent first.
  const std::vector<std::shared_ptr<Entry>>& NewBuildings() const { return _newBuildings; }
  const std::vector<std::shared_ptr<Entry>>& StoredBuildings() const { return _storedBuildings; }
  GameContext Context() const { return GameContext::Default; }
  isle::BuildingSource BuildingSource() const { return BuildingSource::Warehouse; }

  void SaveBuilding(const BuildingProperties& properties, std::int32_t accessoryIndex, std::int32_t level,
                    bool newBuilding, BuildingObtainSource source,
                    const std::optional<FlyingCurrenciesData>& flyingCurrenciesData) override;
  // An entry that is in neither list is ignored.
  void RemoveBuilding(const Entry& entry, bool newBuilding);
  std::shared_ptr<Entry> FindBuilding(std::string_view name, bool newBuilding) const;
  std::int32_t GetBuildingCount(std::string_view name, bool includeStored, bool includeNew) const;
  std::int32_t GetBuildingCount(std::string_view name, BuildingObtainSource obtainSource) const;
  // The invalid currency once every slot is bought.
  Currency GetNextUnlockPrice() const;
  // Asks the player to buy the next slot; nothing while that popup is still requested or when every
  // slot is bought.
  void UnlockSlot();

  StorageDictionary Serialize() const override;

  engine::Event<const BuildingProperties&, const IBuildingImageData&, const FlyingCurrenciesData&>
      WarehouseBuildingAddedEvent;
  // The properties, the total count before and after.
  engine::Event<const BuildingProperties&, std::int32_t, std::int32_t> WarehouseBuildingRemovedEvent;
  engine::Event<std::int32_t> SlotUnlockedEvent;

 private:
  std::vector<std::shared_ptr<Entry>> ReadEntries(std::string_view key);
  void BuySlot(const Currency& price);

  StorageDictionary _storage;
  Balance& _balance;
  const BuildingPropertiesList& _propertiesList;
  const BuildingWarehouseProperties& _properties;
  PopupManager& _popupManager;
  AccessoryIndexRegistrar& _accessoryIndexRegistrar;
  std::vector<std::shared_ptr<Entry>> _newBuildings;
  std::vector<std::shared_ptr<Entry>> _storedBuildings;
  std::int32_t _unlockedSlots = InitiallyUnlockedCount;
  std::shared_ptr<GenericPopupRequest> _popupRequest;
  engine::Lifetime _lifetime;
};

}  // namespace isle
