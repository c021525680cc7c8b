// The moments at which asking for the notification permission plainly helps the player: the first
// daily-progress reward, a wooden chest opened, a currency exchange started. A trigger fires once
// per cycle of the requester, and only after the triggers it depends on have fired at least once.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "src/quests/treasure_chests/treasure_chest_type.h"
#include "src/services/localization/localized_string.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class CurrencyConverter;
class IIslandBuilding;
class Island;
class IslandsManager;

enum class NotificationPermissionRequestSource : std::int32_t { DailyReward = 0, WoodenChest = 1, CurrencyConversion = 2 };

class BaseNotificationPermissionRequestTrigger : public IStorable {
 public:
  static constexpr std::string_view TriggerHasBeenFiredKey = "TriggerHasBeenFired";
  static constexpr std::string_view TriggerHasBeenFiredSinceResetKey = "TriggerHasBeenFiredSinceReset";
  using FiredCallback = std::function<void(BaseNotificationPermissionRequestTrigger&)>;

  ~BaseNotificationPermissionRequestTrigger() override = default;
  BaseNotificationPermissionRequestTrigger(const BaseNotificationPermissionRequestTrigger&) = delete;
  BaseNotificationPermissionRequestTrigger& operator=(const BaseNotificationPermissionRequestTrigger&) = delete;

  virtual LocalizedString RequestText() const = 0;
  virtual NotificationPermissionRequestSource RequestSource() const = 0;

  bool CanFire() const;
  void TryFireTrigger();
  void FireTrigger();
  void Reset() { _triggerHasBeenFiredSinceReset = false; }
  bool TriggerHasBeenFired() const { return _triggerHasBeenFired; }
  bool TriggerHasBeenFiredSinceReset() const { return _triggerHasBeenFiredSinceReset; }
  StorageDictionary Serialize() const override;

 protected:
  // Dependencies outlive the trigger.
  BaseNotificationPermissionRequestTrigger(StorageDictionary storage, FiredCallback onTriggerFired,
                                           std::vector<const BaseNotificationPermissionRequestTrigger*> dependencies);

 private:
  StorageDictionary _storage;
  FiredCallback _onTriggerFired;
  std::vector<const BaseNotificationPermissionRequestTrigger*> _dependencies;
  bool _triggerHasBeenFired;
  bool _triggerHasBeenFiredSinceReset;
};

// source: the daily progress's reward-collected event; null while the game has no daily progress.
class DailyProgressNotificationPermissionRequestTrigger final : public BaseNotificationPermissionRequestTrigger {
 public:
  DailyProgressNotificationPermissionRequestTrigger(StorageDictionary storage, engine::Event<>* source,
                                                    FiredCallback onTriggerFired);
  ~DailyProgressNotificationPermissionRequestTrigger() override;
  LocalizedString RequestText() const override;
  NotificationPermissionRequestSource RequestSource() const override {
    return NotificationPermissionRequestSource::DailyReward;
  }

 private:
  engine::Event<>* _source;
  engine::EventHandle _handle{};
};

// source: the treasure chests' chest-opened event; null while the game has no treasure chests.
class WoodenChestNotificationPermissionRequestTrigger final : public BaseNotificationPermissionRequestTrigger {
 public:
  WoodenChestNotificationPermissionRequestTrigger(StorageDictionary storage, engine::Event<TreasureChestType>* source,
                                                  FiredCallback onTriggerFired,
                                                  const BaseNotificationPermissionRequestTrigger& dailyProgressTrigger);
  ~WoodenChestNotificationPermissionRequestTrigger() override;
  LocalizedString RequestText() const override;
  NotificationPermissionRequestSource RequestSource() const override {
    return NotificationPermissionRequestSource::WoodenChest;
  }

 private:
  engine::Event<TreasureChestType>* _source;
  engine::EventHandle _handle{};
};

// Watches the converters of the islands there are when it is built, and of the buildings added later.
class CurrencyConversionNotificationPermissionRequestTrigger final : public BaseNotificationPermissionRequestTrigger {
 public:
  CurrencyConversionNotificationPermissionRequestTrigger(StorageDictionary storage, IslandsManager& islandsManager,
                                                         FiredCallback onTriggerFired,
                                                         const BaseNotificationPermissionRequestTrigger& dailyProgressTrigger);
  ~CurrencyConversionNotificationPermissionRequestTrigger() override;
  LocalizedString RequestText() const override;
  NotificationPermissionRequestSource RequestSource() const override {
    return NotificationPermissionRequestSource::CurrencyConversion;
  }

 private:
  struct WatchedIsland {
    Island* island;
    engine::EventHandle added;
    engine::EventHandle removed;
  };
  void Watch(IIslandBuilding& building);
  void Unwatch(IIslandBuilding& building);

  std::vector<WatchedIsland> _islands;
  std::map<CurrencyConverter*, engine::EventHandle> _converters;
};

}  // namespace isle
