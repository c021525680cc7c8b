// The welcome scene's bootstrapper: it takes the (possibly empty) Model from the model-loading
// request that opened the scene, and passes the application's pause and quit notices on to it.
#pragma once

#include <memory>

#include "engine/core/component.h"

namespace isle {

class AutoSaver;
class Model;

class WelcomeBootstrapper : public engine::Component {
 public:
  const std::shared_ptr<Model>& GetModel() const { return _model; }

  // Set by the scene's builder.
  void SetAutoSaver(AutoSaver* autoSaver) { _autoSaver = autoSaver; }

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  AutoSaver* _autoSaver = nullptr;
  std::shared_ptr<Model> _model;
};

}  // namespace isle
