// XPLevel: the player's town level. Experience is the wallet's XP currency; the level rises when the
// total reaches the next level's threshold. Granting a level's reward and announcing it with
// LevelUpEvent belong to the level-up popup, which collects levels one at a time.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/event.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class Balance;
class XPLevelsProperties;

class XPLevel : public IStorable {
 public:
  static constexpr std::string_view LevelKey = "Level";
  static constexpr std::string_view LastRewardedLevelStorageKey = "LastRewardedLevel";

  // properties and balance outlive the level.
  XPLevel(StorageDictionary storage, const XPLevelsProperties& properties, Balance& balance);
  ~XPLevel() override;
  XPLevel(const XPLevel&) = delete;
  XPLevel& operator=(const XPLevel&) = delete;

  std::int32_t Level() const { return _level; }
  std::int32_t MaxLevel() const;
  bool HasReachedMaxLevel() const { return _level >= MaxLevel(); }
  std::int64_t CurrentXP() const;
  std::int32_t LastRewardedLevel() const { return _lastRewardedLevel; }

  StorageDictionary Serialize() const override;

  // The collected level, after its reward was granted.
  engine::Event<std::int32_t> LevelUpEvent;

 private:
  void ProcessXP();

  StorageDictionary _storage;
  const XPLevelsProperties& _properties;
  Balance& _balance;
  std::int32_t _level;
  std::int32_t _lastRewardedLevel;
  engine::EventHandle _earnedHandle = 0;
};

}  // namespace isle
