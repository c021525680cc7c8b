// Opens the game scene with the model it is given, behind the "Loading" screen.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "src/core/scene_loading/scene_requests/i_model_scene_request.h"
#include "src/core/scene_loading/scene_requests/scene_request.h"

namespace isle {

class GameSceneRequest : public SceneRequest, public IModelSceneRequest {
 public:
  explicit GameSceneRequest(std::shared_ptr<Model> model) : _model(std::move(model)) {}

  std::string SceneName() const override { return "Game"; }
  std::string LoaderSceneName() const override { return "Loading"; }
  std::shared_ptr<Model> GetModel() const override { return _model; }

 protected:
  engine::Routine LoadDuringSceneSwitch() override;

 private:
  std::shared_ptr<Model> _model;
};

}  // namespace isle
