// RoadsManager: which road types the player may draw, in which order the road selection offers them,
// and which are new to the player. Types unlock by level and by rewards; a new type stays new until
// the player has seen it. Drawing costs nothing: only the types are gated.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "src/citylife/roads/i_road_unlocker.h"
#include "src/citylife/roads/road_type.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class BaseIsland;
class IIslandsManager;
class RoadsManagerProperties;
class XPLevel;
class XPLevelRequirement;

// One entry of the road selection.
struct RoadUnlockStatus {
  isle::RoadType RoadType;
  std::unique_ptr<XPLevelRequirement> LevelRequirement;
  std::int32_t SortOrder;
  bool ShowWhenLocked;
};

struct RoadData {
  isle::RoadType RoadType;
  const XPLevelRequirement* LevelRequirement;
};

class RoadsManager final : public IStorable, public IRoadUnlocker {
 public:
  static constexpr std::string_view UnlockedRoadTypesKey = "UnlockedRoadTypes";
  static constexpr std::string_view NewRoadTypesKey = "NewRoadTypes";

  // Every argument outlives the manager. Types whose level was reached before are unlocked here.
  RoadsManager(StorageDictionary storage, const RoadsManagerProperties& properties, XPLevel& xpLevel,
               const IIslandsManager& islandsManager);
  ~RoadsManager() override;
  RoadsManager(const RoadsManager&) = delete;
  RoadsManager& operator=(const RoadsManager&) = delete;

  // None, the removal tool, is always unlocked.
  bool IsRoadTypeUnlocked(RoadType roadType) const;
  // Base types only; unlocking one marks it new.
  void UnlockRoadType(RoadType roadType) override;
  bool IsNewRoadType(RoadType roadType) const;
  void RoadTypeSeen(RoadType roadType);
  bool HasNewRoads() const { return NewRoadTypes() != RoadType::None; }
  RoadType NewRoadTypes() const { return _unlockedRoadTypes & _newRoadTypes; }
  // The selection for the current island: unlocked types by their sort order, then those shown while
  // locked by level.
  std::vector<RoadData> GetSortedRoadDatas() const;
  // In balance order.
  std::vector<RoadType> GetRoadTypesUnlockedAtLevel(std::int32_t level) const;
  static bool IsRoadTypeAllowedOnIsland(const BaseIsland* island, RoadType roadType);

  StorageDictionary Serialize() const override;
  void Release();

  engine::Event<RoadType> RoadUnlockedEvent;
  engine::Event<> NewRoadTypesChangedEvent;
  engine::Event<> RoadTypeSeenEvent;

 private:
  void EvaluateRoads();
  void SortRoads();

  StorageDictionary _storage;
  const RoadsManagerProperties& _roadsManagerProperties;
  const IIslandsManager& _islandsManager;
  std::vector<RoadUnlockStatus> _roads;
  RoadType _unlockedRoadTypes;
  RoadType _newRoadTypes;
  bool _released = false;
};

}  // namespace isle
