/*
 * Carries an opened chest from generation to collection. The distributor generates the rewards,
 * puts them in its list of uncollected ones and asks for a popup; collecting takes them off that
 * list and passes them to the game's reward distributor. In between, a watched video can double
 * the currencies once. Both classes write themselves to storage, so whatever is still in the list
 * comes back at the next start and is shown again.
 */
#include "src/quests/treasure_chests/model/treasure_chest_rewards.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/economy/currencies/currencies_earned_reason.h"
#include "src/economy/currencies/reward/reward_distributor.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/quests/treasure_chests/model/treasure_chest_properties.h"
#include "src/quests/treasure_chests/treasure_chest_popup_request.h"

namespace isle {

namespace {

// Maps the chest to the reason reported with its currencies. Types without a case of their own,
// Unknown among them, give the reason Unknown.
CurrenciesEarnedReason EarnedReasonOf(TreasureChestType type) {
  switch (type) {
    case TreasureChestType::Wooden: return CurrenciesEarnedReason::WoodenTreasureChest;
    case TreasureChestType::Silver: return CurrenciesEarnedReason::SilverTreasureChest;
    case TreasureChestType::Gold: return CurrenciesEarnedReason::GoldTreasureChest;
    case TreasureChestType::Diamond: return CurrenciesEarnedReason::DiamondTreasureChest;
    default: return CurrenciesEarnedReason::Unknown;
  }
}

TreasureChestType ReadType(const StorageDictionary& storage) {
  const std::int32_t stored = storage.Get<std::int32_t>(TreasureChestRewards::TreasureChestTypeKey, -1);
  // A number no chest has reads as Unknown rather than as a value the enumeration does not hold.
  return NameOf(static_cast<TreasureChestType>(stored)).empty() ? TreasureChestType::Unknown
                                                                : static_cast<TreasureChestType>(stored);
}

}  // namespace

const engine::Decimal TreasureChestRewards::Multiplier = engine::Decimal(2);

// The argument is moved into _storage first, so the other initialisers read the member and not the
// emptied parameter. This relies on _storage being declared before them.
TreasureChestRewards::TreasureChestRewards(StorageDictionary storage, const IBuildingPropertiesList& buildings)
    : _storage(std::move(storage)),
      _type(ReadType(_storage)),
      _reward(GetReward(_storage, RewardKey, buildings)),
      _isDoubled(_storage.Get<bool>(IsDoubledKey, false)) {}

bool TreasureChestRewards::MultiplyRewardsWithVideo(BaseVideoAdsManager& videoAdsManager) {
  if (_isDoubled) {
    engine::Log::Error("Cannot multiply chest rewards with video, as it is already multiplied!");
    return false;
  }
  return videoAdsManager.ShowAd(
      [this, guard = _lifetime.guard()](bool watched) {
        // The guard is tested first because this may already be destroyed when the video ends. A
        // video that was not watched changes nothing.
        if (guard && watched) DoubleRewards();
      },
      VideoSource::DoubleWoodenChestReward);
}

void TreasureChestRewards::DoubleRewards() {
  // Checked again here because the flag is set when a video ends, not when it starts: of two
  // videos begun before either finished, only the first doubles.
  if (_isDoubled) return;
  _reward.MultiplyCurrencies(Multiplier);
  // Set before the event fires, so listeners already see the doubled state. With the multiplier 2,
  // a reward of 150 coins is 300 by then.
  _isDoubled = true;
  RewardsDoubledEvent.Fire();
}

// Starts from the dictionary the rewards were loaded from, so entries not written here are carried
// along. The reward is saved as it stands, already doubled if the flag says so, and loading does
// not multiply it again.
StorageDictionary TreasureChestRewards::Serialize() const {
  StorageDictionary storage = _storage;
  storage.Set(TreasureChestTypeKey, static_cast<std::int32_t>(_type));
  storage.Set(RewardKey, static_cast<const IStorable*>(&_reward));
  storage.Set(IsDoubledKey, _isDoubled);
  return storage;
}

TreasureChestRewardDistributor::TreasureChestRewardDistributor(
    StorageDictionary storage, PopupManager& popupManager, RewardDistributor& rewardDistributor, const Balance& balance,
    const XPLevel& xpLevel, const TreasureChestBuildingsManager& buildingsManager,
    const IBuildingPropertiesList& buildings, IRandomProvider* random)
    : _storage(std::move(storage)),
      _popupManager(popupManager),
      _rewardDistributor(rewardDistributor),
      _generator(balance, xpLevel, buildingsManager, random) {
  for (StorageDictionary& stored : _storage.GetList<StorageDictionary>(UnconsumedRewardsKey)) {
    _unconsumedRewards.push_back(std::make_shared<TreasureChestRewards>(stored, buildings));
  }
  // Popups are requested only once the whole list is restored, and outside the active sequence.
  for (const auto& rewards : _unconsumedRewards) ShowPopup(rewards, false);
}

std::shared_ptr<TreasureChestRewards> TreasureChestRewardDistributor::EarnTreasureChest(
    const TreasureChestProperties& properties, bool showPopupInActiveSequence) {
  std::shared_ptr<TreasureChestRewards> rewards = _generator.GenerateTreasureChest(properties.ContentProperties());
  // Kept before the popup is requested, because ConsumeRewards accepts only rewards it finds in
  // this list.
  _unconsumedRewards.push_back(rewards);
  ShowPopup(rewards, showPopupInActiveSequence);
  return rewards;
}

void TreasureChestRewardDistributor::ConsumeRewards(const TreasureChestRewards& rewards) {
  // Compares addresses, not contents, so two chests with equal rewards are told apart. The caller
  // must pass the very object that was kept, not a copy.
  const auto kept = std::find_if(_unconsumedRewards.begin(), _unconsumedRewards.end(),
                                 [&rewards](const auto& candidate) { return candidate.get() == &rewards; });
  // Collected once: a second collect of the same chest gives nothing.
  if (kept == _unconsumedRewards.end()) return;
  // Holds the rewards alive past the erase, which may drop the last other owner; the rewards
  // parameter refers to this same object.
  const std::shared_ptr<TreasureChestRewards> collected = *kept;
  // Removed before the hand-over, so a collect triggered while the reward is being added no longer
  // finds it.
  _unconsumedRewards.erase(kept);
  _rewardDistributor.AddPendingReward(collected->Reward(), BuildingObtainSource::Chest,
                                      EarnedReasonOf(collected->TreasureChestType()));
}

void TreasureChestRewardDistributor::ShowPopup(const std::shared_ptr<TreasureChestRewards>& rewards,
                                               bool inActiveSequence) {
  auto request = std::make_shared<TreasureChestPopupRequest>(rewards, false);
  if (inActiveSequence) {
    // The request goes in first, since the next call uses it as the mark below which popups are
    // closed.
    _popupManager.RequestInActiveSequence(request);
    _popupManager.CloseAllPopupsBelow(request, false);
  } else {
    _popupManager.RequestSinglePopup(request);
  }
}

// Saves only what is uncollected. The list is written even when empty, which replaces the one
// loaded at the start and keeps collected chests from returning.
StorageDictionary TreasureChestRewardDistributor::Serialize() const {
  StorageDictionary storage = _storage;
  std::vector<StorageDictionary> stored;
  stored.reserve(_unconsumedRewards.size());
  for (const auto& rewards : _unconsumedRewards) stored.push_back(rewards->Serialize());
  storage.SetCollection(UnconsumedRewardsKey, stored);
  return storage;
}

}  // namespace isle
