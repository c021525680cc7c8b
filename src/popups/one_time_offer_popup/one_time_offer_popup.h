// The one-time offer after a level-up: a gold building at a discount with its old and new price, or
// a keys chest at the store's sale price. Closing it without buying asks first, since a declined
// offer is gone; it closes by itself when the offer ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class Image;
}  // namespace engine

namespace isle {

class BuildingImage;
class CurrencySaleButton;
class GameStats;
class IAPSaleButton;
class LumoText;
class LumoButton;
class OneTimeOfferBase;
class OneTimeOfferBuilding;
class OneTimeOfferTreasureChest;
class PurchaseHandler;
class XPLevel;

class OneTimeOfferPopup : public ToggleableInteractionPopup {
 public:
  struct Parts {
    engine::GameObject* buildingFrame = nullptr;
    BuildingImage* buildingImage = nullptr;
    LumoButton* buildingInfoButton = nullptr;
    LumoText* badgeText = nullptr;
    CurrencySaleButton* currencySaleButton = nullptr;
    engine::GameObject* treasureChestFrame = nullptr;
    engine::Image* treasureChestIcon = nullptr;
    LumoText* treasureChestName = nullptr;
    IAPSaleButton* iapSaleButton = nullptr;
  };
  OneTimeOfferPopup();
  ~OneTimeOfferPopup() override;
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return _analyticsScreenName; }
  OneTimeOfferBase* Offer() const { return _offer; }
  void OnPurchaseClicked();
  // The offered building's figures, in the variant on offer.
  void OnBuildingInfoClicked();
  // The chest's contents and odds, with its sale price.
  void OnTreasureChestInfoClicked();
  // Asks whether the player really lets the offer go.
  void OnHandleCloseClicked() override;

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  void ToggleContent(bool building);
  std::int32_t PlayerLevel() const;
  void ShowBuilding(OneTimeOfferBuilding& offer);
  void ShowTreasureChest(OneTimeOfferTreasureChest& offer);
  void Forget();

  Parts _parts;
  std::string _analyticsScreenName = "one_time_offer_";
  OneTimeOfferBase* _offer = nullptr;
  PurchaseHandler* _purchaseHandler = nullptr;
  GameStats* _gameStats = nullptr;
  const XPLevel* _xpLevel = nullptr;
  engine::EventHandle _stoppedHandle = 0;
  // Ends with the game's offer, which may go before the popup.
  engine::LifeGuard _offerGuard;
  // The confirmation's answer may come after the popup let the offer go.
  engine::Lifetime _offerLifetime;
};

}  // namespace isle
