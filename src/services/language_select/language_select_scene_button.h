// One culture's button in the language selection: the culture's own name, drawn in that language,
// and a check mark shown only while it is the current culture. A press selects the culture.
#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace isle {

class LanguageSelectScene;
class LocalizationCulture;
class LumoText;

class LanguageSelectSceneButton : public engine::Component {
 public:
  // Scene fields.
  LumoText* _text = nullptr;
  engine::GameObject* _checkmark = nullptr;

  void Initialize(std::shared_ptr<LanguageSelectScene> languageSelectScene, const LocalizationCulture& culture);
  // Bound to the button's press.
  void OnClicked();

  const LocalizationCulture* culture() const { return _culture; }

 protected:
  void OnDestroy() override;

 private:
  void RefreshCheckmark();

  std::shared_ptr<LanguageSelectScene> _languageSelectScene;
  const LocalizationCulture* _culture = nullptr;
  engine::EventHandle _cultureChangedHandle = 0;
};

}  // namespace isle
