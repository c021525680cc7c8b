/*
 * Answers the shop's questions about unlocks, prices and seen buildings from the catalogue and the
 * player's current level, which is read anew on each call.
 */
#include "src/popups/shop_popup/shop_buildings.h"

#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/economy/xp_levels/xp_level.h"

namespace isle {

IShopBuildings::UnlockStatus LevelShopBuildings::GetBuildingUnlockStatus(const BuildingProperties& building) const {
  const std::int32_t level = _xpLevel.Level();
  if (building.IsUnlocked(level)) return UnlockedStatus;
  return {UnlockStatus::Type::LevelLocked, building.GetNextUnlockLevel(level)};
}

std::optional<IShopBuildings::UnlockStatus> LevelShopBuildings::TryGetNextBuildingUnlockStatus(
    const BuildingProperties& building) const {
  const std::int32_t next = building.GetNextUnlockLevel(_xpLevel.Level());
  // A next level beyond the game's last counts as none: with a maximum of 50, a next unlock at 60
  // gives no status.
  if (next == BuildingProperties::NoNextUnlockLevel || next > _xpLevel.MaxLevel()) return std::nullopt;
  return UnlockStatus{UnlockStatus::Type::LevelLocked, next};
}

Currency LevelShopBuildings::GetConstructionCost(const BuildingProperties& building) const {
  return building.BaseConstructionCost();
}

bool LevelShopBuildings::HasViewedShopBuilding(const BuildingProperties& building) const {
  // Keyed by base key, so buildings that share one are seen together.
  return _viewed.contains(building.BaseKey());
}

bool LevelShopBuildings::AddViewedShopBuilding(const BuildingProperties& building) {
  // The insert reports whether the key was new, so the event fires only on the first viewing and
  // repeats return false.
  if (!_viewed.insert(building.BaseKey()).second) return false;
  _viewedChanged.Fire();
  return true;
}

std::int32_t LevelShopBuildings::GetNewBuildingCount(BuildingType type) const {
  std::int32_t count = 0;
  for (const BuildingProperties* building : _buildings.GetBuildings(BuildingAvailability::Shop, type)) {
    if (building->IsUnlocked(_xpLevel.Level()) && !HasViewedShopBuilding(*building)) ++count;
  }
  return count;
}

}  // namespace isle
