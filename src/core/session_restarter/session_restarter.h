// Reloads the game scene through a session-restart request: when asked, or on return from a long
// stay in the background. Never while a critical process runs: an asked-for restart waits for the
// last one to end, a time-triggered one is dropped.
#pragma once

#include <memory>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/core/component.h"

namespace isle {

class FeatureFlagProperties;
class CriticalProcesses;
class Model;
class SceneLoader;
class SessionRestarterProperties;

class SessionRestarter : public engine::Component {
 public:
  void Initialize(std::shared_ptr<Model> model, SceneLoader* sceneLoader, CriticalProcesses& criticalProcesses,
                  const SessionRestarterProperties& properties, const FeatureFlagProperties& featureFlagProperties);

  bool CanRestartSession() const;
  void RequestSessionRestart();
  // From the game scene's bootstrapper.
  void ApplicationPause(bool paused);

 protected:
  void OnDestroy() override;

 private:
  void TryRestartSession();
  void OnCriticalProcessesChanged();
  void Unsubscribe();

  std::shared_ptr<Model> _model;
  CriticalProcesses* _criticalProcesses = nullptr;
  SceneLoader* _sceneLoader = nullptr;
  const SessionRestarterProperties* _properties = nullptr;
  const FeatureFlagProperties* _featureFlagProperties = nullptr;
  engine::EventHandle _criticalProcessesHandle;
  bool _restartRequested = false;
  engine::DateTime _pauseTime;
  bool _isPaused = false;
};

}  // namespace isle
