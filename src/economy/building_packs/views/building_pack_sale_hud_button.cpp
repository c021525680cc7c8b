#include "src/economy/building_packs/views/building_pack_sale_hud_button.h"

#include <optional>

#include "engine/ui/image.h"
#include "src/citylife/requestable_assets/i_loaded_asset.h"
#include "src/economy/building_packs/building_pack.h"
#include "src/economy/building_packs/building_pack_manager.h"
#include "src/economy/building_packs/building_pack_sale_live_ops_event.h"
#include "src/gui/timers/timer_views.h"

namespace isle {

void BuildingPackSaleHUDButton::Initialize(BuildingPackManager& buildingPackManager) {
  Deinitialize();
  _manager = &buildingPackManager;
  _managerGuard = buildingPackManager.Guard();
  _changedHandle = buildingPackManager.AvailableBuildingPacksChangedEvent.Add([this] { Refresh(); });
  _clickedHandle = ClickedEvent.Add([this] {
    if (_manager != nullptr && _managerGuard) _manager->TryShowSaleBuildingPacksPopup(_productType);
  });
  Refresh();
}

void BuildingPackSaleHUDButton::Deinitialize() {
  if (_manager != nullptr) {
    if (_managerGuard) _manager->AvailableBuildingPacksChangedEvent.Remove(_changedHandle);
    ClickedEvent.Remove(_clickedHandle);
  }
  _manager = nullptr;
  _managerGuard = engine::LifeGuard();
  _pack = nullptr;
  if (_timerView != nullptr) _timerView->StopTimer();
}

void BuildingPackSaleHUDButton::Refresh() {
  _pack = nullptr;
  if (_manager != nullptr && _managerGuard) {
    for (const auto& pack : _manager->AvailableBuildingPacks()) {
      if (pack->IsOnSale() && pack->ProductType() == _productType) {
        _pack = pack.get();
        break;
      }
    }
  }
  UpdateRegion(false);
  const BuildingPackSaleLiveOpsEvent* sale = _pack != nullptr ? _pack->SaleEvent() : nullptr;
  if (_icon != nullptr && sale != nullptr && sale->StartAsset() != nullptr) {
    // The sale's own picture when its artwork has one; the shipped icon otherwise.
    if (LoadedImage image = sale->StartAsset()->TryGetImage("HUDButton")) _icon->SetSprite(image.sprite);
  }
  if (_timerView == nullptr) return;
  if (sale != nullptr) {
    _timerView->StartTimer(sale->EndTime(), true);
  } else {
    _timerView->StopTimer();
  }
}

}  // namespace isle
