// The popup of a building that stands on an event island, built or locked: its picture, name and
// rarity, a warning when it lacks a road or stands on a closed block, the upgrade (or, for
// a locked one, the unlocking) at the event's prices, and the move, warehouse and demolish buttons.
// The main town's building popup in the event's terms: upgrades pay nothing and wait for no level.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/popups/building_popup/building_popup_contents.h"
#include "src/popups/building_popup/building_popup_style.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class Image;
}  // namespace engine

namespace isle {

class EventIslandBuilding;
class EventIslandBuildingPopupRequest;
class PopupWindow;

class EventIslandBuildingPopup final : public Popup {
 public:
  static constexpr std::string_view AnalyticsScreenNameValue = "event_island_building";

  // Scene data, set by the template's builder.
  struct Parts {
    PopupWindow* popupWindow = nullptr;
    engine::Image* buildingImage = nullptr;
    BuildingPopupButtonsContent* buttonsContent = nullptr;
    BuildingPopupWarningContent::Parts warning;
    BuildingPopupPurchaseButtonsContent* purchaseButtonsContent = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  void SetStyle(BuildingPopupStyle style) { _style = std::move(style); }
  const Parts& GetParts() const { return _parts; }

  std::string AnalyticsScreenName() const override { return std::string(AnalyticsScreenNameValue); }

  // The building shown, or null.
  EventIslandBuilding* Building() const { return _buildingGuard ? _building : nullptr; }

  void OnMoveClicked();
  void OnWarehouseClicked();
  void OnDemolishClicked();
  void OnUnlockExpansionClicked();

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  void ShowWarning();
  void ShowPurchase();
  void ShowLocked(EventIslandBuilding& building);
  void ShowUpgrade(EventIslandBuilding& building);
  void Unsubscribe();
  void ForgetBuilding();

  Parts _parts;
  BuildingPopupStyle _style;
  EventIslandBuilding* _building = nullptr;
  engine::LifeGuard _buildingGuard;
  engine::EventHandle _stateHandle = 0;
};

}  // namespace isle
