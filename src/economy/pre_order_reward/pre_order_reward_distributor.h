// Hands out the pre-registration reward once: granted by the balance data to games first played on a
// listed platform up to an end date, or delivered by the store as a product of the category
// PreOrderReward. Either way it waits, saved, until the initial tutorial is over.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/lifetime.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/economy/iap/i_product_consumer.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class BuildingPropertiesList;
class GameStats;
class ITutorialIntermediary;
class PopupManager;
class PopupRequest;
class PreOrderRewardProperties;
class RewardDistributor;

class PreOrderRewardDistributor final : public IStorable, public IProductConsumer {
 public:
  static constexpr std::string_view PreOrderRewardDistributedKey = "PreOrderRewardDistributed";
  static constexpr std::string_view PendingRewardKey = "PendingReward";

  // tutorialIntermediary: may be null (tests); the initial tutorial then counts as finished.
  PreOrderRewardDistributor(StorageDictionary storage, const PreOrderRewardProperties& properties,
                            PopupManager& popupManager, const BuildingPropertiesList& buildingPropertiesList,
                            RewardDistributor& rewardDistributor, const GameStats& gameStats,
                            const ITutorialIntermediary* tutorialIntermediary);
  ~PreOrderRewardDistributor() override;
  PreOrderRewardDistributor(const PreOrderRewardDistributor&) = delete;
  PreOrderRewardDistributor& operator=(const PreOrderRewardDistributor&) = delete;

  bool CanEarnReward() const;
  bool CanConsumeProduct(const LumoStoreProduct& product) const override;
  void TryConsumeProduct(const LumoStoreProduct& product, std::function<void()> onConsumed) override;
  void AddPreOrderReward(const Reward& reward);
  // The tutorials call this when one ends.
  void OnTutorialFinished() { TryHandOut(); }

  const std::optional<Reward>& PendingReward() const { return _pendingReward; }
  bool PreOrderRewardDistributed() const { return _preOrderRewardDistributed; }
  StorageDictionary Serialize() const override;

 private:
  void TryHandOut();

  StorageDictionary _storage;
  const PreOrderRewardProperties& _preOrderRewardProperties;
  PopupManager& _popupManager;
  const BuildingPropertiesList& _buildingPropertiesList;
  RewardDistributor& _rewardDistributor;
  const GameStats& _gameStats;
  const ITutorialIntermediary* _tutorialIntermediary;
  bool _preOrderRewardDistributed = false;
  std::optional<Reward> _pendingReward;
  std::shared_ptr<PopupRequest> _pendingPopupRequest;
  // Lets a popup's collect callback tell whether the distributor still exists.
  engine::Lifetime _lifetime;
};

}  // namespace isle
