// The popup of a building that stands on an event island, built or locked: its picture, name and
// rarity, its figures, a warning when it lacks a road or stands on a closed block, the upgrade (or,
// for a locked one, the unlocking) at the event's prices, and the move, warehouse and demolish
// buttons. It also shows a building of the event's warehouse, with its construction.
// The main town's building popup in the event's terms: upgrades pay nothing and wait for no level.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/popups/building_popup/building_popup_contents.h"
#include "src/popups/building_popup/building_popup_style.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class Image;
}  // namespace engine

namespace isle {

class BuildingImage;
class BuildingPopupCurrencyConversionsContentParent;
class CurrencyConverter;
class EventIslandBuilding;
class BuildingPropertyLineView;
class EventIslandBuildingPopupRequest;
class EventIslandBuildingProperties;
class EventIslandWarehouseBuildingPopupRequest;
class PopupWindow;

class EventIslandBuildingPopup final : public Popup {
 public:
  static constexpr std::string_view AnalyticsScreenNameValue = "event_island_building";

  // Scene data, set by the template's builder.
  struct Parts {
    PopupWindow* popupWindow = nullptr;
    BuildingImage* buildingImage = nullptr;
    BuildingPopupButtonsContent* buttonsContent = nullptr;
    BuildingPopupWarningContent::Parts warning;
    BuildingPopupPurchaseButtonsContent* purchaseButtonsContent = nullptr;
    // A stall's exchanges, offered or running, where the warning stands when there is none.
    BuildingPopupCurrencyConversionsContentParent* currencyConversionsContentParent = nullptr;
    // The figures' lines, top to bottom; those not needed are hidden.
    std::vector<BuildingPropertyLineView*> propertyLines;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  void SetStyle(BuildingPopupStyle style) { _style = std::move(style); }
  const Parts& GetParts() const { return _parts; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return std::string(AnalyticsScreenNameValue); }

  // The building shown, or null.
  EventIslandBuilding* Building() const { return _buildingGuard ? _building : nullptr; }
  // The figures' lines shown, in order.
  std::vector<BuildingPropertyLineView*> ShownPropertyLines() const;

  void OnMoveClicked();
  void OnWarehouseClicked();
  void OnDemolishClicked();
  // Starts drawing roads on the building's island.
  void OnBuildRoadsClicked();
  void OnUnlockExpansionClicked();

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  void ShowHeader(const EventIslandBuildingProperties& properties);
  void OpenWarehouseBuilding(const std::shared_ptr<EventIslandWarehouseBuildingPopupRequest>& request);
  void ShowWarehousePurchase(const EventIslandWarehouseBuildingPopupRequest& request);
  void ShowFigures();
  void HideFigures();
  void ShowWarning();
  void ShowPurchase();
  void ShowLocked(EventIslandBuilding& building);
  void ShowUpgrade(EventIslandBuilding& building);
  void ShowConversions();
  void OnConverterStateChanged();
  CurrencyConverter* Converter() const;
  void Unsubscribe();
  void ForgetBuilding();

  Parts _parts;
  BuildingPopupStyle _style;
  EventIslandBuilding* _building = nullptr;
  engine::LifeGuard _buildingGuard;
  engine::EventHandle _stateHandle = 0;
  engine::EventHandle _statsHandle = 0;
  engine::EventHandle _converterStateHandle = 0;
  // The definition whose figures show: the building's, or the warehouse card's.
  const EventIslandBuildingProperties* _properties = nullptr;
  bool _isNewBuilding = false;
  std::shared_ptr<EventIslandWarehouseBuildingPopupRequest> _warehouseRequest;
  // Null once the game went: the warehouse's builder is then gone with it.
  Model* _model = nullptr;
  engine::EventHandle _releasedHandle = 0;
};

}  // namespace isle
