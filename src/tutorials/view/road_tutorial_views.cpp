/*
 * Shows the steps of the two road tutorials: the lit spot, the hand, the camera and the advisor's
 * words. For a state, CanShowState decides from the popups on screen whether it may appear, and
 * ShowState then puts it up. ShowState dereferences the tutorial's data without a check, so it
 * relies on CanShowState having said yes for the same state. A text's button leads through
 * OnContinueClicked to the tutorial's TextDismissed; the tutorial, not the view, picks the next
 * state. Both views keep references to the roads button and the road selection from Initialize to
 * Deinitialize, and they share the static switch that hides the tiles.
 */
#include "src/tutorials/view/road_tutorial_views.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/hud/hud_view.h"
#include "src/popups/road_selection_popup/road_selection_popup.h"
#include "src/popups/road_selection_popup/road_selection_popup_request.h"
#include "src/services/localization/localization.h"
#include "src/tutorials/view/tutorial_island_guide.h"

namespace isle {

namespace {

// The spot and the hand on an interface element; nothing when it is missing.
void SpotOnUI(const TutorialViewDependencies& dependencies, engine::RectTransform* rect) {
  if (rect == nullptr) return;
  // Mask and pointer are checked apart, so a scene with one of them still shows that one.
  if (TutorialMask* mask = dependencies.TutorialMask) mask->ShowOnUI(*rect, true);
  if (TutorialPointer* pointer = dependencies.TutorialPointer) pointer->ShowOnUI(*rect, 0, 60);
}

engine::RectTransform* RoadsButtonRect(const engine::ObjectRef<HUDRoadsButton>& button) {
  // The reference is resolved at each use, not once at the start; a null from it becomes a null
  // rect, which SpotOnUI passes over.
  const HUDRoadsButton* live = button.get();
  return live != nullptr ? live->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// The road type's button in the road selection, by its tutorial spot when it has one.
engine::RectTransform* RoadTypeButtonRect(const RoadSelectionPopup* popup, RoadType roadType) {
  // A missing popup and a missing button both end as null, so the step still shows its text, just
  // without a spot.
  const RoadSelectionButton* button = popup != nullptr ? popup->TryGetButton(roadType) : nullptr;
  if (button == nullptr) return nullptr;
  if (engine::RectTransform* mask = button->TutorialMask()) return mask;
  return button->gameObject()->GetComponent<engine::RectTransform>();
}

HUDRoadsButton* RoadsButtonOf(const TutorialViewDependencies& dependencies) {
  return dependencies.HUDView != nullptr ? dependencies.HUDView->Objects().roadsButton : nullptr;
}

RoadSelectionPopup* RoadSelectionPopupOf(const TutorialViewDependencies& dependencies) {
  PopupManagerView* popups = dependencies.PopupManagerView;
  // Looked up by type name at Initialize, which can come before the player opens the selection.
  // TopOf later compares the popup on top with this very instance.
  return popups != nullptr
             ? dynamic_cast<RoadSelectionPopup*>(popups->GetPopup(std::string(RoadSelectionPopupRequest::PopupTypeName)))
             : nullptr;
}

RoadSelectionPopup* TopOf(PopupManagerView* popups, const engine::ObjectRef<RoadSelectionPopup>& expected) {
  auto* top = popups != nullptr ? dynamic_cast<RoadSelectionPopup*>(popups->TopPopup()) : nullptr;
  // Null in three cases: there is no popup view, the top popup is of another type, or it is a road
  // selection other than the remembered one. Once the reference is cleared nothing matches, since
  // top itself must not be null.
  return top != nullptr && top == expected.get() ? top : nullptr;
}

// Both tutorials speak through this function, which keeps the speaker and the dialog's place at
// the top the same; the caller chooses the side and the words.
TutorialDialogRequest RudoSays(AdvisorPositionType advisorPosition, LocalizedString text) {
  return TutorialDialogRequest(advisorPosition, DialogPositionType::Top, std::move(text), CharacterType::Rudo);
}

}  // namespace

// ---- drawing a road with one drag

void DragRoadsTutorialView::Initialize(DragRoadsTutorial& tutorial, const TutorialViewDependencies& dependencies) {
  // The references are set ahead of the base call, so they are in place should the base show a
  // step from within its own Initialize.
  _hudRoadsButton = RoadsButtonOf(dependencies);
  _roadSelectionPopup = RoadSelectionPopupOf(dependencies);
  TutorialView::Initialize(tutorial, dependencies);
}

void DragRoadsTutorialView::Deinitialize(bool isDestroyed) {
  // Hiding is a static switch and not this view's own state, so it is turned off here whatever
  // step the tutorial ended on. It is left alone when the view is being destroyed.
  if (!isDestroyed) IsometricGridView::SetTilesHidden(false);
  _hudRoadsButton = nullptr;
  // From here on TopRoadSelectionPopup gives null, so GetShouldHideBuildingsForState answers false
  // while the base winds down and cannot ask for the tiles to be hidden again.
  _roadSelectionPopup = nullptr;
  TutorialView::Deinitialize(isDestroyed);
}

void DragRoadsTutorialView::OnContinueClicked() {
  // Without a tutorial the click does nothing.
  if (DragRoadsTutorial* tutorial = Tutorial()) tutorial->TextDismissed();
}

RoadSelectionPopup* DragRoadsTutorialView::TopRoadSelectionPopup() const { return TopOf(PopupsView(), _roadSelectionPopup); }

bool DragRoadsTutorialView::CanShowState(State state) const {
  // These checks also serve ShowState, which reads the tutorial and its data unguarded.
  if (!CanShowOnIsland() || Tutorial() == nullptr || !Tutorial()->TutorialData()) return false;
  switch (state) {
    case State::WelcomeText:
      // The player may already have the road selection open when the tutorial begins, so the
      // welcome may stand over it; any other popup on top holds it back.
      return !IsPopupShowing() || TopRoadSelectionPopup() != nullptr;
    case State::OpenRoadsPopup:
      // The spot is on the HUD's roads button, so no popup may be up, the road selection included.
      return !IsPopupShowing();
    case State::SelectDragRoad:
    case State::PlaceDragRoad:
    case State::DrawFastAndEasyText:
    case State::WorksOnAllTypesOfPathsText:
    case State::EvenWorksForDemolishText:
    case State::IllLeaveYouToItText:
    case State::ByeText:
      // These steps happen inside the road selection: closing it, or opening another popup over
      // it, makes them unavailable.
      return TopRoadSelectionPopup() != nullptr;
    default:
      // A new state is refused until it gets a case here, and it needs one in ShowState as well,
      // where the default shows nothing.
      return false;
  }
}

void DragRoadsTutorialView::ShowState(State state, AdvisorPositionType advisorPosition) {
  const TutorialViewDependencies& dependencies = Dependencies();
  // Each case sets the key and the default returns, so the key is never null when the request is
  // built.
  const char* key = nullptr;
  bool isText = false;
  switch (state) {
    case State::WelcomeText:
      key = "tutorial_lumo6_roads_hey_show_little_trick", isText = true;
      break;
    case State::OpenRoadsPopup:
      SpotOnUI(dependencies, RoadsButtonRect(_hudRoadsButton));
      key = "tutorial_lumo6_roads_show_you_how";
      break;
    case State::SelectDragRoad:
      SpotOnUI(dependencies, RoadTypeButtonRect(TopRoadSelectionPopup(), RoadType::Road));
      key = "tutorial_lumo6_roads_select_road";
      break;
    case State::PlaceDragRoad:
      // Without an island the spot, the camera and the dragging hand are left out, but the text
      // still shows.
      if (BaseIslandView* island = SubscribedIsland()) {
        const DragRoadsTutorialData& data = *Tutorial()->TutorialData();
        // No pointer is passed, because the dragging cursor below is this step's hand.
        PointToGridArea(*island, data.TutorialArea(), dependencies.TutorialMask, nullptr);
        ScrollToGridArea(*island, data.TutorialArea(), TutorialZoom::Center, 0.6f, true);
        if (TutorialDraggingCursor* cursor = dependencies.TutorialDraggingCursor) {
          cursor->ShowGridAreaToGridArea(*island, data.First().GridArea(), data.Last().GridArea(), 0);
        }
      }
      key = "tutorial_lumo6_roads_now_tap_hold_drag";
      break;
    case State::DrawFastAndEasyText:
      key = "tutorial_lumo6_roads_draw_roads_fast_easy", isText = true;
      break;
    case State::WorksOnAllTypesOfPathsText:
      key = "tutorial_lumo6_roads_works_all_types_paths", isText = true;
      break;
    case State::EvenWorksForDemolishText:
      key = "tutorial_lumo6_roads_even_works_demolish_paths", isText = true;
      break;
    case State::IllLeaveYouToItText:
      key = "tutorial_lumo6_roads_you_should_give_try", isText = true;
      break;
    case State::ByeText:
      key = "tutorial_lumo6_roads_bye-bye", isText = true;
      break;
    default:
      return;
  }
  TutorialDialog* dialogs = dependencies.TutorialDialog;
  if (dialogs == nullptr) return;
  TutorialDialogRequest request = RudoSays(advisorPosition, Localization::Key(key));
  // Text steps alone get a button and the overlay; the others end when the player does what is
  // asked. The callback captures this, so it goes through WhileAlive and not bare to the dialog.
  if (isText) request.WithButton(WhileAlive([this] { OnContinueClicked(); })).SetOverlay(true);
  dialogs->ShowDialog(request);
}

// ---- one-way roads

void OneWayRoadsTutorialView::Initialize(OneWayRoadsTutorial& tutorial, const TutorialViewDependencies& dependencies) {
  _hudRoadsButton = RoadsButtonOf(dependencies);
  _roadSelectionPopup = RoadSelectionPopupOf(dependencies);
  TutorialView::Initialize(tutorial, dependencies);
}

void OneWayRoadsTutorialView::Deinitialize(bool isDestroyed) {
  if (!isDestroyed) IsometricGridView::SetTilesHidden(false);
  _hudRoadsButton = nullptr;
  _roadSelectionPopup = nullptr;
  TutorialView::Deinitialize(isDestroyed);
}

void OneWayRoadsTutorialView::OnContinueClicked() {
  if (OneWayRoadsTutorial* tutorial = Tutorial()) tutorial->TextDismissed();
}

RoadSelectionPopup* OneWayRoadsTutorialView::TopRoadSelectionPopup() const {
  return TopOf(PopupsView(), _roadSelectionPopup);
}

bool OneWayRoadsTutorialView::CanShowState(State state) const {
  if (!CanShowOnIsland() || Tutorial() == nullptr || !Tutorial()->TutorialData()) return false;
  switch (state) {
    case State::WelcomeText:
    case State::UnlockedNewFeatureText:
      return !IsPopupShowing() || TopRoadSelectionPopup() != nullptr;
    case State::OpenRoadsPopup:
      return !IsPopupShowing();
    case State::None:
      return false;
    // The reverse of the drag view's default: a state not listed counts as one that needs the road
    // selection on top. None therefore has its own case, or it would be allowed too.
    default:
      return TopRoadSelectionPopup() != nullptr;
  }
}

void OneWayRoadsTutorialView::HighlightArea(const GridArea& area, bool showPointer) {
  BaseIslandView* island = SubscribedIsland();
  if (island == nullptr) return;
  // A null pointer leaves the hand out, for the steps where the player is to look and not to tap.
  PointToGridArea(*island, area, Dependencies().TutorialMask, showPointer ? Dependencies().TutorialPointer : nullptr);
  // Zooms to Max, where the drag tutorial shows its strip at Center.
  ScrollToGridArea(*island, area, TutorialZoom::Max, 0.6f, true);
}

void OneWayRoadsTutorialView::ShowState(State state, AdvisorPositionType advisorPosition) {
  const TutorialViewDependencies& dependencies = Dependencies();
  // Taken before the switch, so even the plain text states need the data to be there.
  const OneWayRoadsTutorialData& data = *Tutorial()->TutorialData();
  // Text steps dim the town and wait for the button; button steps keep the town in view.
  enum class Kind { Text, Action, Button };
  LocalizedString text;
  // A case that leaves this alone is one the player completes with a tap on the board or a button
  // of the game, so its dialog gets no button.
  Kind kind = Kind::Action;
  switch (state) {
    case State::WelcomeText:
      text = Localization::Key("hey_its_me_again"), kind = Kind::Text;
      break;
    case State::UnlockedNewFeatureText:
      // The feature's name is a key of its own, so it is translated along with the sentence around
      // it.
      text = Localization::Format(Localization::Key("tutorial_lumo6_roads_unlocked_new_feature"),
                                  {Localization::Key("one_way_roads")});
      kind = Kind::Text;
      break;
    case State::OpenRoadsPopup:
      SpotOnUI(dependencies, RoadsButtonRect(_hudRoadsButton));
      text = Localization::Key("tutorial_lumo6_roads_show_you_how");
      break;
    case State::SelectOneWayRoad:
      SpotOnUI(dependencies, RoadTypeButtonRect(TopRoadSelectionPopup(), RoadType::OneWayRoad));
      text = Localization::Key("tutorial_lumo6_roads_select_road");
      break;
    case State::PlaceOneWayRoad1:
    case State::PlaceOneWayRoad2:
    case State::PlaceOneWayRoad3: {
      // The case labels let in three states, so whatever is neither the first nor the second is
      // the third: PlaceOneWayRoad2 lights OneWayRoad2Index, and PlaceOneWayRoad3 falls through to
      // OneWayRoad3Index.
      const BuildRoadIndex& tile = state == State::PlaceOneWayRoad1   ? data.OneWayRoad1Index()
                                   : state == State::PlaceOneWayRoad2 ? data.OneWayRoad2Index()
                                                                      : data.OneWayRoad3Index();
      HighlightArea(tile.GridArea(), true);
      text = Localization::Key("tutorial_lumo6_roads_tap_here");
      break;
    }
    case State::NoticeDirectionArrowText:
      HighlightArea(data.OneWayRoad3Index().GridArea(), false);
      text = Localization::Key("tutorial_lumo6_roads_notice_arrow"), kind = Kind::Button;
      break;
    case State::TapRoadText:
      // The tile placed last again, now with the hand, since a second tap on it is what turns the
      // road.
      HighlightArea(data.OneWayRoad3Index().GridArea(), true);
      text = Localization::Key("tutorial_lumo6_roads_tap_road_again");
      break;
    case State::RotateText:
      text = Localization::Key("tutorial_lumo6_roads_see_road_rotate"), kind = Kind::Text;
      break;
    case State::SelectRegularRoad:
      SpotOnUI(dependencies, RoadTypeButtonRect(TopRoadSelectionPopup(), RoadType::Road));
      text = Localization::Key("tutorial_lumo6_roads_one_last_trick");
      break;
    case State::PlaceRegularRoad:
      HighlightArea(data.RegularRoadIndex().GridArea(), true);
      // The same words as in the step before: the text stays while the spot moves from the type's
      // button to the tile.
      text = Localization::Key("tutorial_lumo6_roads_one_last_trick");
      break;
    case State::ConnectRegularRoadsText:
    case State::NiftyRoadNetworksText:
    case State::DeadEndText:
      // The three texts share one spot over the whole area, so between them the words alone
      // change.
      HighlightArea(data.TutorialArea(), false);
      text = Localization::Key(state == State::ConnectRegularRoadsText ? "tutorial_lumo6_roads_connect_regular_roads"
                               : state == State::NiftyRoadNetworksText ? "tutorial_lumo6_roads_create_road_networks"
                                                                       : "tutorial_lumo6_roads_dead_end");
      kind = Kind::Button;
      break;
    case State::ApplyChangesText:
      if (RoadSelectionPopup* popup = TopRoadSelectionPopup()) SpotOnUI(dependencies, popup->ApplyButtonTutorialMask());
      text = Localization::Key("tutorial_lumo6_roads_apply_changes"), kind = Kind::Button;
      break;
    default:
      return;
  }
  TutorialDialog* dialogs = dependencies.TutorialDialog;
  if (dialogs == nullptr) return;
  TutorialDialogRequest request = RudoSays(advisorPosition, std::move(text));
  // The two conditions add up: Text gets the button and the overlay, Button gets the button alone,
  // Action gets neither.
  if (kind != Kind::Action) request.WithButton(WhileAlive([this] { OnContinueClicked(); }));
  if (kind == Kind::Text) request.SetOverlay(true);
  dialogs->ShowDialog(request);
}

}  // namespace isle
