/*
 * Gates a feature on a level: queries compare with the current level, while the event fires only
 * when a collected level crosses the threshold.
 */
#include "src/economy/xp_levels/xp_level_requirement.h"

#include "src/economy/xp_levels/xp_level.h"

namespace isle {

XPLevelRequirement::XPLevelRequirement(XPLevel& xpLevel, std::int32_t unlockLevel)
    : _xpLevel(&xpLevel), _previousLevel(xpLevel.Level()), _unlockLevel(unlockLevel) {
  _levelUpHandle = xpLevel.LevelUpEvent.Add([this](std::int32_t level) { OnLevelUp(level); });
}

XPLevelRequirement::~XPLevelRequirement() { Release(); }

bool XPLevelRequirement::IsUnlocked() const { return _xpLevel != nullptr && _xpLevel->Level() >= _unlockLevel; }

// The null pointer doubles as the released mark: a second call does nothing, and IsUnlocked
// answers false from then on.
void XPLevelRequirement::Release() {
  if (_xpLevel == nullptr) return;
  _xpLevel->LevelUpEvent.Remove(_levelUpHandle);
  _xpLevel = nullptr;
}

void XPLevelRequirement::OnLevelUp(std::int32_t level) {
  const std::int32_t previous = _previousLevel;
  _previousLevel = level;
  if ((previous >= _unlockLevel) != (level >= _unlockLevel)) UnlockedEvent.Fire();
}

}  // namespace isle
