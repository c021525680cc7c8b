// The views of the road drawing tutorials: the drag-roads one (the roads button, the road type, then
// the hand dragging along the strip and the texts) and the one-way-roads one (the roads button, the
// one-way type, each tile in turn, turning the last one, a regular road beside them and applying).
// While the road selection is on top the island's buildings are hidden, so the drawing shows.
#pragma once

#include "engine/core/object_ref.h"
#include "src/tutorials/model/roads/drag_roads_tutorial.h"
#include "src/tutorials/model/roads/one_way_roads_tutorial.h"
#include "src/tutorials/view/tutorial_view.h"

namespace isle {

class HUDRoadsButton;
class RoadSelectionPopup;

class DragRoadsTutorialView final : public TutorialView<DragRoadsTutorial, DragRoadsTutorial::TutorialState> {
 public:
  using State = DragRoadsTutorial::TutorialState;
  TutorialType Type() const override { return TutorialType::DragRoads; }
  void Deinitialize(bool isDestroyed) override;
  // Bound to the texts' buttons.
  void OnContinueClicked();

 protected:
  void Initialize(DragRoadsTutorial& tutorial, const TutorialViewDependencies& dependencies) override;
  bool CanShowState(State state) const override;
  void ShowState(State state, AdvisorPositionType advisorPosition) override;

 private:
  // The road selection hides the buildings, so the roads it offers show.
  bool GetShouldHideBuildingsForState(State /*state*/) const override { return TopRoadSelectionPopup() != nullptr; }
  RoadSelectionPopup* TopRoadSelectionPopup() const;

  engine::ObjectRef<HUDRoadsButton> _hudRoadsButton;
  engine::ObjectRef<RoadSelectionPopup> _roadSelectionPopup;
};

class OneWayRoadsTutorialView final : public TutorialView<OneWayRoadsTutorial, OneWayRoadsTutorial::TutorialState> {
 public:
  using State = OneWayRoadsTutorial::TutorialState;
  TutorialType Type() const override { return TutorialType::OneWayRoads; }
  void Deinitialize(bool isDestroyed) override;
  // Bound to the texts' buttons.
  void OnContinueClicked();

 protected:
  void Initialize(OneWayRoadsTutorial& tutorial, const TutorialViewDependencies& dependencies) override;
  // The apply button sits at the right, where the advisor would hide it.
  AdvisorPositionType GetAdvisorPositionForState(State state) const override {
    return state == State::ApplyChangesText ? AdvisorPositionType::Left : AdvisorPositionType::Right;
  }
  bool CanShowState(State state) const override;
  void ShowState(State state, AdvisorPositionType advisorPosition) override;

 private:
  // The road selection hides the buildings, so the roads it offers show.
  bool GetShouldHideBuildingsForState(State /*state*/) const override { return TopRoadSelectionPopup() != nullptr; }
  RoadSelectionPopup* TopRoadSelectionPopup() const;
  // The spot on the tile and the camera on it, the hand only when asked.
  void HighlightArea(const GridArea& area, bool showPointer);

  engine::ObjectRef<HUDRoadsButton> _hudRoadsButton;
  engine::ObjectRef<RoadSelectionPopup> _roadSelectionPopup;
};

}  // namespace isle
