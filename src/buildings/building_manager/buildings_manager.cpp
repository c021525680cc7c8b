/*
 * Prices shop buildings, decides whether another copy may be bought, and keeps the list of base
 * keys the player has already looked at. Each question is answered afresh from the current level,
 * the copies on the islands and in the warehouse, and the balance data, so no price or unlock
 * status is cached. The unlock status feeds the new-building count, and the regular price feeds
 * the instant price. The viewed list is the state this code changes itself; it is read once at
 * construction and written back by Serialize.
 */
#include "src/buildings/building_manager/buildings_manager.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "src/buildings/building_warehouse/building_warehouse_manager.h"
#include "src/buildings/dependencies/building_feature_flags_properties.h"
#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/feature_flags/gold_cost_buckets.h"
#include "src/core/feature_flags/gold_cost_buckets_properties.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/grid/islands_manager/islands_manager.h"

namespace isle {

namespace {

std::vector<std::string> ReadHistory(StorageDictionary& storage) {
  try {
    return storage.GetList<std::string>(BuildingsManager::ViewedBuildingHistoryListKey);
  } catch (const std::exception& error) {
    // The badges come back; nothing the player owns depends on them.
    engine::Log::Error(std::string("The viewed shop buildings could not be read: ") + error.what());
    return {};
  }
}

}  // namespace

// Members are built in the order the header declares them, so _storage is already filled when
// ReadHistory reads it. Moving the history above _storage in the class would make it read an
// unbuilt object.
BuildingsManager::BuildingsManager(StorageDictionary storage, XPLevel& xpLevel, const IslandsManager& islandsManager,
                                   const BuildingWarehouseManager& buildingWarehouseManager,
                                   const BuildingPropertiesList& buildingPropertiesList,
                                   const GoldCostBucketsProperties& goldCostBucketsProperties,
                                   const BuildingFeatureFlagsProperties& buildingFeatureFlagsProperties)
    : _storage(std::move(storage)),
      _xpLevel(xpLevel),
      _islandsManager(islandsManager),
      _buildingWarehouseManager(buildingWarehouseManager),
      _buildingPropertiesList(buildingPropertiesList),
      _constructionSpeedupGoldCostBuckets(goldCostBucketsProperties.BuildingConstructionBuckets()),
      _buildingFeatureFlagsProperties(buildingFeatureFlagsProperties),
      _viewedBuildingHistory(ReadHistory(_storage)) {
  // A level-up unlocks buildings whose badges must be counted again.
  _levelUpHandle = _xpLevel.LevelUpEvent.Add([this](std::int32_t) { ViewedShopBuildingHistoryChangedEvent.Fire(); });
}

// The level-up handler captures this, so it must leave the event before the manager goes; the
// XPLevel lives on and would otherwise call into a dead object.
BuildingsManager::~BuildingsManager() { _xpLevel.LevelUpEvent.Remove(_levelUpHandle); }

// Returns true only for the first view of a base key. A repeat adds no duplicate and fires no
// event.
bool BuildingsManager::AddViewedShopBuilding(const IBuildingProperties& properties) {
  if (HasViewedShopBuilding(properties)) return false;
  _viewedBuildingHistory.push_back(properties.BaseKey());
  // Fired after the key is stored, so a handler that asks for GetNewBuildingCount already gets the
  // lower number.
  ViewedShopBuildingHistoryChangedEvent.Fire();
  return true;
}

bool BuildingsManager::HasViewedShopBuilding(const IBuildingProperties& properties) const {
  return std::find(_viewedBuildingHistory.begin(), _viewedBuildingHistory.end(), properties.BaseKey()) !=
         _viewedBuildingHistory.end();
}

// Only BuildingProperties carries the unlock levels and gold fields that make a price grow; any
// other implementation keeps its base cost.
Currency BuildingsManager::GetConstructionCost(const IBuildingProperties& properties) const {
  if (const auto* regular = dynamic_cast<const BuildingProperties*>(&properties)) {
    return GetRegularConstructionCost(*regular);
  }
  return properties.BaseConstructionCost();
}

// A cash price turns to gold once the level's allowance is used up, then gold copies raise it.
// With unlock levels [1,4] at level 5 two cash copies are allowed; the third costs GoldCostAtMax,
// say 50, and with an increment of 10 the fourth costs 60.
Currency BuildingsManager::GetRegularConstructionCost(const BuildingProperties& properties) const {
  Currency cost = properties.BaseConstructionCost();
  if (properties.UnlockLevels().empty()) return cost;
  if (!cost.IsValid() || properties.BuildingType() == BuildingType::Decoration) return cost;
  if (!cost.IsMatchingName(CurrencyType::Gold)) {
    // Only copies bought for cash use up the cash allowance; those obtained in another way leave
    // the price in cash.
    const std::int32_t bought = GetTotalBuildingCount(properties.BaseKey(), BuildingObtainSource::ShopCash);
    if (bought >= GetTotalUnlockedCount(_xpLevel.Level(), properties.UnlockLevels())) {
      cost = Currency::GoldCurrency(properties.GoldCostAtMax());
    }
  }
  // A separate test rather than an else, because a cost switched to gold just above must also take
  // the increments.
  if (cost.IsMatchingName(CurrencyType::Gold)) {
    const std::int64_t copies = GetTotalBuildingCount(properties.BaseKey(), BuildingObtainSource::ShopGold);
    const std::int64_t increment = properties.GoldCostIncrement();
    // Saturated before the clamp: balance numbers come from a server.
    const std::int64_t limit = std::max<std::int64_t>(0, properties.GoldCostMaxIncrementValue());
    std::int64_t extra = 0;
    // Dividing the limit avoids a product that could overflow. With a limit of 25 and an increment
    // of 10, two copies give 20, while three exceed 25 / 10 = 2 and give 25. The test for a
    // positive increment also prevents a division by zero.
    if (increment > 0 && copies > 0) extra = copies > limit / increment ? limit : increment * copies;
    cost = cost + std::clamp<std::int64_t>(extra, 0, limit);
  }
  return cost;
}

// A cash price counts as 0 gold, so such a building pays just the speed-up or
// ConstructionInstantGoldCost, whichever is larger: a speed-up of 8 with an instant cost of 20
// gives 20.
Currency BuildingsManager::GetInstantConstructionCost(const IBuildingProperties& properties) const {
  const Currency cost = GetConstructionCost(properties);
  const std::int64_t gold = cost.IsMatchingName(CurrencyType::Gold) ? cost.Value() : 0;
  const std::int64_t instant = SaturatingAdd(gold, GetConstructionTimeSpeedupCost(properties).Value());
  return Currency::GoldCurrency(std::max(instant, properties.ConstructionInstantGoldCost()));
}

Currency BuildingsManager::GetConstructionTimeSpeedupCost(const IBuildingProperties& properties) const {
  return Currency::GoldCurrency(
      _constructionSpeedupGoldCostBuckets.GetGoldCostForSeconds(properties.ConstructionDurationSeconds()));
}

std::int32_t BuildingsManager::GetTotalBuildingCount(const IBuildingProperties& properties) const {
  // The two true arguments include both warehouse lists, stored and new buildings.
  return _islandsManager.GetBuildingCount(properties.BaseKey()) +
         _buildingWarehouseManager.GetBuildingCount(properties.BaseKey(), true, true);
}

std::int32_t BuildingsManager::GetTotalBuildingCount(std::string_view baseKey, BuildingObtainSource obtainSource) const {
  return _islandsManager.GetBuildingCount(baseKey, obtainSource) +
         _buildingWarehouseManager.GetBuildingCount(baseKey, obtainSource);
}

std::int32_t BuildingsManager::GetNewBuildingCount(BuildingType buildingType) const {
  std::int32_t count = 0;
  for (const BuildingProperties* properties :
       _buildingPropertiesList.GetBuildings(BuildingAvailability::Shop, buildingType)) {
    // The cheaper test on the viewed list comes first; the status may have to count copies on the
    // islands and in the warehouse.
    if (!HasViewedShopBuilding(*properties) &&
        GetBuildingUnlockStatus(*properties).UnlockStatusType == BuildingUnlockStatusType::Unlocked) {
      ++count;
    }
  }
  return count;
}

// LevelLocked covers two cases: the level is too low, or the level's copies are all taken. Both
// are answered with the next unlock level.
BuildingUnlockStatus BuildingsManager::GetBuildingUnlockStatus(const BuildingProperties& properties) const {
  const std::int32_t level = _xpLevel.Level();
  if (properties.IsUnlocked(level) && CanBeBought(properties)) return UnlockedStatus;
  return {BuildingUnlockStatusType::LevelLocked, properties.GetNextUnlockLevel(level)};
}

// Checks the copy limit, not the level, which GetBuildingUnlockStatus tests separately. With the
// switch off, a common building without unlock levels can be bought while no copy exists.
bool BuildingsManager::CanBeBought(const BuildingProperties& properties) const {
  if (properties.BuildingType() == BuildingType::Decoration || properties.BuildingRarity() != BuildingRarity::Common) {
    return true;
  }
  if (_buildingFeatureFlagsProperties.CashBuildingsForGoldAfterMaxEnabled().Value) return true;
  return GetTotalBuildingCount(properties) < GetTotalUnlockedCount(_xpLevel.Level(), properties.UnlockLevels());
}

bool BuildingsManager::TryGetNextBuildingUnlockStatus(const BuildingProperties& properties,
                                                      BuildingUnlockStatus& status) const {
  const std::int32_t next = properties.GetNextUnlockLevel(_xpLevel.Level());
  // On false the caller's status is left as it was.
  if (next > _xpLevel.MaxLevel()) return false;
  status = {BuildingUnlockStatusType::LevelLocked, next};
  return true;
}

// Each entry at or below the level allows one copy, so a repeated level allows several: [1,1,5]
// gives 2 at level 4 and 3 at level 5. The order of the entries does not matter.
std::int32_t BuildingsManager::GetTotalUnlockedCount(std::int32_t level, const std::vector<std::int32_t>& unlockLevels) {
  if (unlockLevels.empty()) return 1;
  return static_cast<std::int32_t>(
      std::count_if(unlockLevels.begin(), unlockLevels.end(), [level](std::int32_t unlock) { return unlock <= level; }));
}

StorageDictionary BuildingsManager::Serialize() const {
  // Starting from the loaded dictionary keeps its other keys; only the history is replaced.
  StorageDictionary storage = _storage;
  storage.SetCollection(ViewedBuildingHistoryListKey, _viewedBuildingHistory);
  return storage;
}

}  // namespace isle
