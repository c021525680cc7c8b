// The request of the building popup for a building the player tapped on an island.
#pragma once

#include <string_view>

#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class IBuilding;

class BuiltBuildingPopupRequest : public PopupRequest {
 public:
  // The building outlives the request while it is queued or shown.
  static constexpr std::string_view PopupTypeName = "BuildingPopup";

  BuiltBuildingPopupRequest(IBuilding& building, GameContext gameContext)
      : PopupRequest(isle::PopupType(PopupTypeName), gameContext), _building(&building) {}

  IBuilding& Building() const { return *_building; }

 private:
  IBuilding* _building;
};

}  // namespace isle
