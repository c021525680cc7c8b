/*
 * Keeps the player's level in step with the experience in the wallet and pays each level's reward
 * separately, when it is collected. Two counters carry this: the level rises as soon as an earning
 * crosses a threshold, while the last rewarded level moves only when a reward is granted.
 * Collecting may first queue a question about a bonus ad, and the grant then waits for the answer.
 * XPLevelRequirement listens to the event that follows a grant, so it hears of collected levels,
 * not of reached ones.
 */
#include "src/economy/xp_levels/xp_level.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/adsanalytics/analytics/user_properties.h"
#include "src/core/game_state/game_state.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/wallet/balance.h"
#include "src/economy/xp_levels/xp_levels_properties.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/rewarded_interstitial_popup/rewarded_interstitial_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {

// The counters read from _storage, not from the moved parameter, so _storage must stay declared
// before them. Missing keys give 1 for both: level 1 counts as rewarded and level 2 is the first
// to collect.
XPLevel::XPLevel(StorageDictionary storage, const XPLevelsProperties& properties, Balance& balance,
                 GameState& gameState, GameStats& gameStats, PopupManager* popupManager,
                 RewardedInterstitialAdsManager* rewardedInterstitialAdsManager)
    : _storage(std::move(storage)),
      _properties(properties),
      _balance(balance),
      _gameState(gameState),
      _gameStats(gameStats),
      _popupManager(popupManager),
      _rewardedInterstitialAdsManager(rewardedInterstitialAdsManager),
      _levelTracker(_storage.Get<std::int32_t>(LevelKey, 1)),
      _lastRewardedLevel(_storage.Get<std::int32_t>(LastRewardedLevelStorageKey, 1)) {
  UserProperties::SetLevelUserProperty(Level());
  _earnedHandle = _balance.CurrenciesEarnedEvent.Add([this](const Currencies&, CurrenciesEarnedReason) {
    ProcessExperience();
  });
  // Catches up with experience the wallet already held before the subscription.
  ProcessExperience();
}

// Unsubscribing keeps the wallet from calling a destroyed object; cancelling the lifetime turns
// the guards held by open bonus questions false.
XPLevel::~XPLevel() {
  Release();
  _lifetime.Cancel();
}

// The flag lets an explicit call be followed by the destructor's. Afterwards earnings no longer
// raise the level.
void XPLevel::Release() {
  if (_released) return;
  _released = true;
  _balance.CurrenciesEarnedEvent.Remove(_earnedHandle);
}

std::int32_t XPLevel::MaxLevel() const { return _properties.MaxLevel(); }

std::int64_t XPLevel::CurrentXP() const { return _balance.GetValue(CurrencyType::XP); }

std::int64_t XPLevel::GetXpRequiredForLevel(std::int32_t level) const {
  return _properties.GetXpRequiredForLevel(level);
}

std::int64_t XPLevel::GetRemainingXpUntilLevelUp() const {
  if (HasReachedMaxLevel()) return 0;
  return SaturatingSubtract(GetXpRequiredForLevel(Level() + 1), CurrentXP());
}

float XPLevel::LevelProgress() const {
  if (HasReachedMaxLevel()) return 1;
  const std::int64_t from = GetXpRequiredForLevel(Level());
  const std::int64_t to = GetXpRequiredForLevel(Level() + 1);
  // Equal thresholds would otherwise divide by zero below.
  if (to <= from) return 1;
  const float progress = static_cast<float>(static_cast<double>(CurrentXP() - from) / static_cast<double>(to - from));
  // Experience below the current level's own threshold would give a negative fraction.
  return std::clamp(progress, 0.0f, 1.0f);
}

const XPLevelProperties* XPLevel::GetLevelProperties(std::int32_t level) const {
  return _properties.GetLevelProperties(level);
}

// Adds up the rest of the current level, the whole levels after it and a fraction of the next.
// With thresholds 10, 110, 310, 610 and 30 points, 2.3 levels give 80 + 200 + 150 = 430.
std::int64_t XPLevel::ConvertLevelsUpToXP(const engine::Decimal& levelsUp) const {
  using engine::Decimal;
  const std::int64_t cap = SaturatingSubtract(_properties.MaxXP(), CurrentXP());
  const std::int32_t level = Level();
  const auto span = [this](std::int32_t k) {
    // Avoids overflow at the largest level number; the span is then 0.
    const std::int32_t next = k == std::numeric_limits<std::int32_t>::max() ? k : k + 1;
    return SaturatingSubtract(GetXpRequiredForLevel(next), GetXpRequiredForLevel(k));
  };
  const auto partial = [](std::int64_t xp, const Decimal& fraction) {
    return Currency::Multiply(xp, fraction, Currency::RoundingMethod::Ceiling);
  };
  const Decimal rest = Decimal::One - Decimal::FromFloat(LevelProgress());
  // The fraction applies to the level's full span, not to what remains of it: half of a 100-point
  // level is 50 even when 80 remain.
  if (rest >= levelsUp) return std::min(cap, partial(span(level), levelsUp));

  std::int64_t xp = SaturatingSubtract(GetXpRequiredForLevel(level + 1), CurrentXP());
  Decimal left = levelsUp - rest;
  const Decimal levelsLeft(static_cast<std::int64_t>(MaxLevel()) - level);
  // Limiting to the levels left before narrowing keeps a huge request within 32 bits.
  const std::int32_t whole = static_cast<std::int32_t>(std::min(Decimal::Floor(left), levelsLeft).ToInt64());
  if (whole >= 1) {
    xp = SaturatingAdd(xp, SaturatingSubtract(GetXpRequiredForLevel(level + whole + 1), GetXpRequiredForLevel(level + 1)));
    left -= Decimal(whole);
  }
  return std::min(cap, SaturatingAdd(xp, partial(span(level + whole + 1), std::max(left, Decimal::Zero))));
}

void XPLevel::ProcessExperience() {
  // Loops because one earning can cross several thresholds; each pass reads the raised level anew.
  for (;;) {
    if (Level() == std::numeric_limits<std::int32_t>::max()) return;
    const XPLevelProperties* next = _properties.GetLevelProperties(Level() + 1);
    if (next == nullptr || CurrentXP() < next->XpNeeded()) return;
    // Reached when the table has a row beyond the maximum level.
    if (HasReachedMaxLevel()) {
      engine::Log::Warning("Can't level up because the maximum level has been reached already.");
      return;
    }
    LevelUp();
  }
}

// Neither pays the reward nor fires LevelUpEvent; both wait for Grant.
void XPLevel::LevelUp() {
  const std::int32_t oldLevel = Level();
  _levelTracker.Increment(1);
  UserProperties::SetLevelUserProperty(Level());
  _gameStats.LevelUp(oldLevel, Level(), _gameState.GlobalPopulation().Value(), _gameState.GlobalHappiness().Value(),
                     _gameState.GlobalJobs().Value(), _gameState.TotalMinutesPlayed().Value());
}

void XPLevel::EarnLevelUpReward(std::int32_t level, EarnedCallback callback) {
  const auto done = [&callback] {
    if (callback) callback();
  };
  if (level <= _lastRewardedLevel) {
    engine::Log::WarningFormat("Can't earn reward for level {0}, as it was already rewarded.", level);
    return done();
  }
  if (Level() < level) {
    engine::Log::WarningFormat("Can't earn level reward for level {0}, as the player has not reached this level yet.",
                               level);
    return done();
  }
  // Only logged. The grant then moves the mark past the skipped level, which can no longer be
  // collected.
  if (level != _lastRewardedLevel + 1) {
    engine::Log::WarningFormat("The player has skipped a level up reward ({0} = {1}, {2} = {3}).", "LastRewardedLevel",
                               _lastRewardedLevel, "level", level);
  }
  const XPLevelProperties* properties = GetLevelProperties(level);
  if (properties == nullptr) {
    engine::Log::WarningFormat("Can't earn reward for level {0}, as there are no available properties.", level);
    return done();
  }
  if (!CanOfferBonus(*properties)) return Grant(level, *properties, Currency::Invalid, callback);

  // The base reward is paid anyway, so the ad adds only the surplus: 100 cash at 1.5 gives 50.
  const Currency bonus = properties->Reward().GetCurrency(CurrencyType::Cash).Multiply(
      _properties.LevelUpBonusCashRewardAdMultiplier() - engine::Decimal::One, Currency::RoundingMethod::Nearest);
  // Nothing is marked as rewarded until the answer, so a second call can queue a second question.
  // The answer tests the guard first, because reading _lastRewardedLevel goes through this.
  _popupManager->RequestInActiveSequence(std::make_shared<RewardedInterstitialPopupRequest>(
      *_rewardedInterstitialAdsManager, Currencies{bonus}, VideoSource::LevelUp,
      Localization::Key("reward_congratulations"), Localization::Key("increase_reward_watch_ad"),
      [this, guard = _lifetime.guard(), level, properties, bonus, callback](bool watched) {
        // A second collection asked while the question was open may have paid the level already.
        if (!guard || level <= _lastRewardedLevel) {
          if (callback) callback();
          return;
        }
        Grant(level, *properties, watched ? bonus : Currency::Invalid, callback);
      }));
}

// The null checks must precede the calls on the manager; a multiplier of 1 would offer a bonus of
// zero.
bool XPLevel::CanOfferBonus(const XPLevelProperties& properties) const {
  return _popupManager != nullptr && _rewardedInterstitialAdsManager != nullptr &&
         _properties.LevelUpBonusCashRewardAdEnabled().Value &&
         _properties.LevelUpBonusCashRewardAdMultiplier() > engine::Decimal::One &&
         _rewardedInterstitialAdsManager->IsReady() && properties.Reward().Contains(CurrencyType::Cash);
}

void XPLevel::Grant(std::int32_t level, const XPLevelProperties& properties, const Currency& bonus,
                    const EarnedCallback& callback) {
  // Marked before paying, so a listener that asks for the same level during the payment is
  // refused.
  _lastRewardedLevel = level;
  const bool withBonus = bonus.IsValid();
  const Currencies earned = withBonus ? properties.Reward() + bonus : properties.Reward();
  _balance.EarnCurrencies(earned, CurrenciesEarnedReason::LevelUp,
                          FlyingCurrenciesData(nullptr, withBonus ? 2 : 1, engine::Decimal::One));
  // Fired after the payment, so listeners find the reward in the wallet.
  LevelUpEvent.Fire(level);
  if (callback) callback();
}

StorageDictionary XPLevel::Serialize() const {
  // Starting from the loaded dictionary preserves keys this class does not know.
  StorageDictionary storage = _storage;
  storage.Set(LevelKey, Level());
  storage.Set(LastRewardedLevelStorageKey, _lastRewardedLevel);
  return storage;
}

XPLevelRequirement::XPLevelRequirement(XPLevel& xpLevel, std::int32_t unlockLevel)
    : _xpLevel(&xpLevel), _previousLevel(xpLevel.Level()), _unlockLevel(unlockLevel) {
  _levelUpHandle = _xpLevel->LevelUpEvent.Add([this](std::int32_t level) {
    const std::int32_t previous = _previousLevel;
    _previousLevel = level;
    // Fires only on a crossing: with unlock level 3, going from 2 to 3 fires and from 3 to 4 does
    // not.
    if (IsUnlockedAtLevel(previous) != IsUnlockedAtLevel(level)) UnlockedEvent.Fire();
  });
  _subscribed = true;
}

XPLevelRequirement::~XPLevelRequirement() { Release(); }

void XPLevelRequirement::Release() {
  if (!_subscribed) return;
  _subscribed = false;
  _xpLevel->LevelUpEvent.Remove(_levelUpHandle);
}

}  // namespace isle
