// SceneLoader: how a scene's views ask for the next scene. It waits until the static Loader is free
// and then hands the request over; it hands over one request in its life, since its scene is
// replaced by that request anyway.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"

namespace isle {

class IslandsManagerView;
class SceneRequest;
class WorldMapView;

class SceneLoader : public engine::Component {
 public:
  void LoadScene(std::shared_ptr<SceneRequest> request);

 protected:
  // Just before the request is handed over.
  virtual void OnStartLoading() {}

 private:
  engine::Routine WaitForLoader();

  engine::Routine _waitRoutine;
  std::shared_ptr<SceneRequest> _dataToLoad;
};

// In the game scene: while the town is being replaced, no touch reaches the island or the world map.
class GameSceneLoader : public SceneLoader {
 public:
  // Either may be null.
  void Initialize(WorldMapView* worldMapView, IslandsManagerView* islandsManagerView);

 protected:
  void OnStartLoading() override;

 private:
  engine::ObjectRef<WorldMapView> _worldMapView;
  engine::ObjectRef<IslandsManagerView> _islandsManagerView;
};

// In the welcome scene.
class WelcomeSceneLoader : public SceneLoader {};

}  // namespace isle
