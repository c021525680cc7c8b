// The action blocks of the building popup: the move, warehouse and demolish buttons of a placed
// building; the purchase block (buy timed or at once, unlock a locked building, upgrade, or the
// warehouse's placement) with its two price buttons; and the warnings about a missing road or a
// locked expansion.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "src/economy/currencies/currency.h"
#include "src/foundations/utilities/game_context.h"
#include "src/liveops/events/building_live_ops_events.h"
#include "src/popups/building_popup/building_popup_services.h"
#include "src/services/localization/localized_string.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace isle {

class GenericPopupRequest;
class IBuildingImageData;
class IBuildingProperties;

class Building;
class BuildingPopupPurchaseButtonsContent;
class BuildingPopupRequest;
class CurrencySaleButton;
class CurrencyView;
class KeyDeal;
class LevelLockOverlay;
class LumoButton;
class LumoText;
class PopupManager;
class TextBadge;

class BuildingPopupButtonsContent final : public engine::Component {
 public:
  struct Parts {
    engine::GameObject* root = nullptr;
    LumoButton* moveButton = nullptr;
    LumoButton* demolishButton = nullptr;
    LumoButton* warehouseButton = nullptr;
    engine::RectTransform* warehouseButtonTutorialMask = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  // Without a building nothing shows.
  void Show(const Building* building);
  void Hide();
  void SetButtons(bool movable, bool canMoveToWarehouse, bool destructible, bool isDemolishEnabled);
  engine::RectTransform* WarehouseButtonTutorialMask() const { return _parts.warehouseButtonTutorialMask; }

 private:
  Parts _parts;
};

class BuildingPopupCurrencyPurchaseButton final : public engine::Component {
 public:
  struct Parts {
    engine::GameObject* root = nullptr;
    LumoButton* button = nullptr;
    CurrencySaleButton* currencySaleButton = nullptr;
    LumoText* upperText = nullptr;
    BuildingDiscountType discountType = BuildingDiscountType::None;
    engine::GameObject* rewardRoot = nullptr;
    CurrencyView* rewardCurrencyView = nullptr;
    TextBadge* salePercentageBadge = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }

  // The event's discount applies when it lowers this button's kind of price and the price is not 0.
  BuildingPopupCurrencyPurchaseButton& SetPrice(const Currency& fullPrice, const BuildingLiveOpsEvent* liveOpsEvent,
                                                bool interactable);
  BuildingPopupCurrencyPurchaseButton& SetUpperText(const LocalizedString& text);
  BuildingPopupCurrencyPurchaseButton& SetReward(const Currency& reward);
  void Show(std::function<void(const Currency&)> onClicked);
  void Hide();
  void OnClicked();

  const Currency& CurrentPrice() const { return _currentPrice; }
  bool IsShown() const;
  LumoButton* Button() const { return _parts.button; }

 private:
  Parts _parts;
  Currency _currentPrice = Currency::Invalid;
  std::function<void(const Currency&)> _onClicked;
};

class BuildingPopupGenericPurchaseButton final : public engine::Component {
 public:
  struct Parts {
    engine::GameObject* root = nullptr;
    LumoButton* button = nullptr;
    LumoText* buttonText = nullptr;
    LumoText* upperText = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }

  BuildingPopupGenericPurchaseButton& SetText(const LocalizedString& text);
  BuildingPopupGenericPurchaseButton& SetUpperText(const LocalizedString& text);
  void Show(std::function<void()> onClicked);
  void Hide();
  void OnClicked();

 private:
  Parts _parts;
  std::function<void()> _onClicked;
};

class BuildingPopupPurchaseButtonsContent final : public engine::Component {
 public:
  struct Parts {
    engine::GameObject* root = nullptr;
    LumoText* titleText = nullptr;
    engine::GameObject* maxLevelTextRoot = nullptr;
    LevelLockOverlay* levelLockOverlay = nullptr;
    BuildingPopupCurrencyPurchaseButton* timedPurchaseButton = nullptr;
    BuildingPopupCurrencyPurchaseButton* instantPurchaseButton = nullptr;
    BuildingPopupGenericPurchaseButton* genericPurchaseButton = nullptr;
    engine::RectTransform* buttonsTutorialMask = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  // purchases may be null: the shop's prices are then the definition's own and buying is refused.
  void Initialize(IBuildingPopupPurchases* purchases) { _purchases = purchases; }
  // Throws std::out_of_range for a request of an unknown kind.
  void Show(const std::shared_ptr<BuildingPopupRequest>& request, const BuildingSaleEvent* purchaseSale,
            const UpgradeSaleEvent* upgradeSale);
  void Hide();
  // Timed only, at the deal's own price: sales do not lower key deals.
  void ShowKeyDeal(const std::shared_ptr<KeyDeal>& keyDeal);
  void ShowPurchase(const BuildingPopupRequest& request, const BuildingSaleEvent* saleEvent);
  void ShowLocked(Building& building);
  void ShowUpgrade(Building& building, const UpgradeSaleEvent* upgradeSale);
  // A building kept in the warehouse. One that stood before is placed free and at once; a new one is
  // built timed for nothing or at once for its construction time's speed-up cost. build receives the
  // price and the construction time in seconds.
  void ShowWarehouse(const BuildingProperties& properties, bool newBuilding,
                     std::function<void(const Currency&, std::int32_t)> build);
  // The timed purchase's upper text shows this construction time instead (tutorials).
  void OverrideCashBuildTime(double newBuildTime);
  engine::RectTransform* ButtonsTutorialMask() const { return _parts.buttonsTutorialMask; }

  void SetTitle(const LocalizedString& title);

 private:
  Parts _parts;
  IBuildingPopupPurchases* _purchases = nullptr;
};

class BuildingPopupWarningContent final : public engine::Component {
 public:
  enum class ContentType : std::int32_t { None = 0, RoadRequired = 1, ExpansionLocked = 2 };

  struct Parts {
    engine::GameObject* root = nullptr;
    engine::GameObject* roadWarningRoot = nullptr;
    engine::GameObject* expansionWarningRoot = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }

  // closePopup closes the popup the warning belongs to.
  void Initialize(PopupManager* popupManager, std::function<bool(Building&)> startRoadDrawing,
                  std::function<void()> closePopup);
  // Whether a warning shows.
  bool TryShow(const std::shared_ptr<BuildingPopupRequest>& request, Building* building);
  void Hide();
  ContentType Type() const { return _contentType; }

  void OnBuildRoadsClicked();
  void OnUnlockExpansionClicked();

 private:
  Parts _parts;
  PopupManager* _popupManager = nullptr;
  std::function<bool(Building&)> _startRoadDrawing;
  std::function<void()> _closePopup;
  std::shared_ptr<BuildingPopupRequest> _request;
  Building* _building = nullptr;
  ContentType _contentType = ContentType::None;
};

// The red question before a building is demolished; onConfirm runs on its green button. The
// building's popup stays open below it and closes once the demolition starts.
std::shared_ptr<GenericPopupRequest> MakeDemolishConfirmRequest(const IBuildingProperties& building,
                                                                std::shared_ptr<const IBuildingImageData> imageData,
                                                                GameContext gameContext, std::function<void()> onConfirm);

}  // namespace isle
