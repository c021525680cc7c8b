/*
 * Keeps a shop's staff, jobs and profit period in step with its road, its island and its boost.
 * Two routines drive it in the Normal state: one hires or dismisses a person per step, the other
 * runs profit periods and hands their yield to the collection handler. They meet in
 * UpdateProfitProcess, which pauses or resumes the period when staff, road, conversion or waiting
 * profit may have changed. Staff and jobs are mirrored in the island's totals, so SetEmployees and
 * SetJobs pass on each difference.
 */
#include "src/buildings/kinds/commercial_building.h"

#include <algorithm>
#include <utility>

#include "engine/base/decimal.h"
#include "engine/core/custom_yield_instruction.h"
#include "src/backend/visiting/visiting_storage_dictionary.h"
#include "src/buildings/boost_grid/boost_grid.h"
#include "src/buildings/kinds/citizen_routine.h"
#include "src/economy/currency_conversion/currency_conversion_properties.h"
#include "src/buildings/kinds/statistic_difference.h"
#include "src/core/game_stats/game_stats.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/grid/island/i_writable_island_state.h"

namespace isle {

// Staff and jobs go straight into the fields instead of through the setters, so loading fires no
// event and changes no island total.
CommercialBuilding::CommercialBuilding(StorageDictionary storage,
                                       const BuildingInstanceData<CommercialBuildingProperties>& instanceData,
                                       const BuildingDependencies& dependencies)
    : CurrencyConversionBuilding(storage, instanceData, dependencies),
      _commercialProperties(&instanceData.Properties()),
      _currentEmployees(storage.Get<std::int32_t>(EmployeesKey, 0)),
      _currentJobs(storage.Get<std::int32_t>(JobsKey, 0)) {
  if (std::optional<StorageDictionary> profit = storage.TryGetStorageDict(ProfitKey)) {
    _currentProfit = Currencies(*profit);
  }
  if (std::optional<StorageDictionary> process = storage.TryGetStorageDict(ProfitProcessKey)) {
    if (const Timing* timing = dependencies.Timing()) {
      _profitProcess = std::make_unique<TimingProcess>(*process, *timing);
    }
  }
}

// Both routines use this object, so they must be stopped before its members go.
CommercialBuilding::~CommercialBuilding() {
  StopRoutine(_profitLoopRoutine);
  StopRoutine(_employeesBehaviourRoutine);
}

// The field changes before the two process updates, because they read it to decide whether to run.
// Going from 3 to 2 employees adds -1 to the island.
void CommercialBuilding::SetEmployees(std::int32_t employees) {
  if (employees == _currentEmployees) return;
  const std::int32_t diff = StatisticDifference(employees, _currentEmployees);
  _currentEmployees = employees;
  UpdateProfitProcess();
  UpdateConversionProcess();
  if (CurrentIslandRegistration()) CurrentIslandRegistration()->WriteableIslandState().AddEmployees(diff);
  FireStatsChangedEvent(BuildingProperty::Employees);
  EmployeeCountChangedEvent.Fire(_currentEmployees, diff);
}

// Fires the Employees property for jobs too, so a boost change that alters both staff and jobs
// fires it twice.
void CommercialBuilding::SetJobs(std::int32_t jobs) {
  if (jobs == _currentJobs) return;
  const std::int32_t diff = StatisticDifference(jobs, _currentJobs);
  _currentJobs = jobs;
  if (CurrentIslandRegistration()) CurrentIslandRegistration()->WriteableIslandState().AddJobs(diff);
  FireStatsChangedEvent(BuildingProperty::Employees);
}

void CommercialBuilding::UpdateStats() {
  CurrencyConversionBuilding::UpdateStats();
  const std::int32_t boost = ClampedBoostPercentage();
  // This is the yield at full staff; ProfitLoop applies the share of filled jobs when a period
  // ends.
  _currentProfit =
      _levelTable.ClampedEntry(_commercialProperties->ProfitPerLevel(), CurrentLevel(), Currencies(), ToString()) *
      BoostGrid::ToMultiplier(boost);
  const std::int32_t jobs = BoostGrid::ApplyBoostPercentage(
      _levelTable.ClampedEntry(_commercialProperties->EmployeesPerLevel(), CurrentLevel(), 0, ToString()), boost);
  // Jobs come first, then staff is cut to fit them. When a boost of 50 on 4 jobs ends, jobs fall
  // from 6 to 4 and a staff of 6 drops to 4 in the same call.
  SetJobs(jobs);
  SetEmployees(std::min(_currentEmployees, jobs));
}

void CommercialBuilding::UpdateBuildingBehaviour() {
  CurrencyConversionBuilding::UpdateBuildingBehaviour();
  if (State() == BuildingState::Normal) {
    RoutineRunner* runner = Dependencies().RoutineRunner();
    const Timing* timing = Dependencies().Timing();
    if (runner != nullptr && timing != nullptr && CurrentIslandRegistration()) {
      // The optional doubles as the "already started" mark, so repeated updates don't start a
      // second loop. ProfitLoop dereferences the handler at once, hence the null check here.
      if (!_profitLoopRoutine && ProfitCollectionHandler() != nullptr) {
        _profitLoopRoutine = ProfitLoop();
        runner->StartRoutine(*_profitLoopRoutine);
      }
      if (!_employeesBehaviourRoutine) {
        _employeesBehaviourRoutine = CitizenRoutine(*timing, [this] { UpdateEmployees(); });
        runner->StartRoutine(*_employeesBehaviourRoutine);
      }
    }
  } else {
    // Only the routines end here. The period itself is kept, and the call below pauses it with its
    // time left.
    StopRoutine(_profitLoopRoutine);
    StopRoutine(_employeesBehaviourRoutine);
  }
  UpdateProfitProcess();
}

// Moves staff by at most one towards the island-wide balance of employees and people. With 3
// people, no employees and 4 jobs, the steps give 1, 2, 3 and then stop, as the totals are equal.
void CommercialBuilding::UpdateEmployees() {
  if (!IsActive()) return;
  const IIslandState& island = CurrentIslandRegistration()->Island().IslandState();
  std::int32_t step = 0;
  if ((_commercialProperties->CheckForRoad() && !HasRoad()) || island.TotalEmployees() > island.TotalPopulation()) {
    step = -1;
  } else if (island.TotalEmployees() < island.TotalPopulation()) {
    step = 1;
  }
  // Jobs from a broken save may be negative; nobody works below zero.
  const std::int64_t employees =
      std::clamp<std::int64_t>(std::int64_t{_currentEmployees} + step, 0, std::max(_currentJobs, 0));
  // The range ends at the job count, so the cast loses nothing. With 4 of 4 jobs filled, a step up
  // is clamped from 5 to 4 and nothing is fired.
  if (employees != _currentEmployees) SetEmployees(static_cast<std::int32_t>(employees));
}

void CommercialBuilding::UpdateProfitProcess() {
  if (!_profitProcess) return;
  const isle::ProfitCollectionHandler* handler = ProfitCollectionHandler();
  const bool shouldRun = HasRoad() && State() == BuildingState::Normal && _currentEmployees >= 1 && !IsConverting() &&
                         (handler == nullptr || !handler->HasProfit());
  // Already in the wanted state, so the event below fires only on a real pause or resume.
  if (shouldRun == !_profitProcess->Paused()) return;
  if (shouldRun) {
    _profitProcess->Resume();
  } else {
    _profitProcess->Pause();
  }
  FireStatsChangedEvent(BuildingProperty::TimeUntilProfit);
}

engine::Routine CommercialBuilding::ProfitLoop() {
  isle::ProfitCollectionHandler& handler = *ProfitCollectionHandler();
  while (true) {
    if (handler.HasProfit()) co_yield engine::WaitWhile([&handler] { return handler.HasProfit(); });
    // A period restored from a save, or kept while the routine was stopped, continues instead of
    // starting over.
    if (!_profitProcess) {
      _profitProcess = std::make_unique<TimingProcess>(
          *Dependencies().Timing(), _commercialProperties->ProfitDurationSeconds(), DeltaTimeType::Game);
      FireStatsChangedEvent(BuildingProperty::TimeUntilProfit);
    }
    UpdateProfitProcess();
    // Always yields, so a period of no length cannot spin inside one frame.
    co_yield *_profitProcess;
    // Also keeps the division below from meeting zero jobs. With 2 of 3 jobs filled, a full profit
    // of 20 cash pays 13.
    if (!_profitProcess->Cancelled() && _currentJobs > 0 && _currentEmployees > 0) {
      const Currencies profit = _currentProfit * (engine::Decimal(_currentEmployees) / engine::Decimal(_currentJobs));
      const bool maxed = profit.MissingCurrencies(_currentProfit).IsEmpty();
      handler.AddProfit(
          std::make_unique<FullProfitCollectBehaviour>(profit, CurrenciesEarnedReason::BuildingCollect, maxed));
    }
    // Must stay after the wait, which refers to this object. The empty pointer makes the next pass
    // begin a new period.
    _profitProcess.reset();
    FireStatsChangedEvent(BuildingProperty::TimeUntilProfit);
  }
}

// Does nothing for an empty optional, so OnDestroyed and the destructor may both call it. The
// optional is cleared before the runner is called.
void CommercialBuilding::StopRoutine(std::optional<engine::Routine>& routine) {
  if (!routine) return;
  engine::Routine stopped = std::move(*routine);
  routine.reset();
  if (RoutineRunner* runner = Dependencies().RoutineRunner()) runner->StopRoutine(stopped);
}

bool CommercialBuilding::CanConvertCurrencies() const {
  return CurrencyConversionBuilding::CanConvertCurrencies() && _currentEmployees >= 1;
}

bool CommercialBuilding::IsCurrencyConversionAllowed(const CurrencyConversionProperties& conversion) const {
  return CurrencyConversionBuilding::IsCurrencyConversionAllowed(conversion) &&
         conversion.ToCurrency().ToCurrencyType() != _commercialProperties->ProfitCurrencyType();
}

void CommercialBuilding::OnCurrencyConversionChanged(bool isActive) {
  CurrencyConversionBuilding::OnCurrencyConversionChanged(isActive);
  // A conversion and a profit period don't run together, so the period pauses when one starts and
  // may resume when it ends.
  UpdateProfitProcess();
}

void CommercialBuilding::OnFullProfitCollected() {
  CurrencyConversionBuilding::OnFullProfitCollected();
  if (GameStats* stats = Dependencies().GameStats()) stats->ProfitCollected();
  UpdateProfitProcess();
}

void CommercialBuilding::OnDestroyed() {
  StopRoutine(_profitLoopRoutine);
  StopRoutine(_employeesBehaviourRoutine);
  // The routines are stopped first so that nobody is hired again, and the counts go to zero before
  // the base's hook so that the island's totals lose them.
  SetEmployees(0);
  SetJobs(0);
  CurrencyConversionBuilding::OnDestroyed();
}

void CommercialBuilding::OnIslandChanged(const std::optional<Registration>& previousIslandRegistration,
                                         const std::optional<Registration>& newIslandRegistration) {
  // Moved before the base's hook, whose recount then adds only its own difference to the new island.
  // A first island's saved state already holds these numbers.
  if (previousIslandRegistration) {
    // The totals are changed directly, because the shop's own counts stay the same and no listener
    // should hear of a change.
    previousIslandRegistration->WriteableIslandState().AddEmployees(StatisticRemoval(_currentEmployees));
    previousIslandRegistration->WriteableIslandState().AddJobs(StatisticRemoval(_currentJobs));
    if (newIslandRegistration) {
      newIslandRegistration->WriteableIslandState().AddEmployees(_currentEmployees);
      newIslandRegistration->WriteableIslandState().AddJobs(_currentJobs);
    }
  }
  if (!newIslandRegistration) {
    StopRoutine(_profitLoopRoutine);
    StopRoutine(_employeesBehaviourRoutine);
  }
  CurrencyConversionBuilding::OnIslandChanged(previousIslandRegistration, newIslandRegistration);
}

StorageDictionary CommercialBuilding::Serialize() const {
  StorageDictionary storage = CurrencyConversionBuilding::Serialize();
  storage.Set(EmployeesKey, _currentEmployees);
  storage.Set(JobsKey, _currentJobs);
  storage.Set(ProfitKey, _currentProfit.Serialize());
  if (_profitProcess) {
    storage.Set(ProfitProcessKey, _profitProcess->Serialize());
  } else {
    // Keeps an old period, should the base's dictionary hold one, out of a save made between
    // periods.
    storage.Remove(ProfitProcessKey);
  }
  return storage;
}

VisitingStorageDictionary CommercialBuilding::CreateVisitingStorage() const {
  VisitingStorageDictionary storage = CurrencyConversionBuilding::CreateVisitingStorage();
  storage.Set(JobsKey, _currentJobs);
  storage.Set(EmployeesKey, _currentEmployees);
  return storage;
}

}  // namespace isle
