/*
 * Draws the steps of two tutorials about the leaderboard event island: an introduction and a
 * lesson on exchanging currency. For a given state, `CanShowState` says whether the screen can
 * carry the step, and `ShowState` then places the mask, pointer, camera and dialog. Both ask the
 * same mask helpers, where null means the target is not on screen, so a step waits rather than
 * pointing at nothing. The views hold no progress of their own: a dialog button or a finished
 * camera move is reported to the tutorial model. The introduction also listens for changes of the
 * event's display, and must drop that handler on deinitialization.
 */
#include "src/tutorials/view/lei_tutorial_views.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/eventislands/island/event_island_building.h"
#include "src/eventislands/views/event_island_hud_view.h"
#include "src/eventislands/views/event_island_view.h"
#include "src/eventislands/views/leaderboard_event_island_event_view.h"
#include "src/eventislands/views/lei_leaderboard_hud_button.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/grid/island/i_city_stat_buildings.h"
#include "src/gui/hud/hud_view.h"
#include "src/popups/building_popup/building_popup_conversion_contents.h"
#include "src/popups/event_island_building_popup/event_island_building_popup.h"
#include "src/popups/event_island_building_warehouse_popup/event_island_building_warehouse_popup.h"
#include "src/popups/lei_leaderboard_popup/lei_leaderboard_popup.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"
#include "src/tutorials/view/tutorial_island_guide.h"

namespace isle {

namespace {

// Upper bound for the introduction: `CanShowState` refuses any state whose number is greater. A
// new step placed after `GoodLuckText` in the enum stays hidden until this constant moves with it.
constexpr std::int32_t kLastIntroState = static_cast<std::int32_t>(LEIIntroTutorialState::GoodLuckText);

// Null covers three cases alike: no event view, no display created yet, and a display that exists
// but is inactive, be it through itself or a parent.
EventIslandHUDView* ShownHUD(const LeaderboardEventIslandEventView* eventView) {
  EventIslandHUDView* hud = eventView != nullptr ? eventView->HUDInstance() : nullptr;
  return hud != nullptr && hud->gameObject()->activeInHierarchy() ? hud : nullptr;
}

engine::RectTransform* ActiveRect(const engine::Component* component) {
  return component != nullptr && component->gameObject()->activeInHierarchy()
             ? component->gameObject()->GetComponent<engine::RectTransform>()
             : nullptr;
}

// A spot, with the hand when asked; clicks inside reach what it shows.
void SpotOnDisplay(const TutorialViewDependencies& dependencies, engine::RectTransform* rect, bool withPointer,
                   float rotation = 0) {
  // A null target leaves mask and pointer as they are. Callers still show their dialog afterwards,
  // so the step keeps its text even when there is nothing to highlight.
  if (rect == nullptr) return;
  if (dependencies.TutorialMask != nullptr) dependencies.TutorialMask->ShowOnUI(*rect, true);
  if (withPointer && dependencies.TutorialPointer != nullptr) {
    dependencies.TutorialPointer->ShowOnUI(*rect, rotation, 60);
  }
}

}  // namespace

bool ShowsEventIsland(const BaseIslandView* islandView, const EventIsland* island) {
  // The cast gives null both for a missing view and for a view of another kind of island. The
  // islands are then compared by address, so a different event island does not match even if its
  // data looks the same.
  const auto* shown = dynamic_cast<const EventIslandView*>(islandView);
  return shown != nullptr && island != nullptr && shown->EventIsland() == island;
}

// `Hide` in the shared base calls this with whatever island is subscribed, which may be none,
// hence the null checks on both the view and its camera.
void StopIslandCamera(BaseIslandView* islandView) {
  if (islandView == nullptr) return;
  if (IslandCameraOperatorView* camera = islandView->CameraOperatorView()) camera->StopAllAnimations();
}

void LEIIntroTutorialView::Initialize(LEIIntroTutorial& tutorial, const TutorialViewDependencies& dependencies) {
  const HUDView* hud = dependencies.HUDView;
  LeaderboardEventIslandEventView* eventView = hud != nullptr ? hud->Objects().leaderboardEventIslandEventView : nullptr;
  // Stored before the base initializes, so that a visibility check made from there on already
  // finds the event view. Without it `CanShowState` would refuse every step.
  _leaderboardEventIslandEventView = eventView;
  if (eventView != nullptr) {
    // The handler captures `this`, so the handle is kept for `Deinitialize` to remove it. It lets
    // a waiting step appear once the display is created, and rechecks the current one when the
    // display goes.
    _hudChangedHandle = eventView->HUDInstanceChangedEvent.Add([this] { UpdateTutorialVisibility(); });
  }
  TutorialView::Initialize(tutorial, dependencies);
}

// The handler goes first, so a display change during the rest of the teardown can't call back into
// this view. Clearing the reference and the handle makes a repeated call skip the removal.
void LEIIntroTutorialView::Deinitialize(bool isDestroyed) {
  if (LeaderboardEventIslandEventView* eventView = _leaderboardEventIslandEventView.get()) {
    eventView->HUDInstanceChangedEvent.Remove(_hudChangedHandle);
  }
  _leaderboardEventIslandEventView = nullptr;
  _hudChangedHandle = 0;
  LEITutorialViewBase::Deinitialize(isDestroyed);
}

void LEIIntroTutorialView::OnContinueClicked() {
  if (LEIIntroTutorial* tutorial = Tutorial()) tutorial->TextDismissed();
}

// The same result serves as condition in `CanShowState` and as target in `ShowState`. An inactive
// button gives null even if the display has a separate mask transform, because that transform
// alone doesn't prove that the button can be seen.
engine::RectTransform* LEIIntroTutorialView::WarehouseButtonMask() const {
  const EventIslandHUDView* hud = ShownHUD(_leaderboardEventIslandEventView.get());
  if (hud == nullptr || ActiveRect(hud->Objects().warehouseButton) == nullptr) return nullptr;
  // The button's face, without the count badge on its corner.
  return hud->Objects().warehouseTutorialMask != nullptr ? hud->Objects().warehouseTutorialMask
                                                         : ActiveRect(hud->Objects().warehouseButton);
}

engine::RectTransform* LEIIntroTutorialView::LeaderboardButtonMask() const {
  const LeaderboardEventIslandEventView* eventView = _leaderboardEventIslandEventView.get();
  // The button comes from the event view rather than from the display's objects, but it counts
  // only while the display itself is shown.
  if (ShownHUD(eventView) == nullptr) return nullptr;
  const LEILeaderboardHUDButton* button = eventView->LeaderboardButton();
  if (button == nullptr || !button->gameObject()->activeInHierarchy()) return nullptr;
  return button->TutorialMaskTransform() != nullptr ? button->TutorialMaskTransform() : ActiveRect(button);
}

// Looks at the top popup only. A leaderboard covered by another popup therefore gives null, and
// the steps that need it wait until it is uncovered.
LEILeaderboardPopup* LEIIntroTutorialView::TopLeaderboardPopup() const {
  const PopupManagerView* popups = PopupsView();
  return popups != nullptr ? dynamic_cast<LEILeaderboardPopup*>(popups->TopPopup()) : nullptr;
}

LEILeaderboardInfoPopup* LEIIntroTutorialView::TopLeaderboardInfoPopup() const {
  const PopupManagerView* popups = PopupsView();
  return popups != nullptr ? dynamic_cast<LEILeaderboardInfoPopup*>(popups->TopPopup()) : nullptr;
}

InputHandlerFlags LEIIntroTutorialView::GetInputHandlerFlagsForState(State state) const {
  switch (state) {
    // Only the displays answer while the player looks for the button.
    case State::OpenWarehouse:
    case State::OpenLeaderboard:
      // The flags name the inputs held back. The complement sets every bit except those of `HUD`,
      // so a handler flag added later is held back here too, without a change to this line.
      return static_cast<InputHandlerFlags>(~static_cast<std::int32_t>(InputHandlerFlags::HUD));
    // These texts can stand over an open popup, so popups are held back as well, in addition to
    // what the base withholds. Otherwise the player could act in the popup before dismissing the
    // text.
    case State::InvestText:
    case State::ActivateBuilding: return TutorialView::GetInputHandlerFlagsForState(state) | InputHandlerFlags::Popups;
    default: return TutorialView::GetInputHandlerFlagsForState(state);
  }
}

AdvisorPositionType LEIIntroTutorialView::GetAdvisorPositionForState(State state) const {
  if (state == State::OpenLeaderboard || state == State::LeaderboardRewardsText) return AdvisorPositionType::Left;
  return TutorialView::GetAdvisorPositionForState(state);
}

bool LEIIntroTutorialView::CanShowState(State state) const {
  if (!IsOnTheTutorialsIsland() || static_cast<std::int32_t>(state) > kLastIntroState) return false;
  // Both buttons belong to the event's display, which popups such as the warehouse hide a while.
  const LeaderboardEventIslandEventView* eventView = _leaderboardEventIslandEventView.get();
  // Asks for the display itself, not through `ShownHUD`: it has to exist but may be hidden.
  // Demanding a visible one would block the steps that run on top of a popup while that popup
  // hides the display.
  const EventIslandHUDView* hud = eventView != nullptr ? eventView->HUDInstance() : nullptr;
  if (hud == nullptr || hud->Objects().warehouseButton == nullptr || eventView->LeaderboardButton() == nullptr) {
    return false;
  }
  const PopupManagerView* popups = PopupsView();
  // May be null when nothing is open. The casts below then give null too, so steps that need a
  // certain popup are refused without a separate check.
  const Popup* top = popups != nullptr ? popups->TopPopup() : nullptr;
  switch (state) {
    case State::OpenWarehouse: return !IsPopupShowing() && WarehouseButtonMask() != nullptr;
    case State::OpenLeaderboard: return !IsPopupShowing() && LeaderboardButtonMask() != nullptr;
    case State::InvestText:
      // Works with or without the warehouse: no popup passes, the warehouse on top passes, and any
      // other popup on top makes the text wait.
      return !IsPopupShowing() || dynamic_cast<const EventIslandBuildingWarehousePopup*>(top) != nullptr;
    case State::ActivateBuilding: return dynamic_cast<const EventIslandBuildingPopup*>(top) != nullptr;
    case State::CurrentRankText:
    case State::ShowLeaderboardInfo: return TopLeaderboardPopup() != nullptr;
    case State::LeaderboardRewardsText: return TopLeaderboardInfoPopup() != nullptr;
    default: return !IsPopupShowing();
  }
}

void LEIIntroTutorialView::ShowState(State state, AdvisorPositionType advisorPosition) {
  LEIIntroTutorial* tutorial = Tutorial();
  BaseIslandView* island = SubscribedIsland();
  if (tutorial == nullptr || island == nullptr || !tutorial->CachedTutorialData()) return;
  const CachedLEIIntroTutorialData& data = *tutorial->CachedTutorialData();
  const TutorialViewDependencies& dependencies = Dependencies();
  // Captures by reference, which is fine because `say` runs only within this call. The button's
  // callback outlives the call, so it captures just `this` and is wrapped in `WhileAlive`.
  auto say = [&](LocalizedString text, DialogPositionType position = DialogPositionType::Top, bool withButton = true) {
    TutorialDialog* dialogs = dependencies.TutorialDialog;
    if (dialogs == nullptr) return;
    TutorialDialogRequest request(advisorPosition, position, std::move(text), CharacterType::LeaderboardEventIslandEvent);
    if (withButton) request.WithButton(WhileAlive([this] { OnContinueClicked(); }));
    dialogs->ShowDialog(request.SetOverlay(false));
  };
  auto text = [&](std::string_view key) { say(Localization::Key(key)); };
  // Unlike `text`, it shows no button: the dialog offers no way to move on, since the player is
  // meant to perform the step.
  auto action = [&](std::string_view key, DialogPositionType position = DialogPositionType::Top) {
    say(Localization::Key(key), position, false);
  };
  switch (state) {
    case State::WelcomeText:
      say(Localization::Format(Localization::Key("event_island_tutorial_welcome_to_x"), {data.EventName}));
      break;
    case State::GoalText: text("lei_tutorial_goal_leaderboard"); break;
    case State::TemporaryIslandText:
      say(Localization::Format(Localization::Key("event_island_tutorial_temporary_island_disappears_in_x"),
                               {Localization::Days(data.TimeLeftInDays)}));
      break;
    case State::StartFromScratchText: text("event_island_tutorial_starting_from_scratch"); break;
    case State::XpLevelText: text("event_island_tutorial_xp_level_does_not_matter"); break;
    case State::SupplyBuildings: text("event_island_tutorial_supply_buildings"); break;
    case State::OpenWarehouse:
      SpotOnDisplay(dependencies, WarehouseButtonMask(), true);
      action("event_island_tutorial_use_the_building_warehouse");
      break;
    case State::InvestText: text("event_island_tutorial_invest_wisely"); break;
    case State::OpenLockedBuilding:
      // Without a locked building the step comes down to its dialog, with no pointer and no
      // scrolling.
      if (data.LockedBuilding != nullptr) {
        AllowGridObjectInteraction(*data.LockedBuilding);
        PointToGridObject(*data.LockedBuilding);
        ScrollToGridObject(*data.LockedBuilding, MaxZoom());
      }
      action("lei_tutorial_buildings_on_island", DialogPositionType::Bottom);
      break;
    case State::ActivateBuilding: text("lei_tutorial_activate_buildings"); break;
    case State::OpenLeaderboard:
      SpotOnDisplay(dependencies, LeaderboardButtonMask(), true);
      action("lei_tutorial_look_at_leaderboard");
      break;
    case State::CurrentRankText:
      // The popup is fetched again instead of being passed on from `CanShowState`, and the text is
      // shown even if it is gone.
      if (LEILeaderboardPopup* popup = TopLeaderboardPopup()) {
        SpotOnDisplay(dependencies, popup->RankingsTutorialMaskTransform(), false);
      }
      text("lei_tutorial_your_standings");
      break;
    case State::ShowLeaderboardInfo:
      if (LEILeaderboardPopup* popup = TopLeaderboardPopup()) {
        // The pointer is turned by 180 here, where the other spots use the default of 0.
        SpotOnDisplay(dependencies, popup->InfoTutorialMaskTransform(), true, 180);
      }
      action("lei_tutorial_leaderboard_info");
      break;
    case State::LeaderboardRewardsText:
      if (LEILeaderboardInfoPopup* popup = TopLeaderboardInfoPopup()) {
        SpotOnDisplay(dependencies, popup->TutorialMaskTransform(), false);
      }
      say(Localization::Key("lei_tutorial_earn_rewards"), DialogPositionType::Bottom);
      break;
    case State::MoveToStartExpansion:
      // This step has no dialog. What moves the tutorial on is the end of the camera move,
      // reported by the callback below.
      if (data.FirstExpansionBlock == nullptr) break;
      ScrollToGridArea(*island, data.FirstExpansionBlock->GridArea(), TutorialZoom::Center, 0.6f, true,
                       _cameraMoves.Bind([this](bool completed) {
                         // Read again when the move ends, because the tutorial may have gone since
                         // it began. An interrupted move, with `completed` false, reports nothing.
                         LEIIntroTutorial* running = Tutorial();
                         if (completed && running != nullptr && Dependencies().TutorialsAlive) {
                           running->CameraMovedToStartExpansion();
                         }
                       }));
      break;
    case State::GoodLuckText: text("tutorial_arena_good_luck"); break;
    // There is no `default`, so a compiler that checks enum switches can point out a new state
    // without a case.
    case State::None: break;
  }
}

void LEICurrencyConversionTutorialView::OnContinueClicked() {
  if (LEICurrencyConversionTutorial* tutorial = Tutorial()) tutorial->TextDismissed();
}

engine::RectTransform* LEICurrencyConversionTutorialView::BuildingPopupMask() const {
  const PopupManagerView* popups = PopupsView();
  const auto* popup = popups != nullptr ? dynamic_cast<const EventIslandBuildingPopup*>(popups->TopPopup()) : nullptr;
  // The building is tested by kind: it has to offer currency conversion. A popup with no building
  // fails the same cast.
  if (popup == nullptr || dynamic_cast<ICurrencyConversionBuilding*>(popup->Building()) == nullptr) return nullptr;
  // The stall's offers where they show, else its whole window.
  const BuildingPopupCurrencyConversionsContentParent* offers = popup->GetParts().currencyConversionsContentParent;
  const BuildingPopupCurrencyConversionsContent* content = offers != nullptr ? offers->CurrencyConversionsContent() : nullptr;
  // The offers are used only if their content exists, is active and has a mask. Otherwise the
  // window is the target, and if that is inactive too the result is null and `ShowConversion`
  // waits.
  if (content != nullptr && content->gameObject()->activeInHierarchy() && content->CurrencyConversionsTutorialMask() != nullptr) {
    return content->CurrencyConversionsTutorialMask();
  }
  return ActiveRect(popup->GetParts().popupWindow);
}

bool LEICurrencyConversionTutorialView::CanShowState(State state) const {
  if (!IsOnTheTutorialsIsland()) return false;
  switch (state) {
    case State::OpenBuilding: return !IsPopupShowing();
    case State::ShowConversion: return BuildingPopupMask() != nullptr;
    // `None` ends here, so this view shows nothing outside its two steps.
    default: return false;
  }
}

void LEICurrencyConversionTutorialView::ShowState(State state, AdvisorPositionType advisorPosition) {
  LEICurrencyConversionTutorial* tutorial = Tutorial();
  BaseIslandView* island = SubscribedIsland();
  if (tutorial == nullptr || island == nullptr || !tutorial->CachedTutorialData()) return;
  const TutorialViewDependencies& dependencies = Dependencies();
  // The name of the event's points, put into both dialogs by the `Format` call in `say`.
  const LocalizedString points = CurrencySpriteAssetCollection::GetLocalization(CurrencyType::LeaderboardEventIsland_Points, true);
  auto say = [&](std::string_view key, DialogPositionType position, bool withButton) {
    TutorialDialog* dialogs = dependencies.TutorialDialog;
    if (dialogs == nullptr) return;
    TutorialDialogRequest request(advisorPosition, position, Localization::Format(Localization::Key(key), {points}),
                                  CharacterType::LeaderboardEventIslandEvent);
    if (withButton) request.WithButton(WhileAlive([this] { OnContinueClicked(); }));
    dialogs->ShowDialog(request.SetOverlay(false));
  };
  switch (state) {
    case State::OpenBuilding: {
      // The cached building is held under another type. If it is null or not an
      // `EventIslandBuilding`, the cast gives null and only the dialog appears.
      auto* building = dynamic_cast<EventIslandBuilding*>(tutorial->CachedTutorialData()->CurrencyConversionBuilding);
      if (building != nullptr) {
        AllowGridObjectInteraction(*building);
        PointToGridObject(*building);
        ScrollToGridObject(*building, MaxZoom());
      }
      say("lei_tutorial_can_now_afford_produce_x", DialogPositionType::Bottom, false);
      break;
    }
    case State::ShowConversion:
      // No pointer here: the spot marks what the text explains, and the player goes on with the
      // dialog's button.
      SpotOnDisplay(dependencies, BuildingPopupMask(), false);
      say("lei_tutorial_currency_exchange_x_climb_leaderboard", DialogPositionType::Top, true);
      break;
    case State::None: break;
  }
}

}  // namespace isle
