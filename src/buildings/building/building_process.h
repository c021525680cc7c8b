// One of a building's timed processes (construction, upgrade or demolition): its process, restored
// from the save or made new, sped up through the wallet and videos; the cranes it holds while it
// runs; and the routine on the game's routine runner that waits it out.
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

class BuildingDependencies;
class IBuilding;
class StorageDictionary;

class BuildingProcess {
 public:
  // building and dependencies outlive the process; the building is whose cranes it tracks.
  BuildingProcess(IBuilding& building, const BuildingDependencies& dependencies, BuildingProcessType type);
  // Stops the routine and gives the cranes back.
  ~BuildingProcess();
  BuildingProcess(const BuildingProcess&) = delete;
  BuildingProcess& operator=(const BuildingProcess&) = delete;

  // Null while the building keeps no process of this kind.
  const CraneUpspeedableProcess* UpspeedableProcess() const { return _process.get(); }
  // Null while the process does not run.
  const isle::CraneProcess* CraneProcess() const { return _craneProcess.get(); }
  bool IsRunning() const { return _routine.has_value(); }
  // Whether the game has the clock, wallet, videos and routine runner that a process needs.
  bool CanRun() const;

  // Rebuilds the process from the save branch under key; a missing branch gives a process of the
  // stored defaults, which ends at once. Without the game's clock, wallet and videos there is none.
  // The branch is read, never changed.
  void Restore(const StorageDictionary& storage, std::string_view key);
  // Starts the routine, on a new process of that duration unless the building keeps one (restored or
  // left by an earlier run). started runs on the routine's first step, at once; finished runs once
  // the wait is over, with whether the process was cancelled. Either may end the building. Does
  // nothing while the routine runs; the caller checks CanRun first.
  void Run(double durationSeconds, CraneType craneType, std::int32_t craneCount, std::function<void()> started,
           std::function<void(bool cancelled)> finished);
  // Gives the cranes back and stops the routine; the process stays, to resume on the next Run.
  void Stop();
  void Drop() { _process.reset(); }
  void OverrideDuration(double seconds);
  // The process under key, or the key removed when there is none.
  void Write(StorageDictionary& storage, std::string_view key) const;

 private:
  engine::Routine Routine();
  void StopTracking();

  IBuilding& _building;
  const BuildingDependencies& _dependencies;
  BuildingProcessType _type;
  CurrencyUpspeedableProcess::CurrencyUpspeedableProcessSettings _settings;
  std::shared_ptr<CraneUpspeedableProcess> _process;
  std::shared_ptr<const isle::CraneProcess> _craneProcess;
  std::optional<engine::Routine> _routine;
  std::int32_t _craneCount = 0;
  std::function<void()> _started;
  std::function<void(bool cancelled)> _finished;
};

}  // namespace isle
