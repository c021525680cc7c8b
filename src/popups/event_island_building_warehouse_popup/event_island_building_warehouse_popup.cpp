/*
 * Shows one event's warehouse as two lists of cards and starts the placing of the building the
 * player picks. On opening, the popup takes the event from the request, finds or makes a pair of
 * filters over its warehouse's lists, and hands each layout a filter and the builder. The layout
 * turns the filter's groups into elements, a card draws one element, and the card's place button
 * passes the entry on to the builder. Changes come back through FilterChangedEvent, on which the
 * layout refills itself and the popup works out its message again. Event, builder and filters are
 * held as plain pointers, so Unbind has to drop them before what they point to goes away.
 */
#include "src/popups/event_island_building_warehouse_popup/event_island_building_warehouse_popup.h"

#include <initializer_list>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/core/game/game.h"
#include "src/core/managers/fps_limiter.h"
#include "src/core/model/model.h"
#include "src/eventislands/event_island_event.h"
#include "src/grid/islands_manager/event_island_opener.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup_filter_view.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

// The group is copied, so a later click does not depend on the list element it came from.
void EventIslandBuildingWarehousePlaceButtonView::Initialize(EventIslandBuildingWarehouseBuilder* builder,
                                                             const EventIslandWarehouseGroup& group,
                                                             bool isNewBuilding) {
  _buildingWarehouseBuilder = builder;
  _groupedWarehouseBuildings = group;
  _isNewBuilding = isNewBuilding;
}

void EventIslandBuildingWarehousePlaceButtonView::OnClicked() {
  // A card without a builder still shows its button; the click then ends here.
  if (_buildingWarehouseBuilder == nullptr || !_groupedWarehouseBuildings) return;
  // The building dialog shows main-town buildings only, so an event building goes straight to the
  // placing bar at its own price and construction time. It never stood on this island before, so
  // a stored one is built anew too.
  const std::shared_ptr<EventIslandBuildingWarehouseManager::Entry>& stored =
      _groupedWarehouseBuildings->GetStoredBuilding();
  const EventIslandBuildingProperties& properties = stored->BuildingProperties();
  _buildingWarehouseBuilder->BuildNewTimed(stored, properties.BaseConstructionCost(),
                                           properties.ConstructionDurationSeconds());
}

void EventIslandBuildingWarehousePlaceButtonView::SetInteractable(bool interactable) {
  BuildingWarehouseBaseButtonView::SetInteractable(interactable);
  if (_button != nullptr) _button->SetInteractable(interactable);
}

// Frame and slot view exclude each other. Both directions are written out because the same kind of
// view serves populated and empty elements, so whatever an earlier use left on must be switched
// off.
void EventIslandBuildingWarehouseItemView::ToggleFrame(FrameType frameType) {
  const bool building = frameType == FrameType::Building;
  SetActive(_parts.buildingFrameObject, building);
  SetActive(_parts.buildingImageBottomParent, building);
  // The slot view is optional, so the frame objects are switched before this return.
  if (_parts.slotView == nullptr) return;
  if (building) {
    _parts.slotView->Deinitialize();
  } else {
    _parts.slotView->Initialize(false);
  }
}

// Clearing _activeButton matters as much as hiding: OnItemClicked goes through that pointer, so an
// empty slot ignores clicks.
void EventIslandBuildingWarehouseItemView::DisableAllButtons() {
  if (_parts.placeButtonView != nullptr) _parts.placeButtonView->Hide();
  _activeButton = nullptr;
}

// The old button is cleared first, since DisableAllButtons also resets _activeButton and would
// wipe a newly set one. Null leaves the card with no active button.
void EventIslandBuildingWarehouseItemView::SetActiveButton(BuildingWarehouseBaseButtonView* button) {
  DisableAllButtons();
  _activeButton = button;
  if (button != nullptr) button->Show();
}

// Reads _storedBuilding, not the group, for properties and image, so InitializePopulatedSlot must
// set that field before calling this.
void EventIslandBuildingWarehouseItemView::SetBuilding(const EventIslandWarehouseGroup& group, bool isNewBuilding) {
  const EventIslandBuildingProperties& properties = _storedBuilding->BuildingProperties();
  SetActive(_parts.newBannerContainer, !group.WasViewed());
  if (_parts.buildingImage != nullptr) {
    _parts.buildingImage->Initialize(&properties, &_storedBuilding->BuildingImageData(), MaterialType::UI_Clip);
  }
  // A single building shows no count: an amount of 1 hides the root, an amount of 3 shows it with
  // 3 in the XTimes format.
  SetActive(_parts.amountRoot, group.Amount() > 1);
  if (_parts.amountText != nullptr) {
    _parts.amountText->SetLocalizedString(Localization::Integer(group.Amount(), NumberFormatting::XTimes));
  }
  if (_parts.levelLabelView != nullptr) {
    // A new building never shows a level, and neither does a stored one whose maximum is 0. A
    // stored building at level 2 with a maximum of 5 shows 2.
    const bool showLevel = !isNewBuilding && properties.MaximumLevel() > 0;
    _parts.levelLabelView->gameObject()->SetActive(showLevel);
    if (showLevel) _parts.levelLabelView->Initialize(group.Level());
  }
}

// The order matters: the entry is stored before SetBuilding reads it, and the place button gets
// its group before it is shown and can be clicked.
void EventIslandBuildingWarehouseItemView::InitializePopulatedSlot(EventIslandBuildingWarehouseBuilder* builder,
                                                                   const EventIslandWarehouseGroup& group,
                                                                   bool isNewBuilding) {
  _buildingWarehouseBuilder = builder;
  _groupedWarehouseBuildings = group;
  _isNewBuilding = isNewBuilding;
  // The card shares ownership of the entry, so it can still hand it to the info popup after the
  // list element is gone.
  _storedBuilding = group.GetStoredBuilding();
  ToggleFrame(FrameType::Building);
  SetBuilding(group, isNewBuilding);
  if (_parts.placeButtonView != nullptr) _parts.placeButtonView->Initialize(builder, group, isNewBuilding);
  SetActiveButton(_parts.placeButtonView);
  // Marked only after SetBuilding has read WasViewed, so the banner reflects the state before this
  // showing.
  _groupedWarehouseBuildings->SetHasViewed();
}

// With the entry gone the info button does nothing, and with no active button neither does a click
// on the card.
void EventIslandBuildingWarehouseItemView::InitializeEmptySlot() {
  _groupedWarehouseBuildings.reset();
  _storedBuilding.reset();
  ToggleFrame(FrameType::Empty);
  DisableAllButtons();
}

// Gives up the card's share in the group and the entry, so a view that is out of use does not keep
// them alive.
void EventIslandBuildingWarehouseItemView::Deinitialize() {
  if (_parts.slotView != nullptr) _parts.slotView->Deinitialize();
  if (_parts.buildingImage != nullptr) _parts.buildingImage->Deinitialize();
  _groupedWarehouseBuildings.reset();
  _storedBuilding.reset();
  _buildingWarehouseBuilder = nullptr;
}

void EventIslandBuildingWarehouseItemView::OnItemClicked() {
  if (_activeButton != nullptr) _activeButton->OnClicked();
}

void EventIslandBuildingWarehouseItemView::OnBuildingInfoClicked() {
  if (_showInfo && _storedBuilding != nullptr) _showInfo(_storedBuilding, _isNewBuilding);
}

// The old subscription is removed before _buildingFilter is replaced, because the handle is only
// valid on the filter that issued it.
void EventIslandBuildingWarehousePopupRecyclerLayout::Initialize(EventIslandBuildingWarehouseBuilder* builder,
                                                                 EventIslandBuildingFilter& buildingFilter,
                                                                 bool showStoredBuildings) {
  Unsubscribe();
  _buildingWarehouseBuilder = builder;
  _buildingFilter = &buildingFilter;
  _showStoredBuildings = showStoredBuildings;
  RefreshElements();
}

// A handle of 0 means not subscribed, so repeated calls are harmless. The filter pointer must
// still be set when this runs, or the handler would stay behind on the filter.
void EventIslandBuildingWarehousePopupRecyclerLayout::Unsubscribe() {
  if (_buildingFilter != nullptr && _filterHandle != 0) _buildingFilter->FilterChangedEvent.Remove(_filterHandle);
  _filterHandle = 0;
}

void EventIslandBuildingWarehousePopupRecyclerLayout::Deinitialize() {
  // Also called by every new filling of the list, which subscribes again afterwards.
  Unsubscribe();
  RecyclerScrollRect::Deinitialize();
}

// Deinitialize comes first because it needs the filter to unsubscribe. Once the filter is null,
// RefreshElements returns early until the next Initialize. The info callback is kept for the next
// opening.
void EventIslandBuildingWarehousePopupRecyclerLayout::Forget() {
  Deinitialize();
  _buildingFilter = nullptr;
  _buildingWarehouseBuilder = nullptr;
}

void EventIslandBuildingWarehousePopupRecyclerLayout::OnDestroy() {
  Unsubscribe();
  _buildingFilter = nullptr;
  _buildingWarehouseBuilder = nullptr;
  RecyclerScrollRect::OnDestroy();
}

void EventIslandBuildingWarehousePopupRecyclerLayout::OnBeginDrag(engine::PointerEventData& eventData) {
  RecyclerScrollRect::OnBeginDrag(eventData);
  BeginDragEvent.Fire();
}

// Refills the whole list from the filter. When the filter's event calls this, the handler removes
// and adds itself during that very firing, so the event has to allow for that.
void EventIslandBuildingWarehousePopupRecyclerLayout::RefreshElements() {
  Unsubscribe();
  if (_buildingFilter == nullptr) return;
  RecyclerScrollRect::Initialize(CreateElements());
  // Subscribing has to follow the filling: done earlier, it would be undone by it, and the list
  // would ignore later filter changes.
  _filterHandle = _buildingFilter->FilterChangedEvent.Add([this] { RefreshElements(); });
}

// Needs a filter, which RefreshElements checks. Three groups give three elements on the rewarded
// list and four on the stored one; with no groups, the rewarded list is empty and the stored one
// has just its empty slot.
std::vector<EventIslandBuildingWarehouseItemElement> EventIslandBuildingWarehousePopupRecyclerLayout::CreateElements()
    const {
  std::vector<EventIslandBuildingWarehouseItemElement> elements;
  for (const EventIslandWarehouseGroup& group : _buildingFilter->FilteredAndGroupedBuildings()) {
    elements.push_back({group, !_showStoredBuildings});
  }
  // The event's warehouse has no slots to buy: the stored list always ends with room for one more.
  if (_showStoredBuildings) elements.push_back({std::nullopt, false});
  return elements;
}

void EventIslandBuildingWarehousePopupRecyclerLayout::InitializeElementView(
    EventIslandBuildingWarehouseItemView& view, const EventIslandBuildingWarehouseItemElement& element) {
  // Passed on at every filling, so a view the list creates later has the callback too.
  view.SetBuildingInfo(_showInfo);
  if (element.GroupedWarehouseBuildings) {
    view.InitializePopulatedSlot(_buildingWarehouseBuilder, *element.GroupedWarehouseBuildings, element.IsNewBuilding);
  } else {
    view.InitializeEmptySlot();
  }
}

void EventIslandBuildingWarehousePopupRecyclerLayout::DeinitializeElementView(EventIslandBuildingWarehouseItemView& view) {
  view.Deinitialize();
}

void EventIslandBuildingWarehousePopup::Initialize(PopupManager& popupManager, Model* model,
                                                   const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  _model = model;
  // The game goes before the scene: its events, and so the lists the filters read, go with it.
  _releasedHandle = popupManager.ReleasedEvent.Add([this] {
    // Zeroed so that OnDestroy does not try to remove this handler again.
    _releasedHandle = 0;
    Unbind();
    // Follows Unbind, which still removes handlers from the filters this cache owns.
    _filterCache.clear();
    _model = nullptr;
  });
  if (_parts.tabController != nullptr) _parts.tabController->Initialize();
  // The cards are called while the popup shows them, so they may reach it directly.
  for (EventIslandBuildingWarehousePopupRecyclerLayout* layout :
       {_parts.rewardedRecyclerLayout, _parts.storedRecyclerLayout}) {
    if (layout == nullptr) continue;
    layout->SetBuildingInfo([this](const std::shared_ptr<EventIslandBuildingWarehouseManager::Entry>& stored,
                                   bool isNewBuilding) { ShowBuildingInfo(stored, isNewBuilding); });
  }
}

// The request takes the event by reference, so the guard is tested before _event is dereferenced.
void EventIslandBuildingWarehousePopup::ShowBuildingInfo(
    const std::shared_ptr<EventIslandBuildingWarehouseManager::Entry>& storedBuilding, bool isNewBuilding) {
  PopupManager* popups = GetPopupManager();
  if (!_eventGuard || _event == nullptr || popups == nullptr || storedBuilding == nullptr) return;
  popups->RequestInActiveSequence(
      std::make_shared<EventIslandWarehouseBuildingPopupRequest>(*_event, storedBuilding, isNewBuilding));
}

// A request of another type, or one without an event, leaves the popup unbound: no frame rate
// request, no filters, no handlers.
void EventIslandBuildingWarehousePopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  auto* warehouseRequest = dynamic_cast<EventIslandBuildingWarehousePopupRequest*>(request.get());
  EventIslandEventBase* event = warehouseRequest != nullptr ? warehouseRequest->GameplayEvent() : nullptr;
  Game* game = _model != nullptr ? _model->GetGame() : nullptr;
  if (event == nullptr) return;
  FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::BuildingWarehousePopup);
  // Remembers the push, so that Unbind pops exactly once for it.
  _unlimitedFrameRate = true;
  _event = event;
  _eventGuard = event->Guard();
  EventIslandBuildingWarehouseManager& warehouse = event->BuildingWarehouseManager();
  EventIslandBuildingWarehouseBuilder* builder =
      game != nullptr ? game->EventIslandOpener().WarehouseBuilderOf(*event) : nullptr;

  // The first opening for an event id creates an empty entry here, which fails the test below and
  // gets its filters there.
  Filters& filters = _filterCache[event->LiveOpsEvent().Id()];
  // The address alone would not do, since a new warehouse may lie where a destroyed one was; the
  // guard shows that the event the filters were made for still lives. If the same id comes back
  // with another warehouse, new filters replace the old ones and the player's choices start
  // afresh.
  if (filters.warehouse == &warehouse && filters.eventGuard && filters.rewarded != nullptr && filters.stored != nullptr) {
    // The lists changed meanwhile; the player's choices stay.
    filters.rewarded->ApplyFilter();
    filters.stored->ApplyFilter();
  } else {
    filters.warehouse = &warehouse;
    filters.eventGuard = event->Guard();
    filters.rewarded = std::make_unique<EventIslandBuildingFilter>(warehouse.NewBuildings());
    filters.stored = std::make_unique<EventIslandBuildingFilter>(warehouse.StoredBuildings());
  }
  // Borrowed from the cache, which owns the filters; valid until the entry is replaced or the
  // cache cleared.
  _rewardedBuildingFilter = filters.rewarded.get();
  _storedBuildingFilter = filters.stored.get();

  if (_parts.rewardedRecyclerLayout != nullptr) {
    _parts.rewardedRecyclerLayout->Initialize(builder, *_rewardedBuildingFilter, false);
  }
  if (_parts.storedRecyclerLayout != nullptr) _parts.storedRecyclerLayout->Initialize(builder, *_storedBuildingFilter, true);

  BuildingWarehouseTab tab = BuildingWarehouseTab::Rewarded;
  if (_parts.tabController != nullptr) {
    // The tab controller outlasts a closing, so its last selected tab is taken up again; Rewarded
    // is the choice when none was selected.
    tab = _parts.tabController->SelectedTabId().value_or(BuildingWarehouseTab::Rewarded);
    _parts.tabController->SelectTab(tab);
  }
  // Called directly because the popup subscribes to TabChangedEvent only further down, so
  // SelectTab alone would not bring the lists and the filter bar up to date.
  OnTabChanged(tab);

  // Removes handlers still registered, so that none is called twice for one event.
  Unsubscribe();
  if (_parts.rewardedRecyclerLayout != nullptr) {
    _rewardedDragHandle = _parts.rewardedRecyclerLayout->BeginDragEvent.Add([this] { OnScroll(); });
  }
  if (_parts.storedRecyclerLayout != nullptr) {
    _storedDragHandle = _parts.storedRecyclerLayout->BeginDragEvent.Add([this] { OnScroll(); });
  }
  if (_parts.tabController != nullptr) {
    _tabHandle = _parts.tabController->TabChangedEvent.Add([this](BuildingWarehouseTab changed) { OnTabChanged(changed); });
  }
  _rewardedFilterHandle = _rewardedBuildingFilter->FilterChangedEvent.Add([this] { UpdateMessage(_rewardedBuildingFilter); });
  _storedFilterHandle = _storedBuildingFilter->FilterChangedEvent.Add([this] { UpdateMessage(_storedBuildingFilter); });
}

// _activeTab is set first because UpdateMessage reads it. Both lists were filled on opening, so a
// switch only changes which one is visible and which filter the bar works on.
void EventIslandBuildingWarehousePopup::OnTabChanged(BuildingWarehouseTab tab) {
  _activeTab = tab;
  const bool stored = tab == BuildingWarehouseTab::Stored;
  EventIslandBuildingFilter* filter = stored ? _storedBuildingFilter : _rewardedBuildingFilter;
  if (_parts.filterView != nullptr) _parts.filterView->Initialize(filter);
  if (_parts.rewardedRecyclerLayout != nullptr) _parts.rewardedRecyclerLayout->gameObject()->SetActive(!stored);
  if (_parts.storedRecyclerLayout != nullptr) _parts.storedRecyclerLayout->gameObject()->SetActive(stored);
  UpdateMessage(filter);
}

// Picks between two messages and none. If the player has earned five buildings and the filter
// matches none, the filter message appears with its reset button. A stored tab with a clear filter
// gets no message, as its empty slot is visible.
void EventIslandBuildingWarehousePopup::UpdateMessage(const EventIslandBuildingFilter* filter) {
  std::optional<LocalizedString> message;
  bool button = false;
  if (filter != nullptr) {
    // Tested first, so this message wins even when a filter is also set, and it comes without the
    // reset button.
    if (_activeTab == BuildingWarehouseTab::Rewarded && filter->IsEmpty()) {
      message = Localization::Key("no_rewarded_buildings");
    } else if (!filter->FilterIsClear() && filter->FilteredAndGroupedBuildings().empty()) {
      message = Localization::Key("no_buildings_with_filter");
      button = true;
    }
  }
  SetActive(_parts.messageContainer, message.has_value());
  if (message && _parts.messageText != nullptr) _parts.messageText->SetLocalizedString(*message);
  SetActive(_parts.messageButtonContainer, button);
}

// Resets the visible tab's filter only. List and message are not touched here, as both listen to
// FilterChangedEvent.
void EventIslandBuildingWarehousePopup::OnMessageButtonClicked() {
  EventIslandBuildingFilter* filter =
      _activeTab == BuildingWarehouseTab::Stored ? _storedBuildingFilter : _rewardedBuildingFilter;
  if (filter != nullptr) filter->ResetAll();
}

// Goes through the controller, so that its selection and _activeTab stay in step; _activeTab
// itself changes in OnTabChanged.
void EventIslandBuildingWarehousePopup::SetActiveTab(BuildingWarehouseTab tab) {
  if (_parts.tabController != nullptr) _parts.tabController->SelectTab(tab);
}

void EventIslandBuildingWarehousePopup::OnScroll() {
  if (_parts.filterView != nullptr) _parts.filterView->TryHideAfterScroll();
}

// The filters read the event's lists, so nothing is confirmed once the event is gone.
void EventIslandBuildingWarehousePopup::ConfirmBuildingsViewed() {
  if (!_eventGuard) return;
  if (_rewardedBuildingFilter != nullptr) _rewardedBuildingFilter->ConfirmViewed();
  if (_storedBuildingFilter != nullptr) _storedBuildingFilter->ConfirmViewed();
}

// Needs the filter pointers still set, so Unbind calls it before clearing them. The release
// handler is left alone, because it must last across openings.
void EventIslandBuildingWarehousePopup::Unsubscribe() {
  if (_parts.rewardedRecyclerLayout != nullptr && _rewardedDragHandle != 0) {
    _parts.rewardedRecyclerLayout->BeginDragEvent.Remove(_rewardedDragHandle);
  }
  if (_parts.storedRecyclerLayout != nullptr && _storedDragHandle != 0) {
    _parts.storedRecyclerLayout->BeginDragEvent.Remove(_storedDragHandle);
  }
  if (_parts.tabController != nullptr && _tabHandle != 0) _parts.tabController->TabChangedEvent.Remove(_tabHandle);
  if (_rewardedBuildingFilter != nullptr && _rewardedFilterHandle != 0) {
    _rewardedBuildingFilter->FilterChangedEvent.Remove(_rewardedFilterHandle);
  }
  if (_storedBuildingFilter != nullptr && _storedFilterHandle != 0) {
    _storedBuildingFilter->FilterChangedEvent.Remove(_storedFilterHandle);
  }
  _rewardedDragHandle = 0;
  _storedDragHandle = 0;
  _tabHandle = 0;
  _rewardedFilterHandle = 0;
  _storedFilterHandle = 0;
}

// May run more than once, for example on closing and again on destruction. The filter cache stays,
// which is how the player's choices survive a closing; callers that end the popup's use clear it
// themselves.
void EventIslandBuildingWarehousePopup::Unbind() {
  // The flag keeps push and pop balanced: closing followed by destruction pops once, not twice.
  if (_unlimitedFrameRate) FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::BuildingWarehousePopup);
  _unlimitedFrameRate = false;
  if (_parts.rewardedRecyclerLayout != nullptr) _parts.rewardedRecyclerLayout->Forget();
  if (_parts.storedRecyclerLayout != nullptr) _parts.storedRecyclerLayout->Forget();
  if (_parts.filterView != nullptr) _parts.filterView->Initialize(nullptr);
  Unsubscribe();
  _rewardedBuildingFilter = nullptr;
  _storedBuildingFilter = nullptr;
  _event = nullptr;
  _eventGuard = engine::LifeGuard();
}

void EventIslandBuildingWarehousePopup::OnPopupClosed() {
  // Must precede Unbind, which clears the guard and the filters this needs.
  ConfirmBuildingsViewed();
  Unbind();
  Popup::OnPopupClosed();
}

void EventIslandBuildingWarehousePopup::OnDestroy() {
  // The handler captures this popup, so it may not stay registered after destruction.
  if (_releasedHandle != 0 && GetPopupManager() != nullptr) GetPopupManager()->ReleasedEvent.Remove(_releasedHandle);
  _releasedHandle = 0;
  Unbind();
  _filterCache.clear();
  Popup::OnDestroy();
}

}  // namespace isle
