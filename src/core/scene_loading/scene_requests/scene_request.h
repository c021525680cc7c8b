// A request to change scene: the scene to load, the loader scene that covers the change, and work of
// its own done while the old scenes are gone and the new one is not yet loaded.
#pragma once

#include <string>

#include "engine/core/routine.h"

namespace isle {

class SceneRequest {
 public:
  virtual ~SceneRequest() = default;

  // The share of the request's own work that is done, 0 to 1.
  float Progress() const { return _progress; }
  bool HasCompleted() const { return _hasCompleted; }

  virtual std::string SceneName() const = 0;
  virtual std::string LoaderSceneName() const = 0;

  // Runs the request's own work to its end, then completes at full progress. Work that fails is
  // logged and completes the request all the same, so the loader never waits for it in vain.
  engine::Routine LoadRoutine();

  // Progress as completed / total, kept within 0 to 1.
  void UpdateProgress(int completedProcesses, int totalProcesses);

 protected:
  virtual engine::Routine LoadDuringSceneSwitch() = 0;

 private:
  float _progress = 0;
  bool _hasCompleted = false;
};

}  // namespace isle
