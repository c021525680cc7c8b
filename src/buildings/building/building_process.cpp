/*
 * Runs one timed step of a building as a coroutine that waits on a crane process while the crane
 * manager tracks the cranes it uses. Restore or Run creates the process, and Run starts the
 * routine, which reports through the started and finished callbacks. Stop ends the routine and the
 * tracking but leaves the process in place, so a later Run resumes it and Write can still save it.
 */
#include "src/buildings/building/building_process.h"

#include <utility>

#include "src/core/ads/base_ads_manager.h"
#include "src/buildings/building_manager/i_building_feature_manager.h"
#include "src/buildings/cranes/i_crane_manager.h"
#include "src/buildings/dependencies/building_dependencies.h"
#include "src/core/feature_flags/gold_cost_buckets_properties.h"
#include "src/core/wallet/balance.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/timing/timing.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

namespace {

// Each kind is sped up with gold from its own buckets and reported under its own reasons; the
// construction and the upgrade may also be halved by a video while their switches allow it.
CurrencyUpspeedableProcess::CurrencyUpspeedableProcessSettings SettingsFor(BuildingProcessType type,
                                                                          const BuildingDependencies& dependencies) {
  CurrencyUpspeedableProcess::CurrencyUpspeedableProcessSettings settings;
  // Buckets and features may each be missing; the settings that depend on them then keep their
  // defaults.
  const GoldCostBucketsProperties* buckets = dependencies.GoldCostBucketsProperties();
  const IBuildingFeatureManager* features = dependencies.BuildingFeatureManager();
  switch (type) {
    case BuildingProcessType::Construction:
      if (buckets != nullptr) settings.GoldCostBuckets = &buckets->BuildingConstructionBuckets();
      settings.SpeedupCurrenciesSpentReason = CurrenciesSpentReason::Speedup_BuildingConstruction;
      settings.SpeedupVideoSource = VideoSource::Speedup_BuildingConstruction;
      settings.HalfTimeVideoSource = VideoSource::HalfTime_BuildingConstruction;
      // The address is stored, not the value of the moment, so the switch must outlive the
      // settings. The bucket pointers follow the same rule.
      if (features != nullptr) settings.CanHalfTimeWithVideo = &features->CutTimeInHalfConstructingEnabled();
      break;
    // A demolition has no switch for halving its time, so CanHalfTimeWithVideo keeps its default
    // here.
    case BuildingProcessType::Demolish:
      if (buckets != nullptr) settings.GoldCostBuckets = &buckets->BuildingDemolishBuckets();
      settings.SpeedupCurrenciesSpentReason = CurrenciesSpentReason::Speedup_BuildingDemolish;
      settings.SpeedupVideoSource = VideoSource::Speedup_BuildingDemolish;
      settings.HalfTimeVideoSource = VideoSource::HalfTime_BuildingDemolish;
      break;
    case BuildingProcessType::Upgrade:
      if (buckets != nullptr) settings.GoldCostBuckets = &buckets->BuildingUpgradeBuckets();
      settings.SpeedupCurrenciesSpentReason = CurrenciesSpentReason::Speedup_BuildingUpgrade;
      settings.SpeedupVideoSource = VideoSource::Speedup_BuildingUpgrade;
      settings.HalfTimeVideoSource = VideoSource::HalfTime_BuildingUpgrade;
      if (features != nullptr) settings.CanHalfTimeWithVideo = &features->CutTimeInHalfUpgradingEnabled();
      break;
  }
  return settings;
}

}  // namespace

BuildingProcess::BuildingProcess(IBuilding& building, const BuildingDependencies& dependencies,
                                 BuildingProcessType type)
    : _building(building), _dependencies(dependencies), _type(type), _settings(SettingsFor(type, dependencies)) {}

// The routine works on this object's members, so it has to leave the runner before they go.
BuildingProcess::~BuildingProcess() { Stop(); }

// Run uses these four without testing them, so it may be called only where this holds.
bool BuildingProcess::CanRun() const {
  return _dependencies.RoutineRunner() != nullptr && _dependencies.Timing() != nullptr &&
         _dependencies.Balance() != nullptr && _dependencies.VideoAds2Manager() != nullptr;
}

void BuildingProcess::Restore(const StorageDictionary& storage, std::string_view key) {
  // The routine runner is not needed here: a process can be restored, and saved again, where it
  // could not run.
  if (_dependencies.Timing() == nullptr || _dependencies.Balance() == nullptr ||
      _dependencies.VideoAds2Manager() == nullptr) {
    _process.reset();
    return;
  }
  // The save read is left as it was: a building the island cannot place keeps its entry untouched.
  _process = std::make_shared<CraneUpspeedableProcess>(storage.TryGetStorageDict(key).value_or(StorageDictionary()),
                                                       *_dependencies.Timing(), *_dependencies.VideoAds2Manager(),
                                                       *_dependencies.Balance(), _settings);
}

// While a routine is running, a second call does nothing and its callbacks are dropped.
void BuildingProcess::Run(double durationSeconds, CraneType craneType, std::int32_t craneCount,
                          std::function<void()> started, std::function<void(bool cancelled)> finished) {
  if (_routine) return;
  // A process already in place is resumed, and durationSeconds and craneType are then ignored. A
  // build restored with 600 seconds keeps them even if 900 is passed here.
  if (!_process) {
    _process = std::make_shared<CraneUpspeedableProcess>(*_dependencies.Timing(), durationSeconds, DeltaTimeType::Game,
                                                         *_dependencies.VideoAds2Manager(), *_dependencies.Balance(),
                                                         _settings, craneType);
  }
  // The count and both callbacks must be stored before StartRoutine, because the routine's first
  // step already reads the count and calls started.
  _craneCount = craneCount;
  _started = std::move(started);
  _finished = std::move(finished);
  // The runner runs the first step at once.
  _routine = Routine();
  _dependencies.RoutineRunner()->StartRoutine(*_routine);
}

engine::Routine BuildingProcess::Routine() {
  _craneProcess =
      _dependencies.CraneManager().StartTracking(_building, _process, _type, _process->CraneType(), _craneCount);
  // Called after tracking has begun, so the callback can already find the crane process.
  _started();
  // A process that is already finished is not waited for; the routine goes straight on to its
  // closing steps.
  if (!_process->IsFinished()) co_yield *_process;
  const bool cancelled = _process->Cancelled();
  StopTracking();
  // Cleared before the callback runs, because Run returns at once while a routine is set and the
  // callback could not start another.
  _routine.reset();
  // Taken out first: finishing may end the building, which stops its processes, this one included.
  const std::function<void(bool)> finished = std::move(_finished);
  // Calls the local copy, so a new Run inside the callback can overwrite _finished without
  // destroying the function being executed.
  finished(cancelled);
}

// A routine stopped off its island gives its cranes back; it tracks them again when it resumes.
void BuildingProcess::Stop() {
  StopTracking();
  if (!_routine) return;
  // The member is emptied before the runner is told, so a nested Stop finds nothing left to stop.
  engine::Routine stopped = std::move(*_routine);
  _routine.reset();
  if (RoutineRunner* runner = _dependencies.RoutineRunner()) runner->StopRoutine(stopped);
}

void BuildingProcess::StopTracking() {
  if (!_craneProcess) return;
  // The local pointer keeps the crane process alive during the call, while the emptied member
  // makes a repeated call return early, so the cranes are given back once.
  const std::shared_ptr<const isle::CraneProcess> stopped = std::move(_craneProcess);
  _craneProcess.reset();
  _dependencies.CraneManager().StopTracking(*stopped);
}

void BuildingProcess::OverrideDuration(double seconds) {
  if (_process) _process->OverrideDuration(seconds);
}

void BuildingProcess::Write(StorageDictionary& storage, std::string_view key) const {
  if (_process) {
    storage.Set(key, _process->Serialize());
  } else {
    // Removing the key keeps an entry from an earlier save from outliving its process when the
    // same storage is written again.
    storage.Remove(key);
  }
}

}  // namespace isle
