/*
 * Holds the unlocked and the new road types as two flag sets, next to a list of entries that ties
 * types to a player level. The constructor restores the sets, builds the list from the properties
 * and evaluates it; afterwards the event of each listed requirement runs EvaluateRoads again.
 * UnlockRoadType is the common path for level unlocks and direct calls, and RoadTypeSeen takes the
 * new mark away. Only the two sets are written back on saving, as the list is rebuilt each time.
 */
#include "src/citylife/roads/roads_manager.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "src/citylife/roads/road_enum_extensions.h"
#include "src/citylife/roads/roads_manager_properties.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/utilities/enum_extensions.h"
#include "src/grid/island/base_island.h"
#include "src/grid/islands_manager/i_islands_manager.h"

namespace isle {

// The sets are read from the member _storage, since the parameter has been moved from by then.
// This relies on _storage being declared before them.
RoadsManager::RoadsManager(StorageDictionary storage, const RoadsManagerProperties& properties, XPLevel& xpLevel,
                           const IIslandsManager& islandsManager)
    : _storage(std::move(storage)),
      _roadsManagerProperties(properties),
      _islandsManager(islandsManager),
      _unlockedRoadTypes(_storage.GetEnum(UnlockedRoadTypesKey, RoadType::None)),
      _newRoadTypes(_storage.GetEnum(NewRoadTypesKey, RoadType::None)) {
  for (const RoadUnlockProperties& unlock : properties.RoadUnlockPropertiesList()) {
    // The last value is ShowWhenLocked: a type with a level of 0 or below stays out of the
    // selection until it is unlocked.
    _roads.push_back({unlock.RoadType(), std::make_unique<XPLevelRequirement>(xpLevel, unlock.UnlockLevel()),
                      unlock.SortOrder(), unlock.UnlockLevel() > 0});
    // The requirement and its event live as long as the manager.
    _roads.back().LevelRequirement->UnlockedEvent.Add([this] { EvaluateRoads(); });
  }
  // The removal tool counts as unlocked, so the largest sort order puts it behind the unlocked
  // types but ahead of the locked ones. Its level of -1 keeps EvaluateRoads from trying to unlock
  // it.
  _roads.push_back({RoadType::None, std::make_unique<XPLevelRequirement>(xpLevel, -1),
                    std::numeric_limits<std::int32_t>::max(), true});
  EvaluateRoads();
}

RoadsManager::~RoadsManager() { Release(); }

void RoadsManager::Release() {
  // The destructor calls this too, so an earlier explicit release must not be repeated.
  if (_released) return;
  _released = true;
  for (RoadUnlockStatus& status : _roads) status.LevelRequirement->Release();
}

bool RoadsManager::IsRoadTypeUnlocked(RoadType roadType) const {
  return roadType == RoadType::None || EnumExtensions::Contains(_unlockedRoadTypes, roadType);
}

void RoadsManager::UnlockRoadType(RoadType roadType) {
  if (!RoadEnumExtensions::IsBaseRoad(roadType)) {
    engine::Log::ErrorFormat("Cannot unlock a non base {0}: {1}", "RoadType", ToString(roadType));
    return;
  }
  // Returning here keeps a type the player has already seen from becoming new again.
  if (IsRoadTypeUnlocked(roadType)) return;
  // Both sets are updated before the events fire, so handlers already find the type unlocked and
  // new.
  _unlockedRoadTypes = _unlockedRoadTypes | roadType;
  _newRoadTypes = _newRoadTypes | roadType;
  RoadUnlockedEvent.Fire(roadType);
  NewRoadTypesChangedEvent.Fire();
}

bool RoadsManager::IsNewRoadType(RoadType roadType) const {
  return roadType != RoadType::None && EnumExtensions::Contains(_newRoadTypes, roadType);
}

void RoadsManager::RoadTypeSeen(RoadType roadType) {
  if (!IsNewRoadType(roadType)) return;
  // Only this type's bit is cleared: with Road and Path new, 3 & ~1 leaves 2, which is Path.
  _newRoadTypes = _newRoadTypes & ~roadType;
  NewRoadTypesChangedEvent.Fire();
  RoadTypeSeenEvent.Fire();
}

std::vector<RoadData> RoadsManager::GetSortedRoadDatas() const {
  std::vector<RoadData> datas;
  // Without a current island the result is empty, as even the removal tool is then refused. The
  // requirement pointers handed out belong to this manager and must not outlive it.
  const BaseIsland* island = _islandsManager.CurrentIsland();
  for (const RoadUnlockStatus& status : _roads) {
    if (!IsRoadTypeAllowedOnIsland(island, status.RoadType)) continue;
    if (status.ShowWhenLocked || IsRoadTypeUnlocked(status.RoadType)) {
      datas.push_back({status.RoadType, status.LevelRequirement.get()});
    }
  }
  return datas;
}

std::vector<RoadType> RoadsManager::GetRoadTypesUnlockedAtLevel(std::int32_t level) const {
  std::vector<RoadType> types;
  // This reads the properties rather than _roads, because sorting changes the order of the latter.
  for (const RoadUnlockProperties& unlock : _roadsManagerProperties.RoadUnlockPropertiesList()) {
    if (unlock.UnlockLevel() == level) types.push_back(unlock.RoadType());
  }
  return types;
}

bool RoadsManager::IsRoadTypeAllowedOnIsland(const BaseIsland* island, RoadType roadType) {
  if (island == nullptr) return false;
  if (roadType == RoadType::None) return true;
  const std::optional<BaseRoadTypeData> data = RoadEnumExtensions::TryGetBaseRoadTypeData(roadType);
  if (!data) return false;
  return EnumExtensions::Overlaps(island->IsometricGrid().SurfaceTypeMask(), data->SurfaceType);
}

void RoadsManager::EvaluateRoads() {
  // Unlocking raises events whose handlers may read the list; it is walked by position.
  for (std::size_t i = 0; i < _roads.size(); ++i) {
    const RoadUnlockStatus& status = _roads[i];
    const std::int32_t unlockLevel = status.LevelRequirement->UnlockLevel();
    // A negative level is not unlocked by levelling; such a type waits for a direct call of
    // UnlockRoadType.
    if (unlockLevel < 0 || !status.LevelRequirement->IsUnlocked() || IsRoadTypeUnlocked(status.RoadType)) continue;
    // The type is copied so that nothing is read through the reference once event handlers have
    // run.
    const RoadType roadType = status.RoadType;
    UnlockRoadType(roadType);
    // Types of level 0 are there from the start, so their new mark is removed at once.
    if (unlockLevel == 0) RoadTypeSeen(roadType);
  }
  // Sorting waits until the walk is over; moving entries during it could make the index skip one.
  SortRoads();
}

void RoadsManager::SortRoads() {
  std::sort(_roads.begin(), _roads.end(), [this](const RoadUnlockStatus& a, const RoadUnlockStatus& b) {
    const bool aUnlocked = IsRoadTypeUnlocked(a.RoadType);
    const bool bUnlocked = IsRoadTypeUnlocked(b.RoadType);
    // Unlocked entries come first, and only entries of the same group are compared further, by
    // sort order or by level. Entries with equal keys have no guaranteed order, since std::sort is
    // not stable.
    if (aUnlocked != bUnlocked) return aUnlocked;
    if (aUnlocked) return a.SortOrder < b.SortOrder;
    return a.LevelRequirement->UnlockLevel() < b.LevelRequirement->UnlockLevel();
  });
}

StorageDictionary RoadsManager::Serialize() const {
  // Starting from the loaded storage carries along its other keys.
  StorageDictionary storage = _storage;
  storage.SetEnum(UnlockedRoadTypesKey, _unlockedRoadTypes);
  storage.SetEnum(NewRoadTypesKey, _newRoadTypes);
  return storage;
}

}  // namespace isle
