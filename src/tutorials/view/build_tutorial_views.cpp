/*
 * Turns the state of each building or road tutorial into a masked spot, a pointing hand and the
 * advisor's words. The views take their buttons and popups before the base class starts and let go
 * of them before it ends. CanShowState ties a state to what must be on top of the screen, and
 * ShowState then points at the matching part. Popup events run the other way: they set up the
 * popup that came and, for the shop, tell the tutorial which tab is open.
 */
#include "src/tutorials/view/build_tutorial_views.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/gui/hud/hud_view.h"
#include "src/popups/build_confirm_popup/build_confirm_popup.h"
#include "src/popups/building_popup/building_popup.h"
#include "src/popups/road_selection_popup/road_selection_popup.h"
#include "src/popups/road_selection_popup/road_selection_popup_request.h"
#include "src/popups/shop_popup/shop_building_content.h"
#include "src/popups/shop_popup/shop_popup.h"
#include "src/services/localization/localization.h"
#include "src/tutorials/view/tutorial_island_guide.h"

namespace isle {

namespace {

// Null passes through, so a button that is not there ends in Spot doing nothing.
engine::RectTransform* RectOf(const engine::Component* component) {
  return component != nullptr ? component->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// The spot with clicks inside let through, and the hand on it.
void Spot(const TutorialViewDependencies& dependencies, engine::RectTransform* rect) {
  // Leaves the mask and the hand as they are; nothing is cleared here.
  if (rect == nullptr) return;
  if (TutorialMask* mask = dependencies.TutorialMask) mask->ShowOnUI(*rect, true);
  if (TutorialPointer* pointer = dependencies.TutorialPointer) pointer->ShowOnUI(*rect, 0, 60);
}

void Say(const TutorialViewDependencies& dependencies, AdvisorPositionType advisorPosition,
         DialogPositionType dialogPosition, LocalizedString text) {
  if (TutorialDialog* dialog = dependencies.TutorialDialog) {
    dialog->ShowDialog(TutorialDialogRequest(advisorPosition, dialogPosition, std::move(text), CharacterType::Rudo));
  }
}

// Null as well when the popup found under that name is of another class.
template <class TPopup>
TPopup* PopupOfType(PopupManagerView* popups, std::string_view type) {
  return popups != nullptr ? dynamic_cast<TPopup*>(popups->GetPopup(std::string(type))) : nullptr;
}

}  // namespace

// ---- buying and placing a building

void BuildingTutorialView::Initialize(BuildTutorial& tutorial, const TutorialViewDependencies& dependencies) {
  _shopButton = dependencies.HUDView != nullptr ? dependencies.HUDView->Objects().shopButton : nullptr;
  // Button and shop are taken before the base class starts, so a state shown from within it would
  // find them. The callback holds this view, which is why Deinitialize releases the shop.
  _shop.Take(dependencies.PopupManagerView, ShopMenuTab(), [this] { OnShopOpened(); });
  TutorialView::Initialize(tutorial, dependencies);
}

void BuildingTutorialView::Deinitialize(bool isDestroyed) {
  _shop.Release(isDestroyed);
  _shopButton = nullptr;
  TutorialView::Deinitialize(isDestroyed);
}

// The result names the regions to take away, hence the complement of those shown. In OpenShop the
// residential tutorial gives all but the shop button, the other building tutorials all but the
// shop and roads buttons. Placing takes away every region, the states inside the shop none.
HUDRegionFlags BuildingTutorialView::GetHUDRegionFlagsForState(State state) const {
  if (state == State::ConfirmBuild) return HUDRegionFlags::All();
  if (state != State::OpenShop) return HUDRegionFlags::None();
  HUDRegionFlags shown{HUDRegionType::ShopButton};
  if (ShowRoadsButton()) shown = shown + HUDRegionType::RoadsButton;
  return ~shown;
}

InputHandlerFlags BuildingTutorialView::GetInputHandlerFlagsForState(State state) const {
  // While placing, the camera stays free to look for a spot; only taps on the town are held back.
  if (state == State::ConfirmBuild) return InputHandlerFlags::IslandInput | InputHandlerFlags::IslandOverlayInteraction;
  return TutorialView::GetInputHandlerFlagsForState(state);
}

// OpenShop needs a screen free of popups, while each later state needs its own popup on top. With
// the purchase popup over the shop, SelectBuilding therefore cannot be shown.
bool BuildingTutorialView::CanShowState(State state) const {
  if (!CanShowOnIsland()) return false;
  switch (state) {
    case State::OpenShop: return !IsPopupShowing();
    case State::SelectTab:
    case State::SelectBuilding: return TopPopup<ShopPopup>() != nullptr;
    case State::ConfirmBuilding: return TopPopup<BuildingPopup>() != nullptr;
    case State::ConfirmBuild: return TopPopup<BuildConfirmPopup>() != nullptr;
    default: return false;
  }
}

void BuildingTutorialView::ShowState(State state, AdvisorPositionType advisorPosition) {
  const TutorialViewDependencies& dependencies = Dependencies();
  switch (state) {
    case State::OpenShop:
      Spot(dependencies, RectOf(_shopButton.get()));
      Say(dependencies, advisorPosition, DialogPositionType::Top, Text());
      break;
    case State::SelectTab:
      if (ShopPopup* shop = TopPopup<ShopPopup>()) Spot(dependencies, shop->GetTutorialTabTarget(ShopMenuTab()));
      break;
    case State::SelectBuilding: {
      ShopPopupBuildingContent* content = _shop.Content();
      BuildTutorial* tutorial = Tutorial();
      if (content == nullptr || tutorial == nullptr) break;
      // Scrolling comes first because it may move the card; the spot has to be laid where the card
      // ends up. A building without a card gets no spot.
      if (BuildingShopItemView* card = content->ScrollToBuilding(tutorial->BuildingToBuild())) {
        Spot(dependencies, card->MaskArea());
      }
      break;
    }
    // ConfirmBuilding and ConfirmBuild pass CanShowState but end here: no spot is laid and nothing
    // is said for them.
    default: break;
  }
}

void BuildingTutorialView::OnPopupShown(Popup& popup) {
  if (const BuildTutorial* tutorial = Tutorial()) {
    const double seconds = tutorial->ConstructionDurationSecondsOverride();
    // A placed building's popup shows its own times; only the purchase shows the tutorial's.
    if (auto* purchase = dynamic_cast<BuildingPopup*>(&popup); purchase != nullptr && purchase->Building() == nullptr) {
      purchase->OverrideCashBuildTime(seconds);
    } else if (auto* confirm = dynamic_cast<BuildConfirmPopup*>(&popup)) {
      confirm->OverrideCashBuildTime(seconds);
    }
  }
  // The times are set before the base class handles the popup, so whatever it shows in response
  // meets them already in place.
  TutorialView::OnPopupShown(popup);
  if (&popup == static_cast<Popup*>(_shop.Shop())) OnShopOpened();
}

// The list held still on the right tab is freed again when the shop closes. When the purchase
// popup closes over it, the player is back among the cards, so the open tab is judged anew.
void BuildingTutorialView::OnPopupHidden(Popup& popup) {
  if (_shop.Shop() != nullptr) {
    if (&popup == static_cast<Popup*>(_shop.Shop())) {
      _shop.ToggleScrolling(true);
    } else if (dynamic_cast<BuildingPopup*>(&popup) != nullptr) {
      OnShopOpened();
    }
  }
  TutorialView::OnPopupHidden(popup);
}

// Reached from the shop tab's callback, from the shop being shown and from the purchase popup
// closing, so it has to bear being called repeatedly. It acts only while the shop is the top
// popup.
void BuildingTutorialView::OnShopOpened() {
  BuildTutorial* tutorial = Tutorial();
  ShopPopup* shop = _shop.TopShop(PopupsView());
  if (tutorial == nullptr || shop == nullptr) return;
  shop->HideCurrencyBars();
  // A wrong tab is reported and the list is not locked; only the building's own tab goes on to
  // hold it still.
  if (shop->LastOpenedTab() != ShopMenuTab()) {
    tutorial->ShopPopupWrongTabOpened();
    return;
  }
  _shop.ToggleScrolling(false);
  tutorial->ShopPopupCorrectTabOpened();
}

LocalizedString BuildResidentialTutorialView::Text() const { return Localization::Key("tutorial.first_residential_building"); }
LocalizedString BuildCommercialTutorialView::Text() const { return Localization::Key("tutorial_build_commercial"); }
LocalizedString BuildCommunityTutorialView::Text() const {
  return Localization::Key("tutorial.community_building_attract_citizens_town");
}

// ---- the first construction

void FinishConstructionTutorialView::ShowState(State state, AdvisorPositionType advisorPosition) {
  FinishConstructionTutorial* tutorial = Tutorial();
  Building* building = tutorial != nullptr ? tutorial->Building() : nullptr;
  // Only the site answers while the step holds the island's input.
  if (building != nullptr) AllowGridObjectInteraction(*building);
  // The site was allowed above in every state; the words and the hand belong to TapBuilding alone.
  if (state != State::TapBuilding) return;
  Say(Dependencies(), advisorPosition, DialogPositionType::Bottom, Localization::Key("tutorial_finish_construction_text"));
  if (building == nullptr) return;
  // The site's view may still be on its way when the construction ends.
  InvokeWhenAvailable(*building, [this](IGridObject& site) {
    PointToGridObject(site);
    // The island is looked up when the callback runs, not when it is handed over, as it may be
    // gone by then.
    if (BaseIslandView* island = SubscribedIsland()) ScrollToGridArea(*island, site.Area(), TutorialZoom::Max);
  });
}

// ---- the first road

void BuildRoadTutorialView::Initialize(BuildRoadTutorial& tutorial, const TutorialViewDependencies& dependencies) {
  _roadsButton = dependencies.HUDView != nullptr ? dependencies.HUDView->Objects().roadsButton : nullptr;
  // Kept so that later popup events can be matched against this very popup.
  _roadSelectionPopup =
      PopupOfType<RoadSelectionPopup>(dependencies.PopupManagerView, RoadSelectionPopupRequest::PopupTypeName);
  TutorialView::Initialize(tutorial, dependencies);
}

void BuildRoadTutorialView::Deinitialize(bool isDestroyed) {
  _roadsButton = nullptr;
  _roadSelectionPopup = nullptr;
  TutorialView::Deinitialize(isDestroyed);
}

// Being of the right class is not enough: the top popup must also be the one taken in Initialize.
RoadSelectionPopup* BuildRoadTutorialView::TopRoadSelectionPopup() const {
  PopupManagerView* popups = PopupsView();
  auto* top = popups != nullptr ? dynamic_cast<RoadSelectionPopup*>(popups->TopPopup()) : nullptr;
  return top != nullptr && top == _roadSelectionPopup.get() ? top : nullptr;
}

// Refusing a missing tutorial here is what lets ShowState use Tutorial() directly in its BuildRoad
// state.
bool BuildRoadTutorialView::CanShowState(State state) const {
  const BuildRoadTutorial* tutorial = Tutorial();
  if (!CanShowOnIsland() || tutorial == nullptr || !tutorial->TutorialData().has_value()) return false;
  switch (state) {
    case State::OpenRoadsPopup: return !IsPopupShowing();
    case State::BuildRoad:
    case State::ApplyRoads: return TopRoadSelectionPopup() != nullptr;
    default: return false;
  }
}

void BuildRoadTutorialView::ShowState(State state, AdvisorPositionType advisorPosition) {
  const TutorialViewDependencies& dependencies = Dependencies();
  switch (state) {
    case State::OpenRoadsPopup:
      Spot(dependencies, RectOf(_roadsButton.get()));
      Say(dependencies, advisorPosition, DialogPositionType::Top, Localization::Key("tutorial_build_road_2"));
      break;
    case State::BuildRoad: {
      const BuildRoadIndex* next = Tutorial()->NextRoadIndex();
      BaseIslandView* island = SubscribedIsland();
      // With no road tile left to build or no island, nothing is pointed at.
      if (next == nullptr || island == nullptr) break;
      PointToGridArea(*island, next->GridArea(), dependencies.TutorialMask, dependencies.TutorialPointer);
      ScrollToGridArea(*island, next->GridArea(), TutorialZoom::Max);
      break;
    }
    case State::ApplyRoads:
      if (RoadSelectionPopup* popup = TopRoadSelectionPopup()) Spot(dependencies, popup->ApplyButtonTutorialMask());
      Say(dependencies, advisorPosition, DialogPositionType::Top, Localization::Key("tutorial_lumo6_roads_apply_changes"));
      break;
    default: break;
  }
}

void BuildRoadTutorialView::OnPopupShown(Popup& popup) {
  TutorialView::OnPopupShown(popup);
  const BuildRoadTutorial* tutorial = Tutorial();
  if (tutorial == nullptr || !tutorial->TutorialData().has_value()) return;
  // Holds in any state while the tutorial has its data, so each time the toolbar opens the
  // tutorial's road type is selected again.
  if (&popup == static_cast<Popup*>(_roadSelectionPopup.get())) {
    _roadSelectionPopup->SelectRoadType(tutorial->TutorialData()->RoadType());
  }
}

}  // namespace isle
