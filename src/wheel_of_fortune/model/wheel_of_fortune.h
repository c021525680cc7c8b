// WheelOfFortune: a wheel of currency rewards that unlocks at a level. A spin is paid in one of two
// prices, or is free after a rewarded video (once per cool-down), or is an extra spin after a rewarded
// interstitial when the normal price cannot be paid. The won prize stays pending, also across restarts,
// until it is collected (perhaps doubled by a video first); no spin is possible meanwhile. Collecting
// refills the wheel from a random streak of the balance data, scaled to the player's level. Every
// cool-down runs on the trusted clock.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/decimal.h"
#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/routine.h"
#include "src/economy/currencies/currencies.h"
#include "src/quests/gameplay_features/i_gameplay_feature.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"
#include "src/wheel_of_fortune/model/wheel_of_fortune_rewards.h"

namespace engine {
class Transform;
}

namespace isle {

class AntiCheatDateTime;
class Balance;
class BaseVideoAdsManager;
class FeatureFlagProperties;
class GameplayFeaturesManager;
class ILiveOpsEventQueryManager;
class IRandomProvider;
class PopupManager;
class PopupRequest;
class RestartableRoutine;
class RewardedInterstitialAdsManager;
class RoutineRunner;
class UnlockableFeatureXPLevelRequirement;
class WheelOfFortuneProperties;
struct WheelOfFortuneStreakProperties;
class XPLevel;
class XPLevelUnlockableFeatureManager;

class WheelOfFortune final : public IStorable {
 public:
  static constexpr std::string_view CurrentRewardsKey = "CurrentRewards";
  static constexpr std::string_view PendingRewardKey = "PendingReward";
  static constexpr std::string_view LastDoubleRewardDateTimeKey = "LastDoubleRewardDateTime";
  static constexpr std::string_view LastFreeSpinDateTimeKey = "LastFreeSpinDateTime";
  static constexpr std::string_view LastExtraSpinDateTimeKey = "LastExtraSpinDateTime";

  // Everything here outlives the wheel; the features manager may be null.
  struct Dependencies {
    isle::Balance& Balance;
    isle::XPLevel& XPLevel;
    isle::XPLevelUnlockableFeatureManager& UnlockableFeatureManager;
    const isle::FeatureFlagProperties& FeatureFlags;
    const ILiveOpsEventQueryManager& LiveOpsEventQueryManager;
    BaseVideoAdsManager& VideoAdsManager;
    isle::RoutineRunner& RoutineRunner;
    isle::RewardedInterstitialAdsManager& RewardedInterstitialManager;
    isle::PopupManager& PopupManager;
    isle::GameplayFeaturesManager* GameplayFeaturesManager;
    const AntiCheatDateTime& Clock;
  };

  // random null: the engine's shared generator.
  WheelOfFortune(StorageDictionary storage, const WheelOfFortuneProperties& properties, Dependencies dependencies,
                 IRandomProvider* random = nullptr);
  ~WheelOfFortune() override;
  WheelOfFortune(const WheelOfFortune&) = delete;
  WheelOfFortune& operator=(const WheelOfFortune&) = delete;

  const Currency& NormalCost() const;
  const Currency& PremiumCost() const;
  const engine::Decimal& RewardMultiplier() const;
  bool CanAffordNormalCost() const;
  double FreeSpinCooldownSeconds() const;
  double ExtraSpinCooldownSeconds() const;
  double DoubleRewardCooldownSeconds() const;
  bool IsFreeSpinOnCooldown() const { return FreeSpinCooldownSeconds() > 0; }
  bool IsExtraSpinOnCooldown() const { return ExtraSpinCooldownSeconds() > 0; }
  bool CanFreeSpin() const;
  bool CanExtraSpin() const;
  bool CanPlay() const;
  engine::DateTime GetNextFreeSpinTime() const;

  const WheelOfFortuneRewards& CurrentRewards() const { return _currentRewards; }
  // Null while nothing is won.
  const WheelOfFortuneReward* PendingReward() const { return _pendingReward.get(); }
  isle::UnlockableFeatureXPLevelRequirement& UnlockableFeatureLevelRequirement() const { return *_requirement; }
  BaseVideoAdsManager& VideoAdsManager() const { return _dependencies.VideoAdsManager; }
  const ILiveOpsEventQueryManager& LiveOpsEventQueryManager() const { return _dependencies.LiveOpsEventQueryManager; }

  void ShowWheelOfFortune();
  void NormalSpin();
  void PremiumSpin();
  bool TryFreeSpin();
  // winnings: what the popup has collected since it opened, shown in the offer.
  void TryExtraSpin(const Currencies& winnings);
  // earnSource: where the flying currencies start, or null.
  void CollectReward(const engine::Transform* earnSource);

  void Release();
  StorageDictionary Serialize() const override;
  // Ends when the wheel is released or destroyed, so a view that outlives it lets go.
  engine::LifeGuard Guard() const { return _lifetime.guard(); }

  engine::Event<> CanPlayChangedEvent;
  engine::Event<std::int32_t> SpinEvent;
  engine::Event<const WheelOfFortuneReward&> RewardCollectedEvent;

 private:
  class GameplayFeature;

  void PaidSpin(const Currency& price);
  void Spin();
  bool MayDoubleReward() const;
  void Collect(const engine::Transform* earnSource);
  void MakeCurrentRewards(const WheelOfFortuneStreakProperties& streak);
  Currency Scale(const Currency& reward) const;
  double RemainingSeconds(double cooldownSeconds, const engine::DateTime& since) const;
  engine::DateTime Now() const;
  engine::Routine FreeSpinWaitRoutine();
  void FireCanPlayChanged() { CanPlayChangedEvent.Fire(); }

  StorageDictionary _storage;
  const WheelOfFortuneProperties& _properties;
  Dependencies _dependencies;
  IRandomProvider* _random;
  std::unique_ptr<RestartableRoutine> _freeSpinWaitRoutine;
  std::unique_ptr<isle::UnlockableFeatureXPLevelRequirement> _requirement;
  WheelOfFortuneRewards _currentRewards;
  std::unique_ptr<WheelOfFortuneReward> _pendingReward;
  // The last prize collected, kept while an offer popup that showed it may still point at it.
  std::unique_ptr<WheelOfFortuneReward> _collectedReward;
  std::shared_ptr<PopupRequest> _collectRequest;
  engine::DateTime _lastDoubleRewardTime;
  engine::DateTime _lastFreeSpinTime;
  engine::DateTime _lastExtraSpinTime;
  engine::EventHandle _videoHandle = 0;
  engine::EventHandle _balanceHandle = 0;
  engine::EventHandle _unlockedHandle = 0;
  std::unique_ptr<GameplayFeature> _gameplayFeature;
  bool _collecting = false;
  bool _released = false;
  engine::Lifetime _lifetime;
};

}  // namespace isle
