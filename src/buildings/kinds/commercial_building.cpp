#include "src/buildings/kinds/commercial_building.h"

#include <algorithm>
#include <utility>

#include "engine/base/decimal.h"
#include "engine/core/custom_yield_instruction.h"
#include "engine/core/log.h"
#include "src/buildings/boost_grid/boost_grid.h"
#include "src/core/game_stats/game_stats.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/grid/island/i_writable_island_state.h"

namespace isle {

CommercialBuilding::CommercialBuilding(StorageDictionary storage,
                                       const BuildingInstanceData<CommercialBuildingProperties>& instanceData,
                                       const BuildingDependencies& dependencies)
    : ProfitBuilding(storage, instanceData, dependencies),
      _commercialProperties(&instanceData.Properties()),
      _currentEmployees(storage.Get<std::int32_t>(EmployeesKey, 0)),
      _currentJobs(storage.Get<std::int32_t>(JobsKey, 0)) {
  if (std::optional<StorageDictionary> profit = storage.TryGetStorageDict(ProfitKey)) _currentProfit = Currencies(*profit);
  if (std::optional<StorageDictionary> process = storage.TryGetStorageDict(ProfitProcessKey)) {
    if (const Timing* timing = dependencies.Timing()) _profitProcess = std::make_unique<TimingProcess>(*process, *timing);
  }
}

CommercialBuilding::~CommercialBuilding() { StopProfitLoop(); }

void CommercialBuilding::SetEmployees(std::int32_t employees) {
  if (employees == _currentEmployees) return;
  const std::int32_t diff = employees - _currentEmployees;
  _currentEmployees = employees;
  UpdateProfitProcess();
  if (CurrentIslandRegistration()) CurrentIslandRegistration()->WriteableIslandState().AddEmployees(diff);
  EmployeeCountChangedEvent.Fire(_currentEmployees, diff);
}

void CommercialBuilding::SetJobs(std::int32_t jobs) {
  if (jobs == _currentJobs) return;
  const std::int32_t diff = jobs - _currentJobs;
  _currentJobs = jobs;
  if (CurrentIslandRegistration()) CurrentIslandRegistration()->WriteableIslandState().AddJobs(diff);
}

size_t CommercialBuilding::LevelIndex(size_t tableSize) {
  const std::int32_t level = CurrentLevel();
  const std::int32_t last = static_cast<std::int32_t>(tableSize) - 1;
  const std::int32_t clamped = std::clamp(level, 0, std::max(last, 0));
  if (clamped != level && !_levelClampLogged) {
    _levelClampLogged = true;
    engine::Log::ErrorFormat("{0} has level {1} outside its level tables; level {2} is used.", ToString(), level,
                             clamped);
  }
  return static_cast<size_t>(clamped);
}

void CommercialBuilding::UpdateStats() {
  ProfitBuilding::UpdateStats();
  const std::int32_t boost = ClampedBoostPercentage();
  const auto& profits = _commercialProperties->ProfitPerLevel();
  _currentProfit = profits.empty() ? Currencies() : profits[LevelIndex(profits.size())] * BoostGrid::ToMultiplier(boost);
  const auto& jobs = _commercialProperties->EmployeesPerLevel();
  const std::int32_t j = jobs.empty() ? 0 : BoostGrid::ApplyBoostPercentage(jobs[LevelIndex(jobs.size())], boost);
  SetJobs(j);
  SetEmployees(std::min(_currentEmployees, j));
}

void CommercialBuilding::UpdateBuildingBehaviour() {
  ProfitBuilding::UpdateBuildingBehaviour();
  if (State() == BuildingState::Normal) {
    RoutineRunner* runner = Dependencies().RoutineRunner();
    if (!_profitLoopRoutine && runner != nullptr && ProfitCollectionHandler() != nullptr &&
        Dependencies().Timing() != nullptr && CurrentIslandRegistration()) {
      _profitLoopRoutine = ProfitLoop();
      runner->StartRoutine(*_profitLoopRoutine);
    }
  } else {
    StopProfitLoop();
  }
  UpdateProfitProcess();
}

void CommercialBuilding::UpdateProfitProcess() {
  if (!_profitProcess) return;
  const isle::ProfitCollectionHandler* handler = ProfitCollectionHandler();
  const bool shouldRun = HasRoad() && State() == BuildingState::Normal && _currentEmployees >= 1 &&
                         (handler == nullptr || !handler->HasProfit());
  if (shouldRun == !_profitProcess->Paused()) return;
  if (shouldRun) {
    _profitProcess->Resume();
  } else {
    _profitProcess->Pause();
  }
}

engine::Routine CommercialBuilding::ProfitLoop() {
  isle::ProfitCollectionHandler& handler = *ProfitCollectionHandler();
  while (true) {
    if (handler.HasProfit()) co_yield engine::WaitWhile([&handler] { return handler.HasProfit(); });
    if (!_profitProcess) {
      _profitProcess = std::make_unique<TimingProcess>(*Dependencies().Timing(),
                                                       _commercialProperties->ProfitDurationSeconds(), DeltaTimeType::Game);
    }
    UpdateProfitProcess();
    // Always yields, so a period of no length cannot spin inside one frame.
    co_yield *_profitProcess;
    if (!_profitProcess->Cancelled() && _currentJobs > 0 && _currentEmployees > 0) {
      const Currencies profit = _currentProfit * (engine::Decimal(_currentEmployees) / engine::Decimal(_currentJobs));
      const bool maxed = profit.MissingCurrencies(_currentProfit).IsEmpty();
      handler.AddProfit(
          std::make_unique<FullProfitCollectBehaviour>(profit, CurrenciesEarnedReason::BuildingCollect, maxed));
    }
    _profitProcess.reset();
  }
}

void CommercialBuilding::StopProfitLoop() {
  if (!_profitLoopRoutine) return;
  engine::Routine routine = std::move(*_profitLoopRoutine);
  _profitLoopRoutine.reset();
  if (RoutineRunner* runner = Dependencies().RoutineRunner()) runner->StopRoutine(routine);
}

void CommercialBuilding::OnFullProfitCollected() {
  ProfitBuilding::OnFullProfitCollected();
  if (GameStats* stats = Dependencies().GameStats()) stats->ProfitCollected();
  UpdateProfitProcess();
}

void CommercialBuilding::OnDestroyed() {
  StopProfitLoop();
  SetEmployees(0);
  SetJobs(0);
  ProfitBuilding::OnDestroyed();
}

void CommercialBuilding::OnIslandChanged(const std::optional<Registration>& previousIslandRegistration,
                                         const std::optional<Registration>& newIslandRegistration) {
  // Moved before the base's hook, whose recount then adds only its difference to the new island;
  // the saved state of a first island already holds these numbers.
  if (previousIslandRegistration) {
    previousIslandRegistration->WriteableIslandState().AddEmployees(-_currentEmployees);
    previousIslandRegistration->WriteableIslandState().AddJobs(-_currentJobs);
    if (newIslandRegistration) {
      newIslandRegistration->WriteableIslandState().AddEmployees(_currentEmployees);
      newIslandRegistration->WriteableIslandState().AddJobs(_currentJobs);
    }
  }
  if (!newIslandRegistration) StopProfitLoop();
  ProfitBuilding::OnIslandChanged(previousIslandRegistration, newIslandRegistration);
}

StorageDictionary CommercialBuilding::Serialize() const {
  StorageDictionary storage = ProfitBuilding::Serialize();
  storage.Set(EmployeesKey, _currentEmployees);
  storage.Set(JobsKey, _currentJobs);
  storage.Set(ProfitKey, _currentProfit.Serialize());
  if (_profitProcess) {
    storage.Set(ProfitProcessKey, _profitProcess->Serialize());
  } else {
    storage.Remove(ProfitProcessKey);
  }
  return storage;
}

}  // namespace isle
