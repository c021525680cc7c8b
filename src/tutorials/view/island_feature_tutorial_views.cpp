/*
 * Walks the player through new features by laying a mask, a pointer and an advisor dialog over the
 * HUD, the island, a popup or the world map. The current step is kept by a tutorial object, not
 * here: CanShowState tells whether the screen now in view suits a step, ShowState draws it, and a
 * dialog's button reports back to the tutorial. Initialize caches the HUD buttons and popups a
 * view needs before handing over to the base class, and later steps compare the popup on top with
 * the cached one. The two views that work with the shop also tell their tutorial which tab is
 * open, since that decides how it goes on.
 */
#include "src/tutorials/view/island_feature_tutorial_views.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/backend/world_map/world_map_camera_operator_view.h"
#include "src/backend/world_map/world_map_island_view.h"
#include "src/backend/world_map/world_map_view.h"
#include "src/buildings/expansion_chests/expansion_sign.h"
#include "src/buildings/kinds/portal_building.h"
#include "src/buildings/kinds/commercial_building.h"
#include "src/buildings/kinds/residential_building.h"
#include "src/grid/expansions/buy_expansion_popup_request.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/gui/hud/hud_buttons.h"
#include "src/gui/hud/hud_view.h"
#include "src/gui/hud/hud_world_map_button.h"
#include "src/grid/island/base_island.h"
#include "src/popups/building_popup/building_popup.h"
#include "src/popups/building_popup/building_popup_conversion_contents.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup_request.h"
#include "src/popups/buy_expansion_popup/buy_expansion_popup.h"
#include "src/popups/island_popup/island_popup.h"
#include "src/popups/island_popup/island_popup_request.h"
#include "src/popups/shop_popup/shop_building_content.h"
#include "src/popups/shop_popup/shop_popup.h"
#include "src/popups/shop_popup/shop_popup_request.h"
#include "src/popups/shop_popup/shop_treasure_chest_content.h"
#include "src/core/localizations/localization_cache.h"
#include "src/services/localization/localization.h"
#include "src/tutorials/view/tutorial_island_guide.h"

namespace isle {

namespace {

// Passes null through, so a caller can hand over a cached button without testing it first; Spot
// accepts the null result in turn.
engine::RectTransform* RectOf(const engine::Component* component) {
  return component != nullptr ? component->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// Marks one UI element with the mask and, unless point is false, the pointer as well. A null rect
// changes nothing, neither mask nor pointer, so callers can pass the result of a lookup that may
// have failed. The two helpers are tested separately: without a pointer the mask still appears,
// and the reverse. Steps that explain something and go on by a dialog button pass false, because
// there is nothing to tap.
void Spot(const TutorialViewDependencies& dependencies, engine::RectTransform* rect, bool point = true) {
  if (rect == nullptr) return;
  if (TutorialMask* mask = dependencies.TutorialMask) mask->ShowOnUI(*rect, true);
  if (TutorialPointer* pointer = dependencies.TutorialPointer; point && pointer != nullptr) {
    pointer->ShowOnUI(*rect, 0, 60);
  }
}

// Null covers three cases alike: no popup manager, nothing on top, and a popup of another type on
// top, because dynamic_cast turns both a null pointer and a wrong type into null.
template <class TPopup>
TPopup* TopPopupOf(PopupManagerView* popups) {
  return popups != nullptr ? dynamic_cast<TPopup*>(popups->TopPopup()) : nullptr;
}

// Finds a popup by its type name whether or not it is on top, which lets Initialize cache it
// before the player has opened it. The result is null if the popup found is not a TPopup.
template <class TPopup>
TPopup* PopupOfType(PopupManagerView* popups, std::string_view type) {
  return popups != nullptr ? dynamic_cast<TPopup*>(popups->GetPopup(std::string(type))) : nullptr;
}

HUDWarehouseButton* WarehouseButtonOf(const TutorialViewDependencies& dependencies) {
  return dependencies.HUDView != nullptr ? dependencies.HUDView->Objects().warehouseButton : nullptr;
}

}  // namespace

// ---- the small warehouse introduction

void WarehouseTutorialView::Initialize(WarehouseTutorial& tutorial, const TutorialViewDependencies& dependencies) {
  // The button and popup are cached ahead of the base call at the end, so they are in place should
  // that call already lead to a step being shown.
  _warehouseButton = WarehouseButtonOf(dependencies);
  // The badge stays on for as long as this view runs; Deinitialize takes it off again, so the two
  // calls must stay paired.
  if (HUDWarehouseButton* button = _warehouseButton.get()) button->SetFirstTimeBadgeShown(true);
  _buildingWarehousePopup =
      PopupOfType<BuildingWarehousePopup>(dependencies.PopupManagerView, BuildingWarehousePopupRequest::PopupTypeName);
  // This view has no step inside the popup that could lead the player to a tab, so the tab is
  // picked here in advance.
  if (BuildingWarehousePopup* popup = _buildingWarehousePopup.get()) popup->SetActiveTab(BuildingWarehouseTab::Rewarded);
  TutorialView::Initialize(tutorial, dependencies);
}

// When isDestroyed is true the button is left alone and just the references are dropped. The badge
// has to be cleared before _warehouseButton is set to null, since that reference is the way to
// reach the button.
void WarehouseTutorialView::Deinitialize(bool isDestroyed) {
  if (HUDWarehouseButton* button = _warehouseButton.get(); !isDestroyed && button != nullptr) {
    button->SetFirstTimeBadgeShown(false);
  }
  _warehouseButton = nullptr;
  _buildingWarehousePopup = nullptr;
  TutorialView::Deinitialize(isDestroyed);
}

// The state is ignored because the single step drawn here points at a HUD button, which needs the
// island in view and no popup over it.
bool WarehouseTutorialView::CanShowState(State /*state*/) const {
  return CanShowOnIsland() && !IsPopupShowing();
}

// The dialog gets no button, so nothing in it reports back to the tutorial; the step asks the
// player to use the warehouse button that is marked. States other than OpenDialog draw nothing.
void WarehouseTutorialView::ShowState(State state, AdvisorPositionType advisorPosition) {
  if (state != State::OpenDialog) return;
  Spot(Dependencies(), RectOf(_warehouseButton.get()));
  if (TutorialDialog* dialogs = Dependencies().TutorialDialog) {
    dialogs->ShowDialog(TutorialDialogRequest(advisorPosition, DialogPositionType::Top,
                                              Localization::Key("tutorial.buildingwarehouse_new_building"),
                                              CharacterType::Rudo));
  }
}

// ---- the big warehouse introduction

void BigWarehouseTutorialView::OnContinueClicked() {
  // Runs from a dialog button, which can be pressed long after the step was drawn, so the tutorial
  // is fetched anew and tested. The view just reports the press; which state follows is up to the
  // tutorial.
  if (BigWarehouseTutorial* tutorial = Tutorial()) tutorial->TextDismissed();
}

// Both popups are looked up now, although the player opens them later. TopBuildingPopup and
// TopWarehousePopup compare against these two references, so if one stays null the steps inside
// that popup can't be shown.
void BigWarehouseTutorialView::Initialize(BigWarehouseTutorial& tutorial, const TutorialViewDependencies& dependencies) {
  _warehouseButton = WarehouseButtonOf(dependencies);
  _buildingPopup = PopupOfType<BuildingPopup>(dependencies.PopupManagerView, BuildingPopupRequest::PopupTypeName);
  _buildingWarehousePopup =
      PopupOfType<BuildingWarehousePopup>(dependencies.PopupManagerView, BuildingWarehousePopupRequest::PopupTypeName);
  if (BuildingWarehousePopup* popup = _buildingWarehousePopup.get()) popup->SetActiveTab(BuildingWarehouseTab::Stored);
  TutorialView::Initialize(tutorial, dependencies);
}

// Being a BuildingPopup is not enough: the one on top must be the very instance cached by
// Initialize. With another popup above it, or with a different BuildingPopup on top, the result is
// null and the BuildingOpened step is held back.
BuildingPopup* BigWarehouseTutorialView::TopBuildingPopup() const {
  BuildingPopup* top = TopPopupOf<BuildingPopup>(PopupsView());
  return top != nullptr && top == _buildingPopup.get() ? top : nullptr;
}

BuildingWarehousePopup* BigWarehouseTutorialView::TopWarehousePopup() const {
  BuildingWarehousePopup* top = TopPopupOf<BuildingWarehousePopup>(PopupsView());
  return top != nullptr && top == _buildingWarehousePopup.get() ? top : nullptr;
}

// Sorts the states by the screen they talk about: the bare island, the warehouse popup or the
// building popup. A state added to the tutorial has to be added here as well, or it falls to the
// default and is not shown.
bool BigWarehouseTutorialView::CanShowState(State state) const {
  if (!CanShowOnIsland()) return false;
  switch (state) {
    case State::IntroText1:
    case State::IntroText2:
    case State::OpenBuilding:
    case State::OpenWarehouse:
      return !IsPopupShowing();
    case State::WarehouseOpened1:
    case State::WarehouseOpened2:
    case State::FinishText:
      return TopWarehousePopup() != nullptr;
    case State::BuildingOpened:
      return TopBuildingPopup() != nullptr;
    default:
      return false;
  }
}

void BigWarehouseTutorialView::ShowState(State state, AdvisorPositionType advisorPosition) {
  const TutorialViewDependencies& dependencies = Dependencies();
  TutorialDialog* dialogs = dependencies.TutorialDialog;
  // Captures by reference are fine for this lambda because it is used just within this call. The
  // button's callback runs later, so it captures nothing but this and goes through WhileAlive; it
  // must not pick up dependencies, dialogs or advisorPosition by reference.
  auto text = [&](std::string_view key, bool overlay) {
    if (dialogs == nullptr) return;
    dialogs->ShowDialog(TutorialDialogRequest(advisorPosition, DialogPositionType::Top, Localization::Key(key), CharacterType::Rudo)
                            .WithButton(WhileAlive([this] { OnContinueClicked(); }))
                            .SetOverlay(overlay));
  };
  switch (state) {
    case State::IntroText1: text("tutorial.warehouse_1", true); break;
    case State::IntroText2: text("tutorial.warehouse_2", true); break;
    // Marks the building on the grid instead of a UI element, hence the area calls and not Spot.
    // There is no dialog in this step. If the tutorial, its building or the island is null,
    // nothing is drawn at all.
    case State::OpenBuilding: {
      BigWarehouseTutorial* tutorial = Tutorial();
      BaseIslandView* island = SubscribedIsland();
      if (tutorial == nullptr || tutorial->Building() == nullptr || island == nullptr) break;
      PointToGridArea(*island, tutorial->Building()->Area(), dependencies.TutorialMask, dependencies.TutorialPointer);
      ScrollToGridArea(*island, tutorial->Building()->Area(), TutorialZoom::Max);
      break;
    }
    // Mask and text are independent: should the popup be gone or its mask target be null, the text
    // with its button still appears and the player can go on.
    case State::BuildingOpened:
      if (BuildingPopup* popup = TopBuildingPopup()) Spot(dependencies, popup->WarehouseButtonTutorialMask());
      text("tutorial.warehouse_3", false);
      break;
    case State::OpenWarehouse: Spot(dependencies, RectOf(_warehouseButton.get())); break;
    case State::WarehouseOpened1: text("tutorial.warehouse_4", true); break;
    // The scroll call also returns the slot's view, so the slot is brought into view before its
    // rectangle is marked. A null slot skips the marking but not the text.
    case State::WarehouseOpened2:
      if (BuildingWarehousePopup* popup = TopWarehousePopup()) {
        if (BuildingWarehouseItemView* slot = popup->ScrollToBuyExtraSlotElement()) Spot(dependencies, slot->TutorialMaskTransform());
      }
      text("tutorial.warehouse_5", false);
      break;
    case State::FinishText: text("tutorial.warehouse_6", false); break;
    default: break;
  }
}

// ---- the upgrades' introduction

void UpgradeBuildingTutorialView::OnContinueClicked() {
  if (UpgradeBuildingTutorial* tutorial = Tutorial()) tutorial->TextDismissed();
}

void UpgradeBuildingTutorialView::Initialize(UpgradeBuildingTutorial& tutorial,
                                             const TutorialViewDependencies& dependencies) {
  _buildingPopup = PopupOfType<BuildingPopup>(dependencies.PopupManagerView, BuildingPopupRequest::PopupTypeName);
  TutorialView::Initialize(tutorial, dependencies);
}

BuildingPopup* UpgradeBuildingTutorialView::TopBuildingPopup() const {
  BuildingPopup* top = TopPopupOf<BuildingPopup>(PopupsView());
  return top != nullptr && top == _buildingPopup.get() ? top : nullptr;
}

// The building is required for each state, the plain texts included, so the introduction doesn't
// start talking about a building that can't be pointed out afterwards.
bool UpgradeBuildingTutorialView::CanShowState(State state) const {
  const UpgradeBuildingTutorial* tutorial = Tutorial();
  if (!CanShowOnIsland() || tutorial == nullptr || tutorial->Building() == nullptr) return false;
  switch (state) {
    case State::WelcomeText:
    case State::OpenBuilding: return !IsPopupShowing();
    case State::UpgradeBuilding: return TopBuildingPopup() != nullptr;
    // This text fits two screens, the bare island and the building popup, so it appears whether or
    // not the popup is still open after the upgrade. Any other popup on top holds it back.
    case State::RewardText: return !IsPopupShowing() || TopBuildingPopup() != nullptr;
    default: return false;
  }
}

void UpgradeBuildingTutorialView::ShowState(State state, AdvisorPositionType advisorPosition) {
  const TutorialViewDependencies& dependencies = Dependencies();
  TutorialDialog* dialogs = dependencies.TutorialDialog;
  // The overlay and the button are chosen per step. OpenBuilding passes false for the button
  // because the player is to open the building instead; the other three steps pass true and go on
  // by TextDismissed.
  auto text = [&](std::string_view key, DialogPositionType position, bool overlay, bool button) {
    if (dialogs == nullptr) return;
    TutorialDialogRequest request(advisorPosition, position, Localization::Key(key), CharacterType::Rudo);
    if (button) request.WithButton(WhileAlive([this] { OnContinueClicked(); }));
    dialogs->ShowDialog(request.SetOverlay(overlay));
  };
  switch (state) {
    case State::WelcomeText: text("hey_its_me_again", DialogPositionType::Top, true, true); break;
    case State::OpenBuilding: {
      UpgradeBuildingTutorial* tutorial = Tutorial();
      if (tutorial != nullptr && tutorial->Building() != nullptr) {
        // The next step needs the building's popup on top, and this one offers no dialog button to
        // get past it, so interaction with this very building is allowed before it is pointed at
        // and scrolled to.
        AllowGridObjectInteraction(*tutorial->Building());
        PointToGridObject(*tutorial->Building());
        ScrollToGridObject(*tutorial->Building(), MaxZoom());
      }
      text("tutorial_upgrade_building_lets_upgrade", DialogPositionType::Bottom, false, false);
      break;
    }
    case State::UpgradeBuilding:
      if (BuildingPopup* popup = TopBuildingPopup()) Spot(dependencies, popup->UpgradeButtonsTutorialMask());
      text("tutorial_upgrade_building_pay", DialogPositionType::Top, false, true);
      break;
    case State::RewardText: text("tutorial_upgrade_building_reward", DialogPositionType::Top, true, true); break;
    default: break;
  }
}

// ---- the expansion introduction

void ExpansionTutorialView::OnContinueClicked() {
  if (ExpansionTutorial* tutorial = Tutorial()) tutorial->TextDismissed();
}

void ExpansionTutorialView::Initialize(ExpansionTutorial& tutorial, const TutorialViewDependencies& dependencies) {
  // Cached for the comparison in TopBuyExpansionPopup; without it the BuyExpansion step would not
  // pass CanShowState.
  _buyExpansionPopup = PopupOfType<BuyExpansionPopup>(dependencies.PopupManagerView, BuyExpansionPopupRequest::PopupTypeName);
  TutorialView::Initialize(tutorial, dependencies);
}

BuyExpansionPopup* ExpansionTutorialView::TopBuyExpansionPopup() const {
  BuyExpansionPopup* top = TopPopupOf<BuyExpansionPopup>(PopupsView());
  return top != nullptr && top == _buyExpansionPopup.get() ? top : nullptr;
}

// Rejects each state while there is no expansion block. ShowState builds on this when it goes from
// the tutorial to its block without testing either, so this check must not be loosened on its own.
bool ExpansionTutorialView::CanShowState(State state) const {
  const ExpansionTutorial* tutorial = Tutorial();
  if (!CanShowOnIsland() || tutorial == nullptr || tutorial->ExpansionBlock() == nullptr) return false;
  switch (state) {
    case State::IntroText1:
    case State::IntroText2:
    case State::IntroText3:
    case State::IntroText4:
    case State::OpenExpansion:
    case State::FinishText:
      return !IsPopupShowing();
    case State::BuyExpansion:
      return TopBuyExpansionPopup() != nullptr;
    default:
      return false;
  }
}

void ExpansionTutorialView::ShowState(State state, AdvisorPositionType advisorPosition) {
  const TutorialViewDependencies& dependencies = Dependencies();
  // Each text of this view looks the same, at the top with a button and an overlay, so the key is
  // the one thing that varies. OpenExpansion and BuyExpansion don't use it: they show no dialog
  // and rely on the mask and pointer.
  auto text = [&](std::string_view key) {
    if (TutorialDialog* dialogs = dependencies.TutorialDialog) {
      dialogs->ShowDialog(TutorialDialogRequest(advisorPosition, DialogPositionType::Top, Localization::Key(key), CharacterType::Rudo)
                              .WithButton(WhileAlive([this] { OnContinueClicked(); }))
                              .SetOverlay(true));
    }
  };
  switch (state) {
    case State::IntroText1: text("tutorial.expansion_1"); break;
    case State::IntroText2: text("tutorial.expansion_2"); break;
    case State::IntroText3: text("tutorial.show_you"); break;
    case State::IntroText4: text("tutorial.expansion_3"); break;
    case State::OpenExpansion: {
      // The tutorial and its block were tested by CanShowState, but a block may have no sign to
      // buy it with, so the sign is tested here. Without a sign or an island the step draws
      // nothing.
      ExpansionSign* sign = Tutorial()->ExpansionBlock()->BuySign();
      BaseIslandView* island = SubscribedIsland();
      if (sign == nullptr || island == nullptr) break;
      PointToGridArea(*island, sign->Area(), dependencies.TutorialMask, dependencies.TutorialPointer);
      ScrollToGridArea(*island, sign->Area(), TutorialZoom::Center);
      break;
    }
    case State::BuyExpansion:
      // Marks the purchase with gold inside the popup. The popup is fetched again rather than
      // assumed, and a null target is dropped by Spot.
      if (BuyExpansionPopup* popup = TopBuyExpansionPopup()) Spot(dependencies, popup->BuyWithGoldMaskTransform());
      break;
    case State::FinishText: text("tutorial.well_done"); break;
    default: break;
  }
}

// ---- the currency conversion introduction

void CurrencyConversionTutorialView::OnContinueClicked() {
  if (CurrencyConversionTutorial* tutorial = Tutorial()) tutorial->TextDismissed();
}

void CurrencyConversionTutorialView::Initialize(CurrencyConversionTutorial& tutorial,
                                                const TutorialViewDependencies& dependencies) {
  _buildingPopup = PopupOfType<BuildingPopup>(dependencies.PopupManagerView, BuildingPopupRequest::PopupTypeName);
  TutorialView::Initialize(tutorial, dependencies);
}

// Adds a third condition to the type and instance checks: the popup must be showing a
// CommercialBuilding. The same popup class serves other buildings too, so with a residential
// building open the cast gives null and the conversion step waits, as its buttons belong to
// commercial buildings.
BuildingPopup* CurrencyConversionTutorialView::TopCommercialBuildingPopup() const {
  BuildingPopup* top = TopPopupOf<BuildingPopup>(PopupsView());
  if (top == nullptr || top != _buildingPopup.get()) return nullptr;
  return dynamic_cast<const CommercialBuilding*>(top->Building()) != nullptr ? top : nullptr;
}

bool CurrencyConversionTutorialView::CanShowState(State state) const {
  if (!CanShowOnIsland()) return false;
  switch (state) {
    case State::IntroText:
    case State::OpenBuilding:
      return !IsPopupShowing();
    case State::ShowButtons:
      return TopCommercialBuildingPopup() != nullptr;
    default:
      return false;
  }
}

void CurrencyConversionTutorialView::ShowState(State state, AdvisorPositionType advisorPosition) {
  const TutorialViewDependencies& dependencies = Dependencies();
  TutorialDialog* dialogs = dependencies.TutorialDialog;
  // Builds the request without showing it, so that a step can still chain its own button or
  // overlay onto it before passing it to ShowDialog.
  auto dialog = [&](std::string_view key, DialogPositionType position) {
    return TutorialDialogRequest(advisorPosition, position, Localization::Key(key), CharacterType::Rudo);
  };
  switch (state) {
    case State::IntroText:
      if (dialogs != nullptr) {
        dialogs->ShowDialog(dialog("tutorial_currency_conversion_unlocked", DialogPositionType::Top)
                                .WithButton(WhileAlive([this] { OnContinueClicked(); }))
                                .SetOverlay(true));
      }
      break;
    case State::OpenBuilding: {
      CommercialBuilding* building = Tutorial()->Building();
      BaseIslandView* island = SubscribedIsland();
      if (building != nullptr && island != nullptr) {
        PointToGridArea(*island, building->Area(), dependencies.TutorialMask, dependencies.TutorialPointer);
        ScrollToGridArea(*island, building->Area(), TutorialZoom::Max);
      }
      // Carries no button, since the next step needs the building's popup and the player gets
      // there by tapping. It stays outside the test above, so the text appears even when there is
      // no building or island to point at.
      if (dialogs != nullptr) dialogs->ShowDialog(dialog("tutorial_currency_conversion_click_building", DialogPositionType::Bottom));
      break;
    }
    // The popup and its conversions content can each be null, and either case just leaves out the
    // mask. Point is false because the buttons are explained here, not to be tapped; the dialog's
    // own button ends the step.
    case State::ShowButtons: {
      BuildingPopup* popup = TopCommercialBuildingPopup();
      BuildingPopupCurrencyConversionsContent* content = popup != nullptr ? popup->CurrencyConversionsContent() : nullptr;
      if (content != nullptr) Spot(dependencies, content->CurrencyConversionsTutorialMask(), false);
      if (dialogs != nullptr) {
        dialogs->ShowDialog(dialog("tutorial_currency_conversion_popup_explanation", DialogPositionType::Top)
                                .WithButton(WhileAlive([this] { OnContinueClicked(); })));
      }
      break;
    }
    default: break;
  }
}

// ---- the building variations' introduction

void BuildingVariationsTutorialView::OnContinueClicked() {
  if (BuildingVariationsTutorial* tutorial = Tutorial()) tutorial->TextDismissed();
}

// Driven by a table: the state picks a row, and the row gives the text, dialog position, overlay,
// building and zoom. For NowCompare, building A is masked, the view scrolls to it at Max zoom and
// the text stands at the bottom. To add a step, add a row; a state without one draws nothing.
void BuildingVariationsTutorialView::ShowState(State state, AdvisorPositionType advisorPosition) {
  struct Step {
    State state;
    std::string_view key;
    DialogPositionType position;
    bool overlay;
    // The building looked at, A or B, and the zoom; none for a text over the whole town.
    char building;
    TutorialZoom zoom;
  };
  using P = DialogPositionType;
  // The order of rows has no effect, as they are searched by state. In rows with building 0 the
  // zoom is never read and is there just to fill the field. No row with a building sets the
  // overlay. TakeACloserLook and NowCompare share the Max zoom, so B and A are seen at the same
  // size when compared.
  static constexpr Step kSteps[] = {
      {State::FoundNewFeature, "tutorial_lumo6_variations_found_new_feature", P::Top, false, 0, TutorialZoom::Center},
      {State::LooksIdentical, "tutorial_lumo6_variations_building_looks_identical", P::Bottom, false, 'B', TutorialZoom::Center},
      {State::ButItsNot, "tutorial_lumo6_variations_but_its_not", P::Top, true, 0, TutorialZoom::Center},
      {State::TakeACloserLook, "tutorial_lumo6_variations_take_a_closer_look", P::Bottom, false, 'B', TutorialZoom::Max},
      {State::NowCompare, "tutorial_lumo6_variations_now_compare", P::Bottom, false, 'A', TutorialZoom::Max},
      {State::SpotTheDifferences, "tutorial_lumo6_variations_spot_the_differences", P::Bottom, false, 'A', TutorialZoom::Max},
      {State::MultipleVariations, "tutorial_lumo6_variations_buildings_have_multiple_variations", P::Top, true, 0,
       TutorialZoom::Center},
      {State::DiscoverThemAll, "tutorial_lumo6_variations_discover_them_all", P::Top, true, 0, TutorialZoom::Center},
  };
  const auto step = std::find_if(std::begin(kSteps), std::end(kSteps), [&](const Step& s) { return s.state == state; });
  BuildingVariationsTutorial* tutorial = Tutorial();
  if (step == std::end(kSteps) || tutorial == nullptr) return;
  const TutorialViewDependencies& dependencies = Dependencies();
  // Any letter other than 'A' is taken as B, so a third building would need more than a new letter
  // in the table. If the building or the island is null, the text below is still shown without
  // mask or scrolling.
  if (step->building != 0) {
    ResidentialBuilding* building = step->building == 'A' ? tutorial->BuildingA() : tutorial->BuildingB();
    BaseIslandView* island = SubscribedIsland();
    if (building != nullptr && island != nullptr) {
      // Null for the pointer leaves the mask alone: the player is to look at the building, and the
      // dialog's button moves on.
      PointToGridArea(*island, building->Area(), dependencies.TutorialMask, nullptr);
      ScrollToGridArea(*island, building->Area(), step->zoom);
    }
  }
  TutorialDialog* dialogs = dependencies.TutorialDialog;
  if (dialogs == nullptr) return;
  // The one text that names the game.
  LocalizedString text = state == State::FoundNewFeature
                             ? Localization::Format(Localization::Key(step->key), {LocalizationCache::GameTitleLocalization()})
                             : Localization::Key(step->key);
  dialogs->ShowDialog(TutorialDialogRequest(advisorPosition, step->position, std::move(text), CharacterType::Rudo)
                          .WithButton(WhileAlive([this] { OnContinueClicked(); }))
                          .SetOverlay(step->overlay));
}

// ---- the decorations' introduction

void DecorationsTutorialView::OnContinueClicked() {
  if (DecorationsTutorial* tutorial = Tutorial()) tutorial->TextDismissed();
}

void DecorationsTutorialView::Initialize(DecorationsTutorial& tutorial, const TutorialViewDependencies& dependencies) {
  // Hands the shop helper the tab this tutorial is about and a callback to UpdateShop. The
  // callback captures this, so the Release in Deinitialize has to match it.
  _shop.Take(dependencies.PopupManagerView, ShopMenuTabs::Decorations, [this] { UpdateShop(); });
  _shopButton = dependencies.HUDView != nullptr ? dependencies.HUDView->Objects().shopButton : nullptr;
  TutorialView::Initialize(tutorial, dependencies);
}

// Release comes first, while the view still holds its state, and it is told whether the view is
// being destroyed. The base call comes last, mirroring Initialize.
void DecorationsTutorialView::Deinitialize(bool isDestroyed) {
  _shop.Release(isDestroyed);
  _shopButton = nullptr;
  TutorialView::Deinitialize(isDestroyed);
}

// Tells the tutorial whether the shop is on the right tab. With the shop on Chests, for example,
// it calls ShopPopupWrongTabOpened and leaves the scrolling as it was; on Decorations it first
// stops the scrolling and then reports the correct tab. Does nothing while the shop is not the top
// popup, so it can be called at any moment.
void DecorationsTutorialView::UpdateShop() {
  DecorationsTutorial* tutorial = Tutorial();
  ShopPopup* shop = TopShopPopup();
  if (tutorial == nullptr || shop == nullptr) return;
  if (shop->LastOpenedTab() != ShopMenuTabs::Decorations) {
    tutorial->ShopPopupWrongTabOpened();
    return;
  }
  // Stopped before the tutorial is told, so the list already holds still if the report leads
  // straight to a step that masks it. OnPopupHidden turns scrolling back on.
  _shop.ToggleScrolling(false);
  tutorial->ShopPopupCorrectTabOpened();
}

// The shop may open directly on some tab, so the tab is checked on opening as well as through the
// callback given to Take. Popups are compared by address; if there is no shop, the null pointer
// can't equal the address of popup and nothing happens.
void DecorationsTutorialView::OnPopupShown(Popup& popup) {
  TutorialView::OnPopupShown(popup);
  if (&popup == static_cast<Popup*>(_shop.Shop())) UpdateShop();
}

// Undoes the lock set by UpdateShop, or the player would later find a list that doesn't scroll. It
// runs before the base call, which may react to the popup going away.
void DecorationsTutorialView::OnPopupHidden(Popup& popup) {
  if (&popup == static_cast<Popup*>(_shop.Shop())) _shop.ToggleScrolling(true);
  TutorialView::OnPopupHidden(popup);
}

ShopPopup* DecorationsTutorialView::TopShopPopup() const { return _shop.TopShop(PopupsView()); }

// The three explaining states combine the Tutorial and Popups flags; any other state, SelectTab
// among them, gets Tutorial alone, as there the player has to tap inside the shop.
InputHandlerFlags DecorationsTutorialView::GetInputHandlerFlagsForState(State state) const {
  // While the texts explain the list, the shop holds still.
  const bool explaining =
      state == State::YouCanBuildThemText || state == State::TheyAreCheapText || state == State::OutroText;
  return explaining ? InputHandlerFlags::Tutorial | InputHandlerFlags::Popups : InputHandlerFlags::Tutorial;
}

// The first two states need a bare island, and any remaining state needs the shop on top. There is
// no default that refuses, so a new state counts as a shop step unless it is added to the line for
// the island.
bool DecorationsTutorialView::CanShowState(State state) const {
  if (!CanShowOnIsland()) return false;
  if (state == State::IntroText || state == State::OpenShop) return !IsPopupShowing();
  return TopShopPopup() != nullptr;
}

void DecorationsTutorialView::ShowState(State state, AdvisorPositionType advisorPosition) {
  const TutorialViewDependencies& dependencies = Dependencies();
  TutorialDialog* dialogs = dependencies.TutorialDialog;
  auto dialog = [&](std::string_view key) {
    return TutorialDialogRequest(advisorPosition, DialogPositionType::Top, Localization::Key(key), CharacterType::Rudo);
  };
  // Fetched ahead of the switch because three states mark the same list. In the earlier states the
  // value goes unused, and a null content or mask simply leads to Spot doing nothing.
  ShopPopupBuildingContent* content = _shop.Content();
  engine::RectTransform* list = content != nullptr ? content->ContentTutorialMask() : nullptr;
  switch (state) {
    case State::IntroText:
      if (dialogs != nullptr) {
        dialogs->ShowDialog(dialog("tutorial_raxo_decorations_intro").WithButton(WhileAlive([this] { OnContinueClicked(); })).SetOverlay(true));
      }
      break;
    case State::OpenShop:
      // Neither this step nor SelectTab has a dialog button: the player goes on by tapping what is
      // marked, and UpdateShop then reports the tab.
      Spot(dependencies, RectOf(_shopButton.get()));
      if (dialogs != nullptr) dialogs->ShowDialog(dialog("let_me_show_you"));
      break;
    case State::SelectTab:
      if (ShopPopup* shop = TopShopPopup()) Spot(dependencies, shop->GetTutorialTabTarget(ShopMenuTabs::Decorations));
      if (dialogs != nullptr) dialogs->ShowDialog(dialog("tutorial_raxo_decorations_select_tab"));
      break;
    // Two texts about the same list, differing in nothing but the key. The mask is set again for
    // the second one, so each can be drawn without relying on the other having run.
    case State::YouCanBuildThemText:
    case State::TheyAreCheapText:
      Spot(dependencies, list, false);
      if (dialogs != nullptr) {
        dialogs->ShowDialog(dialog(state == State::YouCanBuildThemText ? "tutorial_raxo_decorations_build"
                                                                       : "tutorial_raxo_decorations_cheap")
                                .WithButton(WhileAlive([this] { OnContinueClicked(); })));
      }
      break;
    // Same mask as the two texts before, but the button carries a label of its own because this is
    // the closing text.
    case State::OutroText:
      Spot(dependencies, list, false);
      if (dialogs != nullptr) {
        dialogs->ShowDialog(dialog("tutorial_raxo_decorations_outro")
                                .WithButton(WhileAlive([this] { OnContinueClicked(); }), Localization::Key("tutorial_lets_go")));
      }
      break;
    default: break;
  }
}

// ---- the portal's introduction

void PortalBuildingTutorialView::OnContinueClicked() {
  if (PortalBuildingTutorial* tutorial = Tutorial()) tutorial->TextDismissed();
}

void PortalBuildingTutorialView::Initialize(PortalBuildingTutorial& tutorial, const TutorialViewDependencies& dependencies) {
  // TopIslandPopup accepts this instance alone, so the five steps set inside the popup depend on
  // the lookup succeeding.
  _islandPopup = PopupOfType<IslandPopup>(dependencies.PopupManagerView, IslandPopupRequest::PopupTypeName);
  TutorialView::Initialize(tutorial, dependencies);
}

void PortalBuildingTutorialView::Deinitialize(bool isDestroyed) {
  _islandPopup = nullptr;
  TutorialView::Deinitialize(isDestroyed);
}

IslandPopup* PortalBuildingTutorialView::TopIslandPopup() const {
  IslandPopup* top = TopPopupOf<IslandPopup>(PopupsView());
  return top != nullptr && top == _islandPopup.get() ? top : nullptr;
}

// Without a portal building no state is shown, not even those inside the popup. ShowState uses the
// portal in OpenPopup without testing it, trusting this check to have passed.
bool PortalBuildingTutorialView::CanShowState(State state) const {
  const PortalBuildingTutorial* tutorial = Tutorial();
  if (tutorial == nullptr || tutorial->PortalBuilding() == nullptr || !CanShowOnIsland()) return false;
  switch (state) {
    case State::OpenPopup: return !IsPopupShowing();
    case State::PopupAlreadyOpen:
    case State::UnlocksAnotherIsland:
    case State::DifferentSurfacesText:
    case State::RequirementsText:
    case State::ShowYouLaterText:
      return TopIslandPopup() != nullptr;
    default: return false;
  }
}

void PortalBuildingTutorialView::ShowState(State state, AdvisorPositionType advisorPosition) {
  const TutorialViewDependencies& dependencies = Dependencies();
  TutorialDialog* dialogs = dependencies.TutorialDialog;
  // For the steps inside the popup, which go on by a button. OpenPopup and ShowYouLaterText build
  // their requests themselves: the first must not have a button, the second has its own label and
  // an overlay.
  auto text = [&](std::string_view key, DialogPositionType position) {
    if (dialogs == nullptr) return;
    dialogs->ShowDialog(TutorialDialogRequest(advisorPosition, position, Localization::Key(key), CharacterType::Rudo)
                            .WithButton(WhileAlive([this] { OnContinueClicked(); })));
  };
  IslandPopup* popup = TopIslandPopup();
  switch (state) {
    // Starts from the island with the popup closed, so it points at the portal and the dialog has
    // no button. PopupAlreadyOpen shows the same text for a player who already has the popup open;
    // there is nothing left to tap, so that one gets a button instead.
    case State::OpenPopup: {
      PortalBuilding* portal = Tutorial()->PortalBuilding();
      if (BaseIslandView* island = SubscribedIsland()) {
        PointToGridArea(*island, portal->Area(), dependencies.TutorialMask, dependencies.TutorialPointer);
        ScrollToGridArea(*island, portal->Area(), TutorialZoom::Max);
      }
      if (dialogs != nullptr) {
        dialogs->ShowDialog(TutorialDialogRequest(advisorPosition, DialogPositionType::Bottom,
                                                  Localization::Key("tutorial_lumo6_portal_let_me_explain_building"),
                                                  CharacterType::Rudo));
      }
      break;
    }
    case State::PopupAlreadyOpen: text("tutorial_lumo6_portal_let_me_explain_building", DialogPositionType::Bottom); break;
    // This step and the next two each mask a different part of the popup without a pointer. The
    // null test is needed because the mask target is read from the popup before Spot could reject
    // it.
    case State::UnlocksAnotherIsland:
      if (popup != nullptr) Spot(dependencies, popup->IslandIconMask(), false);
      text("tutorial_lumo6_portal_unlock_another_island", DialogPositionType::Bottom);
      break;
    case State::DifferentSurfacesText:
      if (popup != nullptr) Spot(dependencies, popup->SurfaceTypesTutorialMask(), false);
      text("tutorial_lumo6_portal_different_surfaces", DialogPositionType::Bottom);
      break;
    case State::RequirementsText:
      if (popup != nullptr) Spot(dependencies, popup->RequirementsTutorialMask(), false);
      text("tutorial_raxo_portal_island_unlock_requirements", DialogPositionType::Top);
      break;
    case State::ShowYouLaterText:
      if (dialogs != nullptr) {
        dialogs->ShowDialog(TutorialDialogRequest(advisorPosition, DialogPositionType::Top,
                                                  Localization::Key("tutorial_raxo_portal_show_you_around"), CharacterType::Rudo)
                                .WithButton(WhileAlive([this] { OnContinueClicked(); }), Localization::Key("thank_you"))
                                .SetOverlay(true));
      }
      break;
    default: break;
  }
}

// ---- the new island's introduction

void NewIslandTutorialView::OnContinueClicked() {
  if (NewIslandTutorial* tutorial = Tutorial()) tutorial->TextDismissed();
}

void NewIslandTutorialView::Initialize(NewIslandTutorial& tutorial, const TutorialViewDependencies& dependencies) {
  _worldMapButton = dependencies.HUDView != nullptr ? dependencies.HUDView->Objects().worldMapButton : nullptr;
  // The marker is looked up for the new island's id and may be null, with no world map or no such
  // marker. The steps off the map don't need it, so the tutorial is initialized regardless.
  _worldMapIslandView = dependencies.WorldMapView != nullptr
                            ? dependencies.WorldMapView->TryGetWorldMapIslandView(NewIslandTutorial::NewIslandId)
                            : nullptr;
  TutorialView::Initialize(tutorial, dependencies);
}

void NewIslandTutorialView::Deinitialize(bool isDestroyed) {
  _worldMapButton = nullptr;
  _worldMapIslandView = nullptr;
  TutorialView::Deinitialize(isDestroyed);
}

// An open popup holds back each state here, since no step is set inside one. The rest depends on
// where the player is: the opening texts fit the island or the world map, OpenWorldMap needs the
// island, where the button is, and OpenIsland needs the map.
bool NewIslandTutorialView::CanShowState(State state) const {
  if (IsPopupShowing()) return false;
  switch (state) {
    case State::UnlockedIslandText:
    case State::ShowYouText:
      return CanShowOnIsland() || CanShowOnWorldMap();
    case State::OpenWorldMap: return CanShowOnIsland();
    case State::OpenIsland: return CanShowOnWorldMap();
    case State::BeatifulText:
    // Being on an island is not enough: it must be the new one. If the player goes back to an
    // earlier island, its id differs from NewIslandId and these texts wait until the new island is
    // entered.
    case State::RememberWorldMapText: {
      const BaseIslandView* island = SubscribedIsland();
      return CanShowOnIsland() && island != nullptr && island->Island() != nullptr &&
             island->Island()->IslandId() == NewIslandTutorial::NewIslandId;
    }
    default: return false;
  }
}

void NewIslandTutorialView::ShowState(State state, AdvisorPositionType advisorPosition) {
  const TutorialViewDependencies& dependencies = Dependencies();
  TutorialDialog* dialogs = dependencies.TutorialDialog;
  auto dialog = [&](std::string_view key, DialogPositionType position = DialogPositionType::Top) {
    return TutorialDialogRequest(advisorPosition, position, Localization::Key(key), CharacterType::Rudo);
  };
  // Takes the request by value and moves it on, so a chained temporary can be passed directly and
  // the null test for the dialogs is made in one place.
  auto show = [&](TutorialDialogRequest request) {
    if (dialogs != nullptr) dialogs->ShowDialog(std::move(request));
  };
  engine::RectTransform* mapButton = RectOf(_worldMapButton.get());
  switch (state) {
    case State::UnlockedIslandText:
      show(dialog("tutorial_raxo_island_unlocked").WithButton(WhileAlive([this] { OnContinueClicked(); })).SetOverlay(true));
      break;
    case State::ShowYouText:
      show(dialog("tutorial_raxo_island_show_how_to_get_there").WithButton(WhileAlive([this] { OnContinueClicked(); })).SetOverlay(true));
      break;
    case State::OpenWorldMap:
      Spot(dependencies, mapButton);
      show(dialog("tutorial_raxo_island_open_worldmap"));
      break;
    // The marker belongs to the world map, so mask and pointer are set through ShowOnWorldMap and
    // not by Spot, which works on UI elements. The map is scrolled to the island before the
    // marker's icon is fetched and marked. If the map or marker is null, the text alone is shown.
    case State::OpenIsland: {
      WorldMapView* map = WorldMap();
      WorldMapIslandView* marker = _worldMapIslandView.get();
      if (map != nullptr && marker != nullptr) {
        ScrollToWorldMapIsland(marker->GetIslandId());
        if (engine::RectTransform* icon = marker->TutorialMask()) {
          if (TutorialMask* mask = dependencies.TutorialMask) mask->ShowOnWorldMap(*icon, true);
          if (TutorialPointer* pointer = dependencies.TutorialPointer) {
            pointer->ShowOnWorldMap(*icon, 0, 60);
          }
        }
      }
      // Along the top it would hide the island to tap.
      show(dialog("tutorial_raxo_island_tap_to_enter", DialogPositionType::Bottom));
      break;
    }
    case State::BeatifulText:
      show(dialog("tutorial_raxo_island_looks_beautiful").WithButton(WhileAlive([this] { OnContinueClicked(); })));
      break;
    // Pointer without mask, which Spot can't do, hence the direct call and the explicit null test
    // on mapButton. It is a reminder of where the button is; the step ends by the dialog's button,
    // not by opening the map.
    case State::RememberWorldMapText:
      if (TutorialPointer* pointer = dependencies.TutorialPointer; pointer != nullptr && mapButton != nullptr) {
        pointer->ShowOnUI(*mapButton, 0, 60);
      }
      show(dialog("tutorial_raxo_island_remember_worldmap")
               .WithButton(WhileAlive([this] { OnContinueClicked(); }), Localization::Key("thank_you")));
      break;
    default: break;
  }
}

// ---- the treasure chests' introductions

void TreasureChestTutorialView::OnContinueClicked() {
  if (TreasureChestTutorial* tutorial = Tutorial()) tutorial->TextDismissed();
}

// Besides the popup, its chests tab and that tab's content are cached, and both stay null if there
// is no shop. The subscription comes after the base call, and its handler captures this, so
// Deinitialize must remove it before the view goes away.
void TreasureChestTutorialView::Initialize(TreasureChestTutorial& tutorial, const TutorialViewDependencies& dependencies) {
  _shopButton = dependencies.HUDView != nullptr ? dependencies.HUDView->Objects().shopButton : nullptr;
  _shopPopup = PopupOfType<ShopPopup>(dependencies.PopupManagerView, ShopPopupRequest::PopupTypeName);
  ShopPopup* shop = _shopPopup.get();
  _shopTabTarget = shop != nullptr ? shop->GetTutorialTabTarget(ShopMenuTabs::Chests) : nullptr;
  _shopPopupTreasureChestContent =
      shop != nullptr ? shop->GetShopContent<ShopPopupTreasureChestContent>(ShopMenuTabs::Chests) : nullptr;
  TutorialView::Initialize(tutorial, dependencies);
  if (shop != nullptr) {
    // Reports each tab change while the shop exists: changing to Chests sends true, to Decorations
    // false. The tutorial is fetched on each call and may be null by then.
    _tabHandle = shop->TabChangedEvent.Add([this](ShopMenuTabs tab) {
      if (TreasureChestTutorial* running = Tutorial()) running->ShopPopupOpened(tab == ShopMenuTabs::Chests);
    });
  }
}

// The subscription is removed first because that needs _shopPopup, which is cleared right after. A
// handle of 0 stands for no subscription, so calling this again, or without a shop, removes
// nothing. Removal doesn't depend on isDestroyed: what counts is that the popup still exists.
void TreasureChestTutorialView::Deinitialize(bool isDestroyed) {
  if (ShopPopup* shop = _shopPopup.get(); shop != nullptr && _tabHandle != 0) shop->TabChangedEvent.Remove(_tabHandle);
  _tabHandle = 0;
  _shopPopup = nullptr;
  _shopButton = nullptr;
  _shopTabTarget = nullptr;
  _shopPopupTreasureChestContent = nullptr;
  TutorialView::Deinitialize(isDestroyed);
}

ShopPopup* TreasureChestTutorialView::TopShopPopup() const {
  ShopPopup* top = TopPopupOf<ShopPopup>(PopupsView());
  return top != nullptr && top == _shopPopup.get() ? top : nullptr;
}

// Gives the tutorial the tab that is open now, for moments when no tab change fires: the shop has
// just opened, or the player presses the intro's button with the shop already open. Nothing is
// sent unless the shop is the top popup.
void TreasureChestTutorialView::ReportShopTab() {
  TreasureChestTutorial* tutorial = Tutorial();
  ShopPopup* shop = TopShopPopup();
  if (tutorial != nullptr && shop != nullptr) tutorial->ShopPopupOpened(shop->LastOpenedTab() == ShopMenuTabs::Chests);
}

// For the shop the base handler is skipped, as it would draw the step a second time. Other popups
// take the usual path.
void TreasureChestTutorialView::OnPopupShown(Popup& popup) {
  if (&popup == static_cast<Popup*>(_shopPopup.get())) {
    ReportShopTab();
    // The state change has shown the step again.
    return;
  }
  TutorialView::OnPopupShown(popup);
}

// Closing the shop is reported to the tutorial in place of the base handling. If no tutorial is
// left to tell, or another popup was closed, the base handler runs.
void TreasureChestTutorialView::OnPopupHidden(Popup& popup) {
  if (&popup == static_cast<Popup*>(_shopPopup.get())) {
    if (TreasureChestTutorial* tutorial = Tutorial()) {
      tutorial->ShopPopupClosed();
      return;
    }
  }
  TutorialView::OnPopupHidden(popup);
}

// Examples: OpenChest for a Wooden chest gives Left, for a type other than Wooden or Silver it
// gives Right. Intro gives Left while the shop button is pointed at, but Right once the shop is on
// top, since the button then no longer matters. OpenChestTab gives Left for any chest type.
AdvisorPositionType TreasureChestTutorialView::GetAdvisorPositionForState(State state) const {
  const TreasureChestTutorial* tutorial = Tutorial();
  // The shop button and those two chests' cards sit on the right, where the advisor would hide them;
  // so does a tab's best offer, on its last card, while the chests tab is pointed at.
  const bool rightCard = tutorial != nullptr && (tutorial->ChestType() == TreasureChestType::Wooden ||
                                                 tutorial->ChestType() == TreasureChestType::Silver);
  const bool atShopButton = state == State::Intro && TopShopPopup() == nullptr;
  const bool left = atShopButton || state == State::OpenChestTab || (state == State::OpenChest && rightCard);
  return left ? AdvisorPositionType::Left : AdvisorPositionType::Right;
}

bool TreasureChestTutorialView::CanShowState(State state) const {
  if (!CanShowOnIsland()) return false;
  switch (state) {
    // The intro has two forms, one on the bare island and one over the open shop, and ShowState
    // picks between them. With a different popup on top neither fits, so it waits.
    case State::Intro: return !IsPopupShowing() || TopShopPopup() != nullptr;
    case State::OpenChestTab:
    case State::OpenChest:
      return TopShopPopup() != nullptr;
    default: return false;
  }
}

void TreasureChestTutorialView::ShowState(State state, AdvisorPositionType advisorPosition) {
  const TutorialViewDependencies& dependencies = Dependencies();
  TutorialDialog* dialogs = dependencies.TutorialDialog;
  // Takes a finished text and not a key, because the texts come from methods that the chest views
  // further down override; the flow of steps is shared.
  auto dialog = [&](LocalizedString text) {
    return TutorialDialogRequest(advisorPosition, DialogPositionType::Top, std::move(text), CharacterType::Rudo);
  };
  auto show = [&](TutorialDialogRequest request) {
    if (dialogs != nullptr) dialogs->ShowDialog(std::move(request));
  };
  switch (state) {
    case State::Intro:
      // With the shop already open there is no button to point at, so the dialog gets a button of
      // its own. It calls ReportShopTab and not OnContinueClicked: the tutorial needs to know
      // which tab is open to tell whether the player still has to be led to the chests.
      if (TopShopPopup() != nullptr) {
        show(dialog(OpenShopPopupDialog()).WithButton(WhileAlive([this] { ReportShopTab(); })).SetOverlay(true));
      } else {
        Spot(dependencies, RectOf(_shopButton.get()));
        show(dialog(OpenShopPopupDialog()));
      }
      break;
    case State::OpenChestTab:
      // The target was cached when the view was initialized, so it is not fetched from the shop
      // again here; if null, the text appears without a mask.
      Spot(dependencies, _shopTabTarget.get());
      show(dialog(OpenChestTabDialog()));
      break;
    case State::OpenChest: {
      ShopPopupTreasureChestContent* content = _shopPopupTreasureChestContent.get();
      TreasureChestBaseShopItemView* card = content != nullptr ? content->GetChestItem(Tutorial()->ChestType()) : nullptr;
      // A chest without a card is logged and gets no mask, but the dialog below still appears with
      // its button, so the player is not stuck in this step.
      if (card != nullptr) {
        Spot(dependencies, card->MaskArea());
      } else {
        engine::Log::Error("No openable chest could be found.");
      }
      show(dialog(OpenChestDialog()).WithButton(WhileAlive([this] { OnContinueClicked(); })));
      break;
    }
    default: break;
  }
}

// Used by both forms of the Intro step, with the shop closed and with it already open, so the
// wording has to suit either.
LocalizedString VideoTreasureChestTutorialView::OpenShopPopupDialog() const {
  return Localization::Key("tutorial.treasure_chest_openable");
}

LocalizedString KeysTreasureChestTutorialView::OpenShopPopupDialog() const {
  return Localization::Key("tutorial.paid_treasure_chest_openable");
}

// Shown in the OpenChest step, whose dialog also has a button, so the player can go on without
// opening the chest.
LocalizedString KeysTreasureChestTutorialView::OpenChestDialog() const {
  return Localization::Key("tutorial.paid_treasure_chest_click");
}

}  // namespace isle
