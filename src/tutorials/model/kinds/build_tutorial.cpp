/*
 * Steers a tutorial for placing one building from three sources: the shop tab its view reports,
 * popups opening and closing, and the build events of the current island. Each report sets the
 * state directly, so the player can go back a step and come forward again. The outcome is decided
 * when the builder stops: a matching building on the island finishes the tutorial, otherwise it
 * returns to the shop step.
 */
#include "src/tutorials/model/kinds/build_tutorial.h"

#include "src/builder/building_builder/building_builder.h"
#include "src/buildings/building/building.h"
#include "src/buildings/building_manager/buildings_manager.h"
#include "src/core/wallet/balance.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/popups/build_confirm_popup/build_confirm_popup_request.h"
#include "src/popups/building_popup/building_popup_request.h"

namespace isle {

void BuildTutorial::Begin() {
  Tutorial::Begin();
  if (IsRunning()) SetCurrentState(TutorialState::OpenShop);
}

bool BuildTutorial::ShouldBeSkipped() const {
  const XPLevel* xp = Dependencies().XPLevel;
  // Without a level source nothing is skipped, since the unlock check has no level to compare
  // with.
  return xp != nullptr && !BuildingToBuild().IsUnlocked(xp->Level());
}

void BuildTutorial::ShopPopupWrongTabOpened() { SetCurrentState(TutorialState::SelectTab); }

void BuildTutorial::ShopPopupCorrectTabOpened() {
  const TutorialDependencies& d = Dependencies();
  if (d.BuildingsManager != nullptr && d.Balance != nullptr) {
    const Currency cost = d.BuildingsManager->GetConstructionCost(BuildingToBuild());
    // Worked out afresh each time the tab opens: with a cost of 500 and 300 held, 200 is given,
    // and reopening the tab then adds nothing unless money was spent.
    const Currency missing = d.Balance->MissingCurrency(cost);
    if (missing.Value() > 0) {
      d.Balance->EarnCurrencies(missing, CurrenciesEarnedReason::TutorialGift, FlyingCurrenciesData::None());
    }
  }
  SetCurrentState(TutorialState::SelectBuilding);
}

void BuildTutorial::OnPopupOpened(const PopupManager::RequestPtr& request) {
  if (dynamic_cast<const PurchaseBuildingPopupRequest*>(request.get()) != nullptr) {
    SetCurrentState(TutorialState::ConfirmBuilding);
  } else if (dynamic_cast<const BuildConfirmPopupRequest*>(request.get()) != nullptr) {
    SetCurrentState(TutorialState::ConfirmBuild);
  }
  Tutorial::OnPopupOpened(request);
}

void BuildTutorial::OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) {
  const PopupManager* popups = Dependencies().PopupManager;
  // Placing a building also leaves no popup showing, so _isBuilding keeps that moment from sending
  // the player back to the shop.
  if (popups != nullptr && !popups->IsShowingPopup() && !_isBuilding) SetCurrentState(TutorialState::OpenShop);
  Tutorial::OnPopupClosed(request, instant);
}

void BuildTutorial::OnIslandOpened(Island& island) {
  _buildingAddedHandle = island.BuildingAddedEvent.Add(
      [this](IIslandBuilding& building, IslandId) { OnBuildingAdded(building); });
  _startBuildingHandle = island.BuildingBuilder().StartBuildingEvent.Add(
      [this](const std::shared_ptr<BuildingPreview>&, bool) { _isBuilding = true; });
  _stopBuildingHandle = island.BuildingBuilder().StopBuildingEvent.Add(
      [this](const std::shared_ptr<BuildingPreview>&, bool) { OnStopBuilding(); });
}

void BuildTutorial::OnIslandClosed(Island& island) {
  island.BuildingAddedEvent.Remove(_buildingAddedHandle);
  island.BuildingBuilder().StartBuildingEvent.Remove(_startBuildingHandle);
  island.BuildingBuilder().StopBuildingEvent.Remove(_stopBuildingHandle);
  _buildingAddedHandle = _startBuildingHandle = _stopBuildingHandle = 0;
  // The stop handler is already removed and can no longer clear this; left true, it would keep
  // OnPopupClosed() from returning to the shop step on the next island.
  _isBuilding = false;
}

void BuildTutorial::OnStopBuilding() {
  _isBuilding = false;
  // The event's own arguments are ignored; searching the island decides between finishing and
  // starting over.
  Island* island = CurrentIsland();
  // A building of the kind that stood there before counts too.
  const bool built = island != nullptr && island->GridObjectCollection().FindBuilding<IBuilding>(
                                              [this](const IBuilding& building) { return IsCorrectBuildingType(building); }) != nullptr;
  if (built) {
    Finish();
  } else {
    SetCurrentState(TutorialState::OpenShop);
  }
}

void BuildTutorial::OnBuildingAdded(IIslandBuilding& added) {
  auto* building = dynamic_cast<Building*>(&added);
  if (building != nullptr && IsCorrectBuildingType(*building) && building->State() == BuildingState::Constructing) {
    building->OverrideConstructionDuration(ConstructionDurationSecondsOverride());
  }
}

}  // namespace isle
