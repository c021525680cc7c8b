/*
 * Views that steer one shared IBuildingFilter and redraw themselves from it. A click on a toggle
 * or a sort choice changes the filter and nothing else; the filter then raises FilterChangedEvent,
 * and each subscribed view rereads it to set its look. Initialize hands the same filter to the
 * toggles, the sort choices and the bar, and each of them keeps its own event handle, to be
 * removed while both the view and the filter still exist. Which panel is open is the bar's own
 * state, which a filter change leaves as it is.
 */
#include "src/popups/building_warehouse_popup/building_warehouse_popup_filter_view.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/buttons/lumo_button.h"

namespace isle {

// The state is recorded before the null check, so IsShownSelected answers correctly even for a
// look without a button.
void FilterToggleLook::Show(bool selected) const {
  _shownSelected = selected;
  if (_button != nullptr) _button->SetInteractableStyle(selected ? _selected : _deselected);
}

// The old subscription goes first, while _buildingFilter still points to the filter that holds it,
// so that filter must still be alive here. The direct call at the end draws the current selection,
// since no event comes until something changes. With null the view detaches and keeps its last
// look.
void BuildingFilterToggleView::SetFilter(IBuildingFilter* buildingFilter) {
  if (_buildingFilter != nullptr && _handle != 0) _buildingFilter->FilterChangedEvent.Remove(_handle);
  _handle = 0;
  _buildingFilter = buildingFilter;
  if (_buildingFilter == nullptr) return;
  _handle = _buildingFilter->FilterChangedEvent.Add([this] { OnFilterChanged(); });
  OnFilterChanged();
}

void BuildingFilterToggleView::OnFilterChanged() {
  const bool selected = IsSelected();
  _look.Show(selected);
  // An option that matches nothing is hidden unless it is still selected.
  gameObject()->SetActive(selected || IsClickable());
}

bool BuildingTypeBuildingFilterToggleView::IsClickable() const {
  return Filter() != nullptr && Filter()->FilterableBuildingTypes().contains(_buildingType);
}
bool BuildingTypeBuildingFilterToggleView::IsSelected() const {
  return Filter() != nullptr && Filter()->AllowedBuildingTypes().contains(_buildingType);
}
// The choice between adding and removing is read from the filter at the moment of the click, not
// from the shown look. The look follows through FilterChangedEvent.
void BuildingTypeBuildingFilterToggleView::OnClicked() {
  if (Filter() == nullptr) return;
  if (IsSelected()) {
    Filter()->RemoveAllowedBuildingType(_buildingType);
  } else {
    Filter()->AddAllowedBuildingType(_buildingType);
  }
}

// A land type also counts as offered when buildings for any land are there. With just
// AnyTypeOfLand filterable, the Grass toggle shows although no grass building is listed.
bool SurfaceTypeBuildingFilterToggleView::IsClickable() const {
  if (Filter() == nullptr) return false;
  const auto& filterable = Filter()->FilterableSurfaceTypes();
  return filterable.contains(_surfaceType) ||
         (IBuildingFilter::IsLandType(_surfaceType) && filterable.contains(SurfaceType::AnyTypeOfLand));
}
bool SurfaceTypeBuildingFilterToggleView::IsSelected() const {
  return Filter() != nullptr && Filter()->AllowedSurfaceTypes().contains(_surfaceType);
}
void SurfaceTypeBuildingFilterToggleView::OnClicked() {
  if (Filter() == nullptr) return;
  if (IsSelected()) {
    Filter()->RemoveAllowedSurfaceType(_surfaceType);
  } else {
    Filter()->AddAllowedSurfaceType(_surfaceType);
  }
}

void SortByBuildingFilterView::SetFilter(IBuildingFilter* buildingFilter) {
  if (_buildingFilter != nullptr && _handle != 0) _buildingFilter->FilterChangedEvent.Remove(_handle);
  _handle = 0;
  _buildingFilter = buildingFilter;
  if (_buildingFilter == nullptr) return;
  _handle = _buildingFilter->FilterChangedEvent.Add([this] { OnFilterChanged(); });
  OnFilterChanged();
}

void SortByBuildingFilterView::OnClick() {
  if (_buildingFilter != nullptr) _buildingFilter->SetSortingType(_sortingType);
}

// Each choice compares its own order with the filter's single current one, so picking one order
// turns the previous choice's look off without the two knowing of each other.
void SortByBuildingFilterView::OnFilterChanged() {
  _look.Show(_buildingFilter != nullptr && _buildingFilter->CurrentSortingType() == _sortingType);
}

// Can be called again with another filter: Unsubscribe drops the old subscription before the
// pointer is replaced. SetParts must come first, as the toggles and sort choices get the filter
// from its lists. With null the views are detached and the bar is still brought to Hidden.
void BuildingWarehousePopupFilterView::Initialize(IBuildingFilter* buildingFilter) {
  Unsubscribe();
  _buildingFilter = buildingFilter;
  for (BuildingFilterToggleView* toggle : _parts.buildingFilterToggles) toggle->SetFilter(buildingFilter);
  for (SortByBuildingFilterView* sort : _parts.sortByBuildingFilter) sort->SetFilter(buildingFilter);
  if (_buildingFilter != nullptr) {
    _handle = _buildingFilter->FilterChangedEvent.Add([this] { OnFilterChanged(); });
    OnFilterChanged();
  }
  SetState(State::Hidden);
}

void BuildingWarehousePopupFilterView::Unsubscribe() {
  if (_buildingFilter != nullptr && _handle != 0) _buildingFilter->FilterChangedEvent.Remove(_handle);
  _handle = 0;
  _buildingFilter = nullptr;
}

// The toggles and sort choices are detached here as well as in their own OnDestroy. Whichever runs
// second finds a null filter and a zero handle and removes nothing.
void BuildingWarehousePopupFilterView::OnDestroy() {
  Unsubscribe();
  for (BuildingFilterToggleView* toggle : _parts.buildingFilterToggles) toggle->SetFilter(nullptr);
  for (SortByBuildingFilterView* sort : _parts.sortByBuildingFilter) sort->SetFilter(nullptr);
}

void BuildingWarehousePopupFilterView::OnResetAllClicked() {
  if (_buildingFilter != nullptr) _buildingFilter->ResetAll();
}

// Hidden returns early because no panel is open. While either button's tween plays, the panel
// stays, so a drag right after a press does not close what was just opened.
void BuildingWarehousePopupFilterView::TryHideAfterScroll() {
  if (_state == State::Hidden) return;
  const bool animating = (_parts.filterTweener != nullptr && _parts.filterTweener->IsPlaying()) ||
                         (_parts.sortTweener != nullptr && _parts.sortTweener->IsPlaying());
  if (!animating) SetState(State::Hidden);
}

// The animation must be started before _state changes, because it reads _state to know which
// button to shrink. The inner containers follow newState: pressing Filter twice leaves the filter
// container's own flag on, and the main container alone is switched off.
void BuildingWarehousePopupFilterView::SetState(State newState) {
  AnimateButtonScale(newState);
  // Pressing the open panel's button closes it.
  _state = newState == _state ? State::Hidden : newState;
  if (_parts.mainContainer != nullptr) _parts.mainContainer->SetActive(_state != State::Hidden);
  if (_parts.filterContainer != nullptr) _parts.filterContainer->SetActive(newState == State::Filter);
  if (_parts.sortByContainer != nullptr) _parts.sortByContainer->SetActive(newState == State::SortBy);
  UpdateButtons();
}

void BuildingWarehousePopupFilterView::AnimateButtonScale(State next) {
  auto tweenerOf = [this](State state) -> Tweener* {
    if (state == State::Filter) return _parts.filterTweener;
    if (state == State::SortBy) return _parts.sortTweener;
    return nullptr;
  };
  // The button of the panel open until now plays back, also when the same button was pressed
  // again. Playback starts just on active objects, though a running tween is stopped either way.
  if (Tweener* current = tweenerOf(_state)) {
    current->StopIfPlaying();
    if (current->gameObject()->activeInHierarchy()) current->PlayReverse();
  }
  // Pressing the open panel's button skips this, so its tween runs back and is not restarted.
  // Going from Filter to SortBy runs both halves: one button back, the other forward.
  if (next != State::Hidden && next != _state) {
    if (Tweener* opening = tweenerOf(next)) {
      opening->StopIfPlaying();
      if (opening->gameObject()->activeInHierarchy()) opening->PlayFromStart();
    }
  }
}

void BuildingWarehousePopupFilterView::UpdateButtons() {
  if (_buildingFilter == nullptr) return;
  if (LumoButton* filter = _parts.filterButton) {
    // The changed style wins over the open panel: with a type selected, the button keeps the
    // changed look whether its panel is open or closed.
    filter->SetInteractableStyle(!_buildingFilter->FilterIsClear() ? ButtonStyleType::ViewOptions_Filter_Changed
                                 : _state == State::Filter     ? ButtonStyleType::ViewOptions_Filter_Selected
                                                               : ButtonStyleType::ViewOptions_Filter);
  }
  if (LumoButton* sort = _parts.sortByButton) {
    sort->SetInteractableStyle(!_buildingFilter->SortingIsClear() ? ButtonStyleType::ViewOptions_Sort_Changed
                               : _state == State::SortBy        ? ButtonStyleType::ViewOptions_Sort_Selected
                                                                : ButtonStyleType::ViewOptions_Sort);
  }
  if (LumoButton* reset = _parts.resetButton) reset->SetInteractable(!_buildingFilter->IsClear());
}

void BuildingWarehousePopupFilterView::OnFilterChanged() {
  UpdateButtons();
  // IsEmpty concerns the list behind the filter, not the filtered result. A selection that hides
  // every card therefore leaves both buttons usable, and the player can undo it.
  const bool any = _buildingFilter != nullptr && !_buildingFilter->IsEmpty();
  if (_parts.filterButton != nullptr) _parts.filterButton->SetInteractable(any);
  if (_parts.sortByButton != nullptr) _parts.sortByButton->SetInteractable(any);
}

}  // namespace isle
