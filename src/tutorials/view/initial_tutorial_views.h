// The views of the first session's text tutorials: the welcome, the crane limit, the crane gift and
// the city bars. Each shows its step's dialog (and, for the cranes and the bars, a spot on the
// display) while the town is on screen with no popup open.
#pragma once

#include "src/tutorials/model/initial/initial_tutorials.h"
#include "src/tutorials/view/tutorial_view.h"

namespace isle {

template <class TTutorial>
class TextTutorialView : public TutorialView<TTutorial, typename TTutorial::TutorialState> {
 public:
  // Bound to the dialog's button.
  void OnContinueClicked() {
    if (TTutorial* tutorial = this->Tutorial()) tutorial->TextDismissed();
  }

 protected:
  bool CanShowState(typename TTutorial::TutorialState /*state*/) const override {
    return this->CanShowOnIsland() && !this->IsPopupShowing();
  }
  void ShowDialog(TutorialDialogRequest request) {
    if (TutorialDialog* dialog = this->Dependencies().TutorialDialog) dialog->ShowDialog(request);
  }
};

class StartTutorialView final : public TextTutorialView<StartTutorial> {
 public:
  TutorialType Type() const override { return TutorialType::Start; }

 protected:
  HUDRegionFlags GetHUDRegionFlagsForState(StartTutorial::TutorialState /*state*/) const override {
    return HUDRegionFlags::All();
  }
  void ShowState(StartTutorial::TutorialState state, AdvisorPositionType advisorPosition) override;
};

class CranesTutorialView final : public TextTutorialView<CranesTutorial> {
 public:
  TutorialType Type() const override { return TutorialType::Cranes; }

 protected:
  AdvisorPositionType GetAdvisorPositionForState(CranesTutorial::TutorialState /*state*/) const override {
    return AdvisorPositionType::Left;
  }
  void ShowState(CranesTutorial::TutorialState state, AdvisorPositionType advisorPosition) override;
};

class CraneGiftTutorialView final : public TextTutorialView<CraneGiftTutorial> {
 public:
  TutorialType Type() const override { return TutorialType::CraneGift; }

 protected:
  AdvisorPositionType GetAdvisorPositionForState(CraneGiftTutorial::TutorialState /*state*/) const override {
    return AdvisorPositionType::Left;
  }
  void ShowState(CraneGiftTutorial::TutorialState state, AdvisorPositionType advisorPosition) override;
};

class CityStatsBarsTutorialView final : public TextTutorialView<CityStatsBarsTutorial> {
 public:
  TutorialType Type() const override { return TutorialType::CityStatsBars; }

 protected:
  AdvisorPositionType GetAdvisorPositionForState(CityStatsBarsTutorial::TutorialState /*state*/) const override {
    return AdvisorPositionType::Left;
  }
  void ShowState(CityStatsBarsTutorial::TutorialState state, AdvisorPositionType advisorPosition) override;
};

}  // namespace isle
