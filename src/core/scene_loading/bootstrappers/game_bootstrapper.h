// The game scene's bootstrapper: it takes the Model from the scene request that opened the scene,
// and passes the application's pause and quit notices on to it.
#pragma once

#include <memory>

#include "engine/core/component.h"

namespace isle {

class Model;

class GameBootstrapper : public engine::Component {
 public:
  // The model the last scene request carries, or none.
  static std::shared_ptr<Model> TryGetModelFromSceneRequest();

  const std::shared_ptr<Model>& GetModel() const { return _model; }

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  std::shared_ptr<Model> _model;
};

}  // namespace isle
