/*
 * Gathers what the confirm bar needs to open: the builder, its request and the camera choice, with
 * the game context taken from the builder itself.
 */
#include "src/popups/build_confirm_popup/build_confirm_popup_request.h"

#include <utility>

#include "src/builder/building_builder/building_builder.h"

namespace isle {

BuildConfirmPopupRequest::BuildConfirmPopupRequest(isle::BuildingBuilder& buildingBuilder,
                                                   std::shared_ptr<isle::BuildingBuilderRequest> buildingBuilderRequest,
                                                   bool moveCameraToTarget)
    : PopupRequest(isle::PopupType(PopupTypeName), buildingBuilder.GameContext(), PopupDismissableType::None, false,
                   false, GetHiddenHudRegions()),
      _buildingBuilder(buildingBuilder),
      _buildingBuilderRequest(std::move(buildingBuilderRequest)),
      _moveCameraToTarget(moveCameraToTarget) {}

HUDRegionFlags BuildConfirmPopupRequest::GetHiddenHudRegions() {
  // The braces list the regions that stay in view; the complement turns that list into the hidden
  // ones, so to keep another region visible, add it here.
  return ~HUDRegionFlags{HUDRegionType::Level, HUDRegionType::CurrencyBars, HUDRegionType::PopulationBars,
                         HUDRegionType::MagnifyingGlassButton};
}

}  // namespace isle
