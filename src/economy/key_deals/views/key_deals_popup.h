// The key deals popup: one card per deal of the selection, with its building, its key price and,
// above the player's level, the level it opens at; the time until the selection renews and a paid
// renewal. Showing a card marks its deal seen; a bought deal turns grey behind a purchased banner.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class DateTimeTimerView;
class BuildingImage;
class KeyDeal;
class KeyDealsManager;
class LumoButton;
class LumoText;
class XPLevel;

class KeyDealView : public engine::Component {
 public:
  struct Parts {
    BuildingImage* buildingImage = nullptr;
    LumoText* nameText = nullptr;
    LumoText* unlockLevelText = nullptr;
    LumoButton* priceButton = nullptr;
    engine::Image* priceIcon = nullptr;
    engine::GameObject* purchasedRoot = nullptr;
  };
  void SetParts(Parts parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  // Shows the deal and marks it seen; the manager opens its building popup.
  void Initialize(std::shared_ptr<KeyDeal> deal, const XPLevel& xpLevel, KeyDealsManager& manager);
  void Deinitialize();
  void OnBuyPressed();
  const std::shared_ptr<KeyDeal>& Deal() const { return _deal; }

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  void Draw();

  Parts _parts;
  std::shared_ptr<KeyDeal> _deal;
  KeyDealsManager* _manager = nullptr;
  engine::EventHandle _purchasedHandle = 0;
};

class KeyDealsPopup : public Popup {
 public:
  struct Parts {
    engine::RectTransform* cardParent = nullptr;
    DateTimeTimerView* timer = nullptr;
    LumoButton* refreshButton = nullptr;
    std::function<KeyDealView*(engine::RectTransform& parent)> makeCard;
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }
  const Parts& GetParts() const { return _parts; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "key_deals"; }
  void OnRefreshPressed();
  const std::vector<KeyDealView*>& Cards() const { return _cards; }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  void Fill();
  void Clear();
  void Unsubscribe();

  Parts _parts;
  KeyDealsManager* _manager = nullptr;
  engine::LifeGuard _managerGuard;
  const XPLevel* _xpLevel = nullptr;
  std::vector<KeyDealView*> _cards;
  engine::EventHandle _changedHandle = 0;
};

}  // namespace isle
