#include "src/economy/xp_levels/xp_level.h"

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
