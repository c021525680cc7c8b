/*
 * Leads the player from the weekly challenges button on the HUD into the event's popup and
 * explains the popup part by part. The first step needs the button in sight and no popup open, the
 * later ones need the event's popup on top, and CanShowState tells the two apart. ShowState looks
 * up the popup's areas each time, puts the spot and hand on them and shows a text whose button
 * reports back to the tutorial.
 */
#include "src/tutorials/view/event_tutorial_views.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/core/localizations/localization_cache.h"
#include "src/gui/hud/hud_view.h"
#include "src/liveops/weekly_challenges_event/views/weekly_challenges_event_views.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/popups/weekly_challenges_popup/weekly_challenges_popup.h"
#include "src/services/localization/localization.h"

namespace isle {

void WeeklyChallengesEventPopupTutorialView::OnContinueClicked() {
  if (WeeklyChallengesEventPopupTutorial* tutorial = Tutorial()) tutorial->TextDismissed();
}

// Null when no popup is open and also when a different one lies on top, so a covered event popup
// counts as absent.
WeeklyChallengesEventPopup* WeeklyChallengesEventPopupTutorialView::TopEventPopup() const {
  PopupManagerView* popups = PopupsView();
  return popups != nullptr ? dynamic_cast<WeeklyChallengesEventPopup*>(popups->TopPopup()) : nullptr;
}

// Each link from the HUD to the button may be missing. A hidden button gives null too, which keeps
// the first step from pointing at nothing.
engine::RectTransform* WeeklyChallengesEventPopupTutorialView::EventButtonMask() const {
  const HUDView* hud = Dependencies().HUDView;
  const WeeklyChallengesEventView* view = hud != nullptr ? hud->Objects().weeklyChallengesEventView : nullptr;
  WeeklyChallengesEventButton* button = view != nullptr ? view->HUDButton() : nullptr;
  if (button == nullptr || !button->gameObject()->activeInHierarchy()) return nullptr;
  return button->gameObject()->GetComponent<engine::RectTransform>();
}

// The two conditions exclude each other: opening the popup ends the conditions for the first step
// and meets those of the later ones. Closing or covering it holds the later steps back.
bool WeeklyChallengesEventPopupTutorialView::CanShowState(State state) const {
  if (!CanShowOnIsland()) return false;
  if (state == State::OpenPopup) return !IsPopupShowing() && EventButtonMask() != nullptr;
  return TopEventPopup() != nullptr;
}

void WeeklyChallengesEventPopupTutorialView::ShowState(State state, AdvisorPositionType advisorPosition) {
  WeeklyChallengesEventPopupTutorial* tutorial = Tutorial();
  if (tutorial == nullptr) return;
  const LocalizedString character = LocalizationCache::Vuza();
  TutorialMask* mask = Dependencies().TutorialMask;
  TutorialPointer* pointer = Dependencies().TutorialPointer;
  // A closed mask keeps the popup still while the tutorial explains it.
  auto point = [&](engine::RectTransform* area, bool canClickInside, float offset, bool withPointer, float rotation = 0) {
    // A missing area leaves out spot and hand alike; the step's text is shown regardless.
    if (area == nullptr) return;
    if (mask != nullptr) mask->ShowOnUI(*area, canClickInside);
    if (withPointer && pointer != nullptr) pointer->ShowOnUI(*area, rotation, offset);
  };
  auto say = [&](DialogPositionType position, LocalizedString text, LocalizedString button, bool overlay) {
    if (TutorialDialog* dialogs = Dependencies().TutorialDialog) {
      // The click is bound to this view's life, since the dialog keeps it beyond this call.
      dialogs->ShowDialog(TutorialDialogRequest(advisorPosition, position, std::move(text), CharacterType::WeeklyChallengesEvent)
                              .WithButton(WhileAlive([this] { OnContinueClicked(); }), std::move(button))
                              .SetOverlay(overlay));
    }
  };
  // Used as the button's label by the greeting and the closing text, with the character's name
  // filled in.
  const LocalizedString thanks = Localization::Format(Localization::Key("thanks_character"), {character});
  // Null during the first step, which runs before the popup opens, so the cases that use it check
  // it again.
  WeeklyChallengesEventPopup* popup = TopEventPopup();
  switch (state) {
    case State::OpenPopup:
      // The spot lets the tap through to the button. No text goes with it, so there is nothing to
      // dismiss and the player has to open the popup.
      point(EventButtonMask(), true, 60, true);
      break;
    case State::GreetingsText:
      say(DialogPositionType::Top,
          Localization::Format(Localization::Key("tutorial.challenges_event.greeting_body"), {character, tutorial->EventTitle()}),
          thanks, true);
      break;
    case State::ShowWeeklyRewardText:
      // The reward sits at the popup's top, where a hand from above would leave the screen: it points up
      // from below instead (turned over, the offset runs downwards).
      if (popup != nullptr) point(popup->WeeklyRewardTutorialMaskArea(), false, 60, true, 180);
      // Placed at the bottom because the reward it explains is at the top.
      say(DialogPositionType::Bottom, Localization::Key("tutorial_challenges_event_rare_reward"),
          Localization::Key("tutorial.weekly_challenges.show_reward_button"), false);
      break;
    case State::ShowTasksText:
      // The offset of 0 has no effect here, since no hand is shown with this spot.
      if (popup != nullptr) point(popup->TasksTutorialMaskArea(), false, 0, false);
      say(DialogPositionType::Top, Localization::Key("tutorial.weekly_challenges.show_tasks_body"), Localization::Key("cool"),
          false);
      break;
    case State::SkipTasksText:
      if (popup != nullptr) point(popup->GetSkipTasksTutorialMaskArea(), false, 60, true);
      say(DialogPositionType::Bottom, Localization::Key("tutorial.weekly_challenges.skip_tasks_body"),
          Localization::Key("ah_i_see"), false);
      break;
    case State::TasksRewardText:
      if (popup != nullptr) point(popup->ProgressTutorialMaskArea(), false, 50, true);
      say(DialogPositionType::Bottom, Localization::Key("tutorial_challenges_event_progress_bar"), Localization::Key("got_it"),
          false);
      break;
    case State::FinishText:
      // No part of the popup is marked any more, so the text brings its own darkening, as the
      // greeting does.
      say(DialogPositionType::Top, Localization::Key("tutorial.weekly_challenges.finish_body"), thanks, true);
      break;
    case State::None:
      break;
  }
}

}  // namespace isle
