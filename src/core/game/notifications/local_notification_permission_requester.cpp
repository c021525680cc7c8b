/*
 * Decides when to ask the player for notification permission, and asks in the game's own popup
 * before the device's prompt. Three triggers report to one handler, which ignores them once the
 * permission is settled or while a shared cooldown runs; otherwise it requests the popup and sets
 * the next cooldown. Only a yes goes on to the device, while either answer is sent to analytics.
 * The cooldown and each trigger's state are saved, so the pacing holds across sessions.
 */
#include "src/core/game/notifications/local_notification_permission_requester.h"

#include <algorithm>
#include <utility>

#include "engine/base/time_span.h"
#include "src/adsanalytics/analytics/analytics.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"
#include "src/core/notifications/local_notification_manager.h"

namespace isle {

// Storage without a cooldown yields the current moment, so a new player can be asked at the first
// trigger.
LocalNotificationPermissionRequester::LocalNotificationPermissionRequester(
    StorageDictionary storage, LocalNotificationManager& localNotificationManager, PopupManager& popupManager,
    Sources sources, IslandsManager& islandsManager, const AntiCheatDateTime& clock)
    : _storage(std::move(storage)),
      _localNotificationManager(localNotificationManager),
      _popupManager(popupManager),
      _clock(clock),
      _cooldownDateTime(_storage.GetDateTime(CooldownDateTimeKey, std::optional<engine::DateTime>(clock.UtcNow()))) {
  const auto fired = [this](BaseNotificationPermissionRequestTrigger& trigger) {
    OnNotificationRequestTriggerFired(trigger);
  };
  // The daily trigger has to be created first, because the other two are given a reference to it.
  _dailyProgressTrigger = std::make_unique<DailyProgressNotificationPermissionRequestTrigger>(
      _storage.GetStorageDict(DailyRewardTriggerKey), sources.dailyProgressRewardCollected, fired);
  _woodenChestTrigger = std::make_unique<WoodenChestNotificationPermissionRequestTrigger>(
      _storage.GetStorageDict(WoodenChestTriggerKey), sources.treasureChestOpened, fired, *_dailyProgressTrigger);
  _currencyConversionTrigger = std::make_unique<CurrencyConversionNotificationPermissionRequestTrigger>(
      _storage.GetStorageDict(CurrencyConversionTriggerKey), islandsManager, fired, *_dailyProgressTrigger);
  // Plain pointers for looping over the triggers; the three unique pointers own them, so they must
  // not be replaced without refilling this list.
  _allTriggers = {_dailyProgressTrigger.get(), _woodenChestTrigger.get(), _currencyConversionTrigger.get()};
}

LocalNotificationPermissionRequester::~LocalNotificationPermissionRequester() = default;

StorageDictionary LocalNotificationPermissionRequester::Serialize() const {
  StorageDictionary storage = _storage;
  storage.SetOrRemove(CooldownDateTimeKey, _cooldownDateTime);
  storage.Set(DailyRewardTriggerKey, static_cast<const IStorable*>(_dailyProgressTrigger.get()));
  storage.Set(WoodenChestTriggerKey, static_cast<const IStorable*>(_woodenChestTrigger.get()));
  storage.Set(CurrencyConversionTriggerKey, static_cast<const IStorable*>(_currencyConversionTrigger.get()));
  return storage;
}

bool LocalNotificationPermissionRequester::IsOnCooldown() const {
  // No stored moment means no cooldown, and a cooldown that ends exactly now is already over.
  return _cooldownDateTime.has_value() && *_cooldownDateTime > _clock.UtcNow();
}

bool LocalNotificationPermissionRequester::PermissionIsNotDetermined() const {
  // Once the player has allowed or refused on the device, the status is no longer NotDetermined
  // and the dialog stays away.
  return _localNotificationManager.PermissionStatus() == NotificationPermissionStatus::NotDetermined;
}

void LocalNotificationPermissionRequester::OnNotificationRequestTriggerFired(
    BaseNotificationPermissionRequestTrigger& trigger) {
  // A trigger turned away here shows nothing and leaves the cooldown as it was.
  if (!PermissionIsNotDetermined() || IsOnCooldown()) return;
  RequestNotificationPermission(trigger);
  const bool allFired = std::all_of(_allTriggers.begin(), _allTriggers.end(), [](const auto* t) {
    return t->TriggerHasBeenFiredSinceReset();
  });
  // The cooldown counts from the request and does not depend on the answer. A trigger on Monday at
  // 10:00 blocks the dialog until Tuesday at 10:00, or until the next Monday if all three triggers
  // have now fired.
  _cooldownDateTime = _clock.UtcNow() + engine::TimeSpan::FromDays(allFired ? 7 : 1);
  if (allFired) {
    // Clearing the fired marks starts a new round, so the week's pause comes again only after all
    // three have fired once more.
    for (BaseNotificationPermissionRequestTrigger* t : _allTriggers) t->Reset();
  }
}

void LocalNotificationPermissionRequester::RequestNotificationPermission(
    const BaseNotificationPermissionRequestTrigger& trigger) {
  // The source is copied now, as the button callbacks need it later for analytics.
  const NotificationPermissionRequestSource source = trigger.RequestSource();
  // Builds the callback for one button with its answer fixed in advance. Binding to _lifetime
  // matters because the popup manager holds the request and may still have it when this object is
  // gone.
  const auto answer = [this, source](bool allowed) {
    return _lifetime.Bind([this, source, allowed] { OnNotificationPermissionsRequestResponse(allowed, source); });
  };
  auto request = std::make_shared<GenericPopupRequest>("notification_permission_request", GameContext::Default);
  request->SetTexts(Localization::Key("settings_notifications"), trigger.RequestText(), std::nullopt,
                    TextStyleType::Default_Black)
      .SetLeftButton(Localization::Key("timewarp_confirm"), answer(true), ButtonStyleType::RectangleLarge_Green)
      .SetRightButton(Localization::Key("timewarp_cancel"), answer(false), ButtonStyleType::RectangleLarge_Red)
      .SetIcon("ui_sprites/Notifications", std::nullopt, true);
  _popupManager.RequestSinglePopup(std::move(request));
}

void LocalNotificationPermissionRequester::OnNotificationPermissionsRequestResponse(
    bool allowed, NotificationPermissionRequestSource source) {
  // A no never reaches the device, so the permission stays undetermined here and a trigger after
  // the cooldown can ask again.
  if (allowed) _localNotificationManager.RequestNotificationPermissions();
  // Records the answer to the game's dialog, not what the player then chooses in the device's
  // prompt.
  Analytics::NotificationPermissionRequested(allowed, source);
}

}  // namespace isle
