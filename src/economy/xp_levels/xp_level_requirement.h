// A feature's level gate: met from UnlockLevel on. IsUnlocked follows the level at once; the event
// waits for the collected level-up, so a feature reads as unlocked a little before it hears of it.
#pragma once

#include <cstdint>

#include "engine/base/event.h"

namespace isle {

class XPLevel;

class XPLevelRequirement {
 public:
  // xpLevel outlives the requirement, or Release is called first.
  XPLevelRequirement(XPLevel& xpLevel, std::int32_t unlockLevel);
  ~XPLevelRequirement();
  XPLevelRequirement(const XPLevelRequirement&) = delete;
  XPLevelRequirement& operator=(const XPLevelRequirement&) = delete;

  std::int32_t UnlockLevel() const { return _unlockLevel; }
  bool IsUnlocked() const;
  bool IsUnlockedAtLevel(std::int32_t level) const { return level >= _unlockLevel; }
  void Release();

  // Raised when the requirement turns from locked to unlocked or back.
  engine::Event<> UnlockedEvent;

 private:
  void OnLevelUp(std::int32_t level);

  XPLevel* _xpLevel;
  std::int32_t _previousLevel;
  std::int32_t _unlockLevel;
  engine::EventHandle _levelUpHandle = 0;
};

}  // namespace isle
