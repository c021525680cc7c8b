/*
 * Fills each kind of request with the values the builder later reads from it. Shop and key deal
 * requests hand their picture and obtain source to a common base, while a move takes both from the
 * standing building. A shop request can also create its own successor, which keeps a quick-build
 * chain going.
 */
#include "src/builder/building_builder/building_builder_request.h"

#include <stdexcept>
#include <utility>

#include "src/builder/building_renderer/building_image_data.h"
#include "src/buildings/building/building_building_image_data.h"
#include "src/buildings/building/building.h"
#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/grid/i_island_grid_object.h"
#include "src/grid/island/i_island_building.h"

namespace isle {

namespace {

std::shared_ptr<const IBuildingImageData> OrFirstLevel(std::shared_ptr<const IBuildingImageData> imageData) {
  return imageData != nullptr ? std::move(imageData) : std::make_shared<ManualBuildingImageData>(-1, 0);
}

// Called while the base class is being initialised, so a grid object without building properties
// throws before any request exists.
const IBuildingProperties& PropertiesOf(IIslandBuilding& building) {
  const auto* properties = dynamic_cast<const IBuildingProperties*>(&building.GridObject().Properties());
  if (properties == nullptr) throw std::invalid_argument("Only buildings can be moved: " + building.GridObject().ToString());
  return *properties;
}

}  // namespace

BuildingBuilderRequest::BuildingBuilderRequest(const IBuildingProperties& buildingProperties, Currency price,
                                               std::int32_t durationSeconds)
    : _buildingProperties(buildingProperties), _price(std::move(price)), _durationSeconds(durationSeconds) {}

BaseShopBuildingBuilderRequest::BaseShopBuildingBuilderRequest(
    const IBuildingProperties& buildingProperties, std::shared_ptr<const IBuildingImageData> buildingImageData,
    Currency price, std::int32_t durationSeconds, isle::BuildingObtainSource buildingObtainSource)
    : BuildingBuilderRequest(buildingProperties, std::move(price), durationSeconds),
      _buildingImageData(OrFirstLevel(std::move(buildingImageData))),
      _buildingObtainSource(buildingObtainSource) {}

ShopBuildingBuilderRequest::ShopBuildingBuilderRequest(const IBuildingProperties& buildingProperties,
                                                       std::shared_ptr<const IBuildingImageData> buildingImageData,
                                                       Currency price, std::int32_t durationSeconds,
                                                       bool isCashBuilding, bool allowBuildMore)
    : BaseShopBuildingBuilderRequest(buildingProperties, std::move(buildingImageData), std::move(price),
                                     durationSeconds,
                                     isCashBuilding ? BuildingObtainSource::ShopCash : BuildingObtainSource::ShopGold),
      _isCashBuilding(isCashBuilding),
      _allowBuildMore(allowBuildMore) {}

// The output is set to null on refusal, so no earlier value survives in it. Both conditions must
// hold: a house bought with allowBuildMore does not chain, and neither does a decoration bought
// without it.
bool ShopBuildingBuilderRequest::TryCreateNextRequest(std::shared_ptr<BuildingBuilderRequest>& buildingBuilderRequest) const {
  if (!_allowBuildMore || BuildingProperties().BuildingType() != BuildingType::Decoration) {
    buildingBuilderRequest = nullptr;
    return false;
  }
  // The successor gets the same picture, price, duration and flags. As it also carries
  // _allowBuildMore, it can create a successor in turn, and the request itself sets no limit on
  // the chain's length.
  buildingBuilderRequest = std::make_shared<ShopBuildingBuilderRequest>(
      BuildingProperties(), BuildingImageData(), Price(), DurationSeconds(), _isCashBuilding, _allowBuildMore);
  return true;
}

namespace {

const IKeyDeal& Required(const std::shared_ptr<IKeyDeal>& keyDeal) {
  if (keyDeal == nullptr) throw std::invalid_argument("keyDeal");
  return *keyDeal;
}

}  // namespace

// The base class is initialised before _keyDeal, so the pointer is moved from only after the
// properties, picture and duration have been read through it. The duration comes from the deal's
// properties, whereas a shop request is told its own.
KeyDealBuildingBuilderRequest::KeyDealBuildingBuilderRequest(std::shared_ptr<IKeyDeal> keyDeal, Currency price)
    : BaseShopBuildingBuilderRequest(Required(keyDeal).BuildingProperties(), keyDeal->BuildingImageData(), std::move(price),
                                     keyDeal->BuildingProperties().ConstructionDurationSeconds(),
                                     BuildingObtainSource::Keydeal),
      _keyDeal(std::move(keyDeal)) {}

// The duration of 0 makes IsInstantBuild true. The invalid price is a placeholder: the builder's
// move branch never looks at it.
MoveBuildingBuilderRequest::MoveBuildingBuilderRequest(IIslandBuilding& building)
    : BuildingBuilderRequest(PropertiesOf(building), Currency::Invalid, 0), _building(building) {
  // A real building supplies its own picture data; any other IIslandBuilding is shown without
  // accessory at the first level.
  if (const auto* placed = dynamic_cast<const isle::Building*>(&building)) {
    _buildingImageData = std::make_shared<BuildingBuildingImageData>(*placed);
  } else {
    _buildingImageData = std::make_shared<ManualBuildingImageData>(-1, 0);
  }
}

// Asked of the building at each call and not stored, so moving leaves the recorded origin to the
// building itself.
isle::BuildingObtainSource MoveBuildingBuilderRequest::BuildingObtainSource() const {
  return _building.BuildingObtainSource();
}

}  // namespace isle
