/*
 * Tracks a home's housing and residents and mirrors both into the island's totals. UpdateStats
 * derives housing from level and boost, and a routine that runs in the Normal state moves
 * residents by one per step towards a balance of happiness and population. Changes after
 * construction go through SetHousing and SetPeople, which pass on differences; writing the fields
 * directly would leave the totals wrong.
 */
#include "src/eventislands/island/event_island_residential_building.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "src/buildings/boost_grid/boost_grid.h"
#include "src/buildings/kinds/citizen_routine.h"
#include "src/buildings/kinds/statistic_difference.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/grid/island/i_writable_island_state.h"

namespace isle {

EventIslandResidentialBuilding::EventIslandResidentialBuilding(
    StorageDictionary storage, const BuildingInstanceData<EventIslandResidentialBuildingProperties>& instanceData,
    const EventIslandBuildingDependencies& dependencies)
    : EventIslandCurrencyConversionBuilding(storage, instanceData, dependencies),
      _residentialProperties(&instanceData.Properties()),
      _people(storage.Get<std::int32_t>(PeopleKey, 0)),
      _housing(storage.Get<std::int32_t>(HousingKey, 0)) {}

// The routine's callback captures this building, so it must not outlive it.
EventIslandResidentialBuilding::~EventIslandResidentialBuilding() { StopRoutine(); }

void EventIslandResidentialBuilding::SetHousing(std::int32_t housing) {
  if (housing == _housing) return;
  const std::int32_t diff = StatisticDifference(housing, _housing);
  _housing = housing;
  if (CurrentIslandRegistration()) CurrentIslandRegistration()->WriteableIslandState().AddHousing(diff);
  FireStatsChangedEvent(BuildingProperty::People);
}

void EventIslandResidentialBuilding::SetPeople(std::int32_t people) {
  if (people == _people) return;
  const std::int32_t diff = StatisticDifference(people, _people);
  _people = people;
  // Comes after the assignment because CanConvertCurrencies reads _people: the first resident
  // allows conversion, and losing the last one ends it.
  UpdateConversionProcess();
  if (CurrentIslandRegistration()) CurrentIslandRegistration()->WriteableIslandState().AddPopulation(diff);
  FireStatsChangedEvent(BuildingProperty::People);
  CitizenCountChangedEvent.Fire(_people, diff);
}

bool EventIslandResidentialBuilding::CanConvertCurrencies() const {
  return EventIslandCurrencyConversionBuilding::CanConvertCurrencies() && _people >= 1;
}

void EventIslandResidentialBuilding::UpdateStats() {
  const std::vector<std::int32_t>& perLevel = _residentialProperties->PeoplePerLevel();
  std::int32_t housing = 0;
  if (!perLevel.empty()) {
    // A level beyond the table uses its last entry: with three entries, level 5 reads index 2.
    const auto index = static_cast<std::size_t>(
        std::clamp<std::int32_t>(CurrentLevel(), 0, static_cast<std::int32_t>(perLevel.size()) - 1));
    housing = BoostGrid::ApplyBoostPercentage(perLevel[index], ClampedBoostPercentage());
  }
  SetHousing(housing);
  // Residents are cut here, never added: with 8 residents, housing of 6 leaves 6, while housing of
  // 12 leaves 8 for the routine to raise.
  SetPeople(std::min(_people, housing));
}

void EventIslandResidentialBuilding::UpdateBuildingBehaviour() {
  EventIslandCurrencyConversionBuilding::UpdateBuildingBehaviour();
  RoutineRunner* runner = Dependencies().RoutineRunner();
  const Timing* timing = Dependencies().Timing();
  if (State() != BuildingState::Normal) {
    StopRoutine();
  } else if (!_residentsRoutine && runner != nullptr && timing != nullptr && CurrentIslandRegistration()) {
    // The empty check keeps a repeated update from starting a second routine, which would double
    // the pace.
    _residentsRoutine = CitizenRoutine(*timing, [this] { UpdatePeople(); });
    runner->StartRoutine(*_residentsRoutine);
  }
}

void EventIslandResidentialBuilding::UpdatePeople() {
  if (!IsActive()) return;
  const IIslandState& island = CurrentIslandRegistration()->Island().IslandState();
  std::int32_t step = 0;
  // With happiness 20, a population of 23 gives -1, 17 gives +1 and 20 gives 0. A required road
  // that is missing gives -1 whatever the totals.
  if ((_residentialProperties->CheckForRoad() && !HasRoad()) || island.TotalHappiness() < island.TotalPopulation()) {
    step = -1;
  } else if (island.TotalPopulation() < island.TotalHappiness()) {
    step = 1;
  }
  // The sum is 64-bit so that an extreme saved count cannot overflow. Negative housing counts as
  // 0, since clamp needs an upper bound no lower than the lower one.
  const std::int64_t people = std::clamp<std::int64_t>(std::int64_t{_people} + step, 0, std::max(_housing, 0));
  if (people != _people) SetPeople(static_cast<std::int32_t>(people));
}

void EventIslandResidentialBuilding::StopRoutine() {
  if (!_residentsRoutine) return;
  // The member is emptied before the runner is called, so a nested call finds nothing to stop.
  engine::Routine stopped = std::move(*_residentsRoutine);
  _residentsRoutine.reset();
  if (RoutineRunner* runner = Dependencies().RoutineRunner()) runner->StopRoutine(stopped);
}

void EventIslandResidentialBuilding::OnDestroyed() {
  // Stopped first so that no later step adds residents again; the setters then take this home's
  // share out of the totals before the base class's teardown.
  StopRoutine();
  SetPeople(0);
  SetHousing(0);
  EventIslandCurrencyConversionBuilding::OnDestroyed();
}

StorageDictionary EventIslandResidentialBuilding::Serialize() const {
  StorageDictionary storage = EventIslandCurrencyConversionBuilding::Serialize();
  storage.Set(PeopleKey, _people);
  storage.Set(HousingKey, _housing);
  return storage;
}

}  // namespace isle
