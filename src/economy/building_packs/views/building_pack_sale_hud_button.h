// The display's pack-sale button of one product type (regular or micro packs): shown while a pack of
// that type is on sale, with the sale's picture and time left; a tap opens the sale popup.
#pragma once

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/economy/building_packs/building_pack_type.h"
#include "src/gui/hud/hud_buttons.h"

namespace engine {
class Image;
}

namespace isle {

class BuildingPack;
class BuildingPackManager;
class BuildingPackSaleLiveOpsEvent;
class DateTimeTimerView;
class LiveOpsEventImage;

class BuildingPackSaleHUDButton : public HUDFeatureButton {
 public:
  // Scene data, set by the display's builder.
  // The sale picture, over the icon, shows the sale's own picture once its package holds one; the
  // icon stands in until then.
  void SetParts(BuildingPackProductType productType, engine::Image* icon, DateTimeTimerView* timerView,
                LiveOpsEventImage* salePicture = nullptr) {
    _productType = productType;
    _icon = icon;
    _timerView = timerView;
    _salePicture = salePicture;
  }
  BuildingPackProductType ProductType() const { return _productType; }
  void Initialize(BuildingPackManager& buildingPackManager);
  void Deinitialize();
  // The pack whose sale the button shows, or none.
  const BuildingPack* ShownPack() const { return _pack; }

 protected:
  bool ShouldShow() const override { return _pack != nullptr; }
  void OnDestroy() override { Deinitialize(); }

 private:
  void Refresh();
  void ShowSalePicture(const BuildingPackSaleLiveOpsEvent* sale);

  BuildingPackProductType _productType = BuildingPackProductType::RegularPack;
  engine::Image* _icon = nullptr;
  DateTimeTimerView* _timerView = nullptr;
  LiveOpsEventImage* _salePicture = nullptr;
  const BuildingPackSaleLiveOpsEvent* _pictureSale = nullptr;
  engine::EventHandle _pictureHandle = 0;
  BuildingPackManager* _manager = nullptr;
  engine::LifeGuard _managerGuard;
  const BuildingPack* _pack = nullptr;
  engine::EventHandle _changedHandle = 0;
  engine::EventHandle _clickedHandle = 0;
};

}  // namespace isle
