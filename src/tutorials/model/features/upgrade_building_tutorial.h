// The upgrades' introduction, once upgrades unlock: the advisor leads the player to a finished building
// that can be upgraded, opens its popup, points at its upgrade buttons, pays what the first upgrade
// lacks, and speaks a last word once the upgrade has started.
#pragma once

#include <cstdint>

#include "src/buildings/building/building.h"
#include "src/tutorials/model/kinds/building_tutorial.h"

namespace isle {

enum class UpgradeBuildingTutorialState : std::int32_t {
  None = 0,
  WelcomeText = 1,
  OpenBuilding = 2,
  UpgradeBuilding = 3,
  RewardText = 4,
};

class UpgradeBuildingTutorial final
    : public BuildingTutorial<TutorialProperties, UpgradeBuildingTutorialState, isle::Building> {
  using Base = BuildingTutorial<TutorialProperties, UpgradeBuildingTutorialState, isle::Building>;

 public:
  using TutorialState = UpgradeBuildingTutorialState;

  UpgradeBuildingTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                          const TutorialDependencies& dependencies);

  void Begin() override;
  // The player tapped a text's continue button.
  void TextDismissed();

 protected:
  bool HasMetHardStartRequirements() const override;
  bool CanInteractWithBuildings() const override { return CurrentState() == TutorialState::OpenBuilding; }
  bool BuildingPredicate(const isle::Building& building) const override;
  void SubscribeBuilding(isle::Building& building) override;
  void UnsubscribeBuilding(isle::Building& building) override;
  void OnPopupOpened(const PopupManager::RequestPtr& request) override;
  void OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) override;

 private:
  void OnBuildingStateChanged(BuildingState state);

  engine::EventHandle _stateHandle = 0;
};

}  // namespace isle
