/*
 * Decides when the steps of the feature tutorials may show and draws them as a dialog, a mask and
 * a pointer over the display's button or the feature's popup. CanShowState tests for the button or
 * popup a step needs, and ShowState looks them up afresh, leaving out whatever is missing. Texts
 * with a button report back through OnContinueClicked to the tutorial's TextDismissed, while texts
 * without one wait for the player to act. Daily quests and key deals share one template driven by
 * step numbers; the wheel and the achievements switch on their own states.
 */
#include "src/tutorials/view/feature_tutorial_views.h"

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/core/localizations/localization_cache.h"
#include "src/gui/hud/hud_unlockable_feature_buttons.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/hud/hud_view.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/services/localization/localization.h"
#include "src/economy/key_deals/views/key_deals_popup.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/quests/views/quest_item_view.h"
#include "src/quests/views/quest_popups.h"
#include "src/wheel_of_fortune/popup/wheel_of_fortune_popup.h"

namespace isle {

// A tap that arrives when the view has no tutorial does nothing. Otherwise the tutorial is told
// and nothing is redrawn here.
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
  // Pointing at the button needs a screen without popups and a button to point at. The other
  // states, also those ShowState draws nothing for, need the wheel's popup on top; one covered by
  // another popup does not count.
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
        if (TutorialMask* mask = Dependencies().TutorialMask) mask->ShowOnUI(*button, true);
        if (TutorialPointer* pointer = Dependencies().TutorialPointer) pointer->ShowOnUI(*button, 0, 60);
      }
      if (dialogs != nullptr) {
        dialogs->ShowDialog(dialog(Localization::Format(Localization::Key("tutorial.fortune_spinner.check_out"), {wheelName})));
      }
      break;
    case State::Explanation:
      if (dialogs != nullptr) {
        // The callback captures this and may be tapped much later, which is why it goes through
        // WhileAlive. No spot is marked in this step, so the dialog is given an overlay instead.
        dialogs->ShowDialog(
            dialog(Localization::Format(Localization::Key("tutorial.fortune_spinner.explanation"), {wheelName}))
                .WithButton(WhileAlive([this] { OnContinueClicked(); }))
                .SetOverlay(true));
      }
      break;
    case State::TimeToSpin:
      // The popup and the area of its spin buttons can each be missing, and the text then stands
      // alone. It has no button, so nothing in this view ends the step.
      if (WheelOfFortunePopup* popup = TopWheelPopup(); popup != nullptr && popup->SpinButtonsMaskTransform() != nullptr) {
        engine::RectTransform& buttons = *popup->SpinButtonsMaskTransform();
        if (TutorialMask* mask = Dependencies().TutorialMask) mask->ShowOnUI(buttons, true);
        if (TutorialPointer* pointer = Dependencies().TutorialPointer) pointer->ShowOnUI(buttons, 0, 60);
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

// Passes null on, so that display members and popup parts can be handed over without a test of
// their own.
engine::RectTransform* RectOf(const engine::Component* component) {
  return component != nullptr ? component->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// The part of the popup it names for the tutorials, or else its window, so that the spot leaves the
// rest of the screen dimmed.
template <class TPopup>
engine::RectTransform* PopupMask(const TPopup& popup) {
  // Decided as the template is compiled: a popup class without TutorialMask() skips the call
  // instead of failing to build. A class that has it but returns null goes on to the window, and a
  // popup without a window gives its own rectangle.
  if constexpr (requires { popup.TutorialMask(); }) {
    if (engine::RectTransform* mask = popup.TutorialMask()) return mask;
  }
  auto* window = popup.gameObject()->template GetComponentInChildren<PopupWindow>();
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
  // The states are read as numbers so that one body serves both tutorials' enumerations: 1 points
  // at the button, 2 and 3 explain the popup. Renumbering either enumeration would change the
  // behaviour here without a compile error.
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
      // Heights count from the bottom of the screen. On one 720 high the limit is 540: a button
      // reaching up to 700 sends the text to the bottom, one reaching 300 leaves it on top. If no
      // button is located, the text stays on top.
      const bool buttonAtTop = spot && spot->max.y > 0.75f * static_cast<float>(engine::Screen::height());
      dialogs->ShowDialog(TutorialDialogRequest(
          advisorPosition, buttonAtTop ? DialogPositionType::Bottom : DialogPositionType::Top,
          Localization::Format(Localization::Key("tutorial_lumo6_roads_unlocked_new_feature"), {texts.featureName}),
          CharacterType::Rudo));
    }
    if (button != nullptr) {
      if (TutorialMask* mask = dependencies.TutorialMask) mask->ShowOnUI(*button, true);
      if (TutorialPointer* pointer = dependencies.TutorialPointer) pointer->ShowOnUI(*button, 0, 60);
    }
    return;
  }
  if (step != 2 && step != 3) return;
  if (dialogs != nullptr) {
    TutorialDialogRequest request = dialog(Localization::Key(step == 2 ? texts.explanationKey : texts.lastKey));
    // WithButton changes the request in place, so its result can be dropped. Both steps end in the
    // same handler; only the last one gives its button the got_it label.
    if (step == 2) {
      request.WithButton(this->WhileAlive([this] { OnContinueClicked(); }));
    } else {
      request.WithButton(this->WhileAlive([this] { OnContinueClicked(); }), Localization::Key("got_it"));
    }
    dialogs->ShowDialog(request);
  }
  TPopup* popup = TopFeaturePopup();
  engine::RectTransform* window = popup != nullptr ? PopupMask(*popup) : nullptr;
  if (window != nullptr && dependencies.TutorialMask != nullptr) {
    dependencies.TutorialMask->ShowOnUI(*window, true);
  }
}

// The template's members are declared in the header but defined here, so each pairing used
// elsewhere has to be instantiated in this file, below the definitions. A new feature's view
// without its line here would fail to link.
template class FeatureIntroductionTutorialView<DailyQuestsTutorial, DailyQuestsPopup>;
template class FeatureIntroductionTutorialView<KeyDealsTutorial, KeyDealsPopup>;

engine::RectTransform* DailyQuestsTutorialView::FeatureButtonMask() const {
  const HUDView* hud = Dependencies().HUDView;
  return hud != nullptr ? RectOf(hud->Objects().dailyQuestsButton) : nullptr;
}

// Filled by position: the name for step 1, then the text of step 2, then that of step 3. The keys
// are literals, so the string views stay valid after the return.
DailyQuestsTutorialView::Texts DailyQuestsTutorialView::FeatureTexts() const {
  return {Localization::Key("quests.title_daily"), "tutorial_raxo_daily_quests_challenges",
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

// ---- the achievements' introduction

void AchievementsTutorialView::OnContinueClicked() {
  if (AchievementsTutorial* tutorial = Tutorial()) tutorial->TextDismissed();
}

// Gives the popup its scrolling back, except on destruction, when the popup may already be gone.
// The pointer is cleared in both cases, so a second call finds nothing to release.
void AchievementsTutorialView::Deinitialize(bool isDestroyed) {
  if (!isDestroyed && _heldPopup != nullptr) _heldPopup->ToggleScrolling(true);
  _heldPopup = nullptr;
  TutorialView::Deinitialize(isDestroyed);
}

// Scrolling stops as soon as the popup shows, whichever state the tutorial is in, and the popup is
// remembered so that Deinitialize can undo it.
void AchievementsTutorialView::OnPopupShown(Popup& popup) {
  TutorialView::OnPopupShown(popup);
  if (auto* achievements = dynamic_cast<OngoingQuestsPopup*>(&popup)) {
    achievements->ToggleScrolling(false);
    _heldPopup = achievements;
  }
}

OngoingQuestsPopup* AchievementsTutorialView::TopAchievementsPopup() const {
  PopupManagerView* popups = PopupsView();
  return popups != nullptr ? dynamic_cast<OngoingQuestsPopup*>(popups->TopPopup()) : nullptr;
}

engine::RectTransform* AchievementsTutorialView::AchievementsButtonMask() const {
  const HUDView* hud = Dependencies().HUDView;
  return hud != nullptr ? RectOf(hud->Objects().ongoingQuestsButton) : nullptr;
}

InputHandlerFlags AchievementsTutorialView::GetInputHandlerFlagsForState(State state) const {
  // Only the reward to collect may be touched inside the popup.
  return state == State::CollectReward ? InputHandlerFlags::Tutorial : InputHandlerFlags::Tutorial | InputHandlerFlags::Popups;
}

bool AchievementsTutorialView::CanShowState(State state) const {
  switch (state) {
    case State::IntroText:
    case State::OpenPopup:
      return CanShowOnIsland() && !IsPopupShowing() && (state == State::IntroText || AchievementsButtonMask() != nullptr);
    case State::OverviewText:
    case State::CollectReward:
      return TopAchievementsPopup() != nullptr;
    case State::PlayMoreText:
    case State::HaveFunText:
      // The closing texts show over the achievements popup or over no popup; only a different
      // popup on top holds them back.
      return !IsPopupShowing() || TopAchievementsPopup() != nullptr;
    default:
      return false;
  }
}

void AchievementsTutorialView::ShowState(State state, AdvisorPositionType advisorPosition) {
  const TutorialViewDependencies& dependencies = Dependencies();
  TutorialDialog* dialogs = dependencies.TutorialDialog;
  auto dialog = [&](std::string_view key, DialogPositionType position = DialogPositionType::Top) {
    return TutorialDialogRequest(advisorPosition, position, Localization::Key(key), CharacterType::Rudo);
  };
  // A missing rectangle skips mask and hand together, so callers pass on what they found without
  // testing it. The second argument decides whether the hand joins the mask.
  auto spot = [&](engine::RectTransform* rect, bool point) {
    if (rect == nullptr) return;
    if (TutorialMask* mask = dependencies.TutorialMask) mask->ShowOnUI(*rect, true);
    if (TutorialPointer* pointer = dependencies.TutorialPointer; point && pointer != nullptr) {
      pointer->ShowOnUI(*rect, 0, 60);
    }
  };
  OngoingQuestsPopup* popup = TopAchievementsPopup();
  // Null when the popup is not on top, which PlayMoreText allows; spot then marks nothing and the
  // text shows alone.
  engine::RectTransform* window = popup != nullptr ? PopupMask(*popup) : nullptr;
  switch (state) {
    case State::IntroText:
      if (dialogs != nullptr) {
        dialogs->ShowDialog(dialog("tutorial_raxo_achievement_completed").WithButton(WhileAlive([this] { OnContinueClicked(); })).SetOverlay(true));
      }
      break;
    case State::OpenPopup:
      spot(AchievementsButtonMask(), true);
      if (dialogs != nullptr) dialogs->ShowDialog(dialog("let_me_show_you"));
      break;
    case State::OverviewText:
      spot(window, false);
      if (dialogs != nullptr) {
        dialogs->ShowDialog(dialog("tutorial_raxo_achievement_overview").WithButton(WhileAlive([this] { OnContinueClicked(); })));
      }
      break;
    // The braces keep item and mask inside this case; without them the jump to a later case would
    // cross their initialization and not compile.
    case State::CollectReward: {
      QuestItemView* item = popup != nullptr ? popup->FirstCollectableQuestItem() : nullptr;
      engine::RectTransform* mask = item != nullptr ? item->TutorialMask() : nullptr;
      // Prefers the item's own tutorial area, then its collect button, and with no collectable
      // item marks nothing.
      spot(mask != nullptr ? mask : item != nullptr ? RectOf(item->CollectButton()) : nullptr, true);
      if (dialogs != nullptr) dialogs->ShowDialog(dialog("tutorial_raxo_achievement_reward", DialogPositionType::Bottom));
      break;
    }
    case State::PlayMoreText:
      spot(window, false);
      if (dialogs != nullptr) {
        dialogs->ShowDialog(dialog("tutorial_raxo_achievement_play_more").WithButton(WhileAlive([this] { OnContinueClicked(); })));
      }
      break;
    case State::HaveFunText:
      if (dialogs != nullptr) {
        dialogs->ShowDialog(dialog("tutorial_have_fun")
                                .WithButton(WhileAlive([this] { OnContinueClicked(); }), Localization::Key("tutorial_bye"))
                                .SetOverlay(true));
      }
      break;
    default:
      break;
  }
}

}  // namespace isle
