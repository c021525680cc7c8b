// A tutorial that leads the player to buy one building in the shop and place it. A player who cannot
// afford it is given the difference, so money never blocks the tutorial.
#pragma once

#include <cstdint>
#include <memory>

#include "src/grid/island/i_building.h"
#include "src/grid/island/island.h"
#include "src/tutorials/model/tutorial.h"

namespace isle {

class IBuilding;
class IIslandBuilding;

enum class BuildTutorialState : std::int32_t {
  None = 0,
  OpenShop = 1,
  SelectTab = 2,
  SelectBuilding = 3,
  ConfirmBuilding = 4,
  ConfirmBuild = 5,
};

class BuildTutorial : public Tutorial<BuildBuildingTutorialProperties, BuildTutorialState, Island> {
 public:
  using TutorialState = BuildTutorialState;

  void Begin() override;
  // What its view reports each time the shop opens.
  void ShopPopupWrongTabOpened();
  void ShopPopupCorrectTabOpened();

  const BuildingProperties& BuildingToBuild() const { return Properties().BuildingProperties(); }
  std::int32_t ConstructionDurationSecondsOverride() const { return Properties().ConstructionDurationSecondsOverride(); }
  virtual bool IsCorrectBuildingType(const IBuilding& building) const = 0;
  // A building of a later level could not be bought: the step is left out rather than left stuck.
  bool ShouldBeSkipped() const override;

 protected:
  using Tutorial::Tutorial;

  void OnPopupOpened(const PopupManager::RequestPtr& request) override;
  void OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) override;
  void OnIslandOpened(Island& island) override;
  void OnIslandClosed(Island& island) override;

 private:
  void OnStopBuilding();
  void OnBuildingAdded(IIslandBuilding& building);

  bool _isBuilding = false;
  engine::EventHandle _buildingAddedHandle = 0;
  engine::EventHandle _startBuildingHandle = 0;
  engine::EventHandle _stopBuildingHandle = 0;
};

}  // namespace isle
