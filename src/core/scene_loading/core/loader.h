// Loader: the one scene loader of the run (its state lasts as long as the engine's loop). It accepts one scene request at a time, loads the
// request's loader scene, and the Loader component of that scene then carries the change out:
// intro, unloading the old scenes, the request's own work, loading the new scene with activation
// held back, activating it, outro, and unloading the loader scene.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace isle {

class SceneRequest;

class Loader : public engine::Component {
 public:
  // The share of the progress bar given to the request's own work; the scene load takes the rest.
  static constexpr float SceneLoadingWeight = 0.4f;

  // Refused (logged) while another request is being loaded.
  static void LoadScene(std::shared_ptr<SceneRequest> request);
  // The request being loaded, or the last one loaded: the new scene's bootstrappers read it.
  static const std::shared_ptr<SceneRequest>& LastSceneRequest();
  static bool IsLoading();

  // Back to a fresh process's state, for tests.
  static void ResetForTests();

 protected:
  // Starts the loading routine of the last accepted request; kinds that override it call it first.
  void Start() override;

  virtual void OnStartIntro() {}
  virtual engine::Routine DoIntroAnimation();
  virtual void OnStartOutro() {}
  virtual void SetProgress(float normalisedProgress);
  virtual engine::Routine DoOutroAnimation();

 private:
  engine::Routine DoLoadingRoutine(std::shared_ptr<SceneRequest> request);
};

}  // namespace isle
