// Covers the town with the splash animation for a moment after a long stay in the background, when
// sessions are not restarted instead. Island and world-map input is blocked until it finishes.
#pragma once

#include <memory>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/core/splash_screen/splash_screen_animation_view.h"
#include "src/gui/input/input_disable_request.h"

namespace engine {
class GameObject;
}

namespace isle {

class FeatureFlagProperties;
class AntiCheatDateTime;
class CriticalProcesses;
class InputDisableRequestHandler;
class SplashScreenTriggerProperties;

class SplashScreenTriggerView : public engine::Component {
 public:
  // Scene fields.
  engine::GameObject* _animationRoot = nullptr;
  engine::ObjectRef<SplashScreenAnimationView> _splashScreenAnimationView;

  // The clock tells how long the game was away; it outlives the view.
  void Initialize(CriticalProcesses& criticalProcesses, const SplashScreenTriggerProperties& properties,
                  const FeatureFlagProperties& featureFlagProperties,
                  std::shared_ptr<InputDisableRequestHandler> inputDisableRequestHandler,
                  const AntiCheatDateTime& clock);

  bool IsShowing() const;

 protected:
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void Show();
  void Hide();
  void OnLoadingStateChanged(SplashScreenAnimationView::State state);

  CriticalProcesses* _criticalProcesses = nullptr;
  const AntiCheatDateTime* _clock = nullptr;
  const SplashScreenTriggerProperties* _properties = nullptr;
  const FeatureFlagProperties* _featureFlagProperties = nullptr;
  std::weak_ptr<InputDisableRequestHandler> _inputDisableRequestHandler;
  InputDisableRequest _inputDisableRequest{InputDisableRequestSource::SplashScreen,
                                           InputHandlerFlags::IslandAndWorldMap};
  engine::EventHandle _loadingStateHandle = 0;
  engine::DateTime _pauseTime;
  bool _paused = false;
};

}  // namespace isle
