/*
 * Places the four taught tiles on a free 3 x 3 area and works out which step of the one-way lesson
 * is due. Previews and turns are recorded in the data object on the tile they hit, and
 * DetermineState derives the step from that record, the chosen road type and the texts already
 * tapped away. Because the step is worked out afresh, a removed tile or a cancelled drawing leads
 * back to an earlier one. TextDismissed moves through the closing texts itself, and the filter
 * methods answer from the current step.
 */
#include "src/tutorials/model/roads/one_way_roads_tutorial.h"

#include "src/citylife/roads/roads_manager.h"
#include "src/tutorials/model/roads/drag_roads_tutorial.h"
#include "src/tutorials/model/tutorial_properties.h"

namespace isle {

// The area's index is its corner with the highest u and v, so the tiles are reached by negative
// offsets. An area at (5, 5) covers 3 to 5 both ways: the column is (4, 5), (4, 4), (4, 3) and the
// regular tile is (5, 4).
OneWayRoadsTutorialData::OneWayRoadsTutorialData(const GridArea& tutorialArea)
    : _tutorialArea(tutorialArea),
      _oneWayRoad1Index(tutorialArea.Index().WithOffset(-1, 0)),
      _oneWayRoad2Index(tutorialArea.Index().WithOffset(-1, -1)),
      _oneWayRoad3Index(tutorialArea.Index().WithOffset(-1, -2)),
      _regularRoadIndex(tutorialArea.Index().WithOffset(0, -1)) {}

// Stops at the first gap, so with the second and third tiles drawn but not the first the result is
// 0, and drawing the first then makes it 3.
std::int32_t OneWayRoadsTutorialData::GetOneWayRoadsBuiltCount() const {
  if (!_oneWayRoad1Index.HasBuiltRoadPreview()) return 0;
  if (!_oneWayRoad2Index.HasBuiltRoadPreview()) return 1;
  return _oneWayRoad3Index.HasBuiltRoadPreview() ? 3 : 2;
}

BuildRoadIndex* OneWayRoadsTutorialData::Find(const GridIndex& gridIndex) {
  for (BuildRoadIndex* index : {&_oneWayRoad1Index, &_oneWayRoad2Index, &_oneWayRoad3Index, &_regularRoadIndex}) {
    if (index->Matches(gridIndex)) return index;
  }
  return nullptr;
}

void OneWayRoadsTutorialData::SetRoadPreview(const GridIndex& gridIndex, RoadPreview* roadPreview) {
  if (BuildRoadIndex* index = Find(gridIndex)) index->SetRoadPreview(roadPreview);
}

void OneWayRoadsTutorialData::SetHasRotated(const GridIndex& gridIndex) {
  if (BuildRoadIndex* index = Find(gridIndex)) index->SetHasRotated();
}

void OneWayRoadsTutorialData::ClearRoadPreviews() {
  for (BuildRoadIndex* index : {&_oneWayRoad1Index, &_oneWayRoad2Index, &_oneWayRoad3Index, &_regularRoadIndex}) {
    index->SetRoadPreview(nullptr);
  }
}

bool OneWayRoadsTutorialData::TryFindArea(Island* island, std::optional<OneWayRoadsTutorialData>& data) {
  if (data && DragRoadsTutorialData::IsValidArea(island, data->TutorialArea())) return true;
  // The old data goes before the search, so a failed search leaves it empty, and a new area starts
  // with no previews recorded.
  data.reset();
  if (island == nullptr) return false;
  const std::optional<GridArea> area = DragRoadsTutorialData::FindArea(*island, GridSize(3, 3));
  if (!area) return false;
  data.emplace(*area);
  return true;
}

OneWayRoadsTutorial::OneWayRoadsTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                                         const TutorialDependencies& dependencies)
    : TaughtRoadTutorial(storage, TutorialType::OneWayRoads,
                         *dependencies.TutorialManagerProperties->ForTutorial(TutorialType::OneWayRoads), manager, dependencies) {}

bool OneWayRoadsTutorial::HasMetHardStartRequirements() const {
  const RoadsManager* roads = Dependencies().RoadsManager;
  return TaughtRoadTutorial::HasMetHardStartRequirements() && roads != nullptr &&
         roads->IsRoadTypeUnlocked(RoadType::OneWayRoad);
}

bool OneWayRoadsTutorial::CanInteractWithIndex(const GridIndex& gridIndex, RoadType roadType) {
  // Without data there is no lesson area to guard, so road input is left free.
  if (!_tutorialData) return true;
  const OneWayRoadsTutorialData& data = *_tutorialData;
  switch (CurrentState()) {
    case TutorialState::PlaceOneWayRoad1:
      return roadType == RoadType::OneWayRoad && data.OneWayRoad1Index().Matches(gridIndex);
    case TutorialState::PlaceOneWayRoad2:
      return roadType == RoadType::OneWayRoad && data.OneWayRoad2Index().Matches(gridIndex);
    case TutorialState::PlaceOneWayRoad3:
    // Tapping the placed third tile turns it, so this step lets through the same tile and type as
    // placing it.
    case TutorialState::TapRoadText:
      return roadType == RoadType::OneWayRoad && data.OneWayRoad3Index().Matches(gridIndex);
    case TutorialState::PlaceRegularRoad:
      return roadType == RoadType::Road && data.RegularRoadIndex().Matches(gridIndex);
    default:
      return false;
  }
}

bool OneWayRoadsTutorial::CanApplyChanges() { return CurrentState() == TutorialState::ApplyChangesText; }

bool OneWayRoadsTutorial::TryGetTutorialData(std::optional<OneWayRoadsTutorialData>& data) const {
  return OneWayRoadsTutorialData::TryFindArea(CurrentIsland(), data);
}

void OneWayRoadsTutorial::TextDismissed() {
  // Marked before the switch, since DetermineState reads the dismissed texts and would otherwise
  // return the text just tapped away.
  const TutorialState state = MarkDismissed();
  switch (state) {
    case TutorialState::ApplyChangesText:
      Finish();
      break;
    case TutorialState::WelcomeText:
      // Set directly, because DetermineState keeps the current state until both opening texts are
      // dismissed.
      SetCurrentState(TutorialState::UnlockedNewFeatureText);
      break;
    case TutorialState::UnlockedNewFeatureText:
    case TutorialState::NoticeDirectionArrowText:
    case TutorialState::RotateText:
      SetCurrentState(DetermineState());
      break;
    case TutorialState::ConnectRegularRoadsText:
      SetCurrentState(TutorialState::NiftyRoadNetworksText);
      break;
    case TutorialState::NiftyRoadNetworksText:
      SetCurrentState(TutorialState::DeadEndText);
      break;
    case TutorialState::DeadEndText:
      SetCurrentState(TutorialState::ApplyChangesText);
      break;
    default:
      SetCurrentState(state);
      break;
  }
}

void OneWayRoadsTutorial::UpdateState() {
  if (CurrentState() == TutorialState::ApplyChangesText) {
    Finish();
  } else {
    SetCurrentState(DetermineState());
  }
}

OneWayRoadsTutorial::TutorialState OneWayRoadsTutorial::DetermineState() const {
  if (!_tutorialData) return TutorialState::None;
  const TutorialState current = CurrentState();
  if (!WasDismissed(TutorialState::WelcomeText) || !WasDismissed(TutorialState::UnlockedNewFeatureText)) return current;
  if (!IsRoadBuilding()) return TutorialState::OpenRoadsPopup;
  const OneWayRoadsTutorialData& data = *_tutorialData;
  if (!data.HasBuiltOneWayRoads()) {
    // Checked before the count, so switching type midway asks for the one-way type again whatever
    // is already drawn.
    if (CurrentRoadType() != RoadType::OneWayRoad) return TutorialState::SelectOneWayRoad;
    switch (data.GetOneWayRoadsBuiltCount()) {
      case 0: return TutorialState::PlaceOneWayRoad1;
      case 1: return TutorialState::PlaceOneWayRoad2;
      default: return TutorialState::PlaceOneWayRoad3;
    }
  }
  // The turn is tested before the arrow text, so a tile turned early goes straight to RotateText.
  if (!data.HasRotatedOneWayRoad()) {
    return WasDismissed(TutorialState::NoticeDirectionArrowText) ? TutorialState::TapRoadText
                                                                 : TutorialState::NoticeDirectionArrowText;
  }
  if (!WasDismissed(TutorialState::RotateText)) return TutorialState::RotateText;
  if (!data.HasBuiltRegularRoad()) {
    return CurrentRoadType() == RoadType::Road ? TutorialState::PlaceRegularRoad : TutorialState::SelectRegularRoad;
  }
  // Coming from PlaceRegularRoad (12) the first closing text (13) is chosen, while an update at
  // DeadEndText (15) keeps 15 instead of starting the texts over.
  if (current < TutorialState::ConnectRegularRoadsText || current > TutorialState::ApplyChangesText) {
    return TutorialState::ConnectRegularRoadsText;
  }
  return current;
}

}  // namespace isle
