// The request of the warehouse popup: the new and the stored buildings on two tabs.
#pragma once

#include <string_view>

#include "src/popups/hud_regions/hud_region_flags.h"
#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class BuildingWarehousePopupRequest : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "BuildingWarehousePopup";

  BuildingWarehousePopupRequest()
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::All, true, false,
                     HUDRegionFlags::All()) {}
};

}  // namespace isle
