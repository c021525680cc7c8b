// The global leaderboard's balance settings: the level at which it unlocks.
#pragma once

#include <cstdint>

namespace isle {

class IPropertyDictionaryRoot;

class LeaderboardsProperties {
 public:
  static constexpr const char* SectionKey = "leaderboards";

  // Throws the balance reader's error when "unlockLevel" is missing.
  explicit LeaderboardsProperties(const IPropertyDictionaryRoot& root);
  explicit LeaderboardsProperties(std::int32_t unlockLevel) : _unlockLevel(unlockLevel) {}

  std::int32_t UnlockLevel() const { return _unlockLevel; }

 private:
  std::int32_t _unlockLevel;
};

}  // namespace isle
