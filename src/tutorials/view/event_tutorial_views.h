// The views of the live events' tutorials. The weekly challenges' points at the event's display
// button while the town shows, then, with the event's popup on top, explains its parts one text at a
// time behind masks that let no touch through.
#pragma once

#include "src/tutorials/model/features/weekly_challenges_event_popup_tutorial.h"
#include "src/tutorials/view/tutorial_view.h"

namespace engine {
class RectTransform;
}

namespace isle {

class WeeklyChallengesEventPopup;

class WeeklyChallengesEventPopupTutorialView final
    : public TutorialView<WeeklyChallengesEventPopupTutorial, WeeklyChallengesEventPopupTutorial::TutorialState> {
 public:
  using State = WeeklyChallengesEventPopupTutorial::TutorialState;
  TutorialType Type() const override { return TutorialType::WeeklyChallengesPopup; }
  // Bound to the texts' buttons.
  void OnContinueClicked();

 protected:
  bool CanShowState(State state) const override;
  void ShowState(State state, AdvisorPositionType advisorPosition) override;

 private:
  WeeklyChallengesEventPopup* TopEventPopup() const;
  engine::RectTransform* EventButtonMask() const;
};

}  // namespace isle
