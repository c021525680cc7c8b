// The unlock levels of the features shown as level milestones, and the next of them: the heads-up
// display shows that feature ahead as a teaser. Rebuilt on every start from the features' requirements.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/event.h"
#include "src/economy/xp_levels/xp_level.h"

namespace isle {

class XPLevelUnlockableFeatureManager {
 public:
  // xpLevel outlives the manager.
  explicit XPLevelUnlockableFeatureManager(XPLevel& xpLevel);
  ~XPLevelUnlockableFeatureManager();
  XPLevelUnlockableFeatureManager(const XPLevelUnlockableFeatureManager&) = delete;
  XPLevelUnlockableFeatureManager& operator=(const XPLevelUnlockableFeatureManager&) = delete;

  // A level registered twice counts twice.
  void SubscribeRequirement(std::int32_t unlockLevel);
  // The smallest registered level above the player's level; 0 when there is none.
  std::int32_t NextUnlockableFeatureLevel() const { return _nextUnlockableFeatureLevel; }
  std::int32_t GetNextUnlockableFeatureLevel() const;
  void Release();

  engine::Event<> NextUnlockableFeatureLevelChangedEvent;

 private:
  void UpdateNextUnlockableFeatureLevel();

  XPLevel& _xpLevel;
  std::vector<std::int32_t> _unlockableFeatureRequirementsLevels;  // ascending
  std::int32_t _nextUnlockableFeatureLevel = 0;
  engine::EventHandle _levelUpHandle = 0;
  bool _released = false;
};

// A level requirement of a feature presented as a milestone: it registers with the manager and
// tells when the next milestone moved.
class UnlockableFeatureXPLevelRequirement : public XPLevelRequirement {
 public:
  // Both outlive the requirement.
  UnlockableFeatureXPLevelRequirement(XPLevelUnlockableFeatureManager& unlockManager, XPLevel& xpLevel,
                                      std::int32_t unlockLevel);
  ~UnlockableFeatureXPLevelRequirement() override;

  bool IsNextUnlockableFeature() const { return _unlockManager.NextUnlockableFeatureLevel() == UnlockLevel(); }
  void Release() override;

  engine::Event<> NextUnlockableFeatureChangedEvent;

 private:
  XPLevelUnlockableFeatureManager& _unlockManager;
  engine::EventHandle _changedHandle = 0;
  bool _subscribedToManager = false;
};

}  // namespace isle
