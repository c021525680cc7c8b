/*
 * Points at the event's button, then advances through a row of texts while the event's popup is
 * open. TextDismissed moves forward one state at a time, while opening or closing the popup resets
 * the walk to its first text or to the button. Within this class, only the button of the last text
 * finishes the tutorial.
 */
#include "src/tutorials/model/features/weekly_challenges_event_popup_tutorial.h"

#include "src/core/localizations/localization_cache.h"
#include "src/tutorials/model/tutorial_properties.h"

namespace isle {

WeeklyChallengesEventPopupTutorial::WeeklyChallengesEventPopupTutorial(const TutorialManager::GetTutorialStorage& storage,
                                                                       TutorialManager& manager,
                                                                       const TutorialDependencies& dependencies)
    : EventTutorial(storage, TutorialType::WeeklyChallengesPopup,
                    *dependencies.TutorialManagerProperties->ForTutorial(TutorialType::WeeklyChallengesPopup), manager,
                    dependencies, dependencies.WeeklyChallengesEventManager) {}

void WeeklyChallengesEventPopupTutorial::Begin() {
  EventTutorial::Begin();
  if (IsRunning()) SetCurrentState(TutorialState::OpenPopup);
}

void WeeklyChallengesEventPopupTutorial::TextDismissed() {
  const TutorialState state = CurrentState();
  if (state == TutorialState::FinishText) {
    Finish();
  } else if (state >= TutorialState::GreetingsText && state <= TutorialState::TasksRewardText) {
    // Relies on consecutive enum values: GreetingsText (2) becomes 3, and TasksRewardText (6)
    // becomes FinishText (7). A new text must be numbered without a gap.
    SetCurrentState(static_cast<TutorialState>(static_cast<std::int32_t>(state) + 1));
  } else {
    SetCurrentState(state);
  }
}

LocalizedString WeeklyChallengesEventPopupTutorial::EventTitle() const {
  if (const WeeklyChallengesEvent* event = CurrentEvent()) {
    if (std::optional<LocalizedString> title = event->LocalizedTitle()) return *title;
  }
  // Reached both when no event is running and when the event has no title.
  return LocalizationCache::Unknown();
}

void WeeklyChallengesEventPopupTutorial::OnPopupOpened(const PopupManager::RequestPtr& request) {
  if (dynamic_cast<const WeeklyChallengesEventPopupRequest*>(request.get()) != nullptr) {
    // The texts start over each time the popup opens, whichever one was showing when it closed.
    SetCurrentState(TutorialState::GreetingsText);
  } else {
    EventTutorial::OnPopupOpened(request);
  }
}

void WeeklyChallengesEventPopupTutorial::OnPopupClosed(const PopupManager::RequestPtr& request, bool /*instant*/) {
  if (dynamic_cast<const WeeklyChallengesEventPopupRequest*>(request.get()) != nullptr) {
    // Applies at every text, FinishText included: closing the popup does not count as completing
    // the tutorial.
    SetCurrentState(TutorialState::OpenPopup);
  }
}

}  // namespace isle
