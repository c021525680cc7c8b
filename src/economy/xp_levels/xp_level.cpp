#include "src/economy/xp_levels/xp_level.h"

#include <algorithm>
#include <utility>

#include "src/core/wallet/balance.h"
#include "src/economy/xp_levels/xp_levels_properties.h"

namespace isle {

XPLevel::XPLevel(StorageDictionary storage, const XPLevelsProperties& properties, Balance& balance)
    : _storage(std::move(storage)),
      _properties(properties),
      _balance(balance),
      // A tampered save cannot put the level past the table.
      _level(std::clamp(_storage.Get<std::int32_t>(LevelKey, 1), 0, properties.MaxLevel())),
      _lastRewardedLevel(std::clamp(_storage.Get<std::int32_t>(LastRewardedLevelStorageKey, 1), 0, _level)) {
  _earnedHandle = _balance.CurrenciesEarnedEvent.Add([this](const Currencies&, CurrenciesEarnedReason) { ProcessXP(); });
  ProcessXP();
}

XPLevel::~XPLevel() { _balance.CurrenciesEarnedEvent.Remove(_earnedHandle); }

std::int32_t XPLevel::MaxLevel() const { return _properties.MaxLevel(); }

std::int64_t XPLevel::CurrentXP() const { return _balance.GetValue(CurrencyType::XP); }

void XPLevel::ProcessXP() {
  while (const XPLevelProperties* next = _properties.GetLevelProperties(_level + 1)) {
    if (CurrentXP() < next->XpNeeded()) return;
    ++_level;
  }
}

StorageDictionary XPLevel::Serialize() const {
  StorageDictionary storage = _storage;
  storage.Set(LevelKey, _level);
  storage.Set(LastRewardedLevelStorageKey, _lastRewardedLevel);
  return storage;
}

}  // namespace isle
