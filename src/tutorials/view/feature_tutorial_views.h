// The views of the tutorials that introduce a feature as it unlocks. The wheel of fortune's points
// at the display's wheel button while the town shows, then explains the wheel and points at its spin
// buttons while the wheel's popup is on top. The daily quests' and key deals' point at their display
// button, then explain the feature over its popup. The achievements' point at the display's
// achievements button, explain the popup with it held still and point at the first reward to collect.
#pragma once

#include <string_view>

#include "src/services/localization/localized_string.h"
#include "src/tutorials/model/features/feature_introduction_tutorials.h"
#include "src/tutorials/model/features/wheel_of_fortune_tutorial.h"
#include "src/tutorials/view/tutorial_view.h"

namespace engine {
class RectTransform;
}

namespace isle {

class DailyQuestsPopup;
class KeyDealsPopup;
class OngoingQuestsPopup;
class Popup;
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

// TPopup is the feature's popup view; the subclass names the feature's button and texts.
template <class TTutorial, class TPopup>
class FeatureIntroductionTutorialView : public TutorialView<TTutorial, typename TTutorial::TutorialState> {
 public:
  using State = typename TTutorial::TutorialState;
  // Bound to the texts' buttons.
  void OnContinueClicked() {
    if (TTutorial* tutorial = this->Tutorial()) tutorial->TextDismissed();
  }

 protected:
  struct Texts {
    LocalizedString featureName;
    std::string_view explanationKey;
    std::string_view lastKey;
  };
  virtual engine::RectTransform* FeatureButtonMask() const = 0;
  virtual Texts FeatureTexts() const = 0;

  InputHandlerFlags GetInputHandlerFlagsForState(State state) const override;
  bool CanShowState(State state) const override;
  void ShowState(State state, AdvisorPositionType advisorPosition) override;

 private:
  TPopup* TopFeaturePopup() const;
};

class DailyQuestsTutorialView final : public FeatureIntroductionTutorialView<DailyQuestsTutorial, DailyQuestsPopup> {
 public:
  TutorialType Type() const override { return TutorialType::DailyQuests; }

 protected:
  engine::RectTransform* FeatureButtonMask() const override;
  Texts FeatureTexts() const override;
};

class KeyDealsTutorialView final : public FeatureIntroductionTutorialView<KeyDealsTutorial, KeyDealsPopup> {
 public:
  TutorialType Type() const override { return TutorialType::KeyDeals; }

 protected:
  engine::RectTransform* FeatureButtonMask() const override;
  Texts FeatureTexts() const override;
};

class AchievementsTutorialView final : public TutorialView<AchievementsTutorial, AchievementsTutorial::TutorialState> {
 public:
  using State = AchievementsTutorial::TutorialState;
  TutorialType Type() const override { return TutorialType::Achievements; }
  void Deinitialize(bool isDestroyed) override;
  // Bound to the texts' buttons.
  void OnContinueClicked();

 protected:
  InputHandlerFlags GetInputHandlerFlagsForState(State state) const override;
  bool CanShowState(State state) const override;
  void ShowState(State state, AdvisorPositionType advisorPosition) override;
  void OnPopupShown(Popup& popup) override;

 private:
  OngoingQuestsPopup* TopAchievementsPopup() const;
  engine::RectTransform* AchievementsButtonMask() const;

  // The popup whose scrolling the tutorial holds still, until it ends.
  OngoingQuestsPopup* _heldPopup = nullptr;
};

}  // namespace isle
