// The weekly challenges' tutorial, once per event: point at the event's button, then walk through its
// popup (the week's reward, the tasks, skipping one, the points bar) in the event character's voice.
// Closing the popup goes back to pointing at the button.
#pragma once

#include <cstdint>

#include "src/grid/island/island.h"
#include "src/liveops/weekly_challenges_event/model/weekly_challenges_event.h"
#include "src/services/localization/localized_string.h"
#include "src/tutorials/model/kinds/event_tutorial.h"

namespace isle {

enum class WeeklyChallengesEventPopupTutorialState : std::int32_t {
  None = 0,
  OpenPopup = 1,
  GreetingsText = 2,
  ShowWeeklyRewardText = 3,
  ShowTasksText = 4,
  SkipTasksText = 5,
  TasksRewardText = 6,
  FinishText = 7,
};

class WeeklyChallengesEventPopupTutorial final
    : public EventTutorial<WeeklyChallengesEventManager, WeeklyChallengesEvent, TutorialProperties,
                           WeeklyChallengesEventPopupTutorialState, Island> {
 public:
  using TutorialState = WeeklyChallengesEventPopupTutorialState;

  WeeklyChallengesEventPopupTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                                     const TutorialDependencies& dependencies);

  void Begin() override;
  // The player tapped a text's button.
  void TextDismissed();
  // The current event's title, or "unknown" without one.
  LocalizedString EventTitle() const;

 protected:
  void OnIslandOpened(Island& /*island*/) override {}
  void OnIslandClosed(Island& /*island*/) override {}
  void OnPopupOpened(const PopupManager::RequestPtr& request) override;
  void OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) override;
};

}  // namespace isle
