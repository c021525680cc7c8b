/*
 * Fills the language selection's screen and keeps it in step with the current culture. Initialize
 * takes the shared selection object and the loader, makes the buttons, scrolls to the current one
 * and subscribes to the change event. From then on a change retranslates the texts here, while the
 * buttons refresh their own marks. OnDestroy takes back the frame rate request and the
 * subscription.
 */
#include "src/services/language_select/language_select_scene_view.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

#include "src/core/managers/fps_limiter.h"
#include "src/core/scene_loading/core/scene_loader.h"
#include "src/core/scene_loading/scene_requests/load_model_scene_request.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/language_select/language_select_scene.h"
#include "src/services/language_select/language_select_scene_button.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"

namespace isle {

namespace {

// The text's own localised value once more, translated in the culture that is now current.
void Retranslate(LumoText* text) {
  if (text == nullptr || !text->localizedString()) return;
  text->SetLocalizedString(*text->localizedString());
}

}  // namespace

void LanguageSelectSceneView::Initialize(std::shared_ptr<LanguageSelectScene> languageSelectScene,
                                         SceneLoader& sceneLoader) {
  _languageSelectScene = std::move(languageSelectScene);
  _sceneLoader = &sceneLoader;
  RefreshTexts();
  if (_languageSelectSceneButtonPrefab && _languageSelectSceneButtonParent != nullptr) {
    for (const LocalizationCulture* culture : Localization::SupportedCultures()) {
      LanguageSelectSceneButton* button = _languageSelectSceneButtonPrefab(*_languageSelectSceneButtonParent);
      // A culture whose template call gives null has no button, so _buttons can be shorter than
      // the offered list.
      if (button == nullptr) continue;
      button->Initialize(_languageSelectScene, *culture);
      _buttons.push_back(button);
    }
  }
  ShowCurrentCulture();
  FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::LanguageSelectScene);
  _fpsRequested = true;
  if (_languageSelectScene) _cultureChangedHandle = _languageSelectScene->CultureChangedEvent.Add([this] { RefreshTexts(); });
}

void LanguageSelectSceneView::OnContinueClicked() {
  if (_sceneLoader != nullptr) _sceneLoader->LoadScene(std::make_shared<WelcomeSceneRequest>(nullptr));
}

void LanguageSelectSceneView::OnDestroy() {
  // The flag keeps a view that was destroyed without being initialized from popping a request it
  // never pushed.
  if (_fpsRequested) FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::LanguageSelectScene);
  _fpsRequested = false;
  // The callback captures this, so it must go before the view does; the selection object is shared
  // and may live on.
  if (_languageSelectScene) _languageSelectScene->CultureChangedEvent.Remove(_cultureChangedHandle);
  _languageSelectScene = nullptr;
  _buttons.clear();
}

void LanguageSelectSceneView::ShowCurrentCulture() {
  if (_scrollRect == nullptr || _scrollRect->content() == nullptr) return;
  const auto current = std::find_if(_buttons.begin(), _buttons.end(), [](const LanguageSelectSceneButton* button) {
    return button->culture() == &Localization::CurrentCulture();
  });
  if (current == _buttons.end()) return;
  // The new buttons are laid out first, so that their places are known.
  engine::Canvas::ForceUpdateCanvases();
  const engine::RectTransform* view =
      _scrollRect->viewport() != nullptr ? _scrollRect->viewport() : _scrollRect->GetComponent<engine::RectTransform>();
  const auto content = _scrollRect->content()->GetWorldCorners();
  const auto visible = view->GetWorldCorners();
  const auto button = (*current)->GetComponent<engine::RectTransform>()->GetWorldCorners();
  // The height that does not fit, in world units: a content of 1700 in a view of 400 leaves 1300.
  // At zero or less there is nothing to scroll, and returning also avoids a division by zero
  // below.
  const float hidden = (content[1].y - content[0].y) - (visible[1].y - visible[0].y);
  if (hidden <= 0) return;
  // Corners run from the bottom left clockwise: [1] is the top left.
  const float centreBelowTop = content[1].y - (button[0].y + button[1].y) / 2;
  // Brings the button's centre to the middle of the view as far as the ends allow. With 1300
  // hidden and a view of 400, a centre 900 below the top gives 700, so the position is 1 - 700 /
  // 1300, about 0.46. A centre 50 below the top gives -150, clamped to 0, which is position 1, the
  // top.
  const float scrolled = std::clamp(centreBelowTop - (visible[1].y - visible[0].y) / 2, 0.0f, hidden);
  _scrollRect->SetVerticalNormalizedPosition(1 - scrolled / hidden);
}

void LanguageSelectSceneView::RefreshTexts() {
  Retranslate(_headerText);
  Retranslate(_selectLanguageText);
  Retranslate(_continueText);
  if (_currentLanguageText != nullptr) _currentLanguageText->SetLocalizedString(Localization::CurrentCulture().NativeName());
}

}  // namespace isle
