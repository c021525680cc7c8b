/*
 * Keeps a cached openable flag in step with the conditions behind it and carries out the openings.
 * The base checks the level requirement; the keys chest adds the balance, the video chest the
 * cool-down and ad readiness, each through CanOpenChest. Paid, video and free openings all end in
 * Open, which hands the rewards to the distributor and then fires OpenedEvent. Subscriptions, the
 * routine and the notification registration point back at the chest, so Release must undo them
 * before it goes, the derived part first and the base last.
 */
#include "src/quests/treasure_chests/model/treasure_chest.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/custom_yield_instruction.h"
#include "engine/core/log.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/notifications/local_notification_manager.h"
#include "src/core/wallet/balance.h"
#include "src/economy/iap/iap_store.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/economy/shop/shop_product_bundle.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/quests/treasure_chests/model/treasure_chest_properties.h"
#include "src/quests/treasure_chests/model/treasure_chest_rewards.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

CurrenciesSpentReason SpentReasonOf(TreasureChestType type) {
  switch (type) {
    case TreasureChestType::Silver: return CurrenciesSpentReason::SilverTreasureChest;
    case TreasureChestType::Gold: return CurrenciesSpentReason::GoldTreasureChest;
    case TreasureChestType::Diamond: return CurrenciesSpentReason::DiamondTreasureChest;
    // Wooden lands here too, as it has no spending reason of its own.
    default: return CurrenciesSpentReason::Unknown;
  }
}

std::string_view NameKeyOf(TreasureChestType type) {
  switch (type) {
    case TreasureChestType::Wooden: return "currency.wooden_chest";
    case TreasureChestType::Silver: return "currency.silver_chest";
    case TreasureChestType::Gold: return "currency.gold_chest";
    case TreasureChestType::Diamond: return "currency.diamond_chest";
    default: return "currency.wooden_chest";
  }
}

}  // namespace

CurrencyType TreasureChestEnumExtensions::ToCurrencyType(TreasureChestType type) {
  switch (type) {
    case TreasureChestType::Wooden: return CurrencyType::WoodenTreasureChest;
    case TreasureChestType::Silver: return CurrencyType::SilverTreasureChest;
    case TreasureChestType::Gold: return CurrencyType::GoldTreasureChest;
    case TreasureChestType::Diamond: return CurrencyType::DiamondTreasureChest;
    default: break;
  }
  engine::Log::WarningFormat("No {0} found for {1} {2}.", "CurrencyType", "TreasureChestType",
                             static_cast<std::int32_t>(type));
  return CurrencyType::Unknown;
}

TreasureChest::TreasureChest(StorageDictionary storage, const TreasureChestProperties& properties,
                             TreasureChestServices services)
    : _storage(std::move(storage)),
      _services(services),
      _properties(properties),
      _content(properties.ContentProperties(), services.Balance),
      _levelRequirement(std::make_unique<XPLevelRequirement>(services.XPLevel, properties.UnlockLevel())) {
  // Only subscribes. The flag is not evaluated here because a virtual call in this constructor
  // would reach the base CanOpenChest; each derived constructor calls UpdateOpenable once its own
  // members are set.
  _unlockedHandle = _levelRequirement->UnlockedEvent.Add([this] { UpdateOpenable(); });
}

// The derived destructors have already run their own Release by now, so this call usually finds
// the handle cleared.
TreasureChest::~TreasureChest() { TreasureChest::Release(); }

TreasureChestType TreasureChest::TreasureChestType() const { return _properties.TreasureChestType(); }

LocalizedString TreasureChest::LocalizedName() const {
  return Localization::PluralKey(NameKeyOf(TreasureChestType()), 1);
}

void TreasureChest::Release() {
  // From here on Guard hands out an empty guard, so a view asking late does not attach to a chest
  // that is gone.
  _releasedForViews = true;
  _viewsLifetime.Cancel();
  // Zero marks the subscription as already removed, which lets Release run again from the
  // destructor after an explicit call.
  if (_unlockedHandle != 0) {
    _levelRequirement->UnlockedEvent.Remove(_unlockedHandle);
    _unlockedHandle = 0;
    _levelRequirement->Release();
  }
}

void TreasureChest::UpdateOpenable() {
  const bool openable = CanOpenChest();
  if (openable == _isOpenable) return;
  // Stored before the event fires, so listeners that read IsOpenable see the new value. An
  // unchanged result returns above and raises nothing.
  _isOpenable = openable;
  OpenableChangedEvent.Fire(openable);
}

bool TreasureChest::CanOpenChest() const { return _levelRequirement->IsUnlocked(); }

void TreasureChest::SerializeChest(StorageDictionary& /*storage*/) const {}

StorageDictionary TreasureChest::Serialize() const {
  // Works on a copy of the loaded storage: keys that SerializeChest does not touch are written
  // back as they were read.
  StorageDictionary storage = _storage;
  SerializeChest(storage);
  return storage;
}

// Does not check the openable state; callers settle payment, video or gift beforehand.
void TreasureChest::Open(bool showPopupInActiveSequence) {
  _services.RewardDistributor.EarnTreasureChest(_properties, showPopupInActiveSequence);
  OpenedEvent.Fire(TreasureChestType());
}

// Touches neither balance nor cool-down: a video chest given away keeps its last collect time, so
// its timer runs on unchanged.
void TreasureChest::OpenForFree(bool showPopupInActiveSequence) {
  _services.GameStats.TreasureChestRewarded(TreasureChestType());
  Open(showPopupInActiveSequence);
}

KeysTreasureChest::KeysTreasureChest(StorageDictionary storage, const KeysTreasureChestProperties& properties,
                                     TreasureChestServices services, IAPStore* store,
                                     const IShopSaleQueries* saleQueries)
    : TreasureChest(std::move(storage), properties, services),
      _keysProperties(properties),
      _store(store),
      _saleQueries(saleQueries),
      _spentReason(SpentReasonOf(properties.TreasureChestType())) {
  UpdateOpenable();
  UpdateProductBundle();
  // Both earning and spending can flip affordability, so the flag is worked out again on every
  // balance change.
  _balanceHandle = _services.Balance.BalanceChangedEvent.Add(
      [this](const Currencies&, const Currencies&, const FlyingCurrenciesData&) { UpdateOpenable(); });
  if (_store != nullptr) {
    _storeHandle = _store->InitializedEvent.Add([this] {
      // The bundle is rebuilt first so that listeners of the event already find the new one.
      UpdateProductBundle();
      ProductBundleChangedEvent.Fire();
    });
  }
}

KeysTreasureChest::~KeysTreasureChest() { KeysTreasureChest::Release(); }

void KeysTreasureChest::Release() {
  // The destructor calls Release again after an explicit release; without this check the handles
  // would be removed twice.
  if (_released) return;
  _released = true;
  _services.Balance.BalanceChangedEvent.Remove(_balanceHandle);
  if (_store != nullptr) _store->InitializedEvent.Remove(_storeHandle);
  // Expires the guards held by a pending payment, whose callback then leaves the chest alone.
  _lifetime.Cancel();
  TreasureChest::Release();
}

bool KeysTreasureChest::CanOpenChest() const {
  return TreasureChest::CanOpenChest() && _services.Balance.CanAfford(_keysProperties.Cost());
}

void KeysTreasureChest::UpdateProductBundle() {
  // Dropped first, so each early return below leaves null. Pointers obtained earlier from
  // ShopProductBundle dangle after this call.
  _shopProductBundle.reset();
  if (_store == nullptr) return;
  const std::string& name = _keysProperties.IAPGameProductName();
  const auto find = [&](StoreProductCategory category) {
    return _store->FindProduct(
        [&](const LumoStoreProduct& product) { return product.Category == category && product.GameProductName == name; },
        false);
  };
  LumoStoreProduct* normal = find(StoreProductCategory::Chest);
  LumoStoreProduct* sale = find(StoreProductCategory::ChestSale);
  // Both halves are needed: a normal product without its sale counterpart still gives no bundle.
  if (normal == nullptr || sale == nullptr) return;
  _shopProductBundle = std::make_unique<ChestShopProductBundle>(*normal, sale, _saleQueries);
}

void KeysTreasureChest::BuyWithKeysWithConfirmation() {
  const LocalizedString name = LocalizedName();
  auto request = std::make_shared<GenericPopupRequest>("buy_chest_confirm", GameContext::Default);
  request->SetTexts(name, Localization::Format(Localization::Key("buy_chest_confirm"), {name}), std::nullopt,
                    TextStyleType::Default_Black);
  request->SetIcon("currencies/" + std::string(CurrencyEnumExtensions::ToCurrencyString(TreasureChestEnumExtensions::ToCurrencyType(TreasureChestType()))) +
                       "_default",
                   std::nullopt, true);
  // Bound to the lifetime because the popup can stay open longer than the chest exists.
  request->SetLeftButton(_keysProperties.Cost(), _lifetime.Bind([this] { BuyWithKeys(); }),
                         ButtonStyleType::RectangleLarge_Green);
  request->SetRightButton(Localization::Key("cancel"), {}, ButtonStyleType::RectangleLarge_Red);
  _services.PopupManager.RequestInActiveSequence(request);
}

void KeysTreasureChest::BuyWithKeys() {
  OpenIntentEvent.Fire();
  // The callback holds a raw this, so it carries a guard and tests it before touching any member.
  const engine::LifeGuard guard = _lifetime.guard();
  _services.Balance.SpendCurrencies(
      _keysProperties.Cost(), _spentReason,
      [this, guard](bool success) {
        // A failed payment ends here: no statistic and no rewards, although OpenIntentEvent has
        // already fired.
        if (!guard || !success) return;
        _services.GameStats.TreasureChestPurchasedWithKeys(TreasureChestType(), _keysProperties.Cost());
        Open(true);
      },
      0, [guard] { return static_cast<bool>(guard); });
}

VideoTreasureChest::VideoTreasureChest(StorageDictionary storage, const VideoTreasureChestProperties& properties,
                                       TreasureChestServices services, RoutineRunner& routineRunner,
                                       BaseVideoAdsManager& videoAdsManager, LocalNotificationManager* notifications,
                                       const AntiCheatDateTime& clock)
    : TreasureChest(std::move(storage), properties, services),
      _videoProperties(properties),
      _routineRunner(routineRunner),
      _videoAdsManager(videoAdsManager),
      _notifications(notifications),
      _clock(clock),
      _lastCollectTime(_storage.GetDateTime(LastCollectTimeKey, std::optional<engine::DateTime>())) {
  UpdateOpenable();
  // Kept as a member so that Release can stop the same routine; its body uses this on every check.
  _cooldownRoutine = CooldownRoutine();
  _routineRunner.StartRoutine(*_cooldownRoutine);
  if (_notifications != nullptr) _notifications->RegisterNotificationProvider(*this);
}

VideoTreasureChest::~VideoTreasureChest() { VideoTreasureChest::Release(); }

void VideoTreasureChest::Release() {
  if (_released) return;
  _released = true;
  if (_cooldownRoutine) {
    // Moved to a local so the member is already empty while the runner stops it; a runner without
    // a live host is not asked.
    const engine::Routine running = std::move(*_cooldownRoutine);
    _cooldownRoutine.reset();
    if (_routineRunner.HasLiveHost()) _routineRunner.StopRoutine(running);
  }
  if (_notifications != nullptr) _notifications->UnregisterNotificationProvider(*this);
  _lifetime.Cancel();
  TreasureChest::Release();
}

engine::DateTime VideoTreasureChest::CooldownTime() const {
  if (!_lastCollectTime) return _clock.UtcNow();
  try {
    return _lastCollectTime->AddHours(_videoProperties.CooldownHours());
  } catch (const std::exception&) {
    // A saved time at the end of the calendar: due never rather than at once.
    return engine::DateTime::MaxValue;
  }
}

// The bound is inclusive: collected at 10:00 with a 4 hour cool-down, the chest is due at exactly
// 14:00.
bool VideoTreasureChest::HasCooldownExpired() const { return CooldownTime() <= _clock.UtcNow(); }

bool VideoTreasureChest::CanOpenChest() const {
  return TreasureChest::CanOpenChest() && HasCooldownExpired() && _videoAdsManager.IsReady();
}

bool VideoTreasureChest::TryOpenWithAd() {
  // Tests the cached flag, not the live conditions; a refusal raises no intent event.
  if (!IsOpenable()) {
    engine::Log::Error("Cannot open wooden chest with video");
    return false;
  }
  OpenIntentEvent.Fire();
  return _videoAdsManager.ShowAd(
      [this, guard = _lifetime.guard()](bool watched) {
        // A video that was not watched to the end changes nothing, so the cool-down does not
        // start.
        if (guard && watched) OnVideoWatched();
      },
      VideoSource::OpenWoodenChest);
}

void VideoTreasureChest::OnVideoWatched() {
  // Set before Open, so OpenedEvent listeners already see the new cool-down. The closing
  // UpdateOpenable lowers the flag at once instead of waiting for the routine.
  _lastCollectTime = _clock.UtcNow();
  _services.GameStats.TreasureChestOpenedWithAd(TreasureChestType());
  Open(true);
  UpdateOpenable();
}

std::vector<NotificationData> VideoTreasureChest::GetNotifications() const {
  if (HasCooldownExpired()) return {};
  // Whole seconds, rounded down: 90.7 seconds left gives 90. The cap is applied while still a
  // double, because a due time of MaxValue lies far beyond the 32-bit range.
  const double seconds = std::trunc((CooldownTime() - _clock.UtcNow()).TotalSeconds());
  const auto delay = seconds >= static_cast<double>(std::numeric_limits<std::int32_t>::max())
                         ? std::int64_t{std::numeric_limits<std::int32_t>::max()}
                         : static_cast<std::int64_t>(seconds);
  return {NotificationData(NotificationId::TreasureChests, NotificationChannelId::FreeRewards, delay,
                           Localization::Key("notification_wooden_chest"))};
}

void VideoTreasureChest::SerializeChest(StorageDictionary& storage) const {
  // A chest never opened by video has no time, so the key is removed and loads as empty again.
  storage.SetOrRemove(LastCollectTimeKey, _lastCollectTime);
}

engine::Routine VideoTreasureChest::CooldownRoutine() {
  // No event tells when an ad becomes ready, so readiness is looked at with the cool-down each frame.
  while (true) {
    const bool expired = HasCooldownExpired();
    const bool ready = _videoAdsManager.IsReady();
    // The lambda copies both values, so each wait compares against the state at its start and ends
    // when either one differs.
    co_yield engine::WaitUntil([this, expired, ready] {
      return HasCooldownExpired() != expired || _videoAdsManager.IsReady() != ready;
    });
    // Compared with the snapshot before the next pass renews it. Example: the cool-down ends while
    // no ad is ready; the flag stays false, UpdateOpenable is silent, and the extra event below is
    // what reaches the views.
    const bool cooldownChanged = HasCooldownExpired() != expired;
    UpdateOpenable();
    // Views showing the timer or the free label refresh on this, even when the value stayed.
    if (cooldownChanged && !IsOpenable()) OpenableChangedEvent.Fire(false);
  }
}

}  // namespace isle
