// The gate for new buildings: the shop and the other buttons hand it a request, and from the
// current island's surfaces and the wallet it opens the build confirm popup, the not-enough-currency
// popup, or a popup that explains that the building needs ground the island does not have.
//
// This is where any screen that sells or gives a building starts its placement:
//   processor.RequestBuildingBuilder(std::make_shared<ShopBuildingBuilderRequest>(...));
#pragma once

#include <memory>
#include <string>

#include "engine/base/lifetime.h"
#include "src/grid/surface_type.h"

namespace isle {

class Balance;
class BuildingBuilderRequest;
class GenericPopupRequest;
class IBuildingImageData;
class IBuildingProperties;
class IslandsManager;
class PopupManager;

class BuildingBuilderRequestProcessor {
 public:
  // All three outlive the processor.
  BuildingBuilderRequestProcessor(IslandsManager& islandsManager, PopupManager& popupManager, Balance& balance);

  void RequestBuildingBuilder(std::shared_ptr<BuildingBuilderRequest> buildingBuilderRequest);
  std::shared_ptr<GenericPopupRequest> GetBuildingBuilderUnavailablePopupRequest(
      const IBuildingProperties& buildingProperties, const IBuildingImageData* buildingImageData);
  void ExploreAction(const IBuildingProperties& buildingProperties);

  // The key of the surface's name the player reads.
  static std::string SurfaceNameKey(SurfaceType surfaceType);

 private:
  IslandsManager& _islandsManager;
  PopupManager& _popupManager;
  Balance& _balance;
  // Lets a popup answered after this is gone find it gone.
  engine::Lifetime _lifetime;
};

}  // namespace isle
