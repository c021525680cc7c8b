/*
 * Shows a HUD button for the first available pack of its product type that is on sale, with the
 * sale's picture and a countdown to its end. Initialize() subscribes to the manager's pack changes
 * and to clicks; each change runs Refresh(), which picks the pack again and updates picture and
 * timer. The manager may go first, so it is reached only through its guard.
 */
#include "src/economy/building_packs/views/building_pack_sale_hud_button.h"

#include <optional>
#include <utility>

#include "engine/ui/image.h"
#include "src/citylife/requestable_assets/i_loaded_asset.h"
#include "src/economy/building_packs/building_pack.h"
#include "src/economy/building_packs/building_pack_manager.h"
#include "src/economy/building_packs/building_pack_sale_live_ops_event.h"
#include "src/gui/timers/timer_views.h"
#include "src/liveops/views/live_ops_event_image.h"

namespace isle {

void BuildingPackSaleHUDButton::Initialize(BuildingPackManager& buildingPackManager) {
  // Drops earlier subscriptions, so a second Initialize() does not leave the button answering
  // twice.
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
    // The manager's event can be touched only while the manager lives; the click event belongs to
    // the button and is removed either way.
    if (_managerGuard) _manager->AvailableBuildingPacksChangedEvent.Remove(_changedHandle);
    ClickedEvent.Remove(_clickedHandle);
  }
  _manager = nullptr;
  _managerGuard = engine::LifeGuard();
  _pack = nullptr;
  ShowSalePicture(nullptr);
  if (_timerView != nullptr) _timerView->StopTimer();
}

void BuildingPackSaleHUDButton::ShowSalePicture(const BuildingPackSaleLiveOpsEvent* sale) {
  // Refresh() runs on each pack change, so an unchanged sale returns here and its picture is not
  // loaded again.
  if (_salePicture == nullptr || sale == _pictureSale) return;
  // The old callback goes before the picture is reset, so it does not react halfway through the
  // switch; the direct call at the end then brings the icon up to date.
  _salePicture->IsShowingChangedEvent.Remove(std::exchange(_pictureHandle, 0));
  _pictureSale = sale;
  if (sale == nullptr) {
    _salePicture->Deinitialize();
  } else {
    _salePicture->Initialize(sale->AssetRequester(), sale->ContentAssetKey(), sale->StartDateTime(), sale->EndTime(),
                             "HUDButton");
  }
  const auto showIcon = [this] {
    if (_icon != nullptr) _icon->SetEnabled(!_salePicture->IsShowing());
  };
  _pictureHandle = _salePicture->IsShowingChangedEvent.Add(showIcon);
  showIcon();
}

void BuildingPackSaleHUDButton::Refresh() {
  // _pack is a bare pointer into the manager's list, so it is cleared before the search and stays
  // null when no pack matches.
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
  if (_salePicture != nullptr) {
    ShowSalePicture(sale);
  } else if (_icon != nullptr && sale != nullptr && sale->StartAsset() != nullptr) {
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
