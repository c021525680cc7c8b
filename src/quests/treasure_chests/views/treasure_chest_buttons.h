// The ways of paying for a chest, shared by the contents popup and the shop's chest cards: a keys
// chest's keys price and store price, or a video chest's watch-video button with its cool-down
// timer and "free" label. Only the group of the chest's kind shows, and only once the chest is
// unlocked.
#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/component.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace isle {

class CurrencyButton;
class DateTimeTimerView;
class IAPSaleButton;
class KeysTreasureChest;
class LumoText;
class PopupManager;
class PurchaseHandler;
class TreasureChest;
class VideoTreasureChest;
class WatchVideoButton;

class KeysTreasureChestButtons : public engine::Component {
 public:
  struct Parts {
    engine::GameObject* root = nullptr;
    IAPSaleButton* iapSaleButton = nullptr;
    CurrencyButton* currencyButton = nullptr;
  };
  void SetParts(Parts parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  // The chest outlives the buttons or lets them go through its guard. Without a purchase handler,
  // or while the store has not delivered the chest's products, the store price stays hidden.
  void Initialize(KeysTreasureChest& treasureChest, PurchaseHandler* purchaseHandler,
                  const std::optional<bool>& isOnSaleOverride);
  void Deinitialize();
  // Pays with keys at once, without asking.
  void OnCurrencyClicked();

 protected:
  void OnDestroy() override { _treasureChest = nullptr; }

 private:
  Parts _parts;
  KeysTreasureChest* _treasureChest = nullptr;
  engine::LifeGuard _chestGuard;
};

class VideoTreasureChestButtons : public engine::Component {
 public:
  struct Parts {
    engine::GameObject* root = nullptr;
    LumoText* buttonUpperText = nullptr;
    DateTimeTimerView* timer = nullptr;
    WatchVideoButton* watchVideoButton = nullptr;
  };
  void SetParts(Parts parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize(VideoTreasureChest& treasureChest, PopupManager& popupManager);
  void Deinitialize();
  // A tap on the surrounding item, passed on to the watch button while that takes taps.
  void OnClicked();
  void UpdateVisuals();

 protected:
  void OnDestroy() override { Unsubscribe(); }

 private:
  void Unsubscribe();
  VideoTreasureChest* Chest() const;

  Parts _parts;
  VideoTreasureChest* _treasureChest = nullptr;
  engine::LifeGuard _chestGuard;
  engine::EventHandle _openableHandle = 0;
};

class TreasureChestButtons : public engine::Component {
 public:
  void Configure(KeysTreasureChestButtons* keys, VideoTreasureChestButtons* video) {
    _keysTreasureChestButtons = keys;
    _videoTreasureChestButtons = video;
  }
  KeysTreasureChestButtons* KeysButtons() const { return _keysTreasureChestButtons; }
  VideoTreasureChestButtons* VideoButtons() const { return _videoTreasureChestButtons; }

  void Initialize(TreasureChest& treasureChest, PopupManager& popupManager, PurchaseHandler* purchaseHandler,
                  const std::optional<bool>& isOnSaleOverride);
  void HideAll();

 private:
  KeysTreasureChestButtons* _keysTreasureChestButtons = nullptr;
  VideoTreasureChestButtons* _videoTreasureChestButtons = nullptr;
};

}  // namespace isle
