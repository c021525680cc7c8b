// The key deals popup: the wallet's bars, one card per deal of the selection, with its building, its
// figures, its key price and either the building's usual construction cost or, above the player's
// level, the level it opens at; the time until the selection renews and a paid renewal. Showing a
// card marks its deal seen; a bought deal turns grey behind a purchased banner.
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
class RectTransform;
}  // namespace engine

namespace isle {

class Balance;
class BuildingImage;
class BuildingPreviewBadgeProperties;
class BuildingPropertyBadges;
class BuildingsManager;
class CurrencyBarView;
class CurrencyButton;
class CurrencyView;
class DateTimeTimerView;
class FrameViewBase;
class KeyDeal;
class KeyDealsManager;
class LumoButton;
class LumoText;
class PopupManager;
class XPLevel;

class KeyDealView : public engine::Component {
 public:
  struct Parts {
    BuildingImage* buildingImage = nullptr;
    BuildingPropertyBadges* propertyBadges = nullptr;
    FrameViewBase* frameView = nullptr;
    LumoText* nameText = nullptr;
    LumoButton* infoButton = nullptr;
    engine::GameObject* levelLockedRoot = nullptr;
    LumoText* unlockLevelText = nullptr;
    engine::GameObject* unlockedRoot = nullptr;
    CurrencyView* constructionCostView = nullptr;
    LumoButton* priceButton = nullptr;
    CurrencyButton* currencyButton = nullptr;
    engine::GameObject* purchasedRoot = nullptr;
  };
  void SetParts(Parts parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  // Shows the deal and marks it seen; the manager opens its building popup. Without a buildings
  // manager an unlocked building shows no construction cost; without a popup manager the info
  // button opens nothing.
  void Initialize(std::shared_ptr<KeyDeal> deal, const XPLevel& xpLevel, const BuildingsManager* buildingsManager,
                  const BuildingPreviewBadgeProperties* badgeProperties, KeyDealsManager& manager,
                  PopupManager* popupManager = nullptr);
  void Deinitialize();
  void OnBuyPressed();
  // The building's information, as it would come from a key deal.
  void OnInfoPressed();
  const std::shared_ptr<KeyDeal>& Deal() const { return _deal; }

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  void Draw();

  Parts _parts;
  std::shared_ptr<KeyDeal> _deal;
  KeyDealsManager* _manager = nullptr;
  PopupManager* _popupManager = nullptr;
  const BuildingPreviewBadgeProperties* _badgeProperties = nullptr;
  engine::EventHandle _purchasedHandle = 0;
};

class KeyDealsPopup : public Popup {
 public:
  struct Parts {
    engine::RectTransform* cardParent = nullptr;
    DateTimeTimerView* timer = nullptr;
    LumoButton* refreshButton = nullptr;
    CurrencyButton* refreshCurrencyButton = nullptr;
    std::vector<CurrencyBarView*> currencyBars;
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
  Balance* _balance = nullptr;
  const BuildingsManager* _buildingsManager = nullptr;
  const BuildingPreviewBadgeProperties* _badgeProperties = nullptr;
  std::vector<KeyDealView*> _cards;
  engine::EventHandle _changedHandle = 0;
};

}  // namespace isle
