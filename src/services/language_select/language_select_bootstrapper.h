// The language selection's start-up: it makes the scene's model and hands it to the view.
#pragma once

#include <memory>

#include "engine/core/component.h"

namespace isle {

class LanguageSelectScene;
class LanguageSelectSceneLoader;
class LanguageSelectSceneView;

class LanguageSelectBootstrapper : public engine::Component {
 public:
  // Scene fields.
  LanguageSelectSceneLoader* _sceneLoader = nullptr;
  LanguageSelectSceneView* _languageSelectSceneView = nullptr;

 protected:
  void Start() override;

 private:
  // Shared with the view and the buttons, whichever of them goes last.
  std::shared_ptr<LanguageSelectScene> _scene;
};

}  // namespace isle
