// The rewards of opened chests: kept, and saved, until the player collects them in the opening
// popup; until then a wooden chest's currencies can be doubled once with a video.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/decimal.h"
#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/quests/treasure_chests/model/treasure_chest_generator.h"
#include "src/quests/treasure_chests/treasure_chest_type.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class BaseVideoAdsManager;
class IBuildingPropertiesList;
class PopupManager;
class RewardDistributor;
class TreasureChestProperties;

class TreasureChestRewards final : public IStorable {
 public:
  static constexpr std::string_view TreasureChestTypeKey = "TreasureChestType";
  static constexpr std::string_view RewardKey = "Reward";
  static constexpr std::string_view IsDoubledKey = "IsDoubled";
  static const engine::Decimal Multiplier;

  explicit TreasureChestRewards(isle::TreasureChestType type) : _type(type) {}
  // The stored form; absent keys read as Unknown, an empty reward and not doubled.
  TreasureChestRewards(StorageDictionary storage, const IBuildingPropertiesList& buildings);
  TreasureChestRewards(const TreasureChestRewards&) = delete;
  TreasureChestRewards& operator=(const TreasureChestRewards&) = delete;

  isle::TreasureChestType TreasureChestType() const { return _type; }
  const isle::Reward& Reward() const { return _reward; }
  isle::Reward& MutableReward() { return _reward; }
  bool IsDoubled() const { return _isDoubled; }

  // Starts a video that doubles the currencies when watched; false when already doubled or when no
  // video started.
  bool MultiplyRewardsWithVideo(BaseVideoAdsManager& videoAdsManager);
  // Doubles the currencies once; buildings stay as they are.
  void DoubleRewards();

  StorageDictionary Serialize() const override;

  engine::Event<> RewardsDoubledEvent;

 private:
  StorageDictionary _storage;
  isle::TreasureChestType _type;
  isle::Reward _reward;
  bool _isDoubled = false;
  // A video that ends after the rewards are gone doubles nothing.
  engine::Lifetime _lifetime;
};

class TreasureChestRewardDistributor final : public IStorable {
 public:
  static constexpr std::string_view UnconsumedRewardsKey = "UnconsumedRewards";

  // Every argument outlives the distributor. Rewards saved uncollected are shown again at once.
  TreasureChestRewardDistributor(StorageDictionary storage, PopupManager& popupManager,
                                 RewardDistributor& rewardDistributor, const Balance& balance, const XPLevel& xpLevel,
                                 const TreasureChestBuildingsManager& buildingsManager,
                                 const IBuildingPropertiesList& buildings, IRandomProvider* random = nullptr);
  TreasureChestRewardDistributor(const TreasureChestRewardDistributor&) = delete;
  TreasureChestRewardDistributor& operator=(const TreasureChestRewardDistributor&) = delete;

  // Generates the chest's rewards, keeps them uncollected and requests the opening popup.
  std::shared_ptr<TreasureChestRewards> EarnTreasureChest(const TreasureChestProperties& properties,
                                                          bool showPopupInActiveSequence);
  // Hands the rewards to the game's reward distributor; rewards not kept here are ignored.
  void ConsumeRewards(const TreasureChestRewards& rewards);
  void ShowPopup(const std::shared_ptr<TreasureChestRewards>& rewards, bool inActiveSequence);
  const std::vector<std::shared_ptr<TreasureChestRewards>>& UnconsumedRewards() const { return _unconsumedRewards; }

  StorageDictionary Serialize() const override;

 private:
  StorageDictionary _storage;
  PopupManager& _popupManager;
  RewardDistributor& _rewardDistributor;
  TreasureChestGenerator _generator;
  std::vector<std::shared_ptr<TreasureChestRewards>> _unconsumedRewards;
};

}  // namespace isle
