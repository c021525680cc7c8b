// One of an event building's timed processes (construction, upgrade or demolition): the process,
// restored from the save or made new, priced by the event's own speed-up buckets and halved through
// the event's own videos; the cranes of the event it holds while it runs; and the routine on the
// game's routine runner that waits it out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/routine.h"
#include "src/buildings/cranes/crane_process.h"
#include "src/buildings/upspeedable_process/crane_upspeedable_process.h"

namespace isle {

class EventIslandBuildingDependencies;
class IBuilding;
class StorageDictionary;

class EventIslandBuildingProcess {
 public:
  using Settings = CurrencyUpspeedableProcess::CurrencyUpspeedableProcessSettings;

  // building and dependencies outlive the process; the building is whose cranes it tracks.
  EventIslandBuildingProcess(IBuilding& building, const EventIslandBuildingDependencies& dependencies,
                             BuildingProcessType type);
  // Stops the routine and gives the cranes back.
  ~EventIslandBuildingProcess();
  EventIslandBuildingProcess(const EventIslandBuildingProcess&) = delete;
  EventIslandBuildingProcess& operator=(const EventIslandBuildingProcess&) = delete;

  const CraneUpspeedableProcess* UpspeedableProcess() const { return _process.get(); }
  const isle::CraneProcess* CraneProcess() const { return _craneProcess.get(); }
  bool IsRunning() const { return _routine.has_value(); }
  // Whether the event has the clock, wallet, videos and routine runner that a process needs.
  bool CanRun() const;
  const Settings& ProcessSettings() const { return _settings; }

  // Rebuilds the process from the branch under key; a missing branch gives one that ends at once.
  void Restore(const StorageDictionary& storage, std::string_view key);
  // Starts the routine, on a new process of that duration unless one is kept. started runs on the
  // routine's first step, at once; finished once the wait is over, with whether it was cancelled.
  // Does nothing while the routine runs; the caller checks CanRun first.
  void Run(double durationSeconds, CraneType craneType, std::int32_t craneCount, std::function<void()> started,
           std::function<void(bool cancelled)> finished);
  // Gives the cranes back and stops the routine; the process stays, to resume on the next Run.
  void Stop();
  void Drop() { _process.reset(); }
  // The process under key, or the key removed when there is none.
  void Write(StorageDictionary& storage, std::string_view key) const;

 private:
  engine::Routine Routine();
  void StopTracking();

  IBuilding& _building;
  const EventIslandBuildingDependencies& _dependencies;
  BuildingProcessType _type;
  Settings _settings;
  std::shared_ptr<CraneUpspeedableProcess> _process;
  std::shared_ptr<const isle::CraneProcess> _craneProcess;
  std::optional<engine::Routine> _routine;
  std::int32_t _craneCount = 0;
  std::function<void()> _started;
  std::function<void(bool cancelled)> _finished;
};

}  // namespace isle
