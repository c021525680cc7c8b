// The request for the dialog about one island: asked for by the island, or by the portal that was
// tapped, in which case the dialog is about the island the portal leads to.
#pragma once

#include <string_view>

#include "src/grid/island/island_id.h"
#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class PortalBuilding;

class IslandPopupRequest : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "IslandPopup";
  static constexpr std::string_view AnalyticsScreenNameValue = "island_popup";

  explicit IslandPopupRequest(isle::IslandId islandId);
  // The portal must outlive the request, as the island it stands on does.
  explicit IslandPopupRequest(const isle::PortalBuilding& portalBuilding);

  // Null when the island was asked for by identifier.
  const isle::PortalBuilding* PortalBuilding() const { return _portalBuilding; }
  isle::IslandId IslandId() const { return _islandId; }
  std::string_view AnalyticsScreenName() const { return AnalyticsScreenNameValue; }

 private:
  const isle::PortalBuilding* _portalBuilding = nullptr;
  isle::IslandId _islandId;
};

}  // namespace isle
