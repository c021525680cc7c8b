// The game-wide authority on buying buildings from the shop: what a copy costs now, what finishing
// it at once costs, whether it is unlocked and from which level, and which shop buildings the
// player has not looked at yet. Copies are counted on every island and in the warehouse.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "src/buildings/properties/building_enums.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/economy/currencies/currency.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class BuildingFeatureFlagsProperties;
class BuildingProperties;
class BuildingPropertiesList;
class BuildingWarehouseManager;
class GoldCostBuckets;
class GoldCostBucketsProperties;
class IBuildingProperties;
class IslandsManager;
class XPLevel;

struct BuildingUnlockStatus {
  BuildingUnlockStatusType UnlockStatusType = BuildingUnlockStatusType::Unlocked;
  std::int32_t UnlockLevel = 0;
  friend bool operator==(const BuildingUnlockStatus&, const BuildingUnlockStatus&) = default;
};

class BuildingsManager final : public IStorable {
 public:
  static constexpr std::string_view ViewedBuildingHistoryListKey = "ViewedBuildingHistoryList";
  static constexpr BuildingUnlockStatus UnlockedStatus{BuildingUnlockStatusType::Unlocked, 0};

  // Everything passed outlives the manager. A history that is not a list of texts is read as empty.
  BuildingsManager(StorageDictionary storage, XPLevel& xpLevel, const IslandsManager& islandsManager,
                   const BuildingWarehouseManager& buildingWarehouseManager,
                   const BuildingPropertiesList& buildingPropertiesList,
                   const GoldCostBucketsProperties& goldCostBucketsProperties,
                   const BuildingFeatureFlagsProperties& buildingFeatureFlagsProperties);
  ~BuildingsManager() override;
  BuildingsManager(const BuildingsManager&) = delete;
  BuildingsManager& operator=(const BuildingsManager&) = delete;

  bool AddViewedShopBuilding(const IBuildingProperties& properties);
  bool HasViewedShopBuilding(const IBuildingProperties& properties) const;

  Currency GetConstructionCost(const IBuildingProperties& properties) const;
  Currency GetInstantConstructionCost(const IBuildingProperties& properties) const;
  Currency GetConstructionTimeSpeedupCost(const IBuildingProperties& properties) const;

  std::int32_t GetTotalBuildingCount(const IBuildingProperties& properties) const;
  std::int32_t GetTotalBuildingCount(std::string_view baseKey, BuildingObtainSource obtainSource) const;
  // Shop buildings of the kinds in the flags that are unlocked and not yet viewed.
  std::int32_t GetNewBuildingCount(BuildingType buildingType) const;

  BuildingUnlockStatus GetBuildingUnlockStatus(const BuildingProperties& properties) const;
  bool CanBeBought(const BuildingProperties& properties) const;
  // False when the next unlock level lies beyond the last level.
  bool TryGetNextBuildingUnlockStatus(const BuildingProperties& properties, BuildingUnlockStatus& status) const;

  // 1 without unlock levels: a building that no level limits counts as one allowed copy.
  static std::int32_t GetTotalUnlockedCount(std::int32_t level, const std::vector<std::int32_t>& unlockLevels);

  StorageDictionary Serialize() const override;

  engine::Event<> ViewedShopBuildingHistoryChangedEvent;

 private:
  Currency GetRegularConstructionCost(const BuildingProperties& properties) const;

  StorageDictionary _storage;
  XPLevel& _xpLevel;
  const IslandsManager& _islandsManager;
  const BuildingWarehouseManager& _buildingWarehouseManager;
  const BuildingPropertiesList& _buildingPropertiesList;
  const GoldCostBuckets& _constructionSpeedupGoldCostBuckets;
  const BuildingFeatureFlagsProperties& _buildingFeatureFlagsProperties;
  std::vector<std::string> _viewedBuildingHistory;
  engine::EventHandle _levelUpHandle = 0;
};

}  // namespace isle
