/*
 * Moves the player through the first session, with every tutorial here a small state machine ended
 * by Finish. The text tutorials advance from outside, one TextDismissed at a time, while the build
 * ones add only a test of the building's class to their base. FinishConstructionTutorial derives
 * its state from the building it listens to. BuildRoadTutorial derives its own from the tutorial
 * data, the running road process and the tiles that still lack a preview, so its steps can go back
 * as well as forward. The data comes from TryFindArea, which picks one building and one strip
 * beside it.
 */
#include "src/tutorials/model/initial/initial_tutorials.h"

#include <string>
#include <utility>

#include "engine/base/format.h"
#include "engine/core/log.h"
#include "src/buildings/cranes/crane_manager.h"
#include "src/buildings/kinds/commercial_building.h"
#include "src/buildings/kinds/community_building.h"
#include "src/buildings/kinds/residential_building.h"
#include "src/citylife/roads/road_enum_extensions.h"
#include "src/citylife/roads/roads_manager.h"
#include "src/economy/starting_currencies/starting_currencies_manager.h"
#include "src/grid/surface_type.h"

namespace isle {

namespace {

// The properties pointer is dereferenced while the tutorials are being constructed, so it has to
// be set by then. The crane, roads and starting currencies managers are looked up later and may be
// null.
const TutorialManagerProperties& TutorialBalance(const TutorialDependencies& dependencies) {
  return *dependencies.TutorialManagerProperties;
}

}  // namespace

StartTutorial::StartTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                             const TutorialDependencies& dependencies)
    : TextTutorial(storage, TutorialType::Start, TutorialBalance(dependencies).StartTutorialProperties(), manager, dependencies) {}

// Three dismissals lead from WelcomeText to Finish. In any other state, None included, the same
// state is set again, which still raises StateChangedEvent for the view.
void StartTutorial::TextDismissed() {
  switch (CurrentState()) {
    case TutorialState::WelcomeText:
      SetCurrentState(TutorialState::IntroductionText);
      break;
    case TutorialState::IntroductionText:
      SetCurrentState(TutorialState::BuildCityText);
      break;
    case TutorialState::BuildCityText:
      Finish();
      break;
    default:
      SetCurrentState(CurrentState());
      break;
  }
}

BuildResidentialTutorial::BuildResidentialTutorial(const TutorialManager::GetTutorialStorage& storage,
                                                   TutorialManager& manager, const TutorialDependencies& dependencies)
    : BuildTutorial(storage, TutorialType::BuildResidential, TutorialBalance(dependencies).BuildResidentialTutorialProperties(),
                    manager, dependencies) {}

// Goes by the building's class, not its properties, so classes derived from ResidentialBuilding
// count too. The pointer form of the cast yields null for another kind instead of throwing.
bool BuildResidentialTutorial::IsCorrectBuildingType(const IBuilding& building) const {
  return dynamic_cast<const ResidentialBuilding*>(&building) != nullptr;
}

BuildCommercialTutorial::BuildCommercialTutorial(const TutorialManager::GetTutorialStorage& storage,
                                                 TutorialManager& manager, const TutorialDependencies& dependencies)
    : BuildTutorial(storage, TutorialType::BuildCommercial, TutorialBalance(dependencies).BuildCommercialTutorialProperties(),
                    manager, dependencies) {}

bool BuildCommercialTutorial::IsCorrectBuildingType(const IBuilding& building) const {
  return dynamic_cast<const CommercialBuilding*>(&building) != nullptr;
}

BuildCommunityTutorial::BuildCommunityTutorial(const TutorialManager::GetTutorialStorage& storage,
                                               TutorialManager& manager, const TutorialDependencies& dependencies)
    : BuildTutorial(storage, TutorialType::BuildCommunity, TutorialBalance(dependencies).BuildCommunityTutorialProperties(),
                    manager, dependencies) {}

bool BuildCommunityTutorial::IsCorrectBuildingType(const IBuilding& building) const {
  return dynamic_cast<const CommunityBuilding*>(&building) != nullptr;
}

FinishConstructionTutorial::FinishConstructionTutorial(const TutorialManager::GetTutorialStorage& storage,
                                                       TutorialManager& manager,
                                                       const TutorialDependencies& dependencies)
    : BuildingTutorial(storage, TutorialType::FinishConstruction,
                       TutorialBalance(dependencies).FinishConstructionTutorialProperties(), manager, dependencies) {}

// The state is set only if the base's Begin left the tutorial running. A building that already
// waits for its finishing tap starts the tutorial at TapBuilding, without WaitForConstruction
// first.
void FinishConstructionTutorial::Begin() {
  BuildingTutorial::Begin();
  if (IsRunning()) SetCurrentState(DetermineState());
}

// Accepts a building on either side of the end of its construction timer, so one whose timer ran
// out before the tutorial began still qualifies.
bool FinishConstructionTutorial::BuildingPredicate(const isle::Building& building) const {
  return building.State() == BuildingState::Constructing || building.State() == BuildingState::WaitingForConstructionFinish;
}

// Both real steps let the player touch buildings; in None the answer is false.
bool FinishConstructionTutorial::CanInteractWithBuildings() const {
  return CurrentState() == TutorialState::WaitForConstruction || CurrentState() == TutorialState::TapBuilding;
}

// There is room for one handle only, so a building must be unsubscribed before the next one is
// subscribed. The callback captures this and must be removed before the tutorial is destroyed.
void FinishConstructionTutorial::SubscribeBuilding(isle::Building& building) {
  BuildingTutorial::SubscribeBuilding(building);
  _stateHandle = building.StateChangedEvent.Add([this](BuildingState state) { OnBuildingStateChanged(state); });
}

// Needs the same building that was subscribed, as the handle belongs to its event. The teardown
// mirrors the setup: the own listener goes first, then the base's part.
void FinishConstructionTutorial::UnsubscribeBuilding(isle::Building& building) {
  building.StateChangedEvent.Remove(_stateHandle);
  _stateHandle = 0;
  BuildingTutorial::UnsubscribeBuilding(building);
}

// With no building the answer is WaitForConstruction, so a missing one never asks for a tap.
FinishConstructionTutorial::TutorialState FinishConstructionTutorial::DetermineState() const {
  const isle::Building* building = Building();
  return building != nullptr && building->State() == BuildingState::WaitingForConstructionFinish
             ? TutorialState::TapBuilding
             : TutorialState::WaitForConstruction;
}

// Normal means the construction has been finished off, which ends the tutorial. A change from
// Constructing to WaitingForConstructionFinish sets TapBuilding, and any other state falls back to
// WaitForConstruction.
void FinishConstructionTutorial::OnBuildingStateChanged(BuildingState state) {
  if (state == BuildingState::Normal) {
    Finish();
  } else {
    SetCurrentState(DetermineState());
  }
}

// The guard is taken from the building here, and Building() tests it before it hands out the raw
// pointer.
BuildRoadTutorialData::BuildRoadTutorialData(isle::Building& building, isle::RoadType roadType,
                                             std::vector<BuildRoadIndex> indices)
    : _building(&building), _guard(building.Guard()), _roadType(roadType), _indices(std::move(indices)) {}

// Stops at the first matching tile. A preview on a tile outside the strip matches none and changes
// nothing here.
void BuildRoadTutorialData::SetRoadPreview(const GridIndex& gridIndex, RoadPreview* roadPreview) {
  for (BuildRoadIndex& index : _indices) {
    if (index.Matches(gridIndex)) {
      index.SetRoadPreview(roadPreview);
      return;
    }
  }
}

void BuildRoadTutorialData::SetHasRotated(const GridIndex& gridIndex) {
  for (BuildRoadIndex& index : _indices) {
    if (index.Matches(gridIndex)) {
      index.SetHasRotated();
      return;
    }
  }
}

void BuildRoadTutorialData::ClearRoadPreviews() {
  for (BuildRoadIndex& index : _indices) index.SetRoadPreview(nullptr);
}

// The area must be unlocked and free land as a whole: one blocked tile rejects it. A null island
// is false before anything is dereferenced.
bool BuildRoadTutorialData::IsValidArea(const Island* island, const GridArea& area) {
  return island != nullptr && island->IsAreaUnlocked(area) &&
         island->IsometricGrid().CanPlaceGridObject(area, SurfaceType::AnyTypeOfLand, false, nullptr);
}

// Returns whether data holds a target afterwards; on false it is empty.
bool BuildRoadTutorialData::TryFindArea(Island* island, std::optional<BuildRoadTutorialData>& data,
                                        isle::RoadType roadType) {
  // Islands are compared by id, not by pointer. Data that is kept stays as it is, with its
  // previews and its own road type, and the roadType argument is then ignored.
  if (island != nullptr && data && data->Building() != nullptr && data->Building()->CurrentIsland() != nullptr &&
      data->Building()->CurrentIsland()->IslandId() == island->IslandId()) {
    return true;
  }
  data.reset();
  if (island == nullptr) return false;
  std::vector<isle::Building*> waiting;
  for (IBuilding* placed : island->GridObjectCollection().Buildings()) {
    auto* building = dynamic_cast<isle::Building*>(placed);
    // Only buildings that need a road and have none are candidates. They keep the collection's
    // order, which decides between two buildings with the same side free.
    if (building != nullptr && building->BuildingProperties().CheckForRoad() && !building->HasRoad()) {
      waiting.push_back(building);
    }
  }
  // The side is the outer loop, so a second building's side 1 wins over the first building's side
  // 2.
  for (int side = 1; side <= 4; ++side) {
    for (isle::Building* building : waiting) {
      const GridArea area = building->Area();
      const GridIndex at = area.Index();
      const GridSize size = area.Size();
      GridArea strip;
      // Index() is the corner with the highest u and v, and an area extends down from it. A
      // building at (10, 10) of size 2 by 3 covers u 9 to 10 and v 8 to 10, so its strips lie at u
      // 11, v 11, u 8 (10 - 2) and v 7 (10 - 3).
      switch (side) {
        case 1: strip = GridArea(GridIndex(at.u + 1, at.v), GridSize(1, size.v)); break;
        case 2: strip = GridArea(GridIndex(at.u, at.v + 1), GridSize(size.u, 1)); break;
        case 3: strip = GridArea(GridIndex(at.u - size.u, at.v), GridSize(1, size.v)); break;
        default: strip = GridArea(GridIndex(at.u, at.v - size.v), GridSize(size.u, 1)); break;
      }
      if (!IsValidArea(island, strip)) continue;
      std::vector<BuildRoadIndex> indices;
      for (const GridIndex& index : strip.Indices()) indices.emplace_back(index);
      data.emplace(*building, roadType, std::move(indices));
      return true;
    }
  }
  return false;
}

BuildRoadTutorial::BuildRoadTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                                     const TutorialDependencies& dependencies)
    : RoadTutorial(storage, TutorialType::BuildRoad, TutorialBalance(dependencies).BuildRoadTutorialProperties(), manager,
                   dependencies) {}

void BuildRoadTutorial::Begin() {
  RoadTutorial::Begin();
  // A road process already running when it begins is picked up at once.
  if (IsRunning()) SetCurrentState(DetermineState());
}

// The result points into the tutorial data's vector and is valid only until that data is replaced
// or reset. With three tiles and a preview on the first, it is the second.
const BuildRoadIndex* BuildRoadTutorial::NextRoadIndex() const {
  if (!_tutorialData) return nullptr;
  for (const BuildRoadIndex& index : _tutorialData->BuildRoadIndices()) {
    if (!index.HasBuiltRoadPreview()) return &index;
  }
  return nullptr;
}

bool BuildRoadTutorial::HasRoad() const {
  return _tutorialData && _tutorialData->Building() != nullptr && _tutorialData->Building()->HasRoad();
}

bool BuildRoadTutorial::IsMissingRoadType() const { return _tutorialData && _tutorialData->RoadType() == RoadType::None; }

// The road type plays no part. Once all tiles have a preview there is no next one, and every tile
// is refused.
bool BuildRoadTutorial::CanInteractWithIndex(const GridIndex& gridIndex, RoadType /*roadType*/) {
  const BuildRoadIndex* next = NextRoadIndex();
  return next != nullptr && next->Matches(gridIndex);
}

bool BuildRoadTutorial::CanApplyChanges() { return CurrentState() == TutorialState::ApplyRoads; }

// The road type is determined before TryFindArea runs, so its error logs can appear even when the
// present data is kept.
bool BuildRoadTutorial::TryGetTutorialData(std::optional<BuildRoadTutorialData>& data) const {
  return BuildRoadTutorialData::TryFindArea(CurrentIsland(), data, DetermineRoadType());
}

// The finished road is checked first, because DetermineState looks only at the process and the
// previews and has no state for it.
void BuildRoadTutorial::UpdateState() {
  if (HasRoad()) {
    Finish();
  } else {
    SetCurrentState(DetermineState());
  }
}

// Without a roads manager the expected type is returned unchecked. Otherwise the first unlocked
// base type stands in for a locked one. None travels on in the tutorial data, where
// IsMissingRoadType turns it into a skip.
RoadType BuildRoadTutorial::DetermineRoadType() const {
  const RoadType expected = Properties().RoadType();
  const RoadsManager* roads = Dependencies().RoadsManager;
  if (roads == nullptr || roads->IsRoadTypeUnlocked(expected)) return expected;
  for (RoadType type : RoadEnumExtensions::BaseRoadTypes()) {
    if (roads->IsRoadTypeUnlocked(type)) {
      engine::Log::Error(engine::Format("[{0}] The expected {1} ({2}) is level locked. Fallback to {3}",
                                        NameOf(TutorialType()), "RoadType", NameOf(expected), NameOf(type)));
      return type;
    }
  }
  engine::Log::Error(engine::Format("[{0}] There is no unlocked {1}. This tutorial will be skipped entirely.",
                                    NameOf(TutorialType()), "RoadType"));
  return RoadType::None;
}

// The order matters: leaving the road process returns to OpenRoadsPopup whatever the previews say.
// While it runs, a strip of two tiles gives BuildRoad until both have a preview, then ApplyRoads.
BuildRoadTutorial::TutorialState BuildRoadTutorial::DetermineState() const {
  if (!_tutorialData) return TutorialState::None;
  if (!IsRoadBuilding()) return TutorialState::OpenRoadsPopup;
  if (NextRoadIndex() != nullptr) return TutorialState::BuildRoad;
  return TutorialState::ApplyRoads;
}

// ForTutorial's result is dereferenced, so the properties must have an entry for Cranes. The crane
// gift and the city bars need theirs in the same way.
CranesTutorial::CranesTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                               const TutorialDependencies& dependencies)
    : TextTutorial(storage, TutorialType::Cranes, *TutorialBalance(dependencies).ForTutorial(TutorialType::Cranes), manager,
                   dependencies) {}

void CranesTutorial::TextDismissed() {
  if (CurrentState() == TutorialState::LimitText) {
    SetCurrentState(TutorialState::HireText);
  } else if (CurrentState() == TutorialState::HireText) {
    Finish();
  } else {
    SetCurrentState(CurrentState());
  }
}

// Without a crane manager the count is 0 and the currency below falls back to Crane, so both can
// be asked at any time.
std::int64_t CranesTutorial::CraneCount() const {
  return Dependencies().CraneManager != nullptr ? Dependencies().CraneManager->TotalCraneCount() : 0;
}

CurrencyType CranesTutorial::CraneCurrencyType() const {
  return Dependencies().CraneManager != nullptr ? Dependencies().CraneManager->PermanentCraneCurrencyType()
                                                : CurrencyType::Crane;
}

CraneGiftTutorial::CraneGiftTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                                     const TutorialDependencies& dependencies)
    : TextTutorial(storage, TutorialType::CraneGift, *TutorialBalance(dependencies).ForTutorial(TutorialType::CraneGift),
                   manager, dependencies) {}

// With no starting currencies manager there is nothing to hand over, so the step counts as
// skippable.
bool CraneGiftTutorial::ShouldBeSkipped() const {
  const StartingCurrenciesManager* starting = Dependencies().StartingCurrenciesManager;
  return starting == nullptr || !starting->HasPendingTemporaryCraneGift();
}

// A dismissal outside GiftText is dropped without setting the state again, so the gift cannot be
// earned before its text is shown. It is earned ahead of Finish, so whatever the completion sets
// off comes after it.
void CraneGiftTutorial::TextDismissed() {
  if (CurrentState() != TutorialState::GiftText) return;
  if (StartingCurrenciesManager* starting = Dependencies().StartingCurrenciesManager) starting->EarnTemporaryCraneGift();
  Finish();
}

CityStatsBarsTutorial::CityStatsBarsTutorial(const TutorialManager::GetTutorialStorage& storage,
                                             TutorialManager& manager, const TutorialDependencies& dependencies)
    : TextTutorial(storage, TutorialType::CityStatsBars, *TutorialBalance(dependencies).ForTutorial(TutorialType::CityStatsBars),
                   manager, dependencies) {}

// BarsText leads to GoodLuckText, and the second dismissal finishes.
void CityStatsBarsTutorial::TextDismissed() {
  if (CurrentState() == TutorialState::BarsText) {
    SetCurrentState(TutorialState::GoodLuckText);
  } else if (CurrentState() == TutorialState::GoodLuckText) {
    Finish();
  } else {
    SetCurrentState(CurrentState());
  }
}

}  // namespace isle
