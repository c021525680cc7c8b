/*
 * Creates the model on start and hands it to the view along with the loader; if either field is
 * null, the view stays uninitialised.
 */
#include "src/services/language_select/language_select_bootstrapper.h"

#include "src/services/language_select/language_select_scene.h"
#include "src/services/language_select/language_select_scene_loader.h"
#include "src/services/language_select/language_select_scene_view.h"

namespace isle {

void LanguageSelectBootstrapper::Start() {
  _scene = std::make_shared<LanguageSelectScene>();
  if (_languageSelectSceneView != nullptr && _sceneLoader != nullptr) {
    _languageSelectSceneView->Initialize(_scene, *_sceneLoader);
  }
}

}  // namespace isle
