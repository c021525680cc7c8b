/*
 * Keeps the registered unlock levels in a sorted list and caches the smallest one above the
 * player's level. A registration or a level-up recomputes that cache, and the change event fires
 * only when the value differs. A requirement registers its level while it is constructed, then
 * passes the manager's change event on to its own listeners until it is released.
 */
#include "src/economy/xp_levels/xp_level_unlockable_feature_manager.h"

#include <algorithm>

namespace isle {

XPLevelUnlockableFeatureManager::XPLevelUnlockableFeatureManager(XPLevel& xpLevel) : _xpLevel(xpLevel) {
  _levelUpHandle = _xpLevel.LevelUpEvent.Add([this](std::int32_t) { UpdateNextUnlockableFeatureLevel(); });
}

XPLevelUnlockableFeatureManager::~XPLevelUnlockableFeatureManager() { Release(); }

void XPLevelUnlockableFeatureManager::Release() {
  if (_released) return;
  _released = true;
  // The callback captures this, so it has to be gone before the manager is destroyed.
  _xpLevel.LevelUpEvent.Remove(_levelUpHandle);
}

void XPLevelUnlockableFeatureManager::SubscribeRequirement(std::int32_t unlockLevel) {
  // Inserting at the upper bound keeps the order that the binary search for the next level relies
  // on.
  _unlockableFeatureRequirementsLevels.insert(
      std::upper_bound(_unlockableFeatureRequirementsLevels.begin(), _unlockableFeatureRequirementsLevels.end(),
                       unlockLevel),
      unlockLevel);
  UpdateNextUnlockableFeatureLevel();
}

std::int32_t XPLevelUnlockableFeatureManager::GetNextUnlockableFeatureLevel() const {
  // The upper bound skips levels equal to the player's: with 5, 5, 8 registered and the player at
  // 5, the result is 8.
  const auto next = std::upper_bound(_unlockableFeatureRequirementsLevels.begin(),
                                     _unlockableFeatureRequirementsLevels.end(), _xpLevel.Level());
  return next == _unlockableFeatureRequirementsLevels.end() ? 0 : *next;
}

void XPLevelUnlockableFeatureManager::UpdateNextUnlockableFeatureLevel() {
  const std::int32_t next = GetNextUnlockableFeatureLevel();
  if (next == _nextUnlockableFeatureLevel) return;
  _nextUnlockableFeatureLevel = next;
  NextUnlockableFeatureLevelChangedEvent.Fire();
}

UnlockableFeatureXPLevelRequirement::UnlockableFeatureXPLevelRequirement(
    XPLevelUnlockableFeatureManager& unlockManager, XPLevel& xpLevel, std::int32_t unlockLevel)
    : XPLevelRequirement(xpLevel, unlockLevel), _unlockManager(unlockManager) {
  // Registering comes before subscribing, so a change caused by this requirement's own level is
  // not passed on through its own event.
  _unlockManager.SubscribeRequirement(UnlockLevel());
  _changedHandle =
      _unlockManager.NextUnlockableFeatureLevelChangedEvent.Add([this] { NextUnlockableFeatureChangedEvent.Fire(); });
  _subscribedToManager = true;
}

UnlockableFeatureXPLevelRequirement::~UnlockableFeatureXPLevelRequirement() { Release(); }

void UnlockableFeatureXPLevelRequirement::Release() {
  // The base part is released on every call; the flag guards only the removal of the manager
  // handle.
  XPLevelRequirement::Release();
  if (!_subscribedToManager) return;
  _subscribedToManager = false;
  _unlockManager.NextUnlockableFeatureLevelChangedEvent.Remove(_changedHandle);
}

}  // namespace isle
