// The one dialog that shows a building: its picture, name and rarity, its figures, the sale or
// extra-experience event that applies, and one block of actions chosen from the request and the
// building's state (buy, unlock, upgrade, or a warning about a missing road or a locked expansion),
// with the move, warehouse and demolish buttons of a placed building.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/buildings/properties/building_enums.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/popups/building_popup/building_popup_services.h"
#include "src/popups/building_popup/building_popup_style.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace isle {

class Building;
class BuildingImage;
class BuildingPopupButtonsContent;
class BuildingPopupCurrencyConversionsContent;
class BuildingPopupCurrencyConversionsContentParent;
class BuildingPopupPurchaseButtonsContent;
class BuildingPopupRequest;
class BuildingPopupWalkerContent;
class BuildingPopupWarningContent;
class BuildingProperties;
class BuildingPropertyLinesLayout;
class BuildingSaleEvent;
class DateTimeTimerView;
class ExtraXPEvent;
class ILiveOpsEventQueryManager;
class IBuildingImageData;
class ICurrencyConversionBuilding;
class LumoText;
class PopupWindow;
class LiveOpsEvent;
class UpgradeSaleEvent;

class BuildingPopup final : public Popup {
 public:
  static constexpr std::string_view AnalyticsScreenNameValue = "building";

  BuildingPopup();
  ~BuildingPopup() override;

  // Scene data, set by the template's builder.
  struct Parts {
    PopupWindow* popupWindow = nullptr;
    engine::GameObject* saleBanner = nullptr;
    LumoText* saleBannerText = nullptr;
    DateTimeTimerView* saleBannerTimer = nullptr;
    BuildingImage* buildingImage = nullptr;
    BuildingPopupButtonsContent* buttonsContent = nullptr;
    BuildingPropertyLinesLayout* buildingPropertyLinesLayout = nullptr;
    BuildingPopupPurchaseButtonsContent* purchaseButtonsContent = nullptr;
    BuildingPopupWarningContent* warningContent = nullptr;
    BuildingPopupCurrencyConversionsContentParent* currencyConversionsContentParent = nullptr;
    BuildingPopupWalkerContent* walkerContent = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  // What other features provide; the live events, when none are given, are the model's buildings'.
  void SetServices(BuildingPopupServices services) { _services = std::move(services); }
  void SetStyle(BuildingPopupStyle style) { _style = std::move(style); }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return std::string(AnalyticsScreenNameValue); }

  // The placed building shown, or null.
  isle::Building* Building() const { return _buildingGuard ? _building : nullptr; }
  const Parts& GetParts() const { return _parts; }
  // The event the banner shows, or null.
  const LiveOpsEvent* BannerEvent() const { return _bannerEvent; }
  engine::RectTransform* WarehouseButtonTutorialMask() const;
  engine::RectTransform* UpgradeButtonsTutorialMask() const;
  // The offers of a converting building, for tutorials; null while the popup has none.
  BuildingPopupCurrencyConversionsContent* CurrencyConversionsContent() const;
  // Tutorials show their own, shorter construction time.
  void OverrideCashBuildTime(double newBuildTime);

  void OnMoveClicked();
  void OnWarehouseClicked();
  void OnDemolishClicked();

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  void UpdateContent();
  void ShowPicture();
  void ShowSaleBanner(const BuildingProperties& properties);
  void Unsubscribe();
  void OnConverterStateChanged();
  // The game went away with its buildings: let go without touching them.
  void ForgetBuilding();

  Parts _parts;
  BuildingPopupServices _services;
  BuildingPopupStyle _style;
  const ILiveOpsEventQueryManager* _liveOpsEventQueryManager = nullptr;
  std::shared_ptr<BuildingPopupRequest> _request;
  const BuildingProperties* _buildingProperties = nullptr;
  std::shared_ptr<const IBuildingImageData> _buildingImageData;
  isle::Building* _building = nullptr;
  engine::LifeGuard _buildingGuard;
  BuildingObtainSource _buildingObtainSource = BuildingObtainSource::Unknown;
  const BuildingSaleEvent* _purchaseSaleEvent = nullptr;
  const UpgradeSaleEvent* _upgradeSaleEvent = nullptr;
  const ExtraXPEvent* _extraXpEvent = nullptr;
  const LiveOpsEvent* _bannerEvent = nullptr;
  engine::EventHandle _stateHandle = 0;
  ICurrencyConversionBuilding* _currencyConversionBuilding = nullptr;
  engine::EventHandle _converterStateHandle = 0;
  PopupManager* _releasingPopupManager = nullptr;
  engine::EventHandle _releasedHandle = 0;
};

}  // namespace isle
