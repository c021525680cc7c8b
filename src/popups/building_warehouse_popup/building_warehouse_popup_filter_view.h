// The filter bar above a warehouse list: a filter button that opens a panel of building and surface
// type toggles, a sort button that opens a panel of orders, and a reset button. Each toggle shows
// only while it matches something or is selected.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/buildings/properties/building_enums.h"
#include "src/gui/buttons/button_style_type.h"
#include "src/grid/surface_type.h"
#include "src/popups/building_warehouse_popup/building_filter.h"

namespace engine {
class GameObject;
}

namespace isle {

class LumoButton;
class Tweener;

// A toggle's two looks, by button style.
class FilterToggleLook {
 public:
  // Stores the styles without applying them; the button changes at the next Show.
  void Configure(LumoButton* button, ButtonStyleType selected, ButtonStyleType deselected) {
    _button = button;
    _selected = selected;
    _deselected = deselected;
  }
  void Show(bool selected) const;
  bool IsShownSelected() const { return _shownSelected; }

 private:
  LumoButton* _button = nullptr;
  ButtonStyleType _selected = ButtonStyleType::None;
  ButtonStyleType _deselected = ButtonStyleType::None;
  // Mutable because Show is const yet has to remember what it last showed.
  mutable bool _shownSelected = false;
};

// Base of the toggles: it holds the subscription and the look, while a subclass answers from the
// filter whether its option is offered and selected, and changes the filter on a click.
class BuildingFilterToggleView : public engine::Component {
 public:
  // Call before SetFilter, which draws the toggle at once; a look set later waits for the next
  // filter change.
  void SetLook(LumoButton* button, ButtonStyleType selected, ButtonStyleType deselected) {
    _look.Configure(button, selected, deselected);
  }
  void SetFilter(IBuildingFilter* buildingFilter);
  // Whether the option would match something now. A toggle that is neither clickable nor selected
  // has its game object switched off.
  virtual bool IsClickable() const = 0;
  virtual bool IsSelected() const = 0;
  // Bound to the toggle.
  virtual void OnClicked() = 0;
  bool ShowsSelected() const { return _look.IsShownSelected(); }

 protected:
  IBuildingFilter* Filter() const { return _buildingFilter; }
  // The event's callback captures this, so it must be removed before the component is gone.
  void OnDestroy() override { SetFilter(nullptr); }

 private:
  void OnFilterChanged();

  FilterToggleLook _look;
  // Not owned; it has to outlive the subscription, as detaching calls into it.
  IBuildingFilter* _buildingFilter = nullptr;
  // Zero stands for no subscription.
  engine::EventHandle _handle = 0;
};

class BuildingTypeBuildingFilterToggleView final : public BuildingFilterToggleView {
 public:
  // Does not redraw, so set the type before SetFilter.
  void SetBuildingType(BuildingType buildingType) { _buildingType = buildingType; }
  BuildingType Type() const { return _buildingType; }
  bool IsClickable() const override;
  bool IsSelected() const override;
  void OnClicked() override;

 private:
  BuildingType _buildingType = BuildingType::None;
};

class SurfaceTypeBuildingFilterToggleView final : public BuildingFilterToggleView {
 public:
  void SetSurfaceType(SurfaceType surfaceType) { _surfaceType = surfaceType; }
  SurfaceType Type() const { return _surfaceType; }
  bool IsClickable() const override;
  bool IsSelected() const override;
  void OnClicked() override;

 private:
  SurfaceType _surfaceType = SurfaceType::None;
};

// One order of the sort panel. Unlike the filter toggles it stays visible whatever the list holds,
// and a click on it never clears the order.
class SortByBuildingFilterView final : public engine::Component {
 public:
  void Configure(LumoButton* button, IBuildingFilter::SortingType sortingType) {
    _look.Configure(button, ButtonStyleType::RectangleSmall_Green, ButtonStyleType::RectangleSmall_White);
    _sortingType = sortingType;
  }
  void SetFilter(IBuildingFilter* buildingFilter);
  // Bound to the choice; choosing the current order again keeps it.
  void OnClick();
  bool ShowsSelected() const { return _look.IsShownSelected(); }

 protected:
  void OnDestroy() override { SetFilter(nullptr); }

 private:
  void OnFilterChanged();

  FilterToggleLook _look;
  IBuildingFilter::SortingType _sortingType = IBuildingFilter::SortingType::None;
  IBuildingFilter* _buildingFilter = nullptr;
  engine::EventHandle _handle = 0;
};

class BuildingWarehousePopupFilterView : public engine::Component {
 public:
  // One value for both panels, so the filter panel and the sort panel cannot be open together.
  enum class State : int { Hidden = 0, Filter = 1, SortBy = 2 };

  // Pointers to parts that the bar does not own. The single ones may be null and are checked
  // before use; the entries of the two lists are used unchecked and must not be null.
  struct Parts {
    LumoButton* filterButton = nullptr;
    LumoButton* sortByButton = nullptr;
    LumoButton* resetButton = nullptr;
    engine::GameObject* mainContainer = nullptr;
    engine::GameObject* filterContainer = nullptr;
    engine::GameObject* sortByContainer = nullptr;
    Tweener* filterTweener = nullptr;
    Tweener* sortTweener = nullptr;
    std::vector<BuildingFilterToggleView*> buildingFilterToggles;
    std::vector<SortByBuildingFilterView*> sortByBuildingFilter;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  // Attaches the bar and its toggles to a filter and closes the panels; a filter given earlier
  // must still be alive.
  void Initialize(IBuildingFilter* buildingFilter);
  // Bound to the three buttons.
  void OnShowFilterClicked() { SetState(State::Filter); }
  void OnShowSortByClicked() { SetState(State::SortBy); }
  void OnResetAllClicked();
  // A list started being dragged: an open panel closes, unless a button is still animating.
  void TryHideAfterScroll();

  State CurrentState() const { return _state; }

 protected:
  void OnDestroy() override;

 private:
  // Asking for the state already shown closes the bar, so callers cannot use it to keep a panel
  // open.
  void SetState(State newState);
  // Expects _state to hold the old state still, so it runs before the change.
  void AnimateButtonScale(State next);
  void UpdateButtons();
  void OnFilterChanged();
  void Unsubscribe();

  Parts _parts;
  IBuildingFilter* _buildingFilter = nullptr;
  engine::EventHandle _handle = 0;
  State _state = State::Hidden;
};

}  // namespace isle
