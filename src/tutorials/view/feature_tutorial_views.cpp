#include "src/tutorials/view/feature_tutorial_views.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/core/localizations/localization_cache.h"
#include "src/gui/hud/hud_unlockable_feature_buttons.h"
#include "src/gui/hud/hud_view.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/services/localization/localization.h"
#include "src/wheel_of_fortune/popup/wheel_of_fortune_popup.h"

namespace isle {

void WheelOfFortuneTutorialView::OnContinueClicked() {
  if (WheelofFortuneTutorial* tutorial = Tutorial()) tutorial->TextDismissed();
}

WheelOfFortunePopup* WheelOfFortuneTutorialView::TopWheelPopup() const {
  PopupManagerView* popups = PopupsView();
  return popups != nullptr ? dynamic_cast<WheelOfFortunePopup*>(popups->TopPopup()) : nullptr;
}

engine::RectTransform* WheelOfFortuneTutorialView::WheelButtonMask() const {
  const HUDView* hud = Dependencies().HUDView;
  HUDWheelOfFortuneButton* button = hud != nullptr ? hud->Objects().wheelOfFortuneButton : nullptr;
  return button != nullptr ? button->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

bool WheelOfFortuneTutorialView::CanShowState(State state) const {
  if (!CanShowOnIsland()) return false;
  if (state == State::OpenPopup) return !IsPopupShowing() && WheelButtonMask() != nullptr;
  return TopWheelPopup() != nullptr;
}

void WheelOfFortuneTutorialView::ShowState(State state, AdvisorPositionType advisorPosition) {
  const LocalizedString wheelName = LocalizationCache::WheelOfFortune();
  auto dialog = [&](LocalizedString text) {
    return TutorialDialogRequest(advisorPosition, DialogPositionType::Top, std::move(text), CharacterType::WheelOfFortune);
  };
  TutorialDialog* dialogs = Dependencies().TutorialDialog;
  switch (state) {
    case State::OpenPopup:
      if (engine::RectTransform* button = WheelButtonMask()) {
        if (TutorialMask* mask = Dependencies().TutorialMask) mask->Show(TutorialTarget::OnUI(*button), true);
        if (TutorialPointer* pointer = Dependencies().TutorialPointer) pointer->Show(TutorialTarget::OnUI(*button), 0, 60);
      }
      if (dialogs != nullptr) {
        dialogs->ShowDialog(dialog(Localization::Format(Localization::Key("tutorial.fortune_spinner.check_out"), {wheelName})));
      }
      break;
    case State::Explanation:
      if (dialogs != nullptr) {
        dialogs->ShowDialog(
            dialog(Localization::Format(Localization::Key("tutorial.fortune_spinner.explanation"), {wheelName}))
                .WithButton([this] { OnContinueClicked(); })
                .SetOverlay(true));
      }
      break;
    case State::TimeToSpin:
      if (WheelOfFortunePopup* popup = TopWheelPopup(); popup != nullptr && popup->SpinButtonsMaskTransform() != nullptr) {
        engine::RectTransform& buttons = *popup->SpinButtonsMaskTransform();
        if (TutorialMask* mask = Dependencies().TutorialMask) mask->Show(TutorialTarget::OnUI(buttons), true);
        if (TutorialPointer* pointer = Dependencies().TutorialPointer) pointer->Show(TutorialTarget::OnUI(buttons), 0, 60);
      }
      if (dialogs != nullptr) dialogs->ShowDialog(dialog(Localization::Key("tutorial.fortune_spinner.try_out")));
      break;
    default:
      // Closing the popup is the player's own step.
      break;
  }
}

}  // namespace isle
