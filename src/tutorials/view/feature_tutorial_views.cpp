#include "src/tutorials/view/feature_tutorial_views.h"

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "src/core/localizations/localization_cache.h"
#include "src/gui/hud/hud_unlockable_feature_buttons.h"
#include "src/gui/hud/hud_view.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/services/localization/localization.h"
#include "src/economy/key_deals/views/key_deals_popup.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/quests/views/quest_popups.h"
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

// ---- the daily quests' and key deals' introductions

namespace {

engine::RectTransform* RectOf(const engine::Component* component) {
  return component != nullptr ? component->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// The popup's window, so that the spot leaves the rest of the screen dimmed.
engine::RectTransform* PopupMask(const Popup& popup) {
  auto* window = popup.gameObject()->GetComponentInChildren<PopupWindow>();
  return window != nullptr ? RectOf(window) : RectOf(&popup);
}

}  // namespace

template <class TTutorial, class TPopup>
TPopup* FeatureIntroductionTutorialView<TTutorial, TPopup>::TopFeaturePopup() const {
  PopupManagerView* popups = this->PopupsView();
  return popups != nullptr ? dynamic_cast<TPopup*>(popups->TopPopup()) : nullptr;
}

template <class TTutorial, class TPopup>
InputHandlerFlags FeatureIntroductionTutorialView<TTutorial, TPopup>::GetInputHandlerFlagsForState(State state) const {
  const auto step = static_cast<std::int32_t>(state);
  // While the texts explain the popup, it holds still.
  return step == 2 || step == 3 ? InputHandlerFlags::Tutorial | InputHandlerFlags::Popups : InputHandlerFlags::Tutorial;
}

template <class TTutorial, class TPopup>
bool FeatureIntroductionTutorialView<TTutorial, TPopup>::CanShowState(State state) const {
  if (!this->CanShowOnIsland()) return false;
  const auto step = static_cast<std::int32_t>(state);
  if (step == 2 || step == 3) return TopFeaturePopup() != nullptr;
  return !this->IsPopupShowing() && FeatureButtonMask() != nullptr;
}

template <class TTutorial, class TPopup>
void FeatureIntroductionTutorialView<TTutorial, TPopup>::ShowState(State state, AdvisorPositionType advisorPosition) {
  const Texts texts = FeatureTexts();
  const TutorialViewDependencies& dependencies = this->Dependencies();
  auto dialog = [&](LocalizedString text) {
    return TutorialDialogRequest(advisorPosition, DialogPositionType::Top, std::move(text), CharacterType::Rudo);
  };
  TutorialDialog* dialogs = dependencies.TutorialDialog;
  const auto step = static_cast<std::int32_t>(state);
  if (step == 1) {
    engine::RectTransform* button = FeatureButtonMask();
    if (dialogs != nullptr) {
      // A button along the top of the display would sit under the text.
      const auto spot = button != nullptr ? TutorialTarget::OnUI(*button).locate() : std::nullopt;
      const bool buttonAtTop = spot && spot->max.y > 0.75f * static_cast<float>(engine::Screen::height());
      dialogs->ShowDialog(TutorialDialogRequest(
          advisorPosition, buttonAtTop ? DialogPositionType::Bottom : DialogPositionType::Top,
          Localization::Format(Localization::Key("tutorial_lumo6_roads_unlocked_new_feature"), {texts.featureName}),
          CharacterType::Rudo));
    }
    if (button != nullptr) {
      if (TutorialMask* mask = dependencies.TutorialMask) mask->Show(TutorialTarget::OnUI(*button), true);
      if (TutorialPointer* pointer = dependencies.TutorialPointer) pointer->Show(TutorialTarget::OnUI(*button), 0, 60);
    }
    return;
  }
  if (step != 2 && step != 3) return;
  if (dialogs != nullptr) {
    TutorialDialogRequest request = dialog(Localization::Key(step == 2 ? texts.explanationKey : texts.lastKey));
    if (step == 2) {
      request.WithButton([this] { OnContinueClicked(); });
    } else {
      request.WithButton([this] { OnContinueClicked(); }, Localization::Key("got_it"));
    }
    dialogs->ShowDialog(request);
  }
  TPopup* popup = TopFeaturePopup();
  engine::RectTransform* window = popup != nullptr ? PopupMask(*popup) : nullptr;
  if (window != nullptr && dependencies.TutorialMask != nullptr) {
    dependencies.TutorialMask->Show(TutorialTarget::OnUI(*window), true);
  }
}

template class FeatureIntroductionTutorialView<DailyQuestsTutorial, DailyQuestsPopup>;
template class FeatureIntroductionTutorialView<KeyDealsTutorial, KeyDealsPopup>;

engine::RectTransform* DailyQuestsTutorialView::FeatureButtonMask() const {
  const HUDView* hud = Dependencies().HUDView;
  return hud != nullptr ? RectOf(hud->Objects().dailyQuestsButton) : nullptr;
}

DailyQuestsTutorialView::Texts DailyQuestsTutorialView::FeatureTexts() const {
  return {Localization::Key("daily_quests_title"), "tutorial_raxo_daily_quests_challenges",
          "tutorial_raxo_daily_quests_rewards"};
}

engine::RectTransform* KeyDealsTutorialView::FeatureButtonMask() const {
  const HUDView* hud = Dependencies().HUDView;
  return hud != nullptr ? RectOf(hud->Objects().keyDealsButton) : nullptr;
}

KeyDealsTutorialView::Texts KeyDealsTutorialView::FeatureTexts() const {
  return {Localization::Key("key_deals_title"), "tutorial_raxo_key_deals_deals",
          "tutorial_raxo_key_deals_return_regularly"};
}

}  // namespace isle
