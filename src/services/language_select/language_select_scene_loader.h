// The language selection's scene loader: once the next scene starts loading it turns the scene's
// input off, so that no further press is handled.
#pragma once

#include "src/core/scene_loading/core/scene_loader.h"

namespace engine {
class EventSystem;
}

namespace isle {

class LanguageSelectSceneLoader : public SceneLoader {
 public:
  // Scene field.
  engine::EventSystem* _eventSystem = nullptr;

 protected:
  void OnStartLoading() override;
};

}  // namespace isle
