// The request of the building popup for a building the player tapped on an island.
#pragma once

#include "src/popups/building_popup/building_popup_request.h"

namespace isle {

class BuiltBuildingPopupRequest final : public BuildingPopupRequest {
 public:
  // The building outlives the request while it is queued or shown.
  explicit BuiltBuildingPopupRequest(isle::Building& building) : BuildingPopupRequest(building) {}
};

}  // namespace isle
