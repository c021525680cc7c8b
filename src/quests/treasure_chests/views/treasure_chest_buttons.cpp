/*
 * Connects a chest's model to the buttons that pay for it. TreasureChestButtons hides both groups,
 * then initializes the one that matches the chest's dynamic type. Each group keeps a raw chest
 * pointer beside a LifeGuard and tests the guard before using the pointer later, so a tap or
 * callback after the chest has gone does nothing. The video group also listens for openable
 * changes and must drop that subscription before it takes another chest or is destroyed.
 */
#include "src/quests/treasure_chests/views/treasure_chest_buttons.h"

#include <string>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/shop/shop_product_bundle.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/quests/treasure_chests/model/treasure_chest.h"
#include "src/quests/treasure_chests/model/treasure_chest_properties.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {
void SetShown(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}
}  // namespace

void KeysTreasureChestButtons::Initialize(KeysTreasureChest& treasureChest, PurchaseHandler* purchaseHandler,
                                          const std::optional<bool>& isOnSaleOverride) {
  _treasureChest = &treasureChest;
  _chestGuard = treasureChest.Guard();
  // The unlock state is read only here, so a chest unlocked later shows its buttons after the next
  // Initialize.
  SetShown(_parts.root, treasureChest.LevelRequirement().IsUnlocked());
  const ChestShopProductBundle* bundle = treasureChest.ShopProductBundle();
  if (_parts.iapSaleButton != nullptr) {
    // Both pointers are needed inside the branch below, which dereferences them. A button without
    // either one is switched off, so it cannot keep the look of an earlier chest.
    const bool store = bundle != nullptr && purchaseHandler != nullptr;
    _parts.iapSaleButton->gameObject()->SetActive(store);
    if (store) {
      // An override wins in both directions: false gives the normal look during a sale, true the
      // sale look outside one, and no value follows the bundle.
      _parts.iapSaleButton->Initialize(*purchaseHandler, bundle->NormalStoreProduct, bundle->SaleStoreProduct,
                                       isOnSaleOverride.value_or(bundle->IsOnSale()), IapSource::TreasureChestPopup, {});
    }
  }
  if (_parts.currencyButton != nullptr) _parts.currencyButton->Initialize(treasureChest.KeysProperties().Cost(), true);
}

void KeysTreasureChestButtons::Deinitialize() {
  SetShown(_parts.root, false);
  _treasureChest = nullptr;
  _chestGuard = {};
}

void KeysTreasureChestButtons::OnCurrencyClicked() {
  if (_treasureChest != nullptr && _chestGuard) _treasureChest->BuyWithKeys();
}

// The one way to reach the chest after Initialize; it gives null once the guard has lapsed, before
// the stale pointer could be used.
VideoTreasureChest* VideoTreasureChestButtons::Chest() const { return _chestGuard ? _treasureChest : nullptr; }

void VideoTreasureChestButtons::Initialize(VideoTreasureChest& treasureChest, PopupManager& popupManager) {
  // The handle belongs to the previous chest, so it has to be removed before _treasureChest is
  // overwritten.
  Unsubscribe();
  _treasureChest = &treasureChest;
  _chestGuard = treasureChest.Guard();
  SetShown(_parts.root, treasureChest.LevelRequirement().IsUnlocked());
  if (WatchVideoButton* watch = _parts.watchVideoButton) {
    // The callbacks capture the component and ask Chest() on each call, so they answer false once
    // the chest is gone.
    watch->Initialize(
        treasureChest.VideoAdsManager(), popupManager,
        [this] {
          VideoTreasureChest* chest = Chest();
          return chest != nullptr && chest->TryOpenWithAd();
        },
        [this] {
          const VideoTreasureChest* chest = Chest();
          return chest != nullptr && chest->HasCooldownExpired();
        });
    watch->Show();
  }
  // Drawn once by hand, since the event reports only later changes.
  UpdateVisuals();
  _openableHandle = treasureChest.OpenableChangedEvent.Add([this](bool) { UpdateVisuals(); });
}

void VideoTreasureChestButtons::UpdateVisuals() {
  const VideoTreasureChest* chest = Chest();
  if (chest == nullptr) return;
  if (_parts.watchVideoButton != nullptr && _parts.watchVideoButton->IsShowing()) _parts.watchVideoButton->UpdateLook();
  // Either condition is enough: a chest that is not openable but has cooled down shows the label,
  // and one that is neither shows the running timer.
  const bool free = chest->IsOpenable() || chest->HasCooldownExpired();
  if (_parts.timer != nullptr) {
    // The label and the timer share their place: only one shows.
    if (free) {
      _parts.timer->StopTimer();
      _parts.timer->gameObject()->SetActive(false);
    } else {
      _parts.timer->gameObject()->SetActive(true);
      _parts.timer->StartTimer(chest->CooldownTime(), true);
    }
  }
  if (_parts.buttonUpperText != nullptr) {
    _parts.buttonUpperText->gameObject()->SetActive(free);
    _parts.buttonUpperText->SetLocalizedString(Localization::Key("free"));
  }
}

void VideoTreasureChestButtons::OnClicked() {
  const VideoTreasureChest* chest = Chest();
  if (_parts.watchVideoButton == nullptr || chest == nullptr) return;
  // Only what a tap on the button itself would do: hidden below the chest's level, disabled while
  // it cools down.
  if (!chest->LevelRequirement().IsUnlocked() || !chest->HasCooldownExpired()) return;
  _parts.watchVideoButton->OnClicked();
}

void VideoTreasureChestButtons::Unsubscribe() {
  // Chest() has to be asked before the pointer and guard are cleared below. If the chest has died,
  // its event went with it and nothing is removed.
  if (VideoTreasureChest* chest = Chest(); chest != nullptr && _openableHandle != 0) {
    chest->OpenableChangedEvent.Remove(_openableHandle);
  }
  _openableHandle = 0;
  _treasureChest = nullptr;
  _chestGuard = {};
}

void VideoTreasureChestButtons::Deinitialize() {
  // Unsubscribing comes first, so that no openable change can switch the timer back on while the
  // group is being hidden.
  Unsubscribe();
  if (_parts.watchVideoButton != nullptr) _parts.watchVideoButton->Hide();
  if (_parts.timer != nullptr) _parts.timer->StopTimer();
  SetShown(_parts.root, false);
}

void TreasureChestButtons::Initialize(TreasureChest& treasureChest, PopupManager& popupManager,
                                      PurchaseHandler* purchaseHandler, const std::optional<bool>& isOnSaleOverride) {
  // Hiding both groups first matters when a keys chest follows a video chest or the reverse: only
  // the matching group is shown again.
  HideAll();
  if (auto* keys = dynamic_cast<KeysTreasureChest*>(&treasureChest)) {
    if (_keysTreasureChestButtons != nullptr) _keysTreasureChestButtons->Initialize(*keys, purchaseHandler, isOnSaleOverride);
  } else if (auto* video = dynamic_cast<VideoTreasureChest*>(&treasureChest)) {
    if (_videoTreasureChestButtons != nullptr) _videoTreasureChestButtons->Initialize(*video, popupManager);
  } else {
    // Both groups stay hidden for such a chest. A known kind whose group was not configured is
    // skipped without a log entry.
    engine::Log::Error("Unknown ITreasureChest implementation: " + std::string(typeid(treasureChest).name()));
  }
}

void TreasureChestButtons::HideAll() {
  if (_keysTreasureChestButtons != nullptr) _keysTreasureChestButtons->Deinitialize();
  if (_videoTreasureChestButtons != nullptr) _videoTreasureChestButtons->Deinitialize();
}

}  // namespace isle
