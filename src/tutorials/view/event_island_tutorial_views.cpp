/*
 * Presents the steps of the event island's introduction: a text, often with a spot, a pointing
 * hand or a camera move. Changes of the event's display and finished island loads ask for a new
 * visibility check, in which CanShowState decides whether a step may show and ShowState builds it
 * from the data the tutorial cached. Control returns to the tutorial through the text's button or,
 * on the way back to the start, through the end of the camera move. Hide cuts off moves that are
 * still running, so that a step left behind cannot advance the tutorial.
 */
#include "src/tutorials/view/event_island_tutorial_views.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/eventislands/views/event_island_event_view.h"
#include "src/eventislands/views/event_island_hud_view.h"
#include "src/eventislands/views/event_island_view.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/gui/hud/hud_view.h"
#include "src/popups/event_island_building_warehouse_popup/event_island_building_warehouse_popup.h"
#include "src/services/localization/localization.h"
#include "src/tutorials/view/tutorial_island_guide.h"

namespace isle {

namespace {

// The last step the view knows.
constexpr std::int32_t kLastState = static_cast<std::int32_t>(EventIslandClassicProfitTutorialState::GoodLuckText);

// Folds three cases into null: no event view, no display, and a display that exists but is hidden.
// Callers then need a single check before they point at something on it.
EventIslandHUDView* ShownHUD(const EventIslandEventView* eventView) {
  EventIslandHUDView* hud = eventView != nullptr ? eventView->HUDInstance() : nullptr;
  return hud != nullptr && hud->gameObject()->activeInHierarchy() ? hud : nullptr;
}

}  // namespace

// The event view is stored before the base is initialized, because CanShowState refuses every step
// while it is null. Without a HUD or event view the base is still initialized, but no step can
// show.
void EventIslandEventClassicProfitTutorialView::Initialize(EventIslandEventClassicProfitTutorial& tutorial,
                                                           const TutorialViewDependencies& dependencies) {
  const HUDView* hud = dependencies.HUDView;
  EventIslandEventView* eventView = hud != nullptr ? hud->Objects().eventIslandEventView : nullptr;
  _eventIslandEventView = eventView;
  if (eventView != nullptr) {
    // The callback holds a bare pointer to this view, so the handle is kept and Deinitialize has
    // to remove it.
    _hudChangedHandle = eventView->HUDInstanceChangedEvent.Add([this] { UpdateTutorialVisibility(); });
  }
  TutorialView::Initialize(tutorial, dependencies);
}

// Undoes Initialize. The event view may be gone by now, in which case there is nothing to
// unsubscribe from. The camera moves are cancelled last, so that none bound up to then can call
// back into this view.
void EventIslandEventClassicProfitTutorialView::Deinitialize(bool isDestroyed) {
  if (EventIslandEventView* eventView = _eventIslandEventView.get()) {
    eventView->HUDInstanceChangedEvent.Remove(_hudChangedHandle);
  }
  _eventIslandEventView = nullptr;
  _hudChangedHandle = 0;
  TutorialView::Deinitialize(isDestroyed);
  _cameraMoves.Cancel();
}

// Only notes the change; Update does the check once the island has loaded.
void EventIslandEventClassicProfitTutorialView::OnIslandChanged(BaseIslandView* islandView) {
  TutorialView::OnIslandChanged(islandView);
  _waitingForIsland = true;
}

// Polls until loading is over. With no islands view there is nothing to wait for and the check
// runs at once. The flag is cleared before the check, so an island change that happens during it
// sets the flag again and is not lost.
void EventIslandEventClassicProfitTutorialView::Update() {
  if (!_waitingForIsland) return;
  const IslandsManagerView* islands = Dependencies().IslandsManagerView;
  if (islands != nullptr && islands->IsLoading()) return;
  _waitingForIsland = false;
  UpdateTutorialVisibility();
}

void EventIslandEventClassicProfitTutorialView::OnContinueClicked() {
  if (EventIslandEventClassicProfitTutorial* tutorial = Tutorial()) tutorial->TextDismissed();
}

// Looked up anew on each call, since the event's display can be replaced or hidden between steps.
// Null makes CanShowState hold the warehouse step back.
engine::RectTransform* EventIslandEventClassicProfitTutorialView::WarehouseButtonMask() const {
  const EventIslandHUDView* hud = ShownHUD(_eventIslandEventView.get());
  HUDButton* button = hud != nullptr ? hud->Objects().warehouseButton : nullptr;
  return button != nullptr && button->gameObject()->activeInHierarchy()
             ? button->gameObject()->GetComponent<engine::RectTransform>()
             : nullptr;
}

engine::RectTransform* EventIslandEventClassicProfitTutorialView::BannerMask() const {
  const EventIslandHUDView* hud = ShownHUD(_eventIslandEventView.get());
  engine::RectTransform* banner = hud != nullptr ? hud->Objects().banner : nullptr;
  return banner != nullptr && banner->gameObject()->activeInHierarchy() ? banner : nullptr;
}

// Compares the island itself and not its kind: another event's island is turned down, and the cast
// turns down any view that is not an event island's. Until the tutorial has cached its data the
// answer is false.
bool EventIslandEventClassicProfitTutorialView::IsOnTheTutorialsIsland() const {
  const EventIslandEventClassicProfitTutorial* tutorial = Tutorial();
  if (tutorial == nullptr || !tutorial->CachedTutorialData() || !CanShowOnIsland()) return false;
  const auto* island = dynamic_cast<const EventIslandView*>(SubscribedIsland());
  return island != nullptr && island->EventIsland() == tutorial->CachedTutorialData()->Island;
}

// False for an empty popup stack and also when another popup lies over the warehouse.
bool EventIslandEventClassicProfitTutorialView::IsWarehousePopupOnTop() const {
  const PopupManagerView* popups = PopupsView();
  return popups != nullptr && dynamic_cast<const EventIslandBuildingWarehousePopup*>(popups->TopPopup()) != nullptr;
}

InputHandlerFlags EventIslandEventClassicProfitTutorialView::GetInputHandlerFlagsForState(State state) const {
  switch (state) {
    // Only the displays answer while the player looks for the warehouse.
    case State::WarehouseText:
      // The flags name what is held back, so inverting HUD sets every bit but that one and leaves
      // the displays answering.
      return static_cast<InputHandlerFlags>(~static_cast<std::int32_t>(InputHandlerFlags::HUD));
    // Holds back the popups in addition to the base's choice, because the warehouse lies open
    // under this text.
    case State::InvestText: return TutorialView::GetInputHandlerFlagsForState(state) | InputHandlerFlags::Popups;
    default: return TutorialView::GetInputHandlerFlagsForState(state);
  }
}

// The general conditions come first: the right island, an existing display and a known step. A
// step whose target on the display is missing is refused rather than shown without its spot, and
// the next visibility check can let it through.
bool EventIslandEventClassicProfitTutorialView::CanShowState(State state) const {
  const EventIslandEventView* eventView = _eventIslandEventView.get();
  if (!IsOnTheTutorialsIsland() || eventView == nullptr || eventView->HUDInstance() == nullptr) return false;
  if (static_cast<std::int32_t>(state) > kLastState) return false;
  // The event's warehouse hides the island's display while it shows.
  if (state == State::InvestText) return !IsPopupShowing() || IsWarehousePopupOnTop();
  if (state == State::WarehouseText && WarehouseButtonMask() == nullptr) return false;
  if (state == State::UnlockBeforeEndText && BannerMask() == nullptr) return false;
  return !IsPopupShowing();
}

void EventIslandEventClassicProfitTutorialView::Hide() {
  // Cancelled before the camera is stopped, so that an end reported by the stop no longer reaches
  // the tutorial. The view binds again when the next move starts.
  _cameraMoves.Cancel();
  if (BaseIslandView* island = SubscribedIsland()) {
    if (IslandCameraOperatorView* camera = island->CameraOperatorView()) camera->StopAllAnimations();
  }
  TutorialView::Hide();
}

// Expects CanShowState to have agreed, yet returns without showing anything when the tutorial,
// island or cached data is missing. The lambdas capture locals by reference and are used up within
// this call; what the dialog and camera keep is wrapped separately.
void EventIslandEventClassicProfitTutorialView::ShowState(State state, AdvisorPositionType advisorPosition) {
  EventIslandEventClassicProfitTutorial* tutorial = Tutorial();
  BaseIslandView* island = SubscribedIsland();
  if (tutorial == nullptr || island == nullptr || !tutorial->CachedTutorialData()) return;
  const CachedEventIslandTutorialData& data = *tutorial->CachedTutorialData();
  const CachedEventIslandTutorialData::ExpansionTutorialData& expansions = data.ExpansionData;
  const TutorialViewDependencies& dependencies = Dependencies();
  TutorialMask* mask = dependencies.TutorialMask;
  TutorialPointer* pointer = dependencies.TutorialPointer;
  // A text over a darkened island, unless a spot already darkens it.
  auto say = [&](LocalizedString text, bool withButton = true, bool overlay = true) {
    TutorialDialog* dialogs = dependencies.TutorialDialog;
    if (dialogs == nullptr) return;
    TutorialDialogRequest request(advisorPosition, DialogPositionType::Top, std::move(text), CharacterType::EventIslandEvent);
    // The dialog can outlive this view, so the click is bound to the view's life. Without a button
    // the text cannot be dismissed, and the step has to end in another way.
    if (withButton) request.WithButton(WhileAlive([this] { OnContinueClicked(); }));
    dialogs->ShowDialog(request.SetOverlay(overlay));
  };
  auto text = [&](std::string_view key) { say(Localization::Key(key)); };
  auto spotOnIsland = [&](const GridArea& area) {
    if (mask != nullptr) mask->ShowOnIsland(*island, area, true);
  };
  auto spotOnDisplay = [&](engine::RectTransform* rect, float rotation) {
    // A missing target leaves out the spot and the hand together, while the step's text still
    // shows.
    if (rect == nullptr) return;
    if (mask != nullptr) mask->ShowOnUI(*rect, true);
    if (pointer != nullptr) pointer->ShowOnUI(*rect, rotation, 60);
  };
  // Read before the switch, so the last expansion block has to be set for every step, even for
  // those that do not show it.
  const GridArea finalBlock = expansions.LastExpansionBlock->GridArea();
  const GridArea& finalChest = expansions.LastRewardChestArea;
  switch (state) {
    case State::WelcomeText:
      say(Localization::Format(Localization::Key("event_island_tutorial_welcome_to_x"), {data.EventName}));
      break;
    case State::ShowExpansions:
      spotOnIsland(finalBlock);
      say(Localization::Key("event_island_tutorial_work_towards_reward"), true, false);
      ScrollToGridArea(*island, finalBlock, TutorialZoom::Min, 0.6f, true);
      break;
    case State::SoundEasyText: text("event_island_tutorial_sounds_easy"); break;
    case State::TemporaryIslandText:
      // Formatted from the inside out: the count picks the plural form and fills it, and the
      // phrase then goes into the sentence. With 2 days left, "2 days" is inserted.
      say(Localization::Format(Localization::Key("event_island_tutorial_temporary_island_disappears_in_x"),
                               {Localization::Format(Localization::PluralKey("days", data.TimeLeftInDays),
                                                     {Localization::Integer(data.TimeLeftInDays)})}));
      break;
    case State::StartFromScratchText: text("event_island_tutorial_starting_from_scratch"); break;
    case State::XpLevelText: text("event_island_tutorial_xp_level_does_not_matter"); break;
    case State::SupplyBuildings: text("event_island_tutorial_supply_buildings"); break;
    case State::WarehouseText:
      spotOnDisplay(WarehouseButtonMask(), 0);
      say(Localization::Key("event_island_tutorial_use_the_building_warehouse"), false, false);
      break;
    // Over the open warehouse the text adds no darkening; with no popup showing it darkens the
    // island like the plain texts.
    case State::InvestText: say(Localization::Key("event_island_tutorial_invest_wisely"), true, !IsPopupShowing()); break;
    case State::AvailableRewards: {
      // From chest to chest, resting a second at each.
      bool first = true;
      // The second move to the same chest goes nowhere and serves as the rest. Two chests give
      // four moves of a second each, and only the very first passes true; the others pass false
      // and queue behind it. With no chests the text shows alone.
      for (const GridArea& chest : expansions.EarlyRewardChestAreas) {
        for (int move = 0; move < 2; ++move) {
          ScrollToGridArea(*island, chest, TutorialZoom::Center, 1.0f, first);
          first = false;
        }
      }
      text("event_island_tutorial_earn_reward_unlock_expansions");
      break;
    }
    case State::FinalReward:
      spotOnIsland(finalBlock);
      say(Localization::Key("event_island_tutorial_big_reward_final_expansion"), true, false);
      ScrollToGridArea(*island, finalChest, TutorialZoom::Center, 1.0f, true);
      break;
    case State::UnlockBeforeEndText:
      // Turned by 180, the hand points up at the banner from below.
      spotOnDisplay(BannerMask(), 180);
      say(Localization::Key("event_island_tutorial_unlock_before_end"), true, false);
      // The same target as the step before. If the player moved on while that move was still
      // running, Hide stopped it partway, and this one takes the camera the rest of the way.
      ScrollToGridArea(*island, finalChest, TutorialZoom::Center, 1.0f, true);
      break;
    case State::MoveToStartExpansion:
      // Shows no text, so the camera's arrival has to advance the tutorial. An interrupted move
      // reports false and leaves the step as it is; showing the step again starts the move afresh.
      // The tutorial is fetched again in the callback because it may have ended while the camera
      // moved.
      ScrollToGridArea(*island, expansions.FirstExpansionBlock->GridArea(), TutorialZoom::Center, 0.6f, true,
                       _cameraMoves.Bind([this](bool completed) {
                         EventIslandEventClassicProfitTutorial* running = Tutorial();
                         if (completed && running != nullptr && Dependencies().TutorialsAlive) {
                           running->CameraMovedToStartExpansion();
                         }
                       }));
      break;
    case State::GoodLuckText: text("tutorial_arena_good_luck"); break;
    case State::None: break;
  }
}

}  // namespace isle
