/*
 * Guides the player to the shop's decorations tab and explains the list there. Text dismissals,
 * the shop's tab notifications and the closing of the shop popup each move the state, so the shop
 * must report which tab is open for the middle part to advance.
 */
#include "src/tutorials/model/features/decorations_tutorial.h"

#include "src/core/game_stats/game_stats.h"
#include "src/popups/shop_popup/shop_popup_request.h"

namespace isle {

DecorationsTutorial::DecorationsTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                                         const TutorialDependencies& dependencies)
    : Base(storage, TutorialType::Decorations, dependencies.TutorialManagerProperties->DecorationsTutorialProperties(),
           manager, dependencies) {}

bool DecorationsTutorial::HasMetSoftStartRequirements() const {
  isle::GameStats* stats = Dependencies().GameStats;
  // With a requirement of 10, a player with 9 buildings does not qualify, one with 10 and no
  // decoration does, and a single decoration built rules the tutorial out.
  return Base::HasMetSoftStartRequirements() && stats != nullptr &&
         stats->TotalNumberOfDecorationBuildingsBuilt().Value() == 0 &&
         stats->TotalNumberOfBuildingsBuilt().Value() >= Properties().BuildingsBuiltRequirement();
}

void DecorationsTutorial::Begin() {
  Base::Begin();
  if (IsRunning()) SetCurrentState(TutorialState::IntroText);
}

void DecorationsTutorial::TextDismissed() {
  switch (CurrentState()) {
    case TutorialState::OutroText: Finish(); break;
    case TutorialState::None: SetCurrentState(TutorialState::IntroText); break;
    case TutorialState::IntroText: SetCurrentState(TutorialState::OpenShop); break;
    case TutorialState::YouCanBuildThemText: SetCurrentState(TutorialState::TheyAreCheapText); break;
    case TutorialState::TheyAreCheapText: SetCurrentState(TutorialState::OutroText); break;
    // OpenShop and SelectTab wait for the shop, so a dismissal only sets the same state again.
    default: SetCurrentState(CurrentState()); break;
  }
}

void DecorationsTutorial::OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) {
  Base::OnPopupClosed(request, instant);
  if (dynamic_cast<const ShopPopupRequest*>(request.get()) == nullptr) return;
  // By the last text everything has been explained, so closing the shop counts as dismissing it.
  // Closing it any earlier sends the player back to the shop button.
  if (CurrentState() == TutorialState::OutroText) {
    Finish();
  } else {
    SetCurrentState(TutorialState::OpenShop);
  }
}

}  // namespace isle
