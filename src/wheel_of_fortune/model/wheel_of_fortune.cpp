/*
 * Runs a prize wheel: it builds the wheel, takes payment or a watched video for a spin, holds the
 * prize won and pays it out. Every way of spinning ends in Spin, which draws a partition and
 * stores the prize in _pendingReward; while that is set, no further spin starts. CollectReward
 * then pays, perhaps after an offer to multiply the prize, and Collect builds the next wheel.
 * Wheel, pending prize and the three cooldown stamps are saved by Serialize and read back by the
 * constructor. Callbacks that may arrive late hold a guard from _lifetime, which Release cancels.
 */
#include "src/wheel_of_fortune/model/wheel_of_fortune.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/flying_currencies_data.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/economy/xp_levels/xp_level_unlockable_feature_manager.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/korv_linq/engine_random_provider.h"
#include "src/foundations/korv_linq/list_extensions.h"
#include "src/foundations/scheduling/restartable_routine.h"
#include "src/liveops/event_managers/i_live_ops_event_query_manager.h"
#include "src/popups/collect_video_multiplied_reward_popup/collect_video_multiplied_reward_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/rewarded_interstitial_popup/rewarded_interstitial_popup_request.h"
#include "src/quests/gameplay_features/gameplay_features_manager.h"
#include "src/services/localization/localization.h"
#include "src/wheel_of_fortune/model/wheel_of_fortune_popup_request.h"
#include "src/wheel_of_fortune/model/wheel_of_fortune_properties.h"

namespace isle {

// Presents the wheel to the gameplay features manager. It keeps references to the requirement and
// the popup manager, so both must outlive it; the properties are read only during construction.
class WheelOfFortune::GameplayFeature final : public IGameplayFeatureWithLevelRequirement {
 public:
  GameplayFeature(const WheelOfFortuneProperties& properties, const XPLevelRequirement& requirement,
                  PopupManager& popupManager)
      : _requirement(requirement), _popupManager(popupManager) {
    // Collects each currency type once, in the order first met: rewards of coins, gems and coins
    // again give two entries. The linear search is enough for so short a list.
    for (const WheelOfFortuneStreakProperties& streak : properties.Streaks()) {
      for (const Currency& reward : streak.Rewards) {
        const CurrencyType type = reward.ToCurrencyType();
        if (std::find(_currencies.begin(), _currencies.end(), type) == _currencies.end()) _currencies.push_back(type);
      }
    }
  }
  isle::GameplayFeatureType GameplayFeatureType() const override { return GameplayFeatureType::WheelOfFortune; }
  std::vector<CurrencyType> SupportedCurrencies() const override { return _currencies; }
  void OnCallToAction() override {
    _popupManager.RequestInActiveSequence(std::make_shared<WheelOfFortunePopupRequest>());
  }
  const XPLevelRequirement& LevelRequirement() const override { return _requirement; }

 private:
  const XPLevelRequirement& _requirement;
  PopupManager& _popupManager;
  std::vector<CurrencyType> _currencies;
};

// The order of the steps matters. The wheel is settled before the pending reward, whose index is
// checked against the wheel's size; the stamps are read before the cooldown is tested; and the
// requirement exists before it is subscribed to and handed to the feature. At least one streak
// must be configured, since front() on an empty list is undefined.
WheelOfFortune::WheelOfFortune(StorageDictionary storage, const WheelOfFortuneProperties& properties,
                               Dependencies dependencies, IRandomProvider* random)
    : _storage(std::move(storage)), _properties(properties), _dependencies(dependencies), _random(random) {
  _freeSpinWaitRoutine =
      std::make_unique<RestartableRoutine>(_dependencies.RoutineRunner, [this] { return FreeSpinWaitRoutine(); });
  _requirement = std::make_unique<UnlockableFeatureXPLevelRequirement>(
      _dependencies.UnlockableFeatureManager, _dependencies.XPLevel, _properties.UnlockLevel());
  if (std::optional<StorageDictionary> stored = _storage.TryGetStorageDict(CurrentRewardsKey)) {
    _currentRewards = WheelOfFortuneRewards::FromStorage(*stored);
  }
  // A save without a wheel (or with an empty one) starts from the first streak.
  if (_currentRewards.Rewards.empty()) MakeCurrentRewards(_properties.Streaks().front());
  if (std::optional<StorageDictionary> stored = _storage.TryGetStorageDict(PendingRewardKey)) {
    _pendingReward = WheelOfFortuneReward::FromStorage(*stored, _dependencies.VideoAdsManager);
    const auto count = static_cast<std::int32_t>(_currentRewards.Rewards.size());
    // A wheel of 8 accepts 0 to 7. A saved index of 8, possible if the stored wheel was replaced
    // by one of another size, is turned into 0 so that it can still be used to look up a
    // partition.
    if (_pendingReward->Index() < 0 || _pendingReward->Index() >= count) {
      // The prize itself is kept in the reward; only the partition it points at is lost.
      engine::Log::WarningFormat("Wheel of fortune: pending reward index {0} is outside the wheel of {1}",
                                 _pendingReward->Index(), count);
      auto videoReward = std::make_unique<VideoMultipliedReward>(
          _storage.GetStorageDict(PendingRewardKey).GetStorageDict(WheelOfFortuneReward::RewardKey),
          _dependencies.VideoAdsManager, VideoSource::DoubleWheelOfFortuneReward);
      _pendingReward = std::make_unique<WheelOfFortuneReward>(0, std::move(videoReward));
    }
  }
  // MinValue stands for "never used". The time elapsed since then exceeds any ordinary cooldown,
  // so a new save starts with none running.
  _lastDoubleRewardTime = _storage.GetDateTime(LastDoubleRewardDateTimeKey, engine::DateTime::MinValue);
  _lastFreeSpinTime = _storage.GetDateTime(LastFreeSpinDateTimeKey, engine::DateTime::MinValue);
  _lastExtraSpinTime = _storage.GetDateTime(LastExtraSpinDateTimeKey, engine::DateTime::MinValue);
  _videoHandle = _dependencies.VideoAdsManager.AvailabilityChangedEvent.Add([this] { FireCanPlayChanged(); });
  _balanceHandle = _dependencies.Balance.BalanceChangedEvent.Add(
      [this](const Currencies&, const Currencies&, const FlyingCurrenciesData&) { FireCanPlayChanged(); });
  _unlockedHandle = _requirement->UnlockedEvent.Add([this] { FireCanPlayChanged(); });
  // Picks up a cooldown still running from an earlier session, so that its end is announced in
  // this one too.
  if (IsFreeSpinOnCooldown()) _freeSpinWaitRoutine->StartRoutine();
  _gameplayFeature = std::make_unique<GameplayFeature>(_properties, *_requirement, _dependencies.PopupManager);
  if (_dependencies.GameplayFeaturesManager != nullptr) {
    _dependencies.GameplayFeaturesManager->RegisterFeature(*_gameplayFeature);
  }
}

WheelOfFortune::~WheelOfFortune() { Release(); }

// May be called before destruction, and the destructor calls it again, hence the flag. Cancelling
// the lifetime comes first so that pending callbacks do nothing from here on. The feature is
// unregistered before the requirement is released, because it hands out a reference to that
// requirement.
void WheelOfFortune::Release() {
  if (_released) return;
  _released = true;
  _lifetime.Cancel();
  _freeSpinWaitRoutine->Release();
  _dependencies.VideoAdsManager.AvailabilityChangedEvent.Remove(_videoHandle);
  _dependencies.Balance.BalanceChangedEvent.Remove(_balanceHandle);
  _requirement->UnlockedEvent.Remove(_unlockedHandle);
  if (_dependencies.GameplayFeaturesManager != nullptr) {
    _dependencies.GameplayFeaturesManager->UnregisterFeature(*_gameplayFeature);
  }
  _requirement->Release();
}

const Currency& WheelOfFortune::NormalCost() const { return _properties.NormalPrice(); }
const Currency& WheelOfFortune::PremiumCost() const { return _properties.PremiumPrice(); }
const engine::Decimal& WheelOfFortune::RewardMultiplier() const { return _properties.DoubleRewardMultiplier(); }
bool WheelOfFortune::CanAffordNormalCost() const { return _dependencies.Balance.CanAfford(NormalCost()); }

engine::DateTime WheelOfFortune::Now() const { return _dependencies.Clock.UtcNow(); }

// Never negative. With a cooldown of 3600 seconds, a stamp 600 seconds old leaves 3000, and one
// 4000 seconds old leaves 0.
double WheelOfFortune::RemainingSeconds(double cooldownSeconds, const engine::DateTime& since) const {
  return std::max(0.0, cooldownSeconds - (Now() - since).TotalSeconds());
}

double WheelOfFortune::FreeSpinCooldownSeconds() const {
  return RemainingSeconds(_properties.FreeSpinCooldownSeconds(), _lastFreeSpinTime);
}
double WheelOfFortune::ExtraSpinCooldownSeconds() const {
  return RemainingSeconds(_properties.ExtraSpinCooldownSeconds(), _lastExtraSpinTime);
}
double WheelOfFortune::DoubleRewardCooldownSeconds() const {
  return RemainingSeconds(_properties.DoubleRewardCooldownSeconds(), _lastDoubleRewardTime);
}

bool WheelOfFortune::CanFreeSpin() const {
  return !IsFreeSpinOnCooldown() && _dependencies.VideoAdsManager.IsReady();
}

// Offered only to a player who cannot pay the normal price, and from the rewarded interstitials,
// not the video ads a free spin uses.
bool WheelOfFortune::CanExtraSpin() const {
  return !CanAffordNormalCost() && !IsExtraSpinOnCooldown() && _dependencies.RewardedInterstitialManager.IsReady();
}

// Neither the premium price nor the extra spin counts here. The inputs that change on an event are
// subscribed to in the constructor; the end of the cooldown is reported by FreeSpinWaitRoutine.
bool WheelOfFortune::CanPlay() const {
  return _requirement->IsUnlocked() && (CanAffordNormalCost() || CanFreeSpin());
}

// Equals the present moment when no cooldown is left, not the past moment at which it ran out.
engine::DateTime WheelOfFortune::GetNextFreeSpinTime() const { return Now().AddSeconds(FreeSpinCooldownSeconds()); }

void WheelOfFortune::ShowWheelOfFortune() {
  _dependencies.PopupManager.RequestSinglePopup(std::make_shared<WheelOfFortunePopupRequest>());
}

void WheelOfFortune::NormalSpin() { PaidSpin(NormalCost()); }
void WheelOfFortune::PremiumSpin() { PaidSpin(PremiumCost()); }

void WheelOfFortune::PaidSpin(const Currency& price) {
  if (_released || _pendingReward != nullptr) return;
  const engine::LifeGuard guard = _lifetime.guard();
  // A payment that completes later, through the not-enough-currency popup, charges nothing once a
  // prize is pending meanwhile.
  const auto stillWanted = [this, guard] { return guard && _pendingReward == nullptr; };
  _dependencies.Balance.SpendCurrencies(
      price, CurrenciesSpentReason::WheelOfFortune,
      [this, guard](bool success) {
        // Tested again although stillWanted guards the charge: between the two, the object may be
        // released or another spin may have left a prize, which Spin would overwrite.
        if (guard && success && _pendingReward == nullptr) Spin();
      },
      0, stillWanted);
}

// The returned value tells whether the ad was started, as reported by ShowAd, not whether a spin
// took place. The spin and the cooldown follow only once the ad has been watched, so an abandoned
// ad costs the player nothing.
bool WheelOfFortune::TryFreeSpin() {
  if (_pendingReward != nullptr) {
    engine::Log::Error("Cannot free spin, as there are pending rewards!");
    return false;
  }
  const engine::LifeGuard guard = _lifetime.guard();
  return _dependencies.VideoAdsManager.ShowAd(
      [this, guard](bool watched) {
        if (!guard || !watched || _pendingReward != nullptr) return;
        Spin();
        _lastFreeSpinTime = Now();
        // Must follow the new stamp: the routine runs only while the cooldown is above zero, and
        // with the old stamp it could end at once.
        _freeSpinWaitRoutine->StartRoutine();
      },
      VideoSource::WheelOfFortuneFreeSpin);
}

// The conditions for the offer are checked when it is made. When the answer comes, only release, a
// full watch and a pending prize are looked at again, so a player who can afford a spin by then
// still gets the one earned.
void WheelOfFortune::TryExtraSpin(const Currencies& winnings) {
  if (_released || _pendingReward != nullptr || !CanExtraSpin()) return;
  const engine::LifeGuard guard = _lifetime.guard();
  _dependencies.PopupManager.RequestInActiveSequence(std::make_shared<RewardedInterstitialPopupRequest>(
      _dependencies.RewardedInterstitialManager, winnings, VideoSource::WheelOfFortuneExtraSpin,
      Localization::Key("rewards.winnings_title"), Localization::Key("extra_spin"), [this, guard](bool watched) {
        if (!guard || !watched || _pendingReward != nullptr) return;
        _lastExtraSpinTime = Now();
        Spin();
      }));
}

// Callers must make sure that no prize is pending, since this replaces it without asking. The
// result of Range indexes the wheel directly, so the upper bound has to be exclusive. The wheel
// stays unchanged until Collect, which keeps the stored index valid.
void WheelOfFortune::Spin() {
  IRandomProvider& random = korv_detail::ProviderOrDefault(_random);
  const auto count = static_cast<std::int32_t>(_currentRewards.Rewards.size());
  const std::int32_t index = random.Range(0, count);
  const Currency& won = _currentRewards.Rewards[static_cast<std::size_t>(index)];
  const engine::Decimal& multiplier = _properties.DoubleRewardMultiplier();
  // The multiplied amount is worked out now and rounded up: a prize of 5 at a multiplier of 1.5
  // gives 7.5, hence 8. The reward then carries both the amount and the multiplier until it is
  // collected.
  auto videoReward = std::make_unique<VideoMultipliedReward>(
      _dependencies.VideoAdsManager, won.Multiply(multiplier, Currency::RoundingMethod::Ceiling), multiplier,
      VideoSource::DoubleWheelOfFortuneReward, _dependencies.XPLevel, false);
  _pendingReward = std::make_unique<WheelOfFortuneReward>(index, std::move(videoReward));
  SpinEvent.Fire(index);
}

// A prize that is already multiplied, for instance one restored from a save, is not offered again;
// CollectReward pays it out directly.
bool WheelOfFortune::MayDoubleReward() const {
  return _pendingReward != nullptr && !_pendingReward->VideoReward().IsMultiplied() &&
         static_cast<bool>(_dependencies.FeatureFlags.WheelOfFortuneDoubleRewardsWithVideoEnabled()) &&
         DoubleRewardCooldownSeconds() <= 0;
}

void WheelOfFortune::CollectReward(const engine::Transform* earnSource) {
  if (_released || _pendingReward == nullptr || _collecting) return;
  // The offer already asked; its answer collects.
  if (_collectRequest != nullptr && _dependencies.PopupManager.IsPopupRequested(_collectRequest)) return;
  // An earlier request that is no longer queued or shown is dropped, so a prize still pending can
  // be offered afresh.
  _collectRequest.reset();
  if (!MayDoubleReward()) {
    Collect(earnSource);
    return;
  }
  const engine::LifeGuard guard = _lifetime.guard();
  // The popup cannot be dismissed, so the prize waits for an answer. The callback receives no
  // result: it stamps the cooldown whenever it runs, and Collect reads the amount from the reward
  // itself.
  _collectRequest = std::make_shared<CollectVideoMultipliedRewardPopupRequest>(
      _pendingReward->VideoReward(),
      [this, guard, earnSource] {
        if (!guard || _pendingReward == nullptr) return;
        _lastDoubleRewardTime = Now();
        Collect(earnSource);
      },
      PopupDismissableType::None);
  _dependencies.PopupManager.RequestInActiveSequence(_collectRequest);
}

void WheelOfFortune::Collect(const engine::Transform* earnSource) {
  if (_pendingReward == nullptr || _collecting) return;
  // Earning currency and firing the event below can run listeners that call back into this class.
  // The flag keeps them from paying the same prize twice.
  _collecting = true;
  Currency currency = _pendingReward->VideoReward().Currency();
  engine::Decimal multiplier = engine::Decimal::One;
  // Only XP is raised by the live event multiplier: 20 XP at 2 pays 40. Other currencies keep a
  // multiplier of 1.
  if (currency.ToCurrencyType() == CurrencyType::XP) {
    multiplier = _dependencies.LiveOpsEventQueryManager.GetXPMultiplier();
    currency = currency * multiplier;
  }
  const auto flying = static_cast<int>(std::nearbyint(static_cast<float>(multiplier.ToDouble())));
  _dependencies.Balance.EarnCurrencies(currency, CurrenciesEarnedReason::WheelOfFortune,
                                       FlyingCurrenciesData(earnSource, flying, multiplier));
  // Fired while the prize is still pending, so listeners see the old wheel and cannot start a paid
  // spin yet. The move afterwards clears _pendingReward but keeps the object alive until the next
  // collection, for anything that still refers to it.
  RewardCollectedEvent.Fire(*_pendingReward);
  _collectedReward = std::move(_pendingReward);
  IRandomProvider& random = korv_detail::ProviderOrDefault(_random);
  const auto streaks = static_cast<std::int32_t>(_properties.Streaks().size());
  MakeCurrentRewards(_properties.Streaks()[static_cast<std::size_t>(random.Range(0, streaks))]);
  _collecting = false;
}

// Works on a copy, as the shuffle is done in place and the configured streak must keep its order.
// Amounts are scaled once, at the level held now, and saved with the wheel; a later level-up
// affects the next wheel only.
void WheelOfFortune::MakeCurrentRewards(const WheelOfFortuneStreakProperties& streak) {
  std::vector<Currency> rewards = streak.Rewards;
  ListExtensions::ShuffleNonAlloc(rewards, _random);
  if (_properties.UseExponential() || _properties.UseLogarithmic()) {
    for (Currency& reward : rewards) reward = Scale(reward);
  }
  _currentRewards.Rewards = std::move(rewards);
}

// Gives reward * scalar + Offset, limited by Cap. A currency without settings is returned
// unchanged. A ScaleMultiplier of zero or less leaves the scalar at 1, yet Offset and Cap still
// apply.
Currency WheelOfFortune::Scale(const Currency& reward) const {
  const WheelOfFortuneCurrencyProperties* settings = _properties.GetCurrencyData(reward.Name());
  if (settings == nullptr) return reward;
  engine::Decimal scalar = engine::Decimal::One;
  if (settings->ScaleMultiplier > engine::Decimal::Zero) {
    const std::int32_t level = _dependencies.XPLevel.Level();
    if (_properties.UseExponential()) {
      // With Power 0.1 and ScaleMultiplier 2, level 10 gives an exponent of 1 and a scalar of
      // about 5.44. The limit of 50 keeps the result near 5.2e21, well inside the range of a
      // float, which exp would leave at about 89.
      const float exponent = std::min(static_cast<float>((engine::Decimal(level) * settings->Power).ToDouble()), 50.0f);
      scalar = settings->ScaleMultiplier * engine::Decimal::FromFloat(std::exp(exponent));
    } else {
      // ln 0 has no value: the first level counts as level 1.
      const float logarithm = std::log(static_cast<float>(std::max(level, 1)));
      // The added 1 makes level 1, whose logarithm is 0, yield exactly ScaleMultiplier. With a
      // multiplier of 2, level 10 gives 2 * (1 + 2.303), about 6.61.
      scalar = settings->ScaleMultiplier * engine::Decimal::FromFloat(1.0f + logarithm);
    }
  }
  Currency amount = reward * scalar + settings->Offset;
  // A Cap of 0 means no limit. With a Cap of 500, an amount of 544 becomes 500.
  if (settings->Cap > 0 && amount.Value() > settings->Cap) amount = Currency(amount.Name(), settings->Cap);
  return amount;
}

// Passing time raises no event of its own, so this checks the cooldown each time it is resumed and
// reports once when it has run out.
engine::Routine WheelOfFortune::FreeSpinWaitRoutine() {
  while (FreeSpinCooldownSeconds() > 0) co_yield nullptr;
  FireCanPlayChanged();
}

StorageDictionary WheelOfFortune::Serialize() const {
  // Starts from the dictionary that was loaded, so entries this class does not write are carried
  // over.
  StorageDictionary storage = _storage;
  storage.Set(CurrentRewardsKey, _currentRewards.Serialize());
  // Without a pending prize the key is removed; otherwise the copied entry would bring back a
  // prize already collected on the next load.
  storage.SetOrRemove(PendingRewardKey, static_cast<const IStorable*>(_pendingReward.get()));
  storage.SetDateTime(LastDoubleRewardDateTimeKey, _lastDoubleRewardTime);
  storage.SetDateTime(LastFreeSpinDateTimeKey, _lastFreeSpinTime);
  storage.SetDateTime(LastExtraSpinDateTimeKey, _lastExtraSpinTime);
  return storage;
}

}  // namespace isle
