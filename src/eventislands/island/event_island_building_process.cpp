/*
 * Runs one timed building process from start to finish and holds the cranes tracked for it.
 * Restore or Run supplies the process, and Run hands a coroutine to the routine runner. That
 * coroutine starts crane tracking, calls started, waits on the process, then gives the cranes back
 * and calls finished. Stop ends the wait early without calling finished and keeps the process, so
 * a later Run picks it up where it stands. The routine, the crane record and the process are
 * separate members because each can be absent while another is still held.
 */
#include "src/eventislands/island/event_island_building_process.h"

#include <utility>

#include "src/buildings/cranes/i_crane_manager.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/core/wallet/balance.h"
#include "src/eventislands/buildings/event_island_building_dependencies.h"
#include "src/eventislands/properties/event_island_settings_properties.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/timing/timing.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

namespace {

// Each kind is sped up with gold from the event's own buckets under the event's reasons; the
// construction and the upgrade may also be halved by a video, as often and as late as the event allows.
EventIslandBuildingProcess::Settings SettingsFor(BuildingProcessType type,
                                                 const EventIslandBuildingDependencies& dependencies) {
  // The settings keep addresses into the properties rather than copies, so the properties objects
  // must outlive each process built from them. Without a properties object its pointers stay at
  // their defaults.
  EventIslandBuildingProcess::Settings settings;
  const EventIslandGoldCostBucketsProperties* buckets = dependencies.GoldCostBucketsProperties();
  const EventIslandCutTimeInHalfProperties* halving = dependencies.CutTimeInHalfProperties();
  switch (type) {
    case BuildingProcessType::Construction:
      if (buckets != nullptr) settings.GoldCostBuckets = &buckets->BuildingConstructionBuckets();
      settings.SpeedupCurrenciesSpentReason = CurrenciesSpentReason::Speedup_EventIsland_BuildingConstruction;
      settings.SpeedupVideoSource = VideoSource::Speedup_EventIsland_BuildingConstruction;
      settings.HalfTimeVideoSource = VideoSource::HalfTime_EventIsland_BuildingConstruction;
      if (halving != nullptr) {
        settings.CanHalfTimeWithVideo = &halving->ConstructingEnabled();
        settings.MaximumHalvingTimes = &halving->MaximumTimesPerProcess();
        settings.MinimumDurationSeconds = &halving->MinimumDurationSeconds();
      }
      break;
    case BuildingProcessType::Upgrade:
      if (buckets != nullptr) settings.GoldCostBuckets = &buckets->BuildingUpgradeBuckets();
      settings.SpeedupCurrenciesSpentReason = CurrenciesSpentReason::Speedup_EventIsland_BuildingUpgrade;
      settings.SpeedupVideoSource = VideoSource::Speedup_EventIsland_BuildingUpgrade;
      settings.HalfTimeVideoSource = VideoSource::HalfTime_EventIsland_BuildingUpgrade;
      if (halving != nullptr) {
        settings.CanHalfTimeWithVideo = &halving->UpgradingEnabled();
        settings.MaximumHalvingTimes = &halving->MaximumTimesPerProcess();
        settings.MinimumDurationSeconds = &halving->MinimumDurationSeconds();
      }
      break;
    // Demolition sets a half-time video source but leaves the three halving pointers at their
    // defaults, whatever the halving properties say.
    case BuildingProcessType::Demolish:
      if (buckets != nullptr) settings.GoldCostBuckets = &buckets->BuildingDemolishBuckets();
      settings.SpeedupCurrenciesSpentReason = CurrenciesSpentReason::Speedup_EventIsland_BuildingDemolish;
      settings.SpeedupVideoSource = VideoSource::Speedup_EventIsland_BuildingDemolish;
      settings.HalfTimeVideoSource = VideoSource::HalfTime_EventIsland_BuildingDemolish;
      break;
  }
  return settings;
}

}  // namespace

EventIslandBuildingProcess::EventIslandBuildingProcess(IBuilding& building,
                                                       const EventIslandBuildingDependencies& dependencies,
                                                       BuildingProcessType type)
    : _building(building), _dependencies(dependencies), _type(type), _settings(SettingsFor(type, dependencies)) {}

EventIslandBuildingProcess::~EventIslandBuildingProcess() { Stop(); }

bool EventIslandBuildingProcess::CanRun() const {
  return _dependencies.RoutineRunner() != nullptr && _dependencies.Timing() != nullptr &&
         _dependencies.Balance() != nullptr && _dependencies.EventIslandVideoAdsManager() != nullptr;
}

void EventIslandBuildingProcess::Restore(const StorageDictionary& storage, std::string_view key) {
  // Only what the process itself is built from is checked here. The routine runner is not needed
  // until Run, so a process can be restored and read without one.
  if (_dependencies.Timing() == nullptr || _dependencies.Balance() == nullptr ||
      _dependencies.EventIslandVideoAdsManager() == nullptr) {
    _process.reset();
    return;
  }
  _process = std::make_shared<CraneUpspeedableProcess>(storage.TryGetStorageDict(key).value_or(StorageDictionary()),
                                                       *_dependencies.Timing(), *_dependencies.EventIslandVideoAdsManager(),
                                                       *_dependencies.Balance(), _settings);
}

void EventIslandBuildingProcess::Run(double durationSeconds, CraneType craneType, std::int32_t craneCount,
                                     std::function<void()> started, std::function<void(bool cancelled)> finished) {
  if (_routine) return;
  // A kept process wins over the arguments: durationSeconds and craneType are then ignored, and
  // the routine takes the crane type from the process. craneCount and both callbacks are replaced
  // on each start.
  if (!_process) {
    _process = std::make_shared<CraneUpspeedableProcess>(*_dependencies.Timing(), durationSeconds, DeltaTimeType::Game,
                                                         *_dependencies.EventIslandVideoAdsManager(),
                                                         *_dependencies.Balance(), _settings, craneType);
  }
  _craneCount = craneCount;
  _started = std::move(started);
  _finished = std::move(finished);
  // The runner runs the first step at once.
  _routine = Routine();
  // The member is filled before the start, so IsRunning is already true inside started. With a
  // restored process that has already ended, started and finished both run before this call
  // returns.
  _dependencies.RoutineRunner()->StartRoutine(*_routine);
}

engine::Routine EventIslandBuildingProcess::Routine() {
  // Tracking comes before started, so that callback can already read CraneProcess.
  _craneProcess =
      _dependencies.CraneManager().StartTracking(_building, _process, _type, _process->CraneType(), _craneCount);
  _started();
  if (!_process->IsFinished()) co_yield *_process;
  // The result is read and the cranes and routine are released before finished runs, so the
  // callback sees IsRunning false and may call Run again.
  const bool cancelled = _process->Cancelled();
  StopTracking();
  _routine.reset();
  // Taken out first: finishing may end the building, which stops its processes, this one included.
  const std::function<void(bool)> finished = std::move(_finished);
  finished(cancelled);
}

void EventIslandBuildingProcess::Stop() {
  StopTracking();
  // During finished the routine has already cleared this member, so a Stop from there, even
  // through the destructor, returns here and never asks the runner to stop the coroutine that is
  // executing.
  if (!_routine) return;
  engine::Routine stopped = std::move(*_routine);
  _routine.reset();
  if (RoutineRunner* runner = _dependencies.RoutineRunner()) runner->StopRoutine(stopped);
}

void EventIslandBuildingProcess::StopTracking() {
  if (!_craneProcess) return;
  // The local pointer keeps the record alive for the call, while the emptied member makes a
  // repeated StopTracking do nothing.
  const std::shared_ptr<const isle::CraneProcess> stopped = std::move(_craneProcess);
  _craneProcess.reset();
  _dependencies.CraneManager().StopTracking(*stopped);
}

void EventIslandBuildingProcess::Write(StorageDictionary& storage, std::string_view key) const {
  if (_process) {
    storage.Set(key, _process->Serialize());
  } else {
    // Removing the key keeps a branch from an earlier save from being restored after Drop.
    storage.Remove(key);
  }
}

}  // namespace isle
