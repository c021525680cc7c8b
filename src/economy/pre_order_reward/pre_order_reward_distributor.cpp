/*
 * A reward enters through the install-date check in the constructor or through a consumed store
 * product, and both are summed into one pending reward. TryHandOut empties it, either straight
 * into the reward distributor or through a popup whose collect callback clears it. It is tried at
 * construction, after a consumed product and when a tutorial ends, so it has to cope with having
 * nothing to do. Until the reward is handed over, Serialize keeps writing it, and the next start
 * picks it up again.
 */
#include "src/economy/pre_order_reward/pre_order_reward_distributor.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/game_stats/game_stats.h"
#include "src/economy/currencies/flying_currencies_data.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/economy/currencies/reward/reward_distributor.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/economy/iap/product_consumers.h"
#include "src/economy/pre_order_reward/pre_order_reward_properties.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"
#include "src/tutorials/i_tutorial_intermediary.h"

namespace isle {

namespace {

Reward Add(const std::optional<Reward>& a, const Reward& b) { return a ? *a + b : b; }

}  // namespace

PreOrderRewardDistributor::PreOrderRewardDistributor(StorageDictionary storage,
                                                     const PreOrderRewardProperties& properties,
                                                     PopupManager& popupManager,
                                                     const BuildingPropertiesList& buildingPropertiesList,
                                                     RewardDistributor& rewardDistributor, const GameStats& gameStats,
                                                     const ITutorialIntermediary* tutorialIntermediary)
    : _storage(std::move(storage)),
      _preOrderRewardProperties(properties),
      _popupManager(popupManager),
      _buildingPropertiesList(buildingPropertiesList),
      _rewardDistributor(rewardDistributor),
      _gameStats(gameStats),
      _tutorialIntermediary(tutorialIntermediary) {
  try {
    // The flag is read before the reward, so a pending reward that fails to parse still leaves the
    // saved flag in force.
    _preOrderRewardDistributed = _storage.Get<bool>(PreOrderRewardDistributedKey, false);
    if (std::optional<StorageDictionary> pending = _storage.TryGetStorageDict(PendingRewardKey)) {
      _pendingReward = Reward(*pending, _buildingPropertiesList);
    }
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("The pre-order reward cannot be read: ") + error.what());
  }

  const auto& platforms = _preOrderRewardProperties.RewardByInstallingPlatforms();
  // The flag stops a second grant at later starts. The end date is inclusive: a first play exactly
  // at the end date qualifies, one second later does not.
  if (!_preOrderRewardDistributed &&
      std::find(platforms.begin(), platforms.end(), LumoGameConstants::CurrentPlatformType) != platforms.end() &&
      _gameStats.FirstDateTimePlayed() <= _preOrderRewardProperties.RewardByInstallingEndDate()) {
    AddPreOrderReward(_preOrderRewardProperties.Reward());
  }
  // Also serves a reward restored from storage, not just one granted above.
  TryHandOut();
}

PreOrderRewardDistributor::~PreOrderRewardDistributor() = default;

bool PreOrderRewardDistributor::CanEarnReward() const {
  const bool tutorialFinished = _tutorialIntermediary == nullptr || _tutorialIntermediary->InitialTutorialFinished();
  // An empty reward counts as none, so no popup appears for it.
  return _pendingReward && !_pendingReward->IsEmpty() && tutorialFinished;
}

bool PreOrderRewardDistributor::CanConsumeProduct(const LumoStoreProduct& product) const {
  return product.Category == StoreProductCategory::PreOrderReward;
}

void PreOrderRewardDistributor::TryConsumeProduct(const LumoStoreProduct& product, std::function<void()> onConsumed) {
  const std::optional<Reward> reward = product.ToReward(_buildingPropertiesList);
  // On this path onConsumed is not called and the state stays unchanged.
  if (!reward) {
    engine::Log::Error("Product could not be converted to a valid reward: " + product.Identifier);
    return;
  }
  AddPreOrderReward(*reward);
  // Runs after the reward is recorded, so a save made from this callback already contains it.
  if (onConsumed) onConsumed();
  TryHandOut();
}

// Store deliveries set the flag too, which closes the install-date grant for later starts. The
// flag is not tested here: two calls add two rewards.
void PreOrderRewardDistributor::AddPreOrderReward(const Reward& reward) {
  _preOrderRewardDistributed = true;
  _pendingReward = Add(_pendingReward, reward);
}

void PreOrderRewardDistributor::TryHandOut() {
  if (!_pendingReward || !CanEarnReward()) return;
  // Repeated calls, such as several tutorials ending, must not stack popups for the same reward.
  if (_pendingPopupRequest && _popupManager.IsPopupRequested(_pendingPopupRequest)) return;
  if (HoldsOnlyTreasureChests(*_pendingReward)) {
    _rewardDistributor.AddPendingReward(*_pendingReward, BuildingObtainSource::PreOrder, CurrenciesEarnedReason::PreOrder,
                                        engine::Decimal::One, FlyingCurrenciesData(nullptr, 1, engine::Decimal::One));
    // Cleared together with the handover, otherwise the next save would carry a reward already
    // passed on.
    _pendingReward.reset();
    _pendingPopupRequest = nullptr;
    return;
  }
  // The pending reward stays set while the popup waits, so quitting before collecting does not
  // lose it.
  _pendingPopupRequest = std::make_shared<ReceiveRewardPopupRequest>(
      *_pendingReward, CurrenciesEarnedReason::PreOrder, BuildingObtainSource::PreOrder, GameContext::Default,
      BuildingGroupingType::BaseKeyAndAccessory, Localization::Key("preregistration_reward_message"), nullptr,
      _lifetime.Bind([this](const Reward&) {
        _pendingReward.reset();
        _pendingPopupRequest = nullptr;
      }));
  _popupManager.RequestInActiveSequence(_pendingPopupRequest);
}

StorageDictionary PreOrderRewardDistributor::Serialize() const {
  // Starting from the loaded branch keeps entries that this class does not write.
  StorageDictionary storage = _storage;
  storage.Set(PreOrderRewardDistributedKey, _preOrderRewardDistributed);
  if (_pendingReward) {
    storage.Set(PendingRewardKey, _pendingReward->Serialize());
  } else {
    // The copied branch may still hold the reward it was loaded with. Without the removal, a
    // collected reward would return at the next start.
    storage.Remove(PendingRewardKey);
  }
  return storage;
}

}  // namespace isle
