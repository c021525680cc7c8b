/*
 * Runs the warehouse popup: at start it takes the game's manager and builder and makes a filter
 * for the new and one for the stored buildings, and at opening it hands them to two recycler
 * lists. A list turns its filter's groups into card elements and builds them again when the filter
 * reports a change. The chosen tab decides which list is active and which filter the bar works on.
 * Event subscriptions are kept as handles, 0 meaning none, and old ones are dropped before new
 * ones are made. When the game is released, the lists, the bar and the popup drop their pointers
 * to it.
 */
#include "src/popups/building_warehouse_popup/building_warehouse_popup.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/core/game/game.h"
#include "src/core/managers/fps_limiter.h"
#include "src/core/model/model.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup_filter_view.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

// If the component was enabled before this call, its Apply found no window and did nothing, so the
// width is applied here as well.
void BuildingWarehouseWindowWidth::Configure(engine::RectTransform* window, float width, float screenMargin) {
  _window = window;
  _width = width;
  _screenMargin = screenMargin;
  Apply();
}

// Takes the margin off both sides and keeps the result between 0 and the layout's width. For a
// width of 1180 and a margin of 24, a screen of 1280 leaves 1232 and gives 1180, one of 1000 gives
// 952, and one of 40 would leave -8 and gives 0. The width must not be negative, as std::clamp
// needs its lower bound not to exceed the upper.
float BuildingWarehouseWindowWidth::WidthOnScreen(float width, float screenMargin, float screenWidth) {
  // Without this the subtraction would go below zero and the window would collapse to 0 until the
  // canvas has a size.
  if (screenWidth <= 0) return width;
  return std::clamp(screenWidth - 2 * screenMargin, 0.0f, width);
}

void BuildingWarehouseWindowWidth::OnEnabled() {
  // Enabling again must not leave a second handler behind, possibly on another canvas.
  Unsubscribe();
  if (RootCanvas* canvas = rootCanvas()) {
    // The canvas is remembered because the handle means something just to the one that gave it,
    // and rootCanvas() may return another by the time of removal.
    _subscribed = canvas;
    _handle = canvas->SizeChangedEvent.Add([this] { Apply(); });
  }
  // A size change while the window was disabled reached no handler, so the width is brought up to
  // date here.
  Apply();
}

void BuildingWarehouseWindowWidth::OnDisabled() { Unsubscribe(); }
void BuildingWarehouseWindowWidth::OnDestroy() { Unsubscribe(); }

void BuildingWarehouseWindowWidth::Unsubscribe() {
  if (RootCanvas* canvas = _subscribed.get(); canvas != nullptr && _handle != 0) canvas->SizeChangedEvent.Remove(_handle);
  _subscribed = nullptr;
  _handle = 0;
}

void BuildingWarehouseWindowWidth::Apply() {
  engine::RectTransform* window = _window.get();
  if (window == nullptr) return;
  const RootCanvas* canvas = rootCanvas();
  // A missing canvas counts as width 0, for which WidthOnScreen returns the full layout width.
  const float screenWidth = canvas != nullptr ? static_cast<float>(canvas->canvasSize().width) : 0;
  window->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, WidthOnScreen(_width, _screenMargin, screenWidth));
}

void BuildingWarehousePopupRecyclerLayout::Initialize(BuildingWarehouseManager& manager,
                                                      IslandBuildingWarehouseBuilder* builder,
                                                      BuildingFilter<BuildingProperties>& buildingFilter,
                                                      bool showStoredBuildings) {
  // Must come before the pointers are replaced: the handles belong to the old manager and filter,
  // and removing them from the new ones would leave the old handlers attached.
  Unsubscribe();
  _buildingWarehouseManager = &manager;
  _buildingWarehouseBuilder = builder;
  _buildingFilter = &buildingFilter;
  _showStoredBuildings = showStoredBuildings;
  RefreshElements();
}

// Can be called repeatedly: the handles are zeroed at the end, so the next call removes nothing.
void BuildingWarehousePopupRecyclerLayout::Unsubscribe() {
  if (_buildingWarehouseManager != nullptr && _slotHandle != 0) {
    _buildingWarehouseManager->SlotUnlockedEvent.Remove(_slotHandle);
  }
  if (_buildingFilter != nullptr && _filterHandle != 0) _buildingFilter->FilterChangedEvent.Remove(_filterHandle);
  _slotHandle = 0;
  _filterHandle = 0;
}

// Keeps the manager and filter pointers, since RefreshElements reads them again right after the
// base class has filled the list.
void BuildingWarehousePopupRecyclerLayout::Deinitialize() {
  // Also called by every new filling of the list, which subscribes again afterwards.
  Unsubscribe();
  RecyclerScrollRect::Deinitialize();
}

// Zeroes the handles without calling Remove, which would reach into the manager. With null
// pointers a later Unsubscribe or RefreshElements returns without touching the manager or the
// filter.
void BuildingWarehousePopupRecyclerLayout::Forget() {
  _slotHandle = 0;
  _filterHandle = 0;
  _buildingWarehouseManager = nullptr;
  _buildingFilter = nullptr;
  _buildingWarehouseBuilder = nullptr;
}

void BuildingWarehousePopupRecyclerLayout::OnDestroy() {
  Unsubscribe();
  _buildingWarehouseManager = nullptr;
  _buildingFilter = nullptr;
  RecyclerScrollRect::OnDestroy();
}

void BuildingWarehousePopupRecyclerLayout::OnBeginDrag(engine::PointerEventData& eventData) {
  RecyclerScrollRect::OnBeginDrag(eventData);
  // The popup listens to this to let the filter bar hide when the player starts to scroll.
  BeginDragEvent.Fire();
}

void BuildingWarehousePopupRecyclerLayout::RefreshElements() {
  Unsubscribe();
  if (_buildingWarehouseManager == nullptr || _buildingFilter == nullptr) return;
  // Filling the list passes through Deinitialize, which removes the handlers. The subscriptions
  // therefore have to follow this call; made before it, they would be lost at once.
  RecyclerScrollRect::Initialize(CreateElements());
  _slotHandle = _buildingWarehouseManager->SlotUnlockedEvent.Add([this](std::int32_t) {
    // A slot bought changes the stored list's counts; the filter reads the list again first.
    if (_buildingFilter != nullptr) {
      _buildingFilter->ApplyFilter();
    } else {
      RefreshElements();
    }
  });
  _filterHandle = _buildingFilter->FilterChangedEvent.Add([this] { RefreshElements(); });
}

// Sets the order of the cards: the slot for sale, the building groups, the vacant slots. With a
// slot left to buy, 3 groups and 2 vacant slots, the stored list has 1 + 3 + 2 = 6 elements, while
// the list of new buildings would hold just the 3 groups. It reads the manager and filter
// unchecked, so RefreshElements tests both first.
std::vector<BuildingWarehouseItemElement> BuildingWarehousePopupRecyclerLayout::CreateElements() const {
  std::vector<BuildingWarehouseItemElement> elements;
  if (_showStoredBuildings && !_buildingWarehouseManager->AllSlotsUnlocked()) {
    // Stays at the front, because ScrollToBuyExtraSlotElement scrolls to index 0.
    elements.push_back({std::nullopt, false, false});
  }
  for (const WarehouseGroup& group : _buildingFilter->FilteredAndGroupedBuildings()) {
    elements.push_back({group, !_showStoredBuildings, true});
  }
  if (_showStoredBuildings) {
    // The count comes from the manager and not from the filter, so a filter that hides groups does
    // not change the number of empty slots.
    for (std::int32_t i = 0; i < _buildingWarehouseManager->VacantUnlockedSlots(); ++i) {
      elements.push_back({std::nullopt, false, true});
    }
  }
  return elements;
}

void BuildingWarehousePopupRecyclerLayout::InitializeElementView(BuildingWarehouseItemView& view,
                                                                 const BuildingWarehouseItemElement& element) {
  // The group is tested first because building elements carry IsUnlocked as true as well; in the
  // other order they would appear as empty slots.
  if (element.GroupedWarehouseBuildings) {
    view.InitializePopulatedSlot(_buildingWarehouseBuilder, *element.GroupedWarehouseBuildings, element.IsNewBuilding);
  } else if (element.IsUnlocked) {
    view.InitializeEmptySlot();
  } else if (_buildingWarehouseManager != nullptr) {
    // The price is read when the card is filled. It is not part of the element, so comparing two
    // elements says nothing about it.
    view.InitializeLockedSlot(*_buildingWarehouseManager, _buildingWarehouseManager->GetNextUnlockPrice());
  }
}

void BuildingWarehousePopupRecyclerLayout::DeinitializeElementView(BuildingWarehouseItemView& view) {
  view.Deinitialize();
}

void BuildingWarehousePopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  Game* game = model != nullptr ? model->GetGame() : nullptr;
  // Without a game no filters are made, and OnPopupOpen then returns early because of the missing
  // manager.
  if (game == nullptr) return;
  _releasedHandle = popupManager.ReleasedEvent.Add([this] {
    // Zeroed so that OnDestroy does not try to remove this handler after it has run.
    _releasedHandle = 0;
    if (_parts.rewardedRecyclerLayout != nullptr) _parts.rewardedRecyclerLayout->Forget();
    if (_parts.storedRecyclerLayout != nullptr) _parts.storedRecyclerLayout->Forget();
    if (_parts.filterView != nullptr) _parts.filterView->Initialize(nullptr);
    _buildingWarehouseManager = nullptr;
    _buildingWarehouseBuilder = nullptr;
  });
  _buildingWarehouseManager = &game->BuildingWarehouseManager();
  _buildingWarehouseBuilder = &game->BuildingWarehouseBuilder();
  if (_parts.goToChestsText != nullptr) {
    _parts.goToChestsText->SetLocalizedString(
        Localization::Format(Localization::Key("goto_x"), {Localization::Key("chests")}));
  }
  // The filters work on the manager's own lists, so they are made after the manager is known.
  _rewardedBuildingFilter =
      std::make_unique<BuildingFilter<BuildingProperties>>(_buildingWarehouseManager->NewBuildings());
  _storedBuildingFilter =
      std::make_unique<BuildingFilter<BuildingProperties>>(_buildingWarehouseManager->StoredBuildings());
  if (_parts.tabController != nullptr) _parts.tabController->Initialize();
}

std::string BuildingWarehousePopup::AnalyticsScreenName() const {
  return std::string("building_warehouse_") + (_activeTab == BuildingWarehouseTab::Stored ? "Stored" : "Rewarded");
}

void BuildingWarehousePopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& /*request*/) {
  // Returning before the frame rate request means no pop is owed. This also covers an opening
  // after the game was released.
  if (_buildingWarehouseManager == nullptr || _rewardedBuildingFilter == nullptr) return;
  FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::BuildingWarehousePopup);
  // Pairs the push with a single pop: whichever of OnPopupClosed and OnDestroy runs first makes it
  // and clears the flag.
  _unlimitedFrameRate = true;
  // Every opening starts unfiltered and unsorted.
  _rewardedBuildingFilter->ResetAll();
  _storedBuildingFilter->ResetAll();
  if (_parts.rewardedRecyclerLayout != nullptr) {
    _parts.rewardedRecyclerLayout->Initialize(*_buildingWarehouseManager, _buildingWarehouseBuilder,
                                              *_rewardedBuildingFilter, false);
  }
  if (_parts.storedRecyclerLayout != nullptr) {
    _parts.storedRecyclerLayout->Initialize(*_buildingWarehouseManager, _buildingWarehouseBuilder,
                                            *_storedBuildingFilter, true);
  }
  BuildingWarehouseTab tab = BuildingWarehouseTab::Rewarded;
  if (_parts.tabController != nullptr) {
    // Reopening keeps the tab that was selected before; the new buildings' tab is taken if there
    // is none.
    tab = _parts.tabController->SelectedTabId().value_or(BuildingWarehouseTab::Rewarded);
    _parts.tabController->SelectTab(tab);
  }
  // Called directly because the handler for tab changes is added further down, so the lists and
  // the bar would otherwise not be set up for the first tab.
  OnTabChanged(tab);
  // Clears handlers left from an earlier opening, so that a drag or a tab change is not handled
  // twice.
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
}

void BuildingWarehousePopup::OnTabChanged(BuildingWarehouseTab tab) {
  // Opening on the tab that is already active reports no screen view here, but the part below
  // still runs, as the filter bar and the lists need it on opening.
  if (tab != _activeTab) {
    // Set before PushScreenView, since AnalyticsScreenName builds the name from this field.
    _activeTab = tab;
    PushScreenView();
  }
  const bool stored = tab == BuildingWarehouseTab::Stored;
  if (_parts.filterView != nullptr) {
    _parts.filterView->Initialize(stored ? _storedBuildingFilter.get() : _rewardedBuildingFilter.get());
  }
  if (_parts.rewardedRecyclerLayout != nullptr) _parts.rewardedRecyclerLayout->gameObject()->SetActive(!stored);
  if (_parts.storedRecyclerLayout != nullptr) _parts.storedRecyclerLayout->gameObject()->SetActive(stored);
  if (_parts.emptyRewardedContainer != nullptr) {
    _parts.emptyRewardedContainer->SetActive(!stored && _rewardedBuildingFilter != nullptr &&
                                             _rewardedBuildingFilter->IsEmpty());
  }
}

void BuildingWarehousePopup::OnScroll() {
  if (_parts.filterView != nullptr) _parts.filterView->TryHideAfterScroll();
}

void BuildingWarehousePopup::OnGoToChestsClicked() {
  if (_chestsShopRequest && GetPopupManager() != nullptr) {
    // The shop is requested before this popup asks to close. If the function returns null, nothing
    // is requested and the popup closes all the same.
    if (std::shared_ptr<PopupRequest> shop = _chestsShopRequest()) GetPopupManager()->RequestSinglePopup(shop);
  }
  ClosePopupRequest(!CanPlayCloseAnimation());
}

BuildingWarehouseItemView* BuildingWarehousePopup::ScrollToBuyExtraSlotElement() {
  // The stored list is inactive while the other tab shows, so the tab is switched before the
  // scroll. Returns null if there is no stored list.
  SetActiveTab(BuildingWarehouseTab::Stored);
  if (_parts.storedRecyclerLayout == nullptr) return nullptr;
  return _parts.storedRecyclerLayout->ScrollToElement(0, false);
}

void BuildingWarehousePopup::SetActiveTab(BuildingWarehouseTab tab) {
  if (_parts.tabController != nullptr) _parts.tabController->SelectTab(tab);
}

void BuildingWarehousePopup::Unsubscribe() {
  if (_parts.rewardedRecyclerLayout != nullptr && _rewardedDragHandle != 0) {
    _parts.rewardedRecyclerLayout->BeginDragEvent.Remove(_rewardedDragHandle);
  }
  if (_parts.storedRecyclerLayout != nullptr && _storedDragHandle != 0) {
    _parts.storedRecyclerLayout->BeginDragEvent.Remove(_storedDragHandle);
  }
  if (_parts.tabController != nullptr && _tabHandle != 0) _parts.tabController->TabChangedEvent.Remove(_tabHandle);
  _rewardedDragHandle = 0;
  _storedDragHandle = 0;
  _tabHandle = 0;
}

void BuildingWarehousePopup::OnPopupClosed() {
  if (_unlimitedFrameRate) FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::BuildingWarehousePopup);
  _unlimitedFrameRate = false;
  // After the game's release the manager pointer is null, which keeps ConfirmViewed away from
  // filters whose lists are gone.
  if (_buildingWarehouseManager != nullptr) {
    if (_rewardedBuildingFilter != nullptr) _rewardedBuildingFilter->ConfirmViewed();
    if (_storedBuildingFilter != nullptr) _storedBuildingFilter->ConfirmViewed();
  }
  if (_parts.rewardedRecyclerLayout != nullptr) _parts.rewardedRecyclerLayout->Deinitialize();
  if (_parts.storedRecyclerLayout != nullptr) _parts.storedRecyclerLayout->Deinitialize();
  Unsubscribe();
  Popup::OnPopupClosed();
}

// The popup can be destroyed without having been closed, so the frame rate request and the
// subscriptions are given back here too.
void BuildingWarehousePopup::OnDestroy() {
  if (_releasedHandle != 0 && GetPopupManager() != nullptr) GetPopupManager()->ReleasedEvent.Remove(_releasedHandle);
  _releasedHandle = 0;
  if (_unlimitedFrameRate) FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::BuildingWarehousePopup);
  _unlimitedFrameRate = false;
  Unsubscribe();
  // The filters are owned by this popup and go away with it, so the bar must let go of the one it
  // points to.
  if (_parts.filterView != nullptr) _parts.filterView->Initialize(nullptr);
  Popup::OnDestroy();
}

}  // namespace isle
