// Groups of a reward's buildings, as dialogs show them: one item per kind (and variant) with a count;
// and the walkers that come with a reward's buildings.
#pragma once

#include <vector>

#include "src/buildings/properties/building_enums.h"
#include "src/economy/currencies/reward/reward.h"

namespace isle {

class IBuildingProperties;
class WalkerProperties;
class WalkerPropertiesList;

struct RewardExtensions {
  using Group = std::vector<Reward::BuildingRewardPtr>;

  // By base key, or by base key and accessory variant; groups and their members in order of first
  // appearance, none of them empty.
  static std::vector<Group> GroupBuildings(const Reward& reward, BuildingGroupingType groupingType);
  static std::vector<Group> GroupBuildingsOnBaseKey(const Reward& reward);
  static std::vector<Group> GroupBuildingsOnBaseKeyAndAccessoryIndex(const Reward& reward);

  // The walkers each building brings, building by building, each walker once (where it first comes).
  static std::vector<const WalkerProperties*> GetAssociatedWalkers(const Reward& reward,
                                                                   const WalkerPropertiesList& walkers);
  static std::vector<const WalkerProperties*> GetAssociatedWalkers(
      const std::vector<const IBuildingProperties*>& buildings, const WalkerPropertiesList& walkers);
};

}  // namespace isle
