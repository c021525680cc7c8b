// The language selection's screen: a header, an instruction, the current language's name, one button
// per offered culture (from the button template, in the offered order) and a continue button that
// goes on to the welcome scene. Every selection translates the screen's texts anew.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"

namespace engine {
class RectTransform;
class ScrollRect;
}

namespace isle {

class LanguageSelectScene;
class LanguageSelectSceneButton;
class LumoText;
class SceneLoader;

class LanguageSelectSceneView : public engine::Component {
 public:
  // Builds one button under the parent; a template, as the editor's prefab would be.
  using ButtonTemplate = std::function<LanguageSelectSceneButton*(engine::RectTransform& parent)>;

  // Scene fields.
  ButtonTemplate _languageSelectSceneButtonPrefab;
  engine::RectTransform* _languageSelectSceneButtonParent = nullptr;
  LumoText* _headerText = nullptr;
  LumoText* _currentLanguageText = nullptr;
  LumoText* _selectLanguageText = nullptr;
  LumoText* _continueText = nullptr;
  // The list's scroll view, if any: it opens with the current language in sight.
  engine::ScrollRect* _scrollRect = nullptr;

  void Initialize(std::shared_ptr<LanguageSelectScene> languageSelectScene, SceneLoader& sceneLoader);
  // Bound to the continue button's press.
  void OnContinueClicked();

  // In the offered order.
  const std::vector<LanguageSelectSceneButton*>& buttons() const { return _buttons; }

 protected:
  void OnDestroy() override;

 private:
  void RefreshTexts();
  void ShowCurrentCulture();

  std::shared_ptr<LanguageSelectScene> _languageSelectScene;
  SceneLoader* _sceneLoader = nullptr;
  std::vector<LanguageSelectSceneButton*> _buttons;
  engine::EventHandle _cultureChangedHandle = 0;
  bool _fpsRequested = false;
};

}  // namespace isle
