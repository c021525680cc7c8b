/*
 * Connects HUD buttons to features that open at a level. The shared base follows a feature's level
 * requirement and derives from it whether the button is unlocked, is shown and may carry its
 * attention badge; each concrete button adds its own manager's events and what a click does. Each
 * Initialize first undoes the previous one, then stores the manager, subscribes and sets up the
 * lock. Where a LifeGuard is kept, it is checked before the guarded object is used, because the
 * button may outlive it.
 */
#include "src/gui/hud/hud_unlockable_feature_buttons.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "src/backend/social/social_login_manager.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/economy/currencies/currency_type.h"
#include "src/economy/key_deals/key_deals_manager.h"
#include "src/liveops/leaderboards/score_syncers/leaderboard_score_syncers.h"
#include "src/popups/leaderboard_popup/leaderboard_popup_request.h"
#include "src/popups/login_popup/login_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/economy/xp_levels/xp_level_unlockable_feature_manager.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/quests/achievements/ongoing_quests_manager.h"
#include "src/quests/daily_quests/daily_quests_manager.h"
#include "src/quests/model/quest.h"
#include "src/services/localization/localization.h"
#include "src/wheel_of_fortune/model/wheel_of_fortune.h"

namespace isle {

// Clears any earlier lock first, so the two subscriptions below do not pile up. The closing
// UpdateLock brings the button in line with a requirement that was already met before the handlers
// were attached.
void HUDUnlockableFeatureButton::InitializeLock(UnlockableFeatureXPLevelRequirement& requirement,
                                                const LocalizedString& tooltipTitle,
                                                const LocalizedString& tooltipDescription, engine::LifeGuard ownerGuard) {
  DeinitializeLock();
  _requirement = &requirement;
  // Subscribed before the button, so the lock's look is up to date when the button reacts.
  if (_lockParts.lock != nullptr) {
    // A guard that is not alive selects the overload without one; the guard is moved only after
    // this test.
    if (ownerGuard.alive()) {
      _lockParts.lock->Initialize(&requirement, {tooltipTitle, tooltipDescription}, std::move(ownerGuard));
    } else {
      _lockParts.lock->Initialize(&requirement, {tooltipTitle, tooltipDescription});
    }
  }
  _unlockedHandle = requirement.UnlockedEvent.Add([this] { UpdateLock(); });
  _nextHandle = requirement.NextUnlockableFeatureChangedEvent.Add([this] { UpdateLock(); });
  UpdateLock();
}

// Removes handlers from the requirement itself, so it must still be alive, which is why buttons
// with a guard check it in Deinitialize before calling this. With no requirement set, only the
// fields are reset.
void HUDUnlockableFeatureButton::DeinitializeLock() {
  if (_requirement != nullptr) {
    _requirement->UnlockedEvent.Remove(_unlockedHandle);
    _requirement->NextUnlockableFeatureChangedEvent.Remove(_nextHandle);
    if (_lockParts.lock != nullptr) _lockParts.lock->Deinitialize();
  }
  _requirement = nullptr;
  _unlockedHandle = 0;
  _nextHandle = 0;
}

// No requirement counts as unlocked, which is also the answer before InitializeLock and after
// DeinitializeLock.
bool HUDUnlockableFeatureButton::IsUnlocked() const { return _requirement == nullptr || _requirement->IsUnlocked(); }

// Of the locked features, only the next one to open is shown; those further off stay hidden.
bool HUDUnlockableFeatureButton::ShouldShow() const {
  return _requirement == nullptr || _requirement->IsUnlocked() || _requirement->IsNextUnlockableFeature();
}

// The wish is not stored: asked for while locked, the badge is switched off, and it takes another
// call after unlocking to bring it up.
void HUDUnlockableFeatureButton::SetAttention(bool on) {
  if (_lockParts.attentionBadge != nullptr) _lockParts.attentionBadge->SetActive(on && IsUnlocked());
}

void HUDUnlockableFeatureButton::UpdateLock() {
  UpdateRegion(false);
  OnLockChanged();
}

void HUDKeyDealsButton::Initialize(KeyDealsManager& keyDealsManager) {
  Deinitialize();
  _manager = &keyDealsManager;
  _managerGuard = keyDealsManager.Guard();
  _attentionHandle = keyDealsManager.AttentionRequiredChangedEvent.Add([this] {
    if (_managerGuard) SetAttention(_manager->RequiresAttention());
  });
  _clickedHandle = ClickedEvent.Add([this] {
    if (_managerGuard) _manager->ShowKeysDeals();
  });
  InitializeLock(keyDealsManager.UnlockableFeatureLevelRequirement(), Localization::Key("key_deals_title"),
                 Localization::Key("key_deals_tooltip_description"), _managerGuard);
  // Has to follow InitializeLock: before it _requirement is null, IsUnlocked would be true, and a
  // locked button could show its badge.
  SetAttention(keyDealsManager.RequiresAttention());
}

void HUDKeyDealsButton::Deinitialize() {
  if (_manager != nullptr) {
    // The handlers on the manager can be removed only while it lives; ClickedEvent belongs to the
    // button and is cleaned up in either case.
    if (_managerGuard) {
      _manager->AttentionRequiredChangedEvent.Remove(_attentionHandle);
      DeinitializeLock();
    }
    ClickedEvent.Remove(_clickedHandle);
  }
  _manager = nullptr;
  _managerGuard = engine::LifeGuard();
  _attentionHandle = 0;
  _clickedHandle = 0;
}

// No guard is kept for this manager, so it has to stay alive until Deinitialize has run, which
// removes handlers from it without a check.
void HUDDailyQuestsButton::Initialize(DailyQuestsManager& dailyQuestsManager) {
  Deinitialize();
  _manager = &dailyQuestsManager;
  _changedHandle = dailyQuestsManager.DailyQuestsChangedEvent.Add([this] {
    // The manager may now return a different quest, so the handlers move over to that one before
    // the stars are redrawn.
    Follow(&_manager->AllDailyQuestsQuest());
    UpdateVisuals();
  });
  _attentionHandle = dailyQuestsManager.RequiresAttentionChangedEvent.Add([this] { UpdateVisuals(); });
  _clickedHandle = ClickedEvent.Add([this] {
    if (_manager == nullptr) return;
    _manager->RequestPopup();
    _manager->SetHasShownHUDBadge();
  });
  // Comes before InitializeLock so that _allDone is set by the time UpdateLock runs in there.
  Follow(&dailyQuestsManager.AllDailyQuestsQuest());
  InitializeLock(dailyQuestsManager.UnlockableFeatureLevelRequirement(), Localization::Key("quests.title_daily"),
                 Localization::Key("daily_quests_tooltip_description"));
}

// Moves the two quest subscriptions from the old quest to the new one; null only detaches. An old
// quest that is already gone is not touched, and its handles are simply dropped.
void HUDDailyQuestsButton::Follow(Quest* quest) {
  if (_allDone != nullptr && _allDoneGuard) {
    _allDone->StateChangedEvent.Remove(_stateHandle);
    _allDone->ProgressChangedEvent.Remove(_progressHandle);
  }
  _allDone = quest;
  _allDoneGuard = quest != nullptr ? quest->Guard() : engine::LifeGuard();
  _stateHandle = 0;
  _progressHandle = 0;
  if (quest == nullptr) return;
  _stateHandle = quest->StateChangedEvent.Add([this](Quest&, QuestState, QuestState) { UpdateVisuals(); });
  _progressHandle = quest->ProgressChangedEvent.Add([this](std::int64_t, std::int64_t) { UpdateVisuals(); });
}

void HUDDailyQuestsButton::UpdateVisuals() {
  if (_manager == nullptr) return;
  // A quest that is gone counts as no progress, which turns off all stars.
  const std::int64_t progress = _allDone != nullptr && _allDoneGuard ? _allDone->Progress() : 0;
  for (std::size_t i = 0; i < _parts.stars.size(); ++i) {
    // Star i lights once progress exceeds i: with progress 2, stars 0 and 1 are on and star 2 is
    // off.
    if (_parts.stars[i] != nullptr) _parts.stars[i]->SetActive(progress > static_cast<std::int64_t>(i));
  }
  const auto& end = _manager->EndTimestampUTC();
  // Tests end as well, so *end below is read only when it holds a value.
  const bool timer = !_manager->AreAllQuestsCompleted() && end.has_value();
  if (_parts.timerRoot != nullptr) _parts.timerRoot->SetActive(timer);
  if (_parts.timer != nullptr) {
    if (timer) {
      _parts.timer->StartTimer(*end, true);
    } else {
      _parts.timer->StopTimer();
    }
  }
  SetAttention(_manager->RequiresAttention());
}

void HUDDailyQuestsButton::Deinitialize() {
  if (_manager != nullptr) {
    Follow(nullptr);
    _manager->DailyQuestsChangedEvent.Remove(_changedHandle);
    _manager->RequiresAttentionChangedEvent.Remove(_attentionHandle);
    ClickedEvent.Remove(_clickedHandle);
    DeinitializeLock();
    if (_parts.timer != nullptr) _parts.timer->StopTimer();
  }
  _manager = nullptr;
  _changedHandle = 0;
  _attentionHandle = 0;
  _clickedHandle = 0;
}

void HUDOngoingQuestsButton::Initialize(OngoingQuestsManager& ongoingQuestsManager) {
  Deinitialize();
  _manager = &ongoingQuestsManager;
  _countHandle = ongoingQuestsManager.AchievedQuestCountChangedEvent.Add([this](std::int32_t) { UpdateVisuals(); });
  _clickedHandle = ClickedEvent.Add([this] {
    if (_manager != nullptr) _manager->RequestPopup();
  });
  InitializeLock(ongoingQuestsManager.UnlockableFeatureLevelRequirement(), Localization::Key("qvpmenu.achievements"),
                 Localization::Key("ongoing_quests_tooltip_description"));
}

void HUDOngoingQuestsButton::UpdateVisuals() {
  if (_manager == nullptr) return;
  // Needs both an achieved quest and an open feature: with 3 achieved while locked, the default
  // icon stays and the shine is off.
  _showsAchieved = _manager->OngoingQuestsAchievedCount() > 0 && IsUnlocked();
  SetAttention(_showsAchieved);
  if (_parts.icon != nullptr) _parts.icon->SetSprite(_showsAchieved ? _parts.achievedIcon : _parts.defaultIcon);
  if (_parts.shineRoot != nullptr) _parts.shineRoot->SetActive(_showsAchieved);
  if (_parts.shineTweener != nullptr && _showsAchieved) _parts.shineTweener->PlayIfStopped();
}

void HUDOngoingQuestsButton::Deinitialize() {
  if (_manager != nullptr) {
    _manager->AchievedQuestCountChangedEvent.Remove(_countHandle);
    ClickedEvent.Remove(_clickedHandle);
    DeinitializeLock();
  }
  _manager = nullptr;
  _countHandle = 0;
  _clickedHandle = 0;
}

void HUDWheelOfFortuneButton::Initialize(WheelOfFortune& wheelOfFortune) {
  Deinitialize();
  _wheel = &wheelOfFortune;
  _wheelGuard = wheelOfFortune.Guard();
  _canPlayHandle = wheelOfFortune.CanPlayChangedEvent.Add([this] { UpdateBadge(); });
  _clickedHandle = ClickedEvent.Add([this] {
    if (_wheelGuard) _wheel->ShowWheelOfFortune();
  });
  InitializeLock(wheelOfFortune.UnlockableFeatureLevelRequirement(), Localization::Key("fortune_spinner"),
                 Localization::Format(Localization::Key("fortune_spinner_tooltip_description"),
                                      {CurrencySpriteAssetCollection::GetLocalization(CurrencyType::Token, true)}),
                 _wheelGuard);
  // Comes after InitializeLock, since the badge depends on IsUnlocked.
  UpdateBadge();
}

void HUDWheelOfFortuneButton::Deinitialize() {
  if (_wheel != nullptr) {
    if (_wheelGuard) {
      _wheel->CanPlayChangedEvent.Remove(_canPlayHandle);
      DeinitializeLock();
    }
    ClickedEvent.Remove(_clickedHandle);
  }
  _wheel = nullptr;
  _wheelGuard = engine::LifeGuard();
  _canPlayHandle = 0;
  _clickedHandle = 0;
}

void HUDWheelOfFortuneButton::UpdateBadge() {
  if (_wheel != nullptr && _wheelGuard) SetAttention(_wheel->CanPlay());
}

// The one guard comes from socialLoginManager but also decides whether popupManager and the score
// syncer's requirement may be used, so those two must live at least as long.
void HUDLeaderboardButton::Initialize(PopupManager& popupManager, SimpleLeaderboardScoreSyncer& scoreSyncer,
                                      SocialLoginManager& socialLoginManager) {
  Deinitialize();
  _popupManager = &popupManager;
  _socialLoginManager = &socialLoginManager;
  _managersGuard = socialLoginManager.Guard();
  _clickedHandle = ClickedEvent.Add([this] { OnClicked(); });
  InitializeLock(scoreSyncer.UnlockRequirement(), Localization::Key("leaderboard.title"),
                 Localization::Key("leaderboard_tooltip_description"), _managersGuard);
}

void HUDLeaderboardButton::Deinitialize() {
  // _popupManager doubles as the sign that Initialize has run.
  if (_popupManager == nullptr) return;
  if (_managersGuard) DeinitializeLock();
  ClickedEvent.Remove(_clickedHandle);
  _popupManager = nullptr;
  _socialLoginManager = nullptr;
  _managersGuard = engine::LifeGuard();
  _clickedHandle = 0;
}

// Signed out, the sign-in gate comes first and opens the leaderboard once the player has signed in;
// closing the gate lets the wish go.
void HUDLeaderboardButton::OnClicked() {
  if (_popupManager == nullptr || !_managersGuard) return;
  if (_socialLoginManager->IsLoggedIn()) {
    _popupManager->RequestSinglePopup(std::make_shared<LeaderboardPopupRequest>());
    return;
  }
  // Copied out so that the callback holds the popup manager and not this button, which may be gone
  // by the time the player has signed in. The popup manager itself has to be alive then.
  PopupManager* popups = _popupManager;
  _popupManager->RequestSinglePopup(std::make_shared<LoginPopupRequest>(
      "hud_buttons/Leaderboard", Localization::Key("korvnest.username.leaderboard"),
      [popups] { popups->RequestInActiveSequence(std::make_shared<LeaderboardPopupRequest>()); }));
}

}  // namespace isle
