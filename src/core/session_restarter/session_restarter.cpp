/*
 * Turns a direct request or a long enough pause into a scene load that carries the current model.
 * Both paths end in TryRestartSession, which does nothing while a critical process runs or without
 * a loader. Only the direct request leaves a flag behind, and the process-changed event uses it to
 * try again.
 */
#include "src/core/session_restarter/session_restarter.h"

#include <utility>

#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/core/scene_loading/core/scene_loader.h"
#include "src/core/scene_loading/scene_requests/load_model_scene_request.h"
#include "src/core/managers/critical_processes.h"
#include "src/core/session_restarter/session_restarter_properties.h"
#include "src/core/model/model.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"

namespace isle {

void SessionRestarter::Initialize(std::shared_ptr<Model> model, SceneLoader* sceneLoader,
                                  CriticalProcesses& criticalProcesses, const SessionRestarterProperties& properties,
                                  const FeatureFlagProperties& featureFlagProperties) {
  // Must come before _criticalProcesses is replaced, since the old handle has to be removed from
  // the old object's event.
  Unsubscribe();
  _model = std::move(model);
  _sceneLoader = sceneLoader;
  _criticalProcesses = &criticalProcesses;
  _properties = &properties;
  _featureFlagProperties = &featureFlagProperties;
  _criticalProcessesHandle =
      _criticalProcesses->HasProcessChangedEvent.Add([this] { OnCriticalProcessesChanged(); });
}

bool SessionRestarter::CanRestartSession() const {
  return _criticalProcesses == nullptr || !_criticalProcesses->HasCriticalProcess();
}

void SessionRestarter::RequestSessionRestart() {
  // Set before the attempt, so that a blocked request is still known when the processes change.
  _restartRequested = true;
  TryRestartSession();
}

void SessionRestarter::TryRestartSession() {
  if (!CanRestartSession() || _sceneLoader == nullptr) return;
  _sceneLoader->LoadScene(std::make_shared<SessionRestartSceneRequest>(_model));
}

void SessionRestarter::OnCriticalProcessesChanged() {
  if (_restartRequested) TryRestartSession();
}

void SessionRestarter::ApplicationPause(bool paused) {
  if (!_model) return;  // not initialised: there is no session to restart
  const AntiCheatDateTime& clock = _model->TrustedClock();
  if (paused) {
    _pauseTime = clock.UtcNow();
    _isPaused = true;
    return;
  }
  // A resume with no recorded pause has no start time to measure from.
  if (!_isPaused) return;
  _isPaused = false;
  if (_properties == nullptr || _featureFlagProperties == nullptr) return;
  if (!_featureFlagProperties->SessionRestarterEnabled().Value) return;
  const double away = (clock.UtcNow() - _pauseTime).TotalSeconds();
  // Strictly longer: with a threshold of 60, an absence of 60 seconds does not restart and 61
  // does.
  if (away > _properties->RestartAfterReturnFromBackgroundSeconds()) TryRestartSession();
}

// The subscribed callback captures this, so it must not outlive the component.
void SessionRestarter::OnDestroy() { Unsubscribe(); }

void SessionRestarter::Unsubscribe() {
  if (_criticalProcesses != nullptr) _criticalProcesses->HasProcessChangedEvent.Remove(_criticalProcessesHandle);
  _criticalProcessesHandle = {};
}

}  // namespace isle
