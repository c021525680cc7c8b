// The game scene's bootstrapper: it takes the Model from the scene request that opened the scene,
// connects the scene's views to it in a fixed order, and passes the application's pause and quit
// notices on: to the auto-saver first, then to the model.
#pragma once

#include <memory>

#include "engine/core/component.h"

namespace isle {

class AutoSaver;
class Model;
class TimingView;

class GameBootstrapper : public engine::Component {
 public:
  // The model the last scene request carries, or none.
  static std::shared_ptr<Model> TryGetModelFromSceneRequest();

  const std::shared_ptr<Model>& GetModel() const { return _model; }

  // The scene's objects, set by the scene's builder; a missing one is not connected.
  void SetSceneObjects(TimingView* timingView, AutoSaver* autoSaver) {
    _timingView = timingView;
    _autoSaver = autoSaver;
  }

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  TimingView* _timingView = nullptr;
  AutoSaver* _autoSaver = nullptr;
  std::shared_ptr<Model> _model;
};

}  // namespace isle
