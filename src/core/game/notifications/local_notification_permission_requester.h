// Asks for the notification permission at the moments a reminder plainly helps (see the triggers):
// a dialog explains the benefit, and only a yes starts the platform's prompt. After any dialog the
// next waits a day; once every trigger has fired in a cycle, a week, and a new cycle begins.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/core/game/notifications/notification_permission_request_trigger.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class AntiCheatDateTime;
class IslandsManager;
class LocalNotificationManager;
class PopupManager;

class LocalNotificationPermissionRequester final : public IStorable {
 public:
  static constexpr std::string_view DailyRewardTriggerKey = "DailyRewardTrigger";
  static constexpr std::string_view WoodenChestTriggerKey = "WoodenChestTrigger";
  static constexpr std::string_view CurrencyConversionTriggerKey = "CurrencyConversionTrigger";
  static constexpr std::string_view CooldownDateTimeKey = "CooldownDateTime";

  // A source left null (tests) never fires its trigger.
  struct Sources {
    engine::Event<>* dailyProgressRewardCollected = nullptr;
    engine::Event<TreasureChestType>* treasureChestOpened = nullptr;
  };

  // Everything given outlives the requester.
  LocalNotificationPermissionRequester(StorageDictionary storage, LocalNotificationManager& localNotificationManager,
                                       PopupManager& popupManager, Sources sources, IslandsManager& islandsManager,
                                       const AntiCheatDateTime& clock);
  ~LocalNotificationPermissionRequester() override;
  LocalNotificationPermissionRequester(const LocalNotificationPermissionRequester&) = delete;
  LocalNotificationPermissionRequester& operator=(const LocalNotificationPermissionRequester&) = delete;

  StorageDictionary Serialize() const override;
  bool IsOnCooldown() const;
  bool PermissionIsNotDetermined() const;
  const std::optional<engine::DateTime>& CooldownDateTime() const { return _cooldownDateTime; }
  BaseNotificationPermissionRequestTrigger& DailyProgressTrigger() { return *_dailyProgressTrigger; }
  BaseNotificationPermissionRequestTrigger& WoodenChestTrigger() { return *_woodenChestTrigger; }
  BaseNotificationPermissionRequestTrigger& CurrencyConversionTrigger() { return *_currencyConversionTrigger; }

 private:
  void OnNotificationRequestTriggerFired(BaseNotificationPermissionRequestTrigger& trigger);
  void RequestNotificationPermission(const BaseNotificationPermissionRequestTrigger& trigger);
  void OnNotificationPermissionsRequestResponse(bool allowed, NotificationPermissionRequestSource source);

  StorageDictionary _storage;
  LocalNotificationManager& _localNotificationManager;
  PopupManager& _popupManager;
  const AntiCheatDateTime& _clock;
  std::optional<engine::DateTime> _cooldownDateTime;
  std::unique_ptr<BaseNotificationPermissionRequestTrigger> _dailyProgressTrigger;
  std::unique_ptr<BaseNotificationPermissionRequestTrigger> _woodenChestTrigger;
  std::unique_ptr<BaseNotificationPermissionRequestTrigger> _currencyConversionTrigger;
  std::array<BaseNotificationPermissionRequestTrigger*, 3> _allTriggers{};
  engine::Lifetime _lifetime;
};

}  // namespace isle
