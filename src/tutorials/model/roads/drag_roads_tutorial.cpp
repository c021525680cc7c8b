/*
 * Teaches the player to draw a straight strip of road, then leads through a few closing texts. The
 * data picks a valid strip on the island and records which of its tiles hold a preview, as
 * reported by the base class from road events. DetermineState() derives the current step from that
 * record, and the same record limits which tile may be touched next. Dismissing a text moves to
 * the following one, and the last text ends the tutorial.
 */
#include "src/tutorials/model/roads/drag_roads_tutorial.h"

#include <utility>

#include "src/economy/xp_levels/xp_level.h"
#include "src/tutorials/model/initial/initial_tutorials.h"
#include "src/tutorials/model/tutorial_properties.h"

namespace isle {

DragRoadsTutorialData::DragRoadsTutorialData(const GridArea& tutorialArea, std::vector<BuildRoadIndex> buildRoadIndices)
    : _tutorialArea(tutorialArea), _buildRoadIndices(std::move(buildRoadIndices)) {}

// Goes by list order, not by the last tile drawn: if tiles 0 and 1 have previews and 0 loses its
// own, tile 0 is next again rather than 2. Null means the strip is complete.
const BuildRoadIndex* DragRoadsTutorialData::Next() const {
  for (const BuildRoadIndex& index : _buildRoadIndices) {
    if (!index.HasBuiltRoadPreview()) return &index;
  }
  return nullptr;
}

void DragRoadsTutorialData::SetRoadPreview(const GridIndex& gridIndex, RoadPreview* roadPreview) {
  for (BuildRoadIndex& index : _buildRoadIndices) {
    if (index.Matches(gridIndex)) {
      index.SetRoadPreview(roadPreview);
      return;
    }
  }
}

void DragRoadsTutorialData::SetHasRotated(const GridIndex& gridIndex) {
  for (BuildRoadIndex& index : _buildRoadIndices) {
    if (index.Matches(gridIndex)) {
      index.SetHasRotated();
      return;
    }
  }
}

void DragRoadsTutorialData::ClearRoadPreviews() {
  for (BuildRoadIndex& index : _buildRoadIndices) index.SetRoadPreview(nullptr);
}

bool DragRoadsTutorialData::IsValidArea(const Island* island, const GridArea& area) {
  return BuildRoadTutorialData::IsValidArea(island, area);
}

std::optional<GridArea> DragRoadsTutorialData::FindArea(const Island& island, const GridSize& size) {
  const GridSize gridSize = island.IsometricGrid().Size();
  // The lowest u wins, then the lowest v. When nothing fits, every grid cell has been tested for
  // this size.
  for (std::int32_t u = 0; u < gridSize.u; ++u) {
    for (std::int32_t v = 0; v < gridSize.v; ++v) {
      const GridArea candidate(GridIndex(u, v), size);
      if (IsValidArea(&island, candidate)) return candidate;
    }
  }
  return std::nullopt;
}

bool DragRoadsTutorialData::TryFindArea(Island* island, std::optional<DragRoadsTutorialData>& data) {
  // Keeps a strip that is still valid, so repeated start checks neither move the target nor lose
  // the recorded previews.
  if (data && IsValidArea(island, data->TutorialArea())) return true;
  data.reset();
  if (island == nullptr) return false;
  // A column runs down in v from its index, a row down in u.
  for (const auto& [size, step] : {std::pair{GridSize(1, RoadCount), GridIndex(0, -1)},
                                   std::pair{GridSize(RoadCount, 1), GridIndex(-1, 0)}}) {
    const std::optional<GridArea> area = FindArea(*island, size);
    if (!area) continue;
    std::vector<BuildRoadIndex> indices;
    // A column found at (5, 7) yields (5, 7), then (5, 6), and so on; a row from there goes on to
    // (4, 7). This order is also the order in which the tiles must be drawn.
    for (std::int32_t i = 0; i < RoadCount; ++i) indices.emplace_back(area->Index().WithOffset(step.u * i, step.v * i));
    data.emplace(*area, std::move(indices));
    return true;
  }
  return false;
}

DragRoadsTutorial::DragRoadsTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                                     const TutorialDependencies& dependencies)
    : TaughtRoadTutorial(storage, TutorialType::DragRoads,
                         dependencies.TutorialManagerProperties->DragRoadsTutorialProperties(), manager, dependencies) {}

bool DragRoadsTutorial::HasMetSoftStartRequirements() const {
  const XPLevel* levels = Dependencies().XPLevel;
  return TaughtRoadTutorial::HasMetSoftStartRequirements() && levels != nullptr &&
         levels->LastRewardedLevel() >= Properties().Level();
}

bool DragRoadsTutorial::CanInteractWithIndex(const GridIndex& gridIndex, RoadType /*roadType*/) {
  if (!_tutorialData) return true;
  const BuildRoadIndex* next = _tutorialData->Next();
  // Once all tiles have previews there is no next one, and every index is refused.
  return next != nullptr && next->Matches(gridIndex);
}

// Holds the roads back until the last text; applying them then reaches UpdateState(), which
// finishes the tutorial.
bool DragRoadsTutorial::CanApplyChanges() { return CurrentState() == TutorialState::ByeText; }

bool DragRoadsTutorial::TryGetTutorialData(std::optional<DragRoadsTutorialData>& data) const {
  return DragRoadsTutorialData::TryFindArea(CurrentIsland(), data);
}

void DragRoadsTutorial::TextDismissed() {
  // Marked before the switch because DetermineState() stays on the current state until the welcome
  // text counts as dismissed.
  const TutorialState state = MarkDismissed();
  switch (state) {
    case TutorialState::ByeText:
      Finish();
      break;
    case TutorialState::WelcomeText:
      SetCurrentState(DetermineState());
      break;
    case TutorialState::DrawFastAndEasyText:
      SetCurrentState(TutorialState::WorksOnAllTypesOfPathsText);
      break;
    case TutorialState::WorksOnAllTypesOfPathsText:
      SetCurrentState(TutorialState::EvenWorksForDemolishText);
      break;
    case TutorialState::EvenWorksForDemolishText:
      SetCurrentState(TutorialState::IllLeaveYouToItText);
      break;
    case TutorialState::IllLeaveYouToItText:
      SetCurrentState(TutorialState::ByeText);
      break;
    default:
      SetCurrentState(state);
      break;
  }
}

void DragRoadsTutorial::UpdateState() {
  // Any road event finishes the tutorial here, whether the roads were applied or the process
  // ended.
  if (CurrentState() == TutorialState::ByeText) {
    Finish();
  } else {
    SetCurrentState(DetermineState());
  }
}

DragRoadsTutorial::TutorialState DragRoadsTutorial::DetermineState() const {
  if (!_tutorialData) return TutorialState::None;
  const TutorialState current = CurrentState();
  if (!WasDismissed(TutorialState::WelcomeText)) return current;
  if (!IsRoadBuilding()) return TutorialState::OpenRoadsPopup;
  if (!_tutorialData->HasBuiltAllRoads()) {
    return CurrentRoadType() == RoadType::Road ? TutorialState::PlaceDragRoad : TutorialState::SelectDragRoad;
  }
  // Relies on the enum order: earlier steps move on to the first closing text, while later texts
  // stay put when a road event arrives. If a preview is lost during those texts, the check above
  // returns to drawing, and completing the strip starts the texts from the first again.
  if (current < TutorialState::DrawFastAndEasyText) return TutorialState::DrawFastAndEasyText;
  return current;
}

}  // namespace isle
