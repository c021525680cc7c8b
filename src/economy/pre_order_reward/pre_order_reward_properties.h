// The reward of players who registered before launch, and which first plays earn it without a
// store delivery (balance dictionary "preOrder", every key optional).
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/foundations/utilities/lumo_game_constants.h"

namespace isle {

class BuildingPropertiesList;
class IPropertyDictionaryRoot;

class PreOrderRewardProperties {
 public:
  static constexpr std::string_view SectionKey = "preOrder";

  PreOrderRewardProperties(const IPropertyDictionaryRoot& root, const BuildingPropertiesList& buildings);
  PreOrderRewardProperties(isle::Reward reward, std::vector<PlatformType> platforms, engine::DateTime endDate)
      : _reward(std::move(reward)), _rewardByInstallingPlatforms(std::move(platforms)), _rewardByInstallingEndDate(endDate) {}

  const isle::Reward& Reward() const { return _reward; }
  const std::vector<PlatformType>& RewardByInstallingPlatforms() const { return _rewardByInstallingPlatforms; }
  engine::DateTime RewardByInstallingEndDate() const { return _rewardByInstallingEndDate; }

 private:
  isle::Reward _reward;
  std::vector<PlatformType> _rewardByInstallingPlatforms;
  engine::DateTime _rewardByInstallingEndDate;
};

}  // namespace isle
