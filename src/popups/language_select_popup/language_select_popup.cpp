/*
 * Lists the supported languages and, once a choice is confirmed, switches to it and reloads the
 * town. Opening the popup creates the buttons through the template given to SetParts and hands
 * each one the model, the popup manager and its culture. A click only opens a confirmation; the
 * accepted answer changes the setting and then loads the scene again with the same model. While
 * open, the popup holds one request for an unlimited frame rate.
 */
#include "src/popups/language_select_popup/language_select_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "src/core/managers/fps_limiter.h"
#include "src/core/model/device/device.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/bootstrappers/game_bootstrapper.h"
#include "src/core/scene_loading/core/scene_loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/core/settings/settings.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"

namespace isle {

namespace {

// The town's loader lives in the popup's own scene.
SceneLoader* FindSceneLoader(const engine::GameObject& near) {
  // Searches below each root object and takes the first loader found; null means that no reload
  // can be started.
  for (engine::GameObject* root : near.scene().GetRootGameObjects()) {
    if (auto* loader = root->GetComponentInChildren<GameSceneLoader>(true)) return loader;
  }
  return nullptr;
}

// The scene request that opened the town shares the model; the reload hands the same one on.
std::shared_ptr<Model> SharedModel(Model* model) {
  // The button has only a raw pointer, from which shared ownership cannot be made. The request's
  // pointer is used if it refers to the same model; otherwise the result is null and no reload
  // follows.
  std::shared_ptr<Model> shared = GameBootstrapper::TryGetModelFromSceneRequest();
  return shared.get() == model ? shared : nullptr;
}

}  // namespace

void LanguageSelectPopup::SetParts(LumoText* currentLanguageText, engine::ScrollRect* scrollRect,
                                   engine::RectTransform* container, ButtonTemplate buttonTemplate) {
  _currentLanguageText = currentLanguageText;
  _scrollRect = scrollRect;
  _languageItemContentContainer = container;
  _languageSelectButtonViewTemplate = std::move(buttonTemplate);
}

void LanguageSelectPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  _model = model;
}

void LanguageSelectPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& /*request*/) {
  if (LumoText* current = _currentLanguageText.get()) {
    current->SetLocalizedString(Localization::CurrentCulture().NativeName());
  }
  engine::RectTransform* container = _languageItemContentContainer.get();
  // Buttons are made once and kept for later openings, so the list is not doubled. Without a
  // container or template the flag stays false and the next opening tries again.
  if (!_hasCreatedButtons && container != nullptr && _languageSelectButtonViewTemplate) {
    for (const LocalizationCulture* culture : Localization::SupportedCultures()) {
      if (LanguageSelectButtonView* button = _languageSelectButtonViewTemplate(*container)) {
        button->Initialize(_model, GetPopupManager(), *culture);
      }
    }
    _hasCreatedButtons = true;
  }
  if (engine::ScrollRect* scroll = _scrollRect.get()) scroll->SetVerticalNormalizedPosition(1);
  // The flag pairs each push with one pop, even if the popup is opened again without having
  // closed.
  if (!_holdsFrameRate) FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::LanguageSelectPopup);
  _holdsFrameRate = true;
}

void LanguageSelectPopup::OnPopupClosed() {
  if (_holdsFrameRate) FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::LanguageSelectPopup);
  _holdsFrameRate = false;
  Popup::OnPopupClosed();
}

void LanguageSelectPopup::OnDestroy() {
  // Covers destruction while still open. After a normal close the flag is already false, so the
  // request is not popped twice.
  if (_holdsFrameRate) FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::LanguageSelectPopup);
  _holdsFrameRate = false;
  Popup::OnDestroy();
}

void LanguageSelectButtonView::Initialize(Model* model, PopupManager* popupManager, const LocalizationCulture& culture) {
  _model = model;
  _popupManager = popupManager;
  _settings = model != nullptr ? &model->GetDevice().GetSettings() : nullptr;
  // Only the address is kept, so the culture must outlive the button.
  _culture = &culture;
  if (LumoText* name = _nameText.get()) {
    // Each name is shown under its own culture, not the one in use.
    name->SetOverrideCulture(&culture);
    name->SetLocalizedString(culture.NativeName());
  }
  // Hides the language already in use. The comparison is by address, so the caller must pass
  // Localization's own culture object, not a copy.
  gameObject()->SetActive(&culture != &Localization::CurrentCulture());
}

void LanguageSelectButtonView::OnClicked() {
  if (_popupManager == nullptr || _culture == nullptr) return;
  auto request = std::make_shared<GenericPopupRequest>("language_confirm", GameContext::Default);
  // The question cannot be dismissed and has to be answered with a button. Cancel has no handler,
  // so it leaves the language unchanged.
  request->SetDismissable(PopupDismissableType::None)
      .SetTexts(Localization::Key("confirmspend.sure"), Localization::Key("title.switch_to_this_language"),
                std::nullopt, TextStyleType::Default_Black)
      .SetBody2(_culture->NativeName(), TextStyleType::Default_Black, _culture)
      .SetLeftOkButton(
          [self = engine::ObjectRef<LanguageSelectButtonView>(this)] {
            // The button may be destroyed while the question is open, so the reference is tested
            // when the answer arrives.
            if (self) self->OnLanguageConfirmed();
          },
          ButtonStyleType::RectangleLarge_Green)
      .SetRightCancelButton(nullptr, ButtonStyleType::RectangleLarge_Red);
  _popupManager->RequestInActiveSequence(std::move(request));
}

void LanguageSelectButtonView::OnLanguageConfirmed() {
  if (_culture == nullptr) return;
  // The language changes before the reload, so the new scene is built in it. If the model or the
  // loader cannot be found, the setting is still changed but the scene stays.
  if (_settings != nullptr) _settings->SwitchLanguage(_culture->Identifier(), true);
  std::shared_ptr<Model> model = SharedModel(_model);
  SceneLoader* loader = FindSceneLoader(*gameObject());
  if (model != nullptr && loader != nullptr) loader->LoadScene(std::make_shared<GameSceneRequest>(std::move(model)));
}

}  // namespace isle
