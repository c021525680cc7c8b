// The confirm bar shown while a building is placed or moved. It starts the builder when it opens
// and closes when the builder stops; closing it any other way cancels the placement.
#pragma once

#include <memory>
#include <string_view>

#include "src/popups/hud_regions/hud_region_flags.h"
#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class BuildingBuilder;
class BuildingBuilderRequest;

class BuildConfirmPopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "BuildConfirmPopup";

  // The builder outlives the request.
  BuildConfirmPopupRequest(isle::BuildingBuilder& buildingBuilder,
                           std::shared_ptr<isle::BuildingBuilderRequest> buildingBuilderRequest, bool moveCameraToTarget);

  isle::BuildingBuilder& BuildingBuilder() const { return _buildingBuilder; }
  const std::shared_ptr<isle::BuildingBuilderRequest>& BuildingBuilderRequest() const { return _buildingBuilderRequest; }
  bool MoveCameraToTarget() const { return _moveCameraToTarget; }

  // The player keeps the level, the wallet, the town's bars and the magnifying glass in view.
  static HUDRegionFlags GetHiddenHudRegions();

 private:
  isle::BuildingBuilder& _buildingBuilder;
  std::shared_ptr<isle::BuildingBuilderRequest> _buildingBuilderRequest;
  bool _moveCameraToTarget;
};

}  // namespace isle
