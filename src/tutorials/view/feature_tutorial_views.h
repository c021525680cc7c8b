// The views of the tutorials that introduce a feature as it unlocks. The wheel of fortune's points
// at the display's wheel button while the town shows, then explains the wheel and points at its spin
// buttons while the wheel's popup is on top.
#pragma once

#include "src/tutorials/model/features/wheel_of_fortune_tutorial.h"
#include "src/tutorials/view/tutorial_view.h"

namespace isle {

class WheelOfFortunePopup;

class WheelOfFortuneTutorialView final : public TutorialView<WheelofFortuneTutorial, WheelofFortuneTutorial::TutorialState> {
 public:
  using State = WheelofFortuneTutorial::TutorialState;
  TutorialType Type() const override { return TutorialType::WheelOfFortune; }
  // Bound to the explanation's button.
  void OnContinueClicked();

 protected:
  // The display's wheel button sits on the left, where the advisor would hide it.
  AdvisorPositionType GetAdvisorPositionForState(State state) const override {
    return state == State::OpenPopup ? AdvisorPositionType::Right : AdvisorPositionType::Left;
  }
  bool CanShowState(State state) const override;
  void ShowState(State state, AdvisorPositionType advisorPosition) override;

 private:
  WheelOfFortunePopup* TopWheelPopup() const;
  engine::RectTransform* WheelButtonMask() const;
};

}  // namespace isle
