/*
 * Runs an event shop on two routines. One moves the staff by at most one person per call, the
 * other waits out a profit period and hands the staffed share of the profit to the collection
 * handler. UpdateBuildingBehaviour starts them once the building is Normal and registered on an
 * island, and stops them in any other state. After construction the counts change only through
 * SetEmployees and SetJobs, which pass each difference on to the island's totals.
 * UpdateProfitProcess decides whether the period runs or is paused, and is called again after
 * changes in staff, conversion or collection.
 */
#include "src/eventislands/island/event_island_commercial_building.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/base/decimal.h"
#include "engine/core/custom_yield_instruction.h"
#include "src/buildings/boost_grid/boost_grid.h"
#include "src/buildings/kinds/citizen_routine.h"
#include "src/buildings/kinds/statistic_difference.h"
#include "src/buildings/profit/profit_collect_behaviour.h"
#include "src/economy/currency_conversion/currency_conversion_properties.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/grid/island/i_writable_island_state.h"

namespace isle {

namespace {

// The balance checks each table covers every level; a level from a broken save takes the last entry.
template <class T>
T AtLevel(const std::vector<T>& values, std::int32_t level, T empty) {
  // Must come before the clamp: with no entries the upper bound would be -1, below the lower
  // bound, which std::clamp does not permit.
  if (values.empty()) return empty;
  // With 5 entries, level 7 reads index 4 and level -1 reads index 0.
  const auto index =
      static_cast<std::size_t>(std::clamp<std::int32_t>(level, 0, static_cast<std::int32_t>(values.size()) - 1));
  return values[index];
}

}  // namespace

// The saved counts go straight into the fields, not through the setters, so loading posts no
// difference to an island and fires no event.
EventIslandCommercialBuilding::EventIslandCommercialBuilding(
    StorageDictionary storage, const BuildingInstanceData<EventIslandCommercialBuildingProperties>& instanceData,
    const EventIslandBuildingDependencies& dependencies)
    : EventIslandCurrencyConversionBuilding(storage, instanceData, dependencies),
      _commercialProperties(&instanceData.Properties()),
      _currentEmployees(storage.Get<std::int32_t>(EmployeesKey, 0)),
      _currentJobs(storage.Get<std::int32_t>(JobsKey, 0)) {
  if (std::optional<StorageDictionary> profit = storage.TryGetStorageDict(ProfitKey)) _currentProfit = Currencies(*profit);
  if (std::optional<StorageDictionary> process = storage.TryGetStorageDict(ProfitProcessKey)) {
    // A restored period is picked up by ProfitLoop, which creates a new process only when there is
    // none.
    if (const Timing* timing = dependencies.Timing()) _profitProcess = std::make_unique<TimingProcess>(*process, *timing);
  }
}

// Both routines work on this object, one as its coroutine and one through a captured this, so they
// have to be stopped before the members go.
EventIslandCommercialBuilding::~EventIslandCommercialBuilding() {
  StopRoutine(_profitLoopRoutine);
  StopRoutine(_employeesRoutine);
}

// The new count is stored before the two process updates because both read it: with no employees,
// profit and conversion pause, and the first one hired lets them resume.
void EventIslandCommercialBuilding::SetEmployees(std::int32_t employees) {
  if (employees == _currentEmployees) return;
  const std::int32_t diff = StatisticDifference(employees, _currentEmployees);
  _currentEmployees = employees;
  UpdateProfitProcess();
  UpdateConversionProcess();
  if (CurrentIslandRegistration()) CurrentIslandRegistration()->WriteableIslandState().AddEmployees(diff);
  FireStatsChangedEvent(BuildingProperty::Employees);
  EmployeeCountChangedEvent.Fire(_currentEmployees, diff);
}

void EventIslandCommercialBuilding::SetJobs(std::int32_t jobs) {
  if (jobs == _currentJobs) return;
  const std::int32_t diff = StatisticDifference(jobs, _currentJobs);
  _currentJobs = jobs;
  if (CurrentIslandRegistration()) CurrentIslandRegistration()->WriteableIslandState().AddJobs(diff);
  FireStatsChangedEvent(BuildingProperty::Employees);
}

// Profit and jobs are recomputed from the tables, so the saved values only last until this runs.
// Staff is cut to the new jobs at once, for example from 8 to 6 when jobs fall from 10 to 6. When
// jobs rise the staff stays, and UpdateEmployees fills the places one by one.
void EventIslandCommercialBuilding::UpdateStats() {
  const std::int32_t boost = ClampedBoostPercentage();
  _currentProfit = AtLevel(_commercialProperties->ProfitPerLevel(), CurrentLevel(), Currencies()) *
                   BoostGrid::ToMultiplier(boost);
  const std::int32_t jobs =
      BoostGrid::ApplyBoostPercentage(AtLevel(_commercialProperties->EmployeesPerLevel(), CurrentLevel(), 0), boost);
  SetJobs(jobs);
  SetEmployees(std::min(_currentEmployees, jobs));
}

void EventIslandCommercialBuilding::UpdateBuildingBehaviour() {
  EventIslandCurrencyConversionBuilding::UpdateBuildingBehaviour();
  RoutineRunner* runner = Dependencies().RoutineRunner();
  const Timing* timing = Dependencies().Timing();
  // A Normal building that lacks a registration, runner or clock takes neither branch, so routines
  // already running are left as they are.
  if (State() == BuildingState::Normal && runner != nullptr && timing != nullptr && CurrentIslandRegistration()) {
    // This hook can run many times, and the filled optional keeps a second loop from starting.
    // ProfitLoop dereferences the handler and the clock unchecked, so the tests here are its
    // preconditions.
    if (!_profitLoopRoutine && ProfitCollectionHandler() != nullptr) {
      _profitLoopRoutine = ProfitLoop();
      runner->StartRoutine(*_profitLoopRoutine);
    }
    if (!_employeesRoutine) {
      _employeesRoutine = CitizenRoutine(*timing, [this] { UpdateEmployees(); });
      runner->StartRoutine(*_employeesRoutine);
    }
  } else if (State() != BuildingState::Normal) {
    StopRoutine(_profitLoopRoutine);
    StopRoutine(_employeesRoutine);
  }
  UpdateProfitProcess();
}

void EventIslandCommercialBuilding::UpdateEmployees() {
  if (!IsActive()) return;
  const IIslandState& island = CurrentIslandRegistration()->Island().IslandState();
  std::int32_t step = 0;
  // A missing road, where one is required, outweighs a free workforce. Otherwise 12 employed of 10
  // people gives -1, 10 of 10 gives 0 and 8 of 10 gives +1.
  if ((_commercialProperties->CheckForRoad() && !HasRoad()) || island.TotalEmployees() > island.TotalPopulation()) {
    step = -1;
  } else if (island.TotalEmployees() < island.TotalPopulation()) {
    step = 1;
  }
  // The sum is taken in 64 bits so that adding a step cannot overflow, and the upper bound is kept
  // at 0 or more so that the clamp's range stays valid.
  const std::int64_t employees =
      std::clamp<std::int64_t>(std::int64_t{_currentEmployees} + step, 0, std::max(_currentJobs, 0));
  if (employees != _currentEmployees) SetEmployees(static_cast<std::int32_t>(employees));
}

void EventIslandCommercialBuilding::UpdateProfitProcess() {
  if (!_profitProcess) return;
  const isle::ProfitCollectionHandler* handler = ProfitCollectionHandler();
  // Uncollected profit and a running conversion both hold the period. A missing handler does not.
  const bool shouldRun = HasRoad() && State() == BuildingState::Normal && _currentEmployees >= 1 && !IsConverting() &&
                         (handler == nullptr || !handler->HasProfit());
  // Already in the wanted state, so nothing is toggled and no event fires.
  if (shouldRun == !_profitProcess->Paused()) return;
  if (shouldRun) {
    _profitProcess->Resume();
  } else {
    _profitProcess->Pause();
  }
  FireStatsChangedEvent(BuildingProperty::TimeUntilProfit);
}

// Each pass waits until earlier profit is collected, runs one period, pays it out and drops the
// process.
engine::Routine EventIslandCommercialBuilding::ProfitLoop() {
  isle::ProfitCollectionHandler& handler = *ProfitCollectionHandler();
  while (true) {
    if (handler.HasProfit()) co_yield engine::WaitWhile([&handler] { return handler.HasProfit(); });
    if (!_profitProcess) {
      _profitProcess = std::make_unique<TimingProcess>(*Dependencies().Timing(),
                                                       _commercialProperties->ProfitDurationSeconds(), DeltaTimeType::Game);
      FireStatsChangedEvent(BuildingProperty::TimeUntilProfit);
    }
    // A new process may have to pause at once, for example with no employees, so this comes before
    // the wait.
    UpdateProfitProcess();
    // Always yields, so a period of no length cannot spin inside one frame.
    co_yield *_profitProcess;
    // A cancelled period pays nothing, and the test on jobs also guards the division below.
    if (!_profitProcess->Cancelled() && _currentJobs > 0 && _currentEmployees > 0) {
      // The staff at the end of the period counts, not the staff during it: 5 employees in 10 jobs
      // turn a full profit of 200 into 100.
      const Currencies profit = _currentProfit * (engine::Decimal(_currentEmployees) / engine::Decimal(_currentJobs));
      const bool maxed = profit.MissingCurrencies(_currentProfit).IsEmpty();
      handler.AddProfit(std::make_unique<FullProfitCollectBehaviour>(
          profit, CurrenciesEarnedReason::EventIsland_BuildingCollect, maxed));
    }
    // An empty pointer makes the next pass create a process with the full duration.
    _profitProcess.reset();
    FireStatsChangedEvent(BuildingProperty::TimeUntilProfit);
  }
}

void EventIslandCommercialBuilding::StopRoutine(std::optional<engine::Routine>& routine) {
  if (!routine) return;
  // The member is emptied before the runner is called, so UpdateBuildingBehaviour can later see
  // that no routine is held and start a new one.
  engine::Routine stopped = std::move(*routine);
  routine.reset();
  if (RoutineRunner* runner = Dependencies().RoutineRunner()) runner->StopRoutine(stopped);
}

bool EventIslandCommercialBuilding::CanConvertCurrencies() const {
  return EventIslandCurrencyConversionBuilding::CanConvertCurrencies() && _currentEmployees >= 1;
}

bool EventIslandCommercialBuilding::IsCurrencyConversionAllowed(const CurrencyConversionProperties& conversion) const {
  return EventIslandCurrencyConversionBuilding::IsCurrencyConversionAllowed(conversion) &&
         conversion.ToCurrency().ToCurrencyType() != _commercialProperties->ProfitCurrencyType();
}

void EventIslandCommercialBuilding::OnCurrencyConversionChanged(bool isActive) {
  // The base first pauses or resumes the conversion. The profit period then pauses while a
  // conversion exists and goes on with its remaining time afterwards.
  EventIslandCurrencyConversionBuilding::OnCurrencyConversionChanged(isActive);
  UpdateProfitProcess();
}

// Matters when a process exists while profit is waiting, such as one restored from a save.
// ProfitLoop itself creates a process only after the profit is gone.
void EventIslandCommercialBuilding::OnFullProfitCollected() { UpdateProfitProcess(); }

// The routines stop first so that nobody is hired again after the counts reach zero. Zeroing
// through the setters takes this building's share out of the island's totals before the base's
// hook runs.
void EventIslandCommercialBuilding::OnDestroyed() {
  StopRoutine(_profitLoopRoutine);
  StopRoutine(_employeesRoutine);
  SetEmployees(0);
  SetJobs(0);
  EventIslandCurrencyConversionBuilding::OnDestroyed();
}

StorageDictionary EventIslandCommercialBuilding::Serialize() const {
  StorageDictionary storage = EventIslandCurrencyConversionBuilding::Serialize();
  storage.Set(JobsKey, _currentJobs);
  storage.Set(EmployeesKey, _currentEmployees);
  storage.Set(ProfitKey, _currentProfit.Serialize());
  if (_profitProcess) {
    storage.Set(ProfitProcessKey, _profitProcess->Serialize());
  } else {
    // Clears an entry the base's dictionary may still carry, so that a later load does not bring
    // back a period that has ended.
    storage.Remove(ProfitProcessKey);
  }
  return storage;
}

}  // namespace isle
