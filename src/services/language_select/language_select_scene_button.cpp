/*
 * Ties one button to one culture: Initialize draws the name and subscribes to the shared scene
 * object's change event, a press asks that object to select the culture, and the event then comes
 * back to set the check mark.
 */
#include "src/services/language_select/language_select_scene_button.h"

#include <utility>

#include "engine/core/game_object.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/text_settings.h"
#include "src/services/language_select/language_select_scene.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"

namespace isle {

void LanguageSelectSceneButton::Initialize(std::shared_ptr<LanguageSelectScene> languageSelectScene,
                                           const LocalizationCulture& culture) {
  // A repeated call ends the old subscription while the old scene object is still held; after the
  // move the handle would be used on another object's event.
  if (_languageSelectScene) _languageSelectScene->CultureChangedEvent.Remove(_cultureChangedHandle);
  _languageSelectScene = std::move(languageSelectScene);
  _culture = &culture;
  // The name is drawn for its own culture: its script's font and its reading direction.
  if (_text != nullptr) _text->ApplySettings(TextSettings{culture.NativeName(), TextStyleType::None, &culture});
  RefreshCheckmark();
  if (_languageSelectScene) {
    _cultureChangedHandle = _languageSelectScene->CultureChangedEvent.Add([this] { RefreshCheckmark(); });
  }
}

void LanguageSelectSceneButton::OnClicked() {
  if (_languageSelectScene && _culture != nullptr) _languageSelectScene->SelectCulture(*_culture);
}

void LanguageSelectSceneButton::OnDestroy() {
  if (_languageSelectScene) _languageSelectScene->CultureChangedEvent.Remove(_cultureChangedHandle);
  _languageSelectScene = nullptr;
}

void LanguageSelectSceneButton::RefreshCheckmark() {
  // Compares addresses, so _culture has to be the very object that CurrentCulture returns, not an
  // equal copy.
  if (_checkmark != nullptr) _checkmark->SetActive(_culture == &Localization::CurrentCulture());
}

}  // namespace isle
