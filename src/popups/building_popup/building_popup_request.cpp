/*
 * Fills the common base of the building requests from a placed building, from separate parts or
 * from a key deal, so the popup reads them all alike.
 */
#include "src/popups/building_popup/building_popup_request.h"

#include <stdexcept>

#include "src/buildings/building/building_building_image_data.h"
#include "src/buildings/building/building.h"
#include "src/economy/key_deals/key_deal.h"

namespace isle {

// The sale event stays null. The definition is kept as a plain pointer, so it must outlive the
// request; the guard covers the building alone.
BuildingPopupRequest::BuildingPopupRequest(isle::Building& building)
    : PopupRequest(isle::PopupType(PopupTypeName), building.GameContext()),
      _buildingProperties(&building.BuildingProperties()),
      _buildingImageData(std::make_shared<BuildingBuildingImageData>(building)),
      _building(&building),
      _buildingGuard(building.Guard()),
      _buildingObtainSource(building.BuildingObtainSource()),
      _isNewBuilding(true) {}

// _building keeps its null default here, so Building() returns null whatever the guard says.
BuildingPopupRequest::BuildingPopupRequest(const isle::BuildingProperties& buildingProperties,
                                           std::shared_ptr<const IBuildingImageData> buildingImageData,
                                           isle::BuildingObtainSource buildingObtainSource, GameContext gameContext,
                                           std::shared_ptr<const isle::BuildingSaleEvent> buildingSaleEvent,
                                           bool isNewBuilding)
    : PopupRequest(isle::PopupType(PopupTypeName), gameContext),
      _buildingProperties(&buildingProperties),
      _buildingImageData(std::move(buildingImageData)),
      _buildingObtainSource(buildingObtainSource),
      _buildingSaleEvent(std::move(buildingSaleEvent)),
      _isNewBuilding(isNewBuilding) {}

namespace {

// Makes the null check an expression, so that it fits into the base's initialiser.
const KeyDeal& Required(const std::shared_ptr<KeyDeal>& keyDeal) {
  if (keyDeal == nullptr) throw std::invalid_argument("keyDeal");
  return *keyDeal;
}

}  // namespace

// The base is built before _keyDeal, so the parameter is still set while it is read and is moved
// from only afterwards.
KeyDealBuildingPopupRequest::KeyDealBuildingPopupRequest(std::shared_ptr<isle::KeyDeal> keyDeal)
    : BuildingPopupRequest(Required(keyDeal).BuildingProperties(), keyDeal->BuildingImageData(),
                           BuildingObtainSource::Keydeal, GameContext::Default, nullptr, true),
      _keyDeal(std::move(keyDeal)) {}

}  // namespace isle
