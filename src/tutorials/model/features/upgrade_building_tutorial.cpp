/*
 * Drives the upgrade introduction as a small state machine that moves from a welcome text to the
 * building, its popup and a closing text. The continue button, popups opening and closing, and the
 * tracked building's state changes all push the same current state. The popup handlers compare
 * states by their numeric order, so the enum's values must keep rising in step order. The base
 * class supplies the tracked building, which has to pass BuildingPredicate.
 */
#include "src/tutorials/model/features/upgrade_building_tutorial.h"

#include "src/buildings/building_manager/building_feature_manager.h"
#include "src/core/wallet/balance.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/popups/building_popup/built_building_popup_request.h"

namespace isle {

UpgradeBuildingTutorial::UpgradeBuildingTutorial(const TutorialManager::GetTutorialStorage& storage,
                                                 TutorialManager& manager, const TutorialDependencies& dependencies)
    : Base(storage, TutorialType::UpgradeBuilding,
           *dependencies.TutorialManagerProperties->ForTutorial(TutorialType::UpgradeBuilding), manager, dependencies) {}

// The null test must stay ahead of the level check, as a game may have no feature manager; the
// tutorial then never qualifies.
bool UpgradeBuildingTutorial::HasMetHardStartRequirements() const {
  const BuildingFeatureManager* features = Dependencies().BuildingFeatureManager;
  return Base::HasMetHardStartRequirements() && features != nullptr &&
         features->UpgradeUnlockLevelRequirement().IsUnlocked();
}

// A building that is already upgrading is not in the Normal state, so it is passed over even
// before CanStartUpgrade is asked.
bool UpgradeBuildingTutorial::BuildingPredicate(const isle::Building& building) const {
  return building.State() == BuildingState::Normal && building.CanStartUpgrade();
}

void UpgradeBuildingTutorial::Begin() {
  Base::Begin();
  // The base may leave the tutorial not running, and then no step may be shown.
  if (IsRunning()) SetCurrentState(TutorialState::WelcomeText);
}

void UpgradeBuildingTutorial::SubscribeBuilding(isle::Building& building) {
  Base::SubscribeBuilding(building);
  // The callback captures this, so the handle is kept for UnsubscribeBuilding. There is room for
  // one handle: a building must be unsubscribed before the next is subscribed.
  _stateHandle = building.StateChangedEvent.Add([this](BuildingState state) { OnBuildingStateChanged(state); });
}

void UpgradeBuildingTutorial::UnsubscribeBuilding(isle::Building& building) {
  building.StateChangedEvent.Remove(_stateHandle);
  _stateHandle = 0;
  Base::UnsubscribeBuilding(building);
}

void UpgradeBuildingTutorial::TextDismissed() {
  switch (CurrentState()) {
    case TutorialState::WelcomeText: SetCurrentState(TutorialState::OpenBuilding); break;
    // The continue button leads on to the last text even if the player has not started the
    // upgrade.
    case TutorialState::UpgradeBuilding: SetCurrentState(TutorialState::RewardText); break;
    case TutorialState::RewardText: Finish(); break;
    default: SetCurrentState(CurrentState()); break;
  }
}

void UpgradeBuildingTutorial::OnPopupOpened(const PopupManager::RequestPtr& request) {
  Base::OnPopupOpened(request);
  const auto* built = dynamic_cast<const BuiltBuildingPopupRequest*>(request.get());
  isle::Building* building = Building();
  // Only the tracked building's popup counts. States 0 to 2 pass, so opening it during the welcome
  // text skips ahead; at RewardText (4) a reopened popup neither rewinds the steps nor pays again.
  if (built == nullptr || building == nullptr || built->Building() != building ||
      static_cast<std::int32_t>(CurrentState()) > static_cast<std::int32_t>(TutorialState::OpenBuilding)) {
    return;
  }
  // Money never stands between the player and the first upgrade.
  if (Balance* balance = Dependencies().Balance) {
    const Currency cost = building->TimedUpgradeCost();
    if (!balance->CanAfford(cost)) {
      // Only the shortfall is given: with a cost of 500 and 300 in the wallet, the player receives
      // 200.
      balance->EarnCurrencies(balance->MissingCurrency(cost), CurrenciesEarnedReason::TutorialGift,
                              FlyingCurrenciesData::None());
    }
  }
  SetCurrentState(TutorialState::UpgradeBuilding);
}

void UpgradeBuildingTutorial::OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) {
  // Closing the popup before the upgrade starts goes back to pointing at the building. Once
  // RewardText is set, the closing popup leaves the last text alone.
  if (dynamic_cast<const BuiltBuildingPopupRequest*>(request.get()) != nullptr &&
      static_cast<std::int32_t>(CurrentState()) <= static_cast<std::int32_t>(TutorialState::UpgradeBuilding)) {
    SetCurrentState(TutorialState::OpenBuilding);
  }
  Base::OnPopupClosed(request, instant);
}

void UpgradeBuildingTutorial::OnBuildingStateChanged(BuildingState state) {
  // Either state proves that the upgrade has begun, so one that is already waiting to be finished
  // counts too.
  if (state == BuildingState::Upgrading || state == BuildingState::WaitingForUpgradeFinish) {
    SetCurrentState(TutorialState::RewardText);
  }
}

}  // namespace isle
