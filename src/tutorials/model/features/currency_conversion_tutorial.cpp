/*
 * Leads from an introductory text to a commercial building's popup and ends there. TextDismissed
 * moves through the text states, while the popup callbacks carry the tutorial into ShowButtons and
 * finish it when that popup closes.
 */
#include "src/tutorials/model/features/currency_conversion_tutorial.h"

#include "src/economy/currency_conversion/currency_conversion_manager.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/popups/building_popup/built_building_popup_request.h"

namespace isle {

namespace {

bool IsCommercialBuildingRequest(const PopupManager::RequestPtr& request) {
  // A null request, another kind of popup and a building that is not commercial all give false,
  // since dynamic_cast turns null or a mismatch into null.
  const auto* built = dynamic_cast<const BuiltBuildingPopupRequest*>(request.get());
  return built != nullptr && dynamic_cast<const CommercialBuilding*>(built->Building()) != nullptr;
}

}  // namespace

CurrencyConversionTutorial::CurrencyConversionTutorial(const TutorialManager::GetTutorialStorage& storage,
                                                       TutorialManager& manager, const TutorialDependencies& dependencies)
    : Base(storage, TutorialType::CurrencyConversion,
           *dependencies.TutorialManagerProperties->ForTutorial(TutorialType::CurrencyConversion), manager, dependencies) {}

bool CurrencyConversionTutorial::HasMetHardStartRequirements() const {
  const CurrencyConversionManager* conversion = Dependencies().CurrencyConversionManager;
  // The null test must stay ahead of the two calls on conversion; the manager is optional here.
  return Base::HasMetHardStartRequirements() && conversion != nullptr && conversion->FeatureEnabled() &&
         conversion->LevelRequirement().IsUnlocked();
}

bool CurrencyConversionTutorial::BuildingPredicate(const CommercialBuilding& building) const {
  // A building that is already converting, has no road or is in another state than Normal is not
  // offered.
  return building.State() == BuildingState::Normal && !building.IsConverting() && building.HasRoad();
}

void CurrencyConversionTutorial::Begin() {
  Base::Begin();
  if (IsRunning()) SetCurrentState(TutorialState::IntroText);
}

void CurrencyConversionTutorial::TextDismissed() {
  switch (CurrentState()) {
    case TutorialState::ShowButtons: Finish(); break;
    case TutorialState::None: SetCurrentState(TutorialState::IntroText); break;
    case TutorialState::IntroText: SetCurrentState(TutorialState::OpenBuilding); break;
    // OpenBuilding lands here: dismissing a text does not advance it, only opening a commercial
    // building's popup does.
    default: SetCurrentState(CurrentState()); break;
  }
}

void CurrencyConversionTutorial::OnPopupOpened(const PopupManager::RequestPtr& request) {
  Base::OnPopupOpened(request);
  // The current state is not consulted, so opening such a popup during IntroText goes straight to
  // ShowButtons.
  if (IsCommercialBuildingRequest(request)) SetCurrentState(TutorialState::ShowButtons);
}

void CurrencyConversionTutorial::OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) {
  Base::OnPopupClosed(request, instant);
  // Closing the popup ends the tutorial just as dismissing its text does.
  if (IsCommercialBuildingRequest(request) && CurrentState() == TutorialState::ShowButtons) Finish();
}

}  // namespace isle
