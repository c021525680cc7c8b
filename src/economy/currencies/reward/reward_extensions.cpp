/*
 * Sorts a reward's buildings into groups and collects the walkers that belong to them. Both public
 * groupings run through one template and differ only in the key they compute for a building. The
 * walker lookup for a reward reduces its buildings to their properties and hands them to the
 * overload that does the search.
 */
#include "src/economy/currencies/reward/reward_extensions.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "src/buildings/properties/i_building_properties.h"
#include "src/citylife/walkers/walker_properties.h"

namespace isle {

namespace {

// Searches the groups linearly, so Key needs only copying and !=, and the order of first
// appearance is kept, which a sorted or hashed map would lose. Keys a, b, a give two groups: the
// first and third building, then the second. The reward must hold no null building, as each one is
// dereferenced for its key.
template <class Key>
std::vector<RewardExtensions::Group> GroupBy(const Reward& reward,
                                             const std::function<Key(const BuildingReward&)>& keyOf) {
  std::vector<std::pair<Key, RewardExtensions::Group>> groups;
  for (const Reward::BuildingRewardPtr& building : reward.Buildings()) {
    const Key key = keyOf(*building);
    auto group = groups.begin();
    while (group != groups.end() && group->first != key) ++group;
    if (group == groups.end()) {
      groups.emplace_back(key, RewardExtensions::Group{building});
    } else {
      group->second.push_back(building);
    }
  }
  std::vector<RewardExtensions::Group> result;
  result.reserve(groups.size());
  // The reference binding lets each group be moved out; the keys are dropped here.
  for (auto& [key, group] : groups) result.push_back(std::move(group));
  return result;
}

}  // namespace

std::vector<RewardExtensions::Group> RewardExtensions::GroupBuildings(const Reward& reward,
                                                                      BuildingGroupingType groupingType) {
  // Every other grouping type falls back to the base key alone.
  if (groupingType == BuildingGroupingType::BaseKeyAndAccessory) return GroupBuildingsOnBaseKeyAndAccessoryIndex(reward);
  return GroupBuildingsOnBaseKey(reward);
}

std::vector<RewardExtensions::Group> RewardExtensions::GroupBuildingsOnBaseKey(const Reward& reward) {
  return GroupBy<std::string>(reward, [](const BuildingReward& building) {
    return building.BuildingProperties().BaseKey();
  });
}

std::vector<RewardExtensions::Group> RewardExtensions::GroupBuildingsOnBaseKeyAndAccessoryIndex(const Reward& reward) {
  // Two copies of one house with accessory indices 0 and 1 form two groups here, but a single one
  // by base key.
  return GroupBy<std::pair<std::string, std::int32_t>>(reward, [](const BuildingReward& building) {
    return std::make_pair(building.BuildingProperties().BaseKey(), building.BuildingImageData().AccessoryIndex());
  });
}

std::vector<const WalkerProperties*> RewardExtensions::GetAssociatedWalkers(const Reward& reward,
                                                                          const WalkerPropertiesList& walkers) {
  std::vector<const IBuildingProperties*> buildings;
  buildings.reserve(reward.Buildings().size());
  for (const Reward::BuildingRewardPtr& building : reward.Buildings()) buildings.push_back(&building->BuildingProperties());
  return GetAssociatedWalkers(buildings, walkers);
}

std::vector<const WalkerProperties*> RewardExtensions::GetAssociatedWalkers(
    const std::vector<const IBuildingProperties*>& buildings, const WalkerPropertiesList& walkers) {
  std::vector<const WalkerProperties*> associated;
  for (const IBuildingProperties* building : buildings) {
    // Null entries can only come from direct callers; the overload above takes addresses of
    // references.
    if (building == nullptr) continue;
    for (const WalkerProperties* walker : walkers.GetWalkerPropertiesListForBuilding(*building)) {
      // Compares pointers, so a walker shared by two buildings is listed once, at the place of the
      // first.
      if (std::find(associated.begin(), associated.end(), walker) == associated.end()) associated.push_back(walker);
    }
  }
  return associated;
}

}  // namespace isle
