// The display's buttons of features that open at a level: shown once the feature is open or is the
// next to open, tappable only once open, with the opening level on a lock until then. The key deals,
// daily quests and achievements buttons add their badges, stars and timer; the leaderboard's asks a
// signed-out player to sign in first.
#pragma once

#include <array>
#include <memory>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/gui/hud/hud_buttons.h"
#include "src/gui/tooltips/tooltip_display_handler.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace isle {

class DailyQuestsManager;
class DateTimeTimerView;
class KeyDealsManager;
class LumoText;
class OngoingQuestsManager;
class PopupManager;
class PopupRequest;
class Quest;
class SimpleLeaderboardScoreSyncer;
class SocialLoginManager;
class Tweener;
class UnlockableFeatureXPLevelRequirement;
class UnlockableFeatureXPLevelRequirementButton;
class WheelOfFortune;

class HUDUnlockableFeatureButton : public HUDFeatureButton {
 public:
  struct LockParts {
    // Shows the level icon and its tooltip while locked and lets the button be pressed once open; the
    // region stays the button's, which also follows the feature's switch.
    UnlockableFeatureXPLevelRequirementButton* lock = nullptr;
    engine::GameObject* lockRoot = nullptr;
    LumoText* levelText = nullptr;
    engine::GameObject* attentionBadge = nullptr;
    // Opened by a press on the locked button: what the feature is and that it opens at the level.
    TooltipTitleDescription* tooltip = nullptr;
  };
  void SetLockParts(LockParts parts) { _lockParts = parts; }
  const LockParts& GetLockParts() const { return _lockParts; }
  const UnlockableFeatureXPLevelRequirement* Requirement() const { return _requirement; }

 protected:
  // The requirement outlives the button or DeinitializeLock runs first; with the owner's guard, the
  // lock also leaves a requirement alone once its owner is gone.
  void InitializeLock(UnlockableFeatureXPLevelRequirement& requirement, const LocalizedString& tooltipTitle,
                      const LocalizedString& tooltipDescription, engine::LifeGuard ownerGuard = {});
  void DeinitializeLock();
  bool ShouldShow() const override;
  bool IsUnlocked() const;
  void SetAttention(bool on);
  // The requirement opened or became the next one.
  virtual void OnLockChanged() {}

 private:
  void UpdateLock();

  LockParts _lockParts;
  UnlockableFeatureXPLevelRequirement* _requirement = nullptr;
  engine::EventHandle _unlockedHandle = 0;
  engine::EventHandle _nextHandle = 0;
};

// Opens the key deals; its badge shows while a deal was not seen yet.
class HUDKeyDealsButton : public HUDUnlockableFeatureButton {
 public:
  void Initialize(KeyDealsManager& keyDealsManager);
  void Deinitialize();

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  KeyDealsManager* _manager = nullptr;
  engine::LifeGuard _managerGuard;
  engine::EventHandle _attentionHandle = 0;
  engine::EventHandle _clickedHandle = 0;
};

// One star per daily quest done, the time left of the day while some are open, and the badge of new
// quests; a tap opens the daily quests.
class HUDDailyQuestsButton : public HUDUnlockableFeatureButton {
 public:
  struct Parts {
    std::array<engine::GameObject*, 3> stars{};
    engine::GameObject* timerRoot = nullptr;
    DateTimeTimerView* timer = nullptr;
  };
  void SetParts(Parts parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }
  void Initialize(DailyQuestsManager& dailyQuestsManager);
  void Deinitialize();

 protected:
  void OnDestroy() override { Deinitialize(); }
  void OnLockChanged() override { UpdateVisuals(); }

 private:
  void Follow(Quest* quest);
  void UpdateVisuals();

  Parts _parts;
  DailyQuestsManager* _manager = nullptr;
  Quest* _allDone = nullptr;
  // The day's quests are replaced at the day's end; the old one may be gone when the change is told.
  engine::LifeGuard _allDoneGuard;
  engine::EventHandle _stateHandle = 0;
  engine::EventHandle _progressHandle = 0;
  engine::EventHandle _changedHandle = 0;
  engine::EventHandle _attentionHandle = 0;
  engine::EventHandle _clickedHandle = 0;
};

// While an achievement waits to be collected: the badge, the brimming cup and its shine.
class HUDOngoingQuestsButton : public HUDUnlockableFeatureButton {
 public:
  struct Parts {
    engine::Image* icon = nullptr;
    engine::Sprite defaultIcon;
    engine::Sprite achievedIcon;
    engine::GameObject* shineRoot = nullptr;
    // Turns while shown.
    Tweener* shineTweener = nullptr;
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }
  const Parts& GetParts() const { return _parts; }
  void Initialize(OngoingQuestsManager& ongoingQuestsManager);
  void Deinitialize();
  bool ShowsAchieved() const { return _showsAchieved; }

 protected:
  void OnDestroy() override { Deinitialize(); }
  void OnLockChanged() override { UpdateVisuals(); }

 private:
  void UpdateVisuals();

  Parts _parts;
  OngoingQuestsManager* _manager = nullptr;
  bool _showsAchieved = false;
  engine::EventHandle _countHandle = 0;
  engine::EventHandle _clickedHandle = 0;
};

// Opens the wheel of fortune; its badge shows while a spin can be played. The tutorial masks the
// button itself.
class HUDWheelOfFortuneButton : public HUDUnlockableFeatureButton {
 public:
  void Initialize(WheelOfFortune& wheelOfFortune);
  void Deinitialize();

 protected:
  void OnDestroy() override { Deinitialize(); }
  void OnLockChanged() override { UpdateBadge(); }

 private:
  void UpdateBadge();

  WheelOfFortune* _wheel = nullptr;
  engine::LifeGuard _wheelGuard;
  engine::EventHandle _canPlayHandle = 0;
  engine::EventHandle _clickedHandle = 0;
};

// Opens the town's leaderboard; a signed-out player gets the sign-in popup, and signing in there
// opens the leaderboard next.
class HUDLeaderboardButton : public HUDUnlockableFeatureButton {
 public:
  // The game's managers may go before the button: the sign-in manager's guard tells.
  void Initialize(PopupManager& popupManager, SimpleLeaderboardScoreSyncer& scoreSyncer,
                  SocialLoginManager& socialLoginManager);
  void Deinitialize();

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  void OnClicked();

  PopupManager* _popupManager = nullptr;
  SocialLoginManager* _socialLoginManager = nullptr;
  // Ends with the game's managers, which go together.
  engine::LifeGuard _managersGuard;
  engine::EventHandle _clickedHandle = 0;
};

}  // namespace isle
