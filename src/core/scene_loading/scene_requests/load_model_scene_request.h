// A request whose own work prepares the Model between scenes: it saves and stops the old game,
// and builds the Model the first time (later requests reuse the one they are given). When the model
// cannot be built the work ends early; the request still completes and carries no model.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/core/scene_loading/scene_requests/i_model_scene_request.h"
#include "src/core/scene_loading/scene_requests/scene_request.h"

namespace isle {

class LoadModelSceneRequest : public SceneRequest, public IModelSceneRequest {
 public:
  static constexpr std::int32_t TotalProcesses = 10;

  explicit LoadModelSceneRequest(std::shared_ptr<Model> model);

  std::shared_ptr<Model> GetModel() const override { return _model; }

 protected:
  engine::Routine LoadDuringSceneSwitch() override;

 private:
  void CompleteProcess();
  bool TryCreateNewModel();

  std::int32_t _completedProcesses = 0;
  std::shared_ptr<Model> _model;
};

// The welcome scene behind the splash screen.
class WelcomeSceneRequest : public LoadModelSceneRequest {
 public:
  using LoadModelSceneRequest::LoadModelSceneRequest;

  std::string SceneName() const override { return "Welcome"; }
  std::string LoaderSceneName() const override { return "SplashKorvel"; }
};

// A restart of the session with the old model: back into the game when the model survives,
// else to the welcome scene.
class SessionRestartSceneRequest : public LoadModelSceneRequest {
 public:
  using LoadModelSceneRequest::LoadModelSceneRequest;

  std::string SceneName() const override { return GetModel() ? "Game" : "Welcome"; }
  std::string LoaderSceneName() const override { return "SplashKorvel"; }
};

}  // namespace isle
