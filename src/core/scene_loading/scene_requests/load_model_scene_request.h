// A request whose own work prepares the Model between scenes, in ten steps: consent, the online
// services, stopping the old game, building the Model (the first time; later requests reuse the one
// they are given) and the web-service sync, A/B groups, remote configuration, the store, the
// backend session, the cloud save, and starting a new game. The server steps only start here and
// answer beside the game (ServerSyncs). A failure in any other step is reported and ends the work:
// the request still completes, and carries no model.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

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
  // After the game has started.
  virtual void OnGameStarted(Model& /*model*/) {}
  // The scene to go to: the one given, or the damaged-data scene when the model could not be built
  // or started.
  std::string SceneAfter(std::string_view sceneName) const;

 private:
  void CompleteProcess();
  bool TryCreateNewModel();
  bool TryStartModel();
  // Runs a step to its end; false when it threw, and then the model is gone.
  engine::Routine RunStep(engine::Routine step, bool* succeeded);
  void Fail(const std::exception& error);
  void ReportDamagedData(const std::exception& error);

  std::int32_t _completedProcesses = 0;
  std::shared_ptr<Model> _model;
  bool _damagedData = false;
};

// The welcome scene behind the splash screen, or the game itself when the model has one and the
// balance data switches the welcome scene off.
class WelcomeSceneRequest : public LoadModelSceneRequest {
 public:
  using LoadModelSceneRequest::LoadModelSceneRequest;

  std::string SceneName() const override { return SceneAfter(SkipWelcomeScene() ? "Game" : "Welcome"); }
  std::string LoaderSceneName() const override { return "SplashKorvel"; }

  bool SkipWelcomeScene() const;
};

// A restart of the session with the old model: back into the game when the model survives,
// else to the welcome scene.
class SessionRestartSceneRequest : public LoadModelSceneRequest {
 public:
  using LoadModelSceneRequest::LoadModelSceneRequest;

  std::string SceneName() const override { return SceneAfter(GetModel() ? "Game" : "Welcome"); }
  std::string LoaderSceneName() const override { return "SplashKorvel"; }
};

}  // namespace isle
