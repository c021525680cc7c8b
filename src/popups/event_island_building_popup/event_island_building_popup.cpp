/*
 * Shows one building of an event island, standing on it or stored in the event's warehouse, and
 * turns button presses into actions on it. OnPopupOpen picks the branch by the class of the
 * request, and the Show methods then fill the scene parts from the building or from the stored
 * entry. While the popup is open, events of the building and of its currency converter redraw it
 * or close it. Building() answers null once the building's guard has expired, so methods ask it
 * anew instead of trusting _building. Where handlers must be removed, Unsubscribe runs before
 * ForgetBuilding, which clears the pointer it needs.
 */
#include "src/popups/event_island_building_popup/event_island_building_popup.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time_span.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "src/builder/building_builder/building_builder_request.h"
#include "src/builder/building_property_lines/building_property_line_view.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/builder/building_renderer/building_image_data.h"
#include "src/builder/road_builder/road_builder.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/citylife/camera_operator/island_camera_operator.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/economy/currency_conversion/currency_converter.h"
#include "src/eventislands/event_island_event.h"
#include "src/eventislands/island/event_island.h"
#include "src/eventislands/island/event_island_building.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/grid/island/i_city_stat_buildings.h"
#include "src/grid/islands_manager/event_island_opener.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/build_confirm_popup/build_confirm_popup_request.h"
#include "src/popups/building_popup/building_popup_conversion_contents.h"
#include "src/popups/event_island_building_popup/event_island_building_figures.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_extensions.h"

namespace isle {

namespace {

// Seconds the camera takes to reach the block to open.
constexpr float kScrollToExpansionSeconds = 0.6f;

// Scene parts default to null, so a part the template left out is skipped.
void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

// Negative input counts as 0 and huge input stops at 9.0e11 before the time span is made. So -3
// gives 0 seconds, 90.5 gives 90 and 91.5 gives 92.
LocalizedString Duration(double seconds) {
  // Whole seconds, halves to the even neighbour, as every count-down of the game shows them.
  const double whole = std::nearbyint(std::clamp(seconds, 0.0, 9.0e11));
  return Localization::TimeSpan(engine::TimeSpan::FromSeconds(whole), true, TimeSpanFormatting::TwoParts);
}

// Null when the building has no current island or stands on one of another class; the click
// handlers then do nothing.
EventIsland* IslandOf(const EventIslandBuilding& building) {
  return dynamic_cast<EventIsland*>(building.CurrentIsland());
}

}  // namespace

// Subscribes to the manager's release for the whole life of the popup, not for one opening;
// OnDestroy removes the handler if the release has not come by then.
void EventIslandBuildingPopup::Initialize(PopupManager& popupManager, Model* model,
                                          const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  _model = model;
  if (_parts.currencyConversionsContentParent != nullptr) _parts.currencyConversionsContentParent->Initialize(&popupManager);
  // The game goes before the scene, and its buildings and events with it.
  _releasedHandle = popupManager.ReleasedEvent.Add([this] {
    // Zero tells OnDestroy that there is no handler left to remove.
    _releasedHandle = 0;
    _model = nullptr;
    ForgetBuilding();
    _warehouseRequest = nullptr;
  });
}

// Takes two classes of request: one for a stored building goes to OpenWarehouseBuilding and ends
// there, and anything else must be for a standing building or a logic_error is thrown. Handlers on
// an earlier building are removed first, while _building still points at it.
void EventIslandBuildingPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  Unsubscribe();
  _warehouseRequest = nullptr;
  if (auto warehouse = std::dynamic_pointer_cast<EventIslandWarehouseBuildingPopupRequest>(request)) {
    OpenWarehouseBuilding(warehouse);
    return;
  }
  const auto typed = std::dynamic_pointer_cast<EventIslandBuildingPopupRequest>(request);
  if (typed == nullptr) throw std::logic_error("The event island's building popup shows a request of another class.");
  _building = typed->Building();
  // Pointer and guard are set together, because Building() hands out the pointer only while the
  // guard holds.
  _buildingGuard = _building != nullptr ? _building->Guard() : engine::LifeGuard();
  if (_building == nullptr) {
    // The building went while the request waited in the queue.
    ClosePopupRequest(true);
    return;
  }
  EventIslandBuilding& building = *_building;
  const EventIslandBuildingProperties& properties = building.BuildingProperties();
  // Any state but Normal closes the popup, and Destroyed also drops the pointer first so that the
  // closing steps cannot use it. A report of Normal keeps the popup open and only redraws.
  _stateHandle = building.StateChangedEvent.Add([this](BuildingState state) {
    // A destroyed building is freed at the end of this frame, before the popup has finished closing.
    if (state == BuildingState::Destroyed) ForgetBuilding();
    // An upgrade, a demolition or an unlocking has started: the building is no longer shown as it was.
    if (state != BuildingState::Normal) {
      ClosePopupRequest();
      return;
    }
    // The block it stands on may have opened.
    ShowFigures();
    ShowWarning();
  });
  _statsHandle = building.StatsChangedEvent.Add([this](BuildingProperty) { ShowFigures(); });
  // A building without a converter leaves _converterStateHandle at 0, and Unsubscribe then skips
  // it.
  if (CurrencyConverter* converter = Converter()) {
    _converterStateHandle = converter->StateChangedEvent.Add([this](CurrencyConverter&) { OnConverterStateChanged(); });
  }

  // Needed before ShowFigures, which leaves all lines hidden while _properties is null.
  _properties = &properties;
  _isNewBuilding = false;
  ShowHeader(properties);
  if (_parts.buttonsContent != nullptr) {
    _parts.buttonsContent->SetButtons(building.Movable(), building.CanMoveToWarehouse(), building.Destructible(),
                                      building.IsDemolishEnabled());
  }
  // ShowConversions must come last: it reads whether ShowWarning left its strip active, and it may
  // hide the purchase block that ShowPurchase has just filled.
  ShowFigures();
  ShowWarning();
  ShowPurchase();
  ShowConversions();
}

// Serves standing and stored buildings alike. The picture depends on what Building() answers, so
// _building has to be set or cleared before this call.
void EventIslandBuildingPopup::ShowHeader(const EventIslandBuildingProperties& properties) {
  const BuildingRarityStyle& rarity = _style.Rarity(properties.BuildingRarity());
  if (_parts.popupWindow != nullptr) {
    _parts.popupWindow->ApplyStyle(rarity.windowStyle);
    _parts.popupWindow->SetTitle(properties.LocalizedName());
    _parts.popupWindow->SetSubtitle(Localization::Key(rarity.nameKey));
  }
  if (_parts.buildingImage != nullptr) {
    // A standing building in its variant and level; one in the warehouse in its default look.
    const EventIslandBuilding* building = Building();
    // With no standing building this gives accessory index -1 and level 0.
    const ManualBuildingImageData look(building != nullptr ? building->AccessoryIndex() : -1,
                                       building != nullptr ? building->CurrentLevel() : 0);
    _parts.buildingImage->Initialize(&properties, &look, MaterialType::UI_Clip);
  }
}

// Fills the popup from a stored entry. Forgetting any earlier building first keeps Building()
// null, so the header and the figures work from the definition alone. The action row, the warning
// and the exchanges are hidden, as they concern a building that stands on an island.
void EventIslandBuildingPopup::OpenWarehouseBuilding(
    const std::shared_ptr<EventIslandWarehouseBuildingPopupRequest>& request) {
  ForgetBuilding();
  if (request->GameplayEvent() == nullptr || request->StoredBuilding() == nullptr) {
    // The event ended while the request waited in the queue.
    ClosePopupRequest(true);
    return;
  }
  // Holding the request keeps the stored entry alive for the purchase buttons, which read it again
  // at the press.
  _warehouseRequest = request;
  _properties = &request->StoredBuilding()->BuildingProperties();
  _isNewBuilding = request->IsNewBuilding();
  ShowHeader(*_properties);
  if (_parts.buttonsContent != nullptr) _parts.buttonsContent->Hide();
  SetActive(_parts.warning.root, false);
  if (_parts.currencyConversionsContentParent != nullptr) _parts.currencyConversionsContentParent->Hide();
  ShowFigures();
  ShowWarehousePurchase(*request);
}

void EventIslandBuildingPopup::ShowWarehousePurchase(const EventIslandWarehouseBuildingPopupRequest& request) {
  BuildingPopupPurchaseButtonsContent* content = _parts.purchaseButtonsContent;
  if (content == nullptr) return;
  content->Hide();
  const BuildingPopupPurchaseButtonsContent::Parts& parts = content->GetParts();
  SetActive(parts.root, true);
  content->SetTitle(Localization::Key("build"));
  const EventIslandBuildingProperties& properties = request.StoredBuilding()->BuildingProperties();
  // An event building never stood on this island before, so it is always built anew: the builder
  // is looked up at the press, as the event may have gone meanwhile.
  const auto build = [this](const Currency& price, bool instant) {
    // A copy of the shared pointer, because closing the popup resets _warehouseRequest while the
    // entry is still needed for the builder's call below.
    const std::shared_ptr<EventIslandWarehouseBuildingPopupRequest> shown = _warehouseRequest;
    EventIslandEventBase* event = shown != nullptr ? shown->GameplayEvent() : nullptr;
    Game* game = _model != nullptr ? _model->GetGame() : nullptr;
    EventIslandBuildingWarehouseBuilder* builder =
        event != nullptr && game != nullptr ? game->EventIslandOpener().WarehouseBuilderOf(*event) : nullptr;
    // With the event, the game or the builder gone, the press does nothing and the popup stays
    // open.
    if (builder == nullptr) return;
    const EventIslandBuildingProperties& stored = shown->StoredBuilding()->BuildingProperties();
    ClosePopupRequest();
    // Both ways pass on the price the button hands back; only the timed one also takes the
    // construction time.
    if (instant) {
      builder->BuildNewInstant(shown->StoredBuilding(), price);
    } else {
      builder->BuildNewTimed(shown->StoredBuilding(), price, stored.ConstructionDurationSeconds());
    }
  };
  if (auto* timed = parts.timedPurchaseButton) {
    timed->SetPrice(properties.BaseConstructionCost(), nullptr, true)
        .SetUpperText(Duration(properties.ConstructionDurationSeconds()))
        .SetReward(Currency::Invalid);
    timed->Show([build](const Currency& price) { build(price, false); });
  }
  if (auto* instant = parts.instantPurchaseButton) {
    // The instant price is an amount of gold, while the timed price above is the definition's base
    // cost in that cost's own currency.
    instant->SetPrice(Currency::GoldCurrency(properties.ConstructionInstantGoldCost()), nullptr, true)
        .SetUpperText(Localization::Key("instant"))
        .SetReward(Currency::Invalid);
    instant->Show([build](const Currency& price) { build(price, true); });
  }
}

// Hides all lines before filling them, so a redraw with fewer figures leaves no old line behind.
// The state and stats events call it again while the popup is open.
void EventIslandBuildingPopup::ShowFigures() {
  HideFigures();
  if (_properties == nullptr) return;
  EventIslandBuilding* building = Building();
  const EventIslandBuildingFigures figures = EventIslandBuildingFigures::Collect(*_properties, building, _isNewBuilding);
  // Upgrade amounts need a standing building that can be upgraded now, so a stored building shows
  // none.
  const bool showUpgrade = building != nullptr && building->IsUpgradeAvailable() && figures.hasUpgradeAmount;
  // Figures beyond the number of line views are dropped: seven figures on five views show the
  // first five, while three figures leave two views hidden.
  const std::size_t count = std::min(figures.lines.size(), _parts.propertyLines.size());
  for (std::size_t i = 0; i < count; ++i) {
    BuildingPropertyLineView* view = _parts.propertyLines[i];
    view->gameObject()->SetActive(true);
    view->Initialize(figures.lines[i], nullptr, showUpgrade, figures.hasBoostAmount);
  }
}

// ForgetBuilding and ShowFigures can run this twice in a row, so Deinitialize is also called on
// lines that are already hidden.
void EventIslandBuildingPopup::HideFigures() {
  for (BuildingPropertyLineView* view : _parts.propertyLines) {
    // A line may count down a process of the building.
    view->Deinitialize();
    view->gameObject()->SetActive(false);
  }
}

// Reads the active flag that ShowFigures and HideFigures set on each line, so there is no second
// list to keep in step.
std::vector<BuildingPropertyLineView*> EventIslandBuildingPopup::ShownPropertyLines() const {
  std::vector<BuildingPropertyLineView*> shown;
  for (BuildingPropertyLineView* view : _parts.propertyLines) {
    if (view->gameObject()->activeSelf()) shown.push_back(view);
  }
  return shown;
}

// At most one strip shows, and the closed block comes first: a building on a closed block and
// without a road gets only the expansion warning. A missing road counts in the Normal state alone,
// so a locked building is not asked for one.
void EventIslandBuildingPopup::ShowWarning() {
  const BuildingPopupWarningContent::Parts& parts = _parts.warning;
  EventIslandBuilding* building = Building();
  const bool expansion = building != nullptr && building->IsExpansionLocked();
  const bool road = !expansion && building != nullptr && building->State() == BuildingState::Normal && !building->HasRoad();
  SetActive(parts.root, expansion || road);
  SetActive(parts.expansionWarningRoot, expansion);
  SetActive(parts.roadWarningRoot, road);
}

// Chooses between unlocking and upgrading by the building's state. The block's root is switched on
// here, and the chosen method switches it off again when it has nothing to offer.
void EventIslandBuildingPopup::ShowPurchase() {
  BuildingPopupPurchaseButtonsContent* content = _parts.purchaseButtonsContent;
  EventIslandBuilding* building = Building();
  if (content == nullptr) return;
  content->Hide();
  if (building == nullptr) return;
  SetActive(content->GetParts().root, true);
  if (building->State() == BuildingState::Locked) {
    ShowLocked(*building);
  } else {
    ShowUpgrade(*building);
  }
}

void EventIslandBuildingPopup::ShowLocked(EventIslandBuilding& building) {
  const BuildingPopupPurchaseButtonsContent::Parts& parts = _parts.purchaseButtonsContent->GetParts();
  // On a closed block no unlocking is offered; ShowWarning shows the expansion strip instead.
  if (building.IsExpansionLocked()) {
    SetActive(parts.root, false);
    return;
  }
  _parts.purchaseButtonsContent->SetTitle(Localization::Key("activate"));
  const EventIslandBuildingProperties& properties = building.BuildingProperties();
  EventIslandBuilding* target = &building;
  if (auto* timed = parts.timedPurchaseButton) {
    timed->SetPrice(properties.BaseConstructionCost(), nullptr, true)
        .SetUpperText(Duration(properties.ConstructionDurationSeconds()))
        .SetReward(Currency::Invalid);
    // The flag tells the two ways apart: false unlocks over time, true at once.
    timed->Show([target](const Currency& price) { target->Unlock(price, false); });
  }
  if (auto* instant = parts.instantPurchaseButton) {
    instant->SetPrice(Currency::GoldCurrency(properties.ConstructionInstantGoldCost()), nullptr, true)
        .SetUpperText(Localization::Key("instant"))
        .SetReward(Currency::Invalid);
    instant->Show([target](const Currency& price) { target->Unlock(price, true); });
  }
}

void EventIslandBuildingPopup::ShowUpgrade(EventIslandBuilding& building) {
  const BuildingPopupPurchaseButtonsContent::Parts& parts = _parts.purchaseButtonsContent->GetParts();
  const EventIslandBuildingProperties& properties = building.BuildingProperties();
  // A building whose maximum level is below 1 loses the whole block, while one that has reached
  // its maximum keeps the block with the "max" text and no buttons.
  if (properties.MaximumLevel() < 1) {
    SetActive(parts.root, false);
    return;
  }
  if (building.IsMaxLevel()) {
    SetActive(parts.maxLevelTextRoot, true);
    _parts.purchaseButtonsContent->SetTitle(LocalizationExtensions::ToUpper(Localization::Key("max")));
    return;
  }
  // The title names the level to be reached: a building at level 2 reads as an upgrade to level 3.
  _parts.purchaseButtonsContent->SetTitle(
      Localization::Format(Localization::Key("upgrade_to_level_x"), {Localization::Integer(building.CurrentLevel() + 1)}));
  // Every player meets an event island's upgrade level, so the buttons are never locked here.
  const bool unlocked = building.IsUpgradeAvailable();
  EventIslandBuilding* target = &building;
  if (auto* timed = parts.timedPurchaseButton) {
    // Cost, duration and reward are asked of the building here, where unlocking takes its numbers
    // from the definition.
    timed->SetPrice(building.TimedUpgradeCost(), nullptr, unlocked)
        .SetUpperText(Duration(building.TimedUpgradeDuration()))
        .SetReward(building.TimedUpgradeReward());
    timed->Show([target](const Currency& price) { target->StartUpgrade(price, false); });
  }
  if (auto* instant = parts.instantPurchaseButton) {
    instant->SetPrice(building.InstantUpgradeCost(), nullptr, unlocked)
        .SetUpperText(Localization::Key("instant"))
        .SetReward(building.InstantUpgradeReward());
    instant->Show([target](const Currency& price) { target->StartUpgrade(price, true); });
  }
}

// The confirm popup joins the active sequence before this one asks to close. A null island also
// covers a missing building, so Movable is read only after that test.
void EventIslandBuildingPopup::OnMoveClicked() {
  EventIslandBuilding* building = Building();
  PopupManager* popups = GetPopupManager();
  EventIsland* island = building != nullptr ? IslandOf(*building) : nullptr;
  if (island == nullptr || popups == nullptr || !building->Movable()) return;
  popups->RequestInActiveSequence(std::make_shared<BuildConfirmPopupRequest>(
      island->BuildingBuilder(), std::make_shared<MoveBuildingBuilderRequest>(*building), true));
  ClosePopupRequest();
}

void EventIslandBuildingPopup::OnWarehouseClicked() {
  EventIslandBuilding* building = Building();
  if (building == nullptr || !building->CanMoveToWarehouse()) return;
  // The building leaves its island and is freed at the end of the frame, before this popup has
  // finished closing, so the popup lets go of it first.
  Unsubscribe();
  ForgetBuilding();
  // ForgetBuilding cleared only the member; the local pointer still names the building for this
  // call.
  if (building->TryMoveToWarehouse()) ClosePopupRequest();
}

// Only asks the question and does not close the popup; the state handler does that once the
// building leaves the Normal state.
void EventIslandBuildingPopup::OnDemolishClicked() {
  EventIslandBuilding* building = Building();
  PopupManager* popups = GetPopupManager();
  if (building == nullptr || popups == nullptr) return;
  const EventIslandBuildingProperties& properties = building->BuildingProperties();
  // The building may be gone by the time the player confirms.
  popups->RequestInActiveSequence(MakeDemolishConfirmRequest(properties, nullptr, building->GameContext(),
                                                             [building, guard = building->Guard()] {
                                                               // The raw pointer cannot tell whether the building
                                                               // still lives, so a guard travels with it and is
                                                               // tested first.
                                                               if (guard) building->StartDemolishing();
                                                             }));
}

// Without an event island or its road builder the press changes nothing and the popup stays open.
void EventIslandBuildingPopup::OnBuildRoadsClicked() {
  EventIslandBuilding* building = Building();
  EventIsland* island = building != nullptr ? IslandOf(*building) : nullptr;
  RoadBuilder* roads = island != nullptr ? island->RoadBuilder() : nullptr;
  if (roads == nullptr) return;
  roads->StartProcess();
  ClosePopupRequest();
}

void EventIslandBuildingPopup::OnUnlockExpansionClicked() {
  EventIslandBuilding* building = Building();
  EventIsland* island = building != nullptr ? IslandOf(*building) : nullptr;
  if (island == nullptr) return;
  // The search starts at the centre of the building's area and finds the closest block that can be
  // unlocked, which need not be the one under the building. If there is none, the popup stays
  // open.
  IReadOnlyExpansionBlock* block = island->ExpansionManager().FindClosestUnlockableExpansionBlock(building->Area().Center());
  if (block == nullptr) return;
  island->CameraOperator().ScrollToExpansion(*block, kScrollToExpansionSeconds);
  ClosePopupRequest();
}

// Null both without a building and for one that exchanges nothing: dynamic_cast of a null pointer
// is null, so callers need to test only the result.
CurrencyConverter* EventIslandBuildingPopup::Converter() const {
  auto* stall = dynamic_cast<ICurrencyConversionBuilding*>(Building());
  return stall != nullptr ? stall->CurrencyConverter() : nullptr;
}

void EventIslandBuildingPopup::ShowConversions() {
  BuildingPopupCurrencyConversionsContentParent* conversions = _parts.currencyConversionsContentParent;
  if (conversions == nullptr) return;
  EventIslandBuilding* building = Building();
  auto* stall = dynamic_cast<ICurrencyConversionBuilding*>(building);
  CurrencyConverter* converter = Converter();
  const std::vector<CurrencyConversion> available =
      converter != nullptr ? converter->GetAvailableCurrencyConversions() : std::vector<CurrencyConversion>{};
  const bool converting = converter != nullptr && converter->IsConverting();
  // A converter implies a live building and a stall, so testing the converter first protects the
  // call on building here and the use of *stall below.
  const bool canConvert = converter != nullptr && !available.empty() && building->State() == BuildingState::Normal;
  const bool warning = _parts.warning.root != nullptr && _parts.warning.root->activeSelf();
  // Warning and exchanges share one place, and the warning wins even over a running exchange. A
  // stall in the Normal state with two offers but no road shows only the road strip.
  if (warning || !(converting || canConvert)) {
    conversions->Hide();
    return;
  }
  if (converting) {
    conversions->ShowActiveConversions(*converter);
    // A running exchange holds the stall: nothing is bought meanwhile.
    if (_parts.purchaseButtonsContent != nullptr) _parts.purchaseButtonsContent->Hide();
  } else {
    conversions->ShowAvailableConversions(*stall, available);
  }
}

// A converter that is now converting redraws the block as a running exchange; any other change
// ends in closing the popup.
void EventIslandBuildingPopup::OnConverterStateChanged() {
  CurrencyConverter* converter = Converter();
  if (converter != nullptr && converter->IsConverting()) {
    ShowConversions();
    return;
  }
  // The exchange is over: its block must not follow a process that is gone.
  if (_parts.currencyConversionsContentParent != nullptr) _parts.currencyConversionsContentParent->Hide();
  ClosePopupRequest();
}

// Handlers are removed only while the guard holds; otherwise just the handles are reset. The
// converter is found through Building(), so this has to run before ForgetBuilding. A handle of 0
// means not subscribed, which lets the method be called repeatedly.
void EventIslandBuildingPopup::Unsubscribe() {
  if (_building != nullptr && _buildingGuard) {
    if (_stateHandle != 0) _building->StateChangedEvent.Remove(_stateHandle);
    if (_statsHandle != 0) _building->StatsChangedEvent.Remove(_statsHandle);
    if (_converterStateHandle != 0) {
      if (CurrencyConverter* converter = Converter()) converter->StateChangedEvent.Remove(_converterStateHandle);
    }
  }
  _stateHandle = 0;
  _statsHandle = 0;
  _converterStateHandle = 0;
}

// Resets the handles without removing the handlers, so a caller whose building lives on runs
// Unsubscribe first.
void EventIslandBuildingPopup::ForgetBuilding() {
  _stateHandle = 0;
  _statsHandle = 0;
  _converterStateHandle = 0;
  if (_parts.currencyConversionsContentParent != nullptr) _parts.currencyConversionsContentParent->Hide();
  _building = nullptr;
  _buildingGuard = engine::LifeGuard();
  // The lines may count down a process of the building.
  HideFigures();
  _properties = nullptr;
}

// Clears what either kind of opening has set up, so the next request starts from an empty popup.
void EventIslandBuildingPopup::OnPopupClosed() {
  Unsubscribe();
  ForgetBuilding();
  _warehouseRequest = nullptr;
  if (_parts.buttonsContent != nullptr) _parts.buttonsContent->Hide();
  SetActive(_parts.warning.root, false);
  if (_parts.currencyConversionsContentParent != nullptr) _parts.currencyConversionsContentParent->Hide();
  if (_parts.purchaseButtonsContent != nullptr) _parts.purchaseButtonsContent->Hide();
  Popup::OnPopupClosed();
}

// Covers a popup destroyed while still open; after an ordinary close the first calls find no
// building to release.
void EventIslandBuildingPopup::OnDestroy() {
  Unsubscribe();
  ForgetBuilding();
  _warehouseRequest = nullptr;
  if (_releasedHandle != 0 && GetPopupManager() != nullptr) GetPopupManager()->ReleasedEvent.Remove(_releasedHandle);
  _releasedHandle = 0;
  Popup::OnDestroy();
}

}  // namespace isle
