// The requests of the one dialog that shows a building: offered in the shop, shown for information
// (rewards, quests, offers) or tapped on an island. Each kind of request picks the popup's action
// block; all share the building's definition, its picture's data and how the player got it.
#pragma once

#include <memory>
#include <string_view>

#include "engine/base/lifetime.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class Building;
class BuildingProperties;
class BuildingSaleEvent;
class IBuildingImageData;
class KeyDeal;

class BuildingPopupRequest : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "BuildingPopup";

  const isle::BuildingProperties& BuildingProperties() const { return *_buildingProperties; }
  const std::shared_ptr<const IBuildingImageData>& BuildingImageData() const { return _buildingImageData; }
  // Only for a placed building, and only until it is destroyed.
  isle::Building* Building() const { return _buildingGuard ? _building : nullptr; }
  isle::BuildingObtainSource BuildingObtainSource() const { return _buildingObtainSource; }
  // The request's own sale; none when the popup looks the sale up itself.
  const std::shared_ptr<const isle::BuildingSaleEvent>& BuildingSaleEvent() const { return _buildingSaleEvent; }
  bool IsNewBuilding() const { return _isNewBuilding; }

 protected:
  // A placed building: its own definition, look, obtain source and context.
  explicit BuildingPopupRequest(isle::Building& building);
  BuildingPopupRequest(const isle::BuildingProperties& buildingProperties,
                       std::shared_ptr<const IBuildingImageData> buildingImageData,
                       isle::BuildingObtainSource buildingObtainSource, GameContext gameContext,
                       std::shared_ptr<const isle::BuildingSaleEvent> buildingSaleEvent, bool isNewBuilding);

 private:
  const isle::BuildingProperties* _buildingProperties;
  std::shared_ptr<const IBuildingImageData> _buildingImageData;
  isle::Building* _building = nullptr;
  engine::LifeGuard _buildingGuard;
  isle::BuildingObtainSource _buildingObtainSource;
  std::shared_ptr<const isle::BuildingSaleEvent> _buildingSaleEvent;
  bool _isNewBuilding;
};

// A building shown without anything to buy: its figures, and for a placed one its buttons.
class InfoBuildingPopupRequest final : public BuildingPopupRequest {
 public:
  explicit InfoBuildingPopupRequest(isle::Building& building) : BuildingPopupRequest(building) {}
  InfoBuildingPopupRequest(const isle::BuildingProperties& buildingProperties,
                           std::shared_ptr<const IBuildingImageData> buildingImageData,
                           isle::BuildingObtainSource buildingObtainSource, GameContext gameContext)
      : BuildingPopupRequest(buildingProperties, std::move(buildingImageData), buildingObtainSource, gameContext,
                             nullptr, true) {}
};

// A building offered for sale in the shop, bought timed or at once.
class PurchaseBuildingPopupRequest final : public BuildingPopupRequest {
 public:
  PurchaseBuildingPopupRequest(const isle::BuildingProperties& buildingProperties,
                               std::shared_ptr<const IBuildingImageData> buildingImageData,
                               isle::BuildingObtainSource buildingObtainSource,
                               std::shared_ptr<const isle::BuildingSaleEvent> buildingSaleEvent = nullptr)
      : BuildingPopupRequest(buildingProperties, std::move(buildingImageData), buildingObtainSource,
                             GameContext::Default, std::move(buildingSaleEvent), true) {}
};

// A building of the key deals, bought for the deal's price in keys.
class KeyDealBuildingPopupRequest final : public BuildingPopupRequest {
 public:
  // keyDeal is not null; the request keeps it while it is queued or shown.
  explicit KeyDealBuildingPopupRequest(std::shared_ptr<isle::KeyDeal> keyDeal);

  const std::shared_ptr<isle::KeyDeal>& KeyDeal() const { return _keyDeal; }

 private:
  std::shared_ptr<isle::KeyDeal> _keyDeal;
};

}  // namespace isle
