/*
 * Keeps a house's people and housing in step with its island's totals. Recounting the stats sets
 * the housing from the level and the boost, while a repeating routine moves the people one step at
 * a time towards what happiness, road and housing allow. Changes in place go through two setters
 * that pass only the difference to the island, so its totals stay the sum of what the houses
 * reported. Moving between islands shifts the whole numbers instead.
 */
#include "src/buildings/kinds/residential_building.h"

#include <algorithm>
#include <utility>

#include "src/buildings/boost_grid/boost_grid.h"
#include "src/buildings/kinds/citizen_routine.h"
#include "src/buildings/kinds/statistic_difference.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/grid/island/i_writable_island_state.h"

namespace isle {

// The storage is copied to the base rather than moved, because the people and housing are read
// from it afterwards. They go straight into the fields, so loading adds nothing to the island's
// totals.
ResidentialBuilding::ResidentialBuilding(StorageDictionary storage,
                                         const BuildingInstanceData<ResidentialBuildingProperties>& instanceData,
                                         const BuildingDependencies& dependencies)
    : Building(storage, instanceData, dependencies),
      _residentialProperties(&instanceData.Properties()),
      _currentPeople(storage.Get<std::int32_t>(PeopleKey, 0)),
      _currentHousing(storage.Get<std::int32_t>(HousingKey, 0)) {}

ResidentialBuilding::~ResidentialBuilding() { StopResidentsRoutine(); }

// The field changes before the island and the listeners hear of it, so a listener that reads
// People() gets the new number. An equal value fires nothing.
void ResidentialBuilding::SetPeople(std::int32_t people) {
  if (people == _currentPeople) return;
  const std::int32_t diff = StatisticDifference(people, _currentPeople);
  _currentPeople = people;
  if (CurrentIslandRegistration()) CurrentIslandRegistration()->WriteableIslandState().AddPopulation(diff);
  FireStatsChangedEvent(BuildingProperty::People);
  CitizenCountChangedEvent.Fire(_currentPeople, diff);
}

void ResidentialBuilding::SetHousing(std::int32_t housing) {
  if (housing == _currentHousing) return;
  const std::int32_t diff = StatisticDifference(housing, _currentHousing);
  _currentHousing = housing;
  if (CurrentIslandRegistration()) CurrentIslandRegistration()->WriteableIslandState().AddHousing(diff);
  FireStatsChangedEvent(BuildingProperty::People);
}

// A table entry of 6 with a 50 percent boost gives housing for 9. When housing shrinks, the
// surplus people leave at once; when it grows, the new places fill only through UpdatePeople.
void ResidentialBuilding::UpdateStats() {
  Building::UpdateStats();
  const std::int32_t people =
      _levelTable.ClampedEntry(_residentialProperties->PeoplePerLevel(), CurrentLevel(), 0, ToString());
  const std::int32_t housing = BoostGrid::ApplyBoostPercentage(people, ClampedBoostPercentage());
  SetHousing(housing);
  if (_currentPeople > housing) SetPeople(housing);
}

void ResidentialBuilding::UpdateBuildingBehaviour() {
  Building::UpdateBuildingBehaviour();
  if (State() != BuildingState::Normal) {
    StopResidentsRoutine();
    return;
  }
  RoutineRunner* runner = Dependencies().RoutineRunner();
  const Timing* timing = Dependencies().Timing();
  // A routine that is already held is kept, so repeated updates don't start a second one and
  // double the pace.
  if (_residentialBehaviourRoutine || runner == nullptr || timing == nullptr || !CurrentIslandRegistration()) return;
  _residentialBehaviourRoutine = CitizenRoutine(*timing, [this] { UpdatePeople(); });
  runner->StartRoutine(*_residentialBehaviourRoutine);
}

// With 2 people, housing for 4, a total population of 2 and happiness of 3, one call gives 3
// people; the next finds the totals equal and changes nothing. The sum is made in 64 bits, so a
// saved number at the 32-bit limit can't overflow before it is clamped.
void ResidentialBuilding::UpdatePeople() {
  if (!IsActive()) return;
  const IIslandState& island = CurrentIslandRegistration()->Island().IslandState();
  std::int32_t step = 0;
  // A missing road outweighs happiness: people leave however happy the town is.
  if ((_residentialProperties->CheckForRoad() && !HasRoad()) || island.TotalPopulation() > island.TotalHappiness()) {
    step = -1;
  } else if (island.TotalPopulation() < island.TotalHappiness()) {
    step = 1;
  }
  // Housing from a broken save may be negative; nobody lives below zero.
  const std::int64_t people =
      std::clamp<std::int64_t>(std::int64_t{_currentPeople} + step, 0, std::max(_currentHousing, 0));
  if (people != _currentPeople) SetPeople(static_cast<std::int32_t>(people));
}

void ResidentialBuilding::StopResidentsRoutine() {
  if (!_residentialBehaviourRoutine) return;
  // The field is emptied before the runner is called, so a nested call finds nothing left to stop.
  engine::Routine routine = std::move(*_residentialBehaviourRoutine);
  _residentialBehaviourRoutine.reset();
  if (RoutineRunner* runner = Dependencies().RoutineRunner()) runner->StopRoutine(routine);
}

void ResidentialBuilding::OnDestroyed() {
  // The routine stops first so that it can't move people back in; zeroing through the setters then
  // takes the house's share off the island's totals.
  StopResidentsRoutine();
  SetPeople(0);
  SetHousing(0);
  Building::OnDestroyed();
}

void ResidentialBuilding::OnIslandChanged(const std::optional<Registration>& previousIslandRegistration,
                                          const std::optional<Registration>& newIslandRegistration) {
  // Moved before the base's hook, whose recount then adds only its own difference to the new island.
  // A first island's saved state already holds these numbers.
  if (previousIslandRegistration) {
    // A house with 3 people and housing for 4 takes 3 and 4 off the old island and adds them to
    // the new one. The removal helper is used because negating the lowest 32-bit number would
    // overflow.
    previousIslandRegistration->WriteableIslandState().AddPopulation(StatisticRemoval(_currentPeople));
    previousIslandRegistration->WriteableIslandState().AddHousing(StatisticRemoval(_currentHousing));
    if (newIslandRegistration) {
      newIslandRegistration->WriteableIslandState().AddPopulation(_currentPeople);
      newIslandRegistration->WriteableIslandState().AddHousing(_currentHousing);
    }
  }
  if (!newIslandRegistration) StopResidentsRoutine();
  Building::OnIslandChanged(previousIslandRegistration, newIslandRegistration);
}

StorageDictionary ResidentialBuilding::Serialize() const {
  StorageDictionary storage = Building::Serialize();
  storage.Set(PeopleKey, _currentPeople);
  storage.Set(HousingKey, _currentHousing);
  return storage;
}

}  // namespace isle
