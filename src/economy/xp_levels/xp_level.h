// XPLevel: the player's town level, raised as the wallet's experience reaches each level's
// threshold; and XPLevelRequirement, with which a feature waits for a level.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/base/lifetime.h"
#include "engine/base/decimal.h"
#include "engine/base/event.h"
#include "src/core/tracked_property/tracked_int_property.h"
#include "src/economy/currencies/currency.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class Balance;
class GameState;
class GameStats;
class PopupManager;
class RewardedInterstitialAdsManager;
class XPLevelProperties;
class XPLevelsProperties;

class XPLevel : public IStorable {
 public:
  static constexpr std::string_view LevelKey = "Level";
  static constexpr std::string_view LastRewardedLevelStorageKey = "LastRewardedLevel";

  // Collecting a level hands this its reward; the callback runs when the collection is over.
  using EarnedCallback = std::function<void()>;

  // Every earning of the wallet may raise the level. All arguments outlive the level. Without a popup
  // manager and a rewarded-interstitial manager no level-up bonus is offered.
  XPLevel(StorageDictionary storage, const XPLevelsProperties& properties, Balance& balance, GameState& gameState,
          GameStats& gameStats, PopupManager* popupManager = nullptr,
          RewardedInterstitialAdsManager* rewardedInterstitialAdsManager = nullptr);
  ~XPLevel() override;
  XPLevel(const XPLevel&) = delete;
  XPLevel& operator=(const XPLevel&) = delete;

  std::int32_t Level() const { return _levelTracker.Value(); }
  TrackedPropertyReadOnly<std::int32_t>& LevelTracker() { return _levelTracker; }
  std::int32_t MaxLevel() const;
  bool HasReachedMaxLevel() const { return Level() >= MaxLevel(); }
  std::int64_t CurrentXP() const;
  std::int64_t GetXpRequiredForLevel(std::int32_t level) const;
  // 0 at the maximum level.
  std::int64_t GetRemainingXpUntilLevelUp() const;
  // How far the current level is done, 0 to 1; 1 at the maximum level.
  float LevelProgress() const;
  // None outside the level table.
  const XPLevelProperties* GetLevelProperties(std::int32_t level) const;
  // The experience that many levels are worth from the player's position, never past the last level.
  std::int64_t ConvertLevelsUpToXP(const engine::Decimal& levelsUp) const;
  std::int32_t LastRewardedLevel() const { return _lastRewardedLevel; }
  void SetLastRewardedLevel(std::int32_t level) { _lastRewardedLevel = level; }
  // Grants the reward of a reached level that was not collected yet, maybe after offering an ad that
  // adds to its cash, then raises LevelUpEvent. The callback runs exactly once, also when nothing is
  // granted.
  void EarnLevelUpReward(std::int32_t level, EarnedCallback callback);

  StorageDictionary Serialize() const override;
  void Release();

  // Raised once the reward of the level was collected.
  engine::Event<std::int32_t> LevelUpEvent;

 private:
  void ProcessExperience();
  void LevelUp();
  bool CanOfferBonus(const XPLevelProperties& properties) const;
  void Grant(std::int32_t level, const XPLevelProperties& properties, const Currency& bonus,
             const EarnedCallback& callback);

  StorageDictionary _storage;
  const XPLevelsProperties& _properties;
  Balance& _balance;
  GameState& _gameState;
  GameStats& _gameStats;
  PopupManager* _popupManager;
  RewardedInterstitialAdsManager* _rewardedInterstitialAdsManager;
  TrackedIntProperty _levelTracker;
  std::int32_t _lastRewardedLevel;
  engine::EventHandle _earnedHandle = 0;
  bool _released = false;
  // Lets a bonus question that is answered late find the level gone.
  engine::Lifetime _lifetime;
};

class XPLevelRequirement {
 public:
  // xpLevel outlives the requirement.
  XPLevelRequirement(XPLevel& xpLevel, std::int32_t unlockLevel);
  virtual ~XPLevelRequirement();
  XPLevelRequirement(const XPLevelRequirement&) = delete;
  XPLevelRequirement& operator=(const XPLevelRequirement&) = delete;

  std::int32_t UnlockLevel() const { return _unlockLevel; }
  bool IsUnlocked() const { return IsUnlockedAtLevel(_xpLevel->Level()); }
  bool IsUnlockedAtLevel(std::int32_t level) const { return level >= _unlockLevel; }
  virtual void Release();

  // The requirement turned from locked to unlocked or back, as collected levels tell.
  engine::Event<> UnlockedEvent;

 private:
  XPLevel* _xpLevel;
  std::int32_t _previousLevel;
  std::int32_t _unlockLevel;
  engine::EventHandle _levelUpHandle = 0;
  bool _subscribed = false;
};

}  // namespace isle
