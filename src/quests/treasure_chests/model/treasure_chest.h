// The treasure chests: a keys chest is bought with keys (or its store products), a video chest
// opens for free after a rewarded video, at most once per cool-down. Either can be given away.
// Each opening generates the chest's rewards and requests the opening popup.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/routine.h"
#include "src/economy/currencies/currencies_spent_reason.h"
#include "src/economy/currencies/currency_type.h"
#include "src/quests/treasure_chests/model/treasure_chest_generator.h"
#include "src/quests/treasure_chests/treasure_chest_type.h"
#include "src/services/localization/localized_string.h"
#include "src/services/notifications/notification_data.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class AntiCheatDateTime;
class Balance;
class BaseVideoAdsManager;
class ChestShopProductBundle;
class GameStats;
class IAPStore;
class IShopSaleQueries;
class KeysTreasureChestProperties;
class LocalNotificationManager;
class PopupManager;
class RoutineRunner;
class TreasureChestProperties;
class TreasureChestRewardDistributor;
class VideoTreasureChestProperties;
class XPLevel;
class XPLevelRequirement;

struct TreasureChestEnumExtensions {
  // The currency that stands for one chest of the kind; Unknown, with a warning, for any other value.
  static CurrencyType ToCurrencyType(TreasureChestType type);
};

// What every chest is given; all outlive the chest.
struct TreasureChestServices {
  isle::Balance& Balance;
  isle::XPLevel& XPLevel;
  isle::GameStats& GameStats;
  isle::PopupManager& PopupManager;
  TreasureChestRewardDistributor& RewardDistributor;
};

class TreasureChest : public IStorable {
 public:
  ~TreasureChest() override;
  TreasureChest(const TreasureChest&) = delete;
  TreasureChest& operator=(const TreasureChest&) = delete;

  const TreasureChestProperties& Properties() const { return _properties; }
  const TreasureChestContent& Content() const { return _content; }
  const XPLevelRequirement& LevelRequirement() const { return *_levelRequirement; }
  isle::TreasureChestType TreasureChestType() const;
  LocalizedString LocalizedName() const;
  // Whether the chest can be opened now by its own way of payment; false until first evaluated.
  bool IsOpenable() const { return _isOpenable; }

  // Opens the chest without payment, whatever its openable state.
  void OpenForFree(bool showPopupInActiveSequence);
  virtual void Release();
  // Ends when the chest is released or destroyed, so a view that outlives it lets go.
  engine::LifeGuard Guard() const { return _releasedForViews ? engine::LifeGuard() : _viewsLifetime.guard(); }

  StorageDictionary Serialize() const final;

  engine::Event<bool> OpenableChangedEvent;
  // The player starts to pay, before the payment is known to succeed.
  engine::Event<> OpenIntentEvent;
  // After the rewards were generated and the popup requested.
  engine::Event<isle::TreasureChestType> OpenedEvent;

 protected:
  TreasureChest(StorageDictionary storage, const TreasureChestProperties& properties, TreasureChestServices services);

  void UpdateOpenable();
  virtual bool CanOpenChest() const;
  virtual void SerializeChest(StorageDictionary& storage) const;
  void Open(bool showPopupInActiveSequence);

  StorageDictionary _storage;
  TreasureChestServices _services;
  // Lets a payment or video answered after the chest is gone find it gone.
  engine::Lifetime _lifetime;

 private:
  const TreasureChestProperties& _properties;
  TreasureChestContent _content;
  std::unique_ptr<XPLevelRequirement> _levelRequirement;
  engine::EventHandle _unlockedHandle = 0;
  bool _isOpenable = false;
  bool _releasedForViews = false;
  engine::Lifetime _viewsLifetime;
};

class KeysTreasureChest final : public TreasureChest {
 public:
  // store and saleQueries may be null: no store products are offered then.
  KeysTreasureChest(StorageDictionary storage, const KeysTreasureChestProperties& properties,
                    TreasureChestServices services, IAPStore* store, const IShopSaleQueries* saleQueries);
  ~KeysTreasureChest() override;

  const KeysTreasureChestProperties& KeysProperties() const { return _keysProperties; }
  CurrenciesSpentReason SpentReason() const { return _spentReason; }
  // Null while either store product is missing.
  const ChestShopProductBundle* ShopProductBundle() const { return _shopProductBundle.get(); }

  // Asks the player to confirm, then buys.
  void BuyWithKeysWithConfirmation();
  void BuyWithKeys();
  // Without raising ProductBundleChangedEvent.
  void UpdateProductBundle();
  void Release() override;

  engine::Event<> ProductBundleChangedEvent;

 protected:
  bool CanOpenChest() const override;

 private:
  const KeysTreasureChestProperties& _keysProperties;
  IAPStore* _store;
  const IShopSaleQueries* _saleQueries;
  CurrenciesSpentReason _spentReason;
  std::unique_ptr<ChestShopProductBundle> _shopProductBundle;
  engine::EventHandle _balanceHandle = 0;
  engine::EventHandle _storeHandle = 0;
  bool _released = false;
};

class VideoTreasureChest final : public TreasureChest, public INotificationProvider {
 public:
  static constexpr std::string_view LastCollectTimeKey = "LastCollectTime";

  // notifications may be null. Every other argument outlives the chest.
  VideoTreasureChest(StorageDictionary storage, const VideoTreasureChestProperties& properties,
                     TreasureChestServices services, RoutineRunner& routineRunner,
                     BaseVideoAdsManager& videoAdsManager, LocalNotificationManager* notifications,
                     const AntiCheatDateTime& clock);
  ~VideoTreasureChest() override;

  const VideoTreasureChestProperties& VideoProperties() const { return _videoProperties; }
  // When the next video opening is due; now when the chest was never opened with a video.
  engine::DateTime CooldownTime() const;
  bool HasCooldownExpired() const;
  const std::optional<engine::DateTime>& LastCollectTime() const { return _lastCollectTime; }
  // The ads manager whose video opens the chest; its buttons look at whether a video is ready.
  BaseVideoAdsManager& VideoAdsManager() const { return _videoAdsManager; }

  // Starts a video; true when it started. The chest opens when the video was watched.
  bool TryOpenWithAd();
  std::vector<NotificationData> GetNotifications() const override;
  void Release() override;

 protected:
  bool CanOpenChest() const override;
  void SerializeChest(StorageDictionary& storage) const override;

 private:
  engine::Routine CooldownRoutine();
  void OnVideoWatched();

  const VideoTreasureChestProperties& _videoProperties;
  RoutineRunner& _routineRunner;
  BaseVideoAdsManager& _videoAdsManager;
  LocalNotificationManager* _notifications;
  const AntiCheatDateTime& _clock;
  std::optional<engine::DateTime> _lastCollectTime;
  std::optional<engine::Routine> _cooldownRoutine;
  bool _released = false;
};

}  // namespace isle
