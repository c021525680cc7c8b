#include "src/economy/xp_levels/xp_level.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "src/core/game_state/game_state.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/wallet/balance.h"
#include "src/economy/xp_levels/xp_levels_properties.h"

namespace isle {

XPLevel::XPLevel(StorageDictionary storage, const XPLevelsProperties& properties, Balance& balance,
                 GameState& gameState, GameStats& gameStats)
    : _storage(std::move(storage)),
      _properties(properties),
      _balance(balance),
      _gameState(gameState),
      _gameStats(gameStats),
      _levelTracker(_storage.Get<std::int32_t>(LevelKey, 1)),
      _lastRewardedLevel(_storage.Get<std::int32_t>(LastRewardedLevelStorageKey, 1)) {
  _earnedHandle = _balance.CurrenciesEarnedEvent.Add([this](const Currencies&, CurrenciesEarnedReason) {
    ProcessExperience();
  });
  ProcessExperience();
}

XPLevel::~XPLevel() { Release(); }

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
  if (to <= from) return 1;
  const float progress = static_cast<float>(static_cast<double>(CurrentXP() - from) / static_cast<double>(to - from));
  return std::clamp(progress, 0.0f, 1.0f);
}

const XPLevelProperties* XPLevel::GetLevelProperties(std::int32_t level) const {
  return _properties.GetLevelProperties(level);
}

std::int64_t XPLevel::ConvertLevelsUpToXP(const engine::Decimal& levelsUp) const {
  using engine::Decimal;
  const std::int64_t cap = SaturatingSubtract(_properties.MaxXP(), CurrentXP());
  const std::int32_t level = Level();
  const auto span = [this](std::int32_t k) {
    const std::int32_t next = k == std::numeric_limits<std::int32_t>::max() ? k : k + 1;
    return SaturatingSubtract(GetXpRequiredForLevel(next), GetXpRequiredForLevel(k));
  };
  const auto partial = [](std::int64_t xp, const Decimal& fraction) {
    return Currency::Multiply(xp, fraction, Currency::RoundingMethod::Ceiling);
  };
  const Decimal rest = Decimal::One - Decimal::FromFloat(LevelProgress());
  if (rest >= levelsUp) return std::min(cap, partial(span(level), levelsUp));

  std::int64_t xp = SaturatingSubtract(GetXpRequiredForLevel(level + 1), CurrentXP());
  Decimal left = levelsUp - rest;
  const Decimal levelsLeft(static_cast<std::int64_t>(MaxLevel()) - level);
  const std::int32_t whole = static_cast<std::int32_t>(std::min(Decimal::Floor(left), levelsLeft).ToInt64());
  if (whole >= 1) {
    xp = SaturatingAdd(xp, SaturatingSubtract(GetXpRequiredForLevel(level + whole + 1), GetXpRequiredForLevel(level + 1)));
    left -= Decimal(whole);
  }
  return std::min(cap, SaturatingAdd(xp, partial(span(level + whole + 1), std::max(left, Decimal::Zero))));
}

void XPLevel::ProcessExperience() {
  for (;;) {
    if (Level() == std::numeric_limits<std::int32_t>::max()) return;
    const XPLevelProperties* next = _properties.GetLevelProperties(Level() + 1);
    if (next == nullptr || CurrentXP() < next->XpNeeded()) return;
    if (HasReachedMaxLevel()) {
      engine::Log::Warning("Can't level up because the maximum level has been reached already.");
      return;
    }
    LevelUp();
  }
}

void XPLevel::LevelUp() {
  const std::int32_t oldLevel = Level();
  _levelTracker.Increment(1);
  _gameStats.LevelUp(oldLevel, Level(), _gameState.GlobalPopulation().Value(), _gameState.GlobalHappiness().Value(),
                     _gameState.GlobalJobs().Value(), _gameState.TotalMinutesPlayed().Value());
}

StorageDictionary XPLevel::Serialize() const {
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
