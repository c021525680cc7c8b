// RewardDistributor: the queue through which every reward reaches the player. Features add pending
// rewards; ReceivePendingRewards hands them out: currencies to the wallet, buildings to the warehouses,
// road types to the road unlocks. The queue keeps its save branch up to date on every change, so a
// reward still pending when the game is saved is handed out at the next start, and a paid one is not.
#pragma once

#include <deque>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/decimal.h"
#include "engine/base/event.h"
#include "src/economy/currencies/reward/pending_reward.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class Balance;
class BuildingDistributor;
class IBuildingPropertiesList;
class IRoadUnlocker;

class RewardDistributor : public IStorable {
 public:
  static constexpr std::string_view PendingRewardsKey = "PendingRewards";

  // buildingPropertiesList outlives the distributor.
  RewardDistributor(StorageDictionary storage, const IBuildingPropertiesList& buildingPropertiesList);
  RewardDistributor(const RewardDistributor&) = delete;
  RewardDistributor& operator=(const RewardDistributor&) = delete;

  void AddPendingReward(Reward reward, BuildingObtainSource buildingObtainSource,
                        CurrenciesEarnedReason currenciesEarnedReason, engine::Decimal xpMultiplier = engine::Decimal::One,
                        std::optional<FlyingCurrenciesData> flyingCurrenciesData = std::nullopt);
  // Hands out every pending reward, those added meanwhile included, each exactly once. A call made
  // while handing out returns at once: the running call takes the new rewards too. Buildings that
  // must wait for their event island stay pending.
  void ReceivePendingRewards(Balance& balance, BuildingDistributor& buildingDistributor, IRoadUnlocker& roadsManager);

  const std::deque<PendingReward>& PendingRewards() const { return _pendingRewards; }
  // Buildings named by the save that no catalogue read so far knows: an event's, kept until its
  // catalogue is read, never dropped.
  std::int32_t HeldBuildingCount() const;

  // The held buildings the list knows join the queue (and are handed out as any addition).
  void ResolveHeldBuildings(const IBuildingPropertiesList& buildingPropertiesList);
  // The list is about to go: its pending buildings are held by name until it is read again.
  void HoldBuildingsOf(const IBuildingPropertiesList& buildingPropertiesList);

  StorageDictionary Serialize() const override;

  engine::Event<> PendingRewardAddedEvent;

 private:
  // The part of the reward that must wait, if any.
  std::optional<PendingReward> EarnReward(const PendingReward& pending, Balance& balance,
                                          BuildingDistributor& buildingDistributor, IRoadUnlocker& roadsManager);

  struct HeldBuildings {
    std::vector<std::string> names;
    BuildingObtainSource buildingObtainSource;
    CurrenciesEarnedReason currenciesEarnedReason;
    engine::Decimal xpMultiplier;
  };

  void StoreQueue();

  StorageDictionary _storage;
  std::deque<PendingReward> _pendingRewards;
  std::vector<HeldBuildings> _heldBuildings;
  bool _isReceiving = false;
};

}  // namespace isle
